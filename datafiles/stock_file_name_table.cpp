#include "datafiles/stock_file_name_table.h"

#include "basic/text.h"

namespace costos {

std::string referenceFileName(std::string_view referenceBaseName) {
  return leftText(referenceBaseName, 2) + "REF" + midText(referenceBaseName, 6, 7);
}

}  // namespace costos
