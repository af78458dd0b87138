#include "datafiles/list_index.h"

namespace costos {

namespace {

// Two digits at least, as the lists write their key positions ("01", "46", "07").
std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string listIndexSortParameters(std::string_view indexFileName, int recordLength, int keyStart,
                                    int keyLength, int keepPosition) {
  const std::string name(indexFileName);
  return "2\\1\\0\\0\\" + name + "\\" + name + "\\0\\" + std::to_string(recordLength) +
         "\\N\\N\\0\\" + twoDigits(keyStart) + "\\" + twoDigits(keyLength) + "\\A\\A\\0\\Y\\D\\" +
         std::to_string(keepPosition) + "\\2\\I\\E\\0\\0";
}

}  // namespace costos
