#include "common/dates2.h"

#include <string>

#include "basic/text.h"

namespace costos {

namespace {

bool between(const std::string& text, std::string_view low, std::string_view high) {
  return text >= low && text <= high;
}

}  // namespace

int checkDateV2(std::string_view dateText) {
  bool valid = between(midText(dateText, 1, 2), "00", "99") &&
               between(midText(dateText, 3, 2), "01", "12") &&
               between(midText(dateText, 5, 2), "01", "31");
  return valid ? 0 : 1;
}

}  // namespace costos
