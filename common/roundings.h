#pragma once
// The two roundings every cost and price goes through, and the fixed-point texts of the parameter
// and price editors. Costs and prices are doubles; the constants are a hair under one half, so an
// exact half goes toward zero and every program gets the same figures bit for bit.
#include <cmath>
#include <cstdint>
#include <string>

namespace costos {

// Bit patterns 3FDFFFFFF4000000 and 3FDFFFFFF2700000.
constexpr double kCentsHalf = 0.4999999888241291;
constexpr double kTenThousandthsHalf = 0.4999999873689376;

// The value times `scale`, half a hair under one half added away from zero, cut to a whole
// number. Separate statements, so that no compiler fuses the product and the sum into one step
// with a different last bit. Inline: the roll-up rounds every line of every recipe.
inline double roundScaled(double value, double scale, double half) {
  double scaled = value * scale;
  double shifted = value > 0 ? scaled + half : scaled - half;
  // Cut toward zero. Below 2^52 through a 64-bit whole number, which gives +0 and never -0; from
  // 2^52 on every double is whole already, and NaN and the infinities stay as they are.
  if (std::fabs(shifted) < 0x1p52) return static_cast<double>(static_cast<std::int64_t>(shifted));
  return shifted;
}

// The value in hundredths (ten-thousandths), rounded to a whole number: the caller divides by 100
// (10000). A result of zero is +0, never -0, so a stored zero is zero bytes.
inline double roundToCents(double roundValue) {
  return roundScaled(roundValue, 100, kCentsHalf);
}
inline double roundTo4(double roundValue) {
  return roundScaled(roundValue, 10000, kTenThousandthsHalf);
}
// The same, divided back: the rounded amount itself.
inline double roundedToCents(double value) {
  return roundToCents(value) / 100;
}
inline double roundedTo4(double value) {
  return roundTo4(value) / 10000;
}

// The text of the value rounded as roundToCents: all digits but the last two, ".", the last two,
// with "-" in front of a negative amount and no zero before the point (".05").
std::string formatCents(double roundValue);
// The same with roundTo4 and four decimals (".0005").
std::string formatFourDecimals(double roundValue);

}  // namespace costos
