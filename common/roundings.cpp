/*
 * Writes amounts with two or four decimals. The rounding gives a whole number of cents or
 * ten-thousandths, and the point is put between its digits, so the text needs no second rounding.
 */
#include "common/roundings.h"

#include <charconv>
#include <cmath>

namespace costos {

namespace {

// The decimal digits of a whole number held in a double, without sign.
std::string wholeDigits(double whole) {
  if (!std::isfinite(whole)) return "0";
  // The largest double has 309 digits before the point.
  char buffer[400];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(whole), std::chars_format::fixed, 0);
  if (result.ec != std::errc()) return "0";
  return std::string(buffer, result.ptr);
}

std::string pointText(double rounded, std::size_t decimals) {
  std::string digits = wholeDigits(rounded);
  // 5 cents become "05" and then ".05", with no zero before the point.
  if (digits.size() < decimals) digits.insert(0, decimals - digits.size(), '0');
  std::string text =
      digits.substr(0, digits.size() - decimals) + "." + digits.substr(digits.size() - decimals);
  return rounded < 0 ? "-" + text : text;
}

}  // namespace

std::string formatCents(double roundValue) {
  return pointText(roundToCents(roundValue), 2);
}

std::string formatFourDecimals(double roundValue) {
  return pointText(roundTo4(roundValue), 4);
}

}  // namespace costos
