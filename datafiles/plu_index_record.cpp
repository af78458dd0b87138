#include "datafiles/plu_index_record.h"

#include "basic/text.h"

namespace costos {

std::string pluIndexFileName(std::string_view recipeFileName) {
  return leftText(recipeFileName, 2) + "PLC" + midText(recipeFileName, 6, 4) + "KEV";
}

}  // namespace costos
