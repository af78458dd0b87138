#include "common/plu_codes.h"

#include <cmath>
#include <string>

#include "basic/text.h"
#include "datafiles/pos_item_text.h"

namespace costos {

namespace {

constexpr std::size_t kRangeDigits = 5;

char characterAt(std::string_view code, std::size_t position) {
  return position <= code.size() ? code[position - 1] : ' ';
}

// The digits padded on the right to five, taken as a number; the text is at most five
// characters in every caller, and anything longer keeps its first five.
long paddedValue(std::string digits, char pad) {
  if (digits.size() < kRangeDigits) digits.append(kRangeDigits - digits.size(), pad);
  digits.resize(kRangeDigits);
  return static_cast<long>(posNumericValue(digits));
}

}  // namespace

int pluLevel(std::string_view code) {
  const double v = posNumericValue(code);
  if (v > 9999) return 5;
  if (v > 999) return 4;
  if (v > 99) return 3;
  if (v > 9) return 2;
  return 1;
}

bool isModifierPlu(std::string_view code) {
  return characterAt(code, 2) == '0' || characterAt(code, 3) == '0';
}

long pluRangeValue(std::string_view code) {
  // A code holds at most five characters, so its whole value has at most five digits.
  const double whole = std::floor(std::fabs(posNumericValue(code)));
  if (whole >= 1e17) return paddedValue("99999", '0');  // no code of five characters comes here
  const std::string digits = std::to_string(static_cast<long>(whole));
  return paddedValue(digits, '0');
}

long pluRangeFrom(std::string_view typed) {
  return paddedValue(std::string(typed), '0');
}

long pluRangeTo(std::string_view typed) {
  return paddedValue(std::string(typed), '9');
}

bool isHiddenShortName(const PosItem& item) {
  const std::string mark = midText(item.field(4), 2, 4);
  return mark != "*ID#" && mark.starts_with('*');
}

}  // namespace costos
