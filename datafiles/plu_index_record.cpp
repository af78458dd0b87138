#include "datafiles/plu_index_record.h"

#include "datafiles/data_file_names.h"

namespace costos {

std::string pluIndexFileName(std::string_view recipeFileName) {
  return pointOfSaleFileName(recipeFileName, "PLC");
}

}  // namespace costos
