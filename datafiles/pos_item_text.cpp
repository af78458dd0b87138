#include "datafiles/pos_item_text.h"

#include <algorithm>
#include <limits>

#include "basic/text.h"

namespace costos {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string PosItem::code() const {
  return midText(field(2), 2, 5);
}

std::string PosItem::name() const {
  return padRight(midText(field(3), 2, 24), 24);
}

std::string PosItem::shortName() const {
  return padRight(midText(field(4), 2, 8), 8);
}

double PosItem::price(int table) const {
  return posNumericValue(leftText(field(24 + table), 6)) / 100;
}

double posNumericValue(std::string_view text) {
  // Read in place, every blank passed over wherever it stands: the same as reading the text with
  // its blanks taken out, without making that copy for every price of every item.
  std::size_t i = 0;
  auto next = [&]() -> char {
    while (i < text.size() && text[i] == ' ') ++i;
    return i < text.size() ? text[i] : '\0';
  };
  bool negative = false;
  if (const char sign = next(); sign == '+' || sign == '-') {
    negative = sign == '-';
    ++i;
  }
  // Digits are gathered as one whole number and scaled once, so "12.50" is exactly 1250 / 100.
  // A run of digits too long for any value saturates instead of overflowing; decimals past the
  // thirtieth change nothing.
  constexpr long double kLargest = std::numeric_limits<double>::max();
  long double whole = 0;
  long double scale = 1;
  for (char c = next(); i < text.size() && isDigit(c); ++i, c = next())
    whole = std::min(whole * 10 + (c - '0'), kLargest);
  if (next() == '.' && i < text.size()) {
    ++i;
    for (char c = next(); i < text.size() && isDigit(c); ++i, c = next()) {
      if (scale >= 1e30L) continue;
      whole = std::min(whole * 10 + (c - '0'), kLargest);
      scale *= 10;
    }
  }
  const double value = static_cast<double>(whole / scale);
  return negative && value != 0 ? -value : value;
}

}  // namespace costos
