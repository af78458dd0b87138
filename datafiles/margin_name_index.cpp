#include "datafiles/margin_name_index.h"

#include "datafiles/data_file_names.h"

namespace costos {

std::string marginNameIndexFileName(std::string_view ingredientFileName) {
  return workFileName(kMarginNameIndexCode, ingredientFileName);
}

std::string marginNameIndexSortParameters(std::string_view indexFileName) {
  const std::string file(indexFileName);
  return "2\\1\\0\\0\\" + file + "\\" + file +
         "\\0\\57\\N\\N\\0\\1\\03\\A\\H\\4\\45\\A\\H\\0\\Y\\D\\56\\2\\I\\E\\0\\0";
}

}  // namespace costos
