#include "common/roundings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace costos {
namespace {

TEST(Roundings, TheConstantsHaveTheirBitPatterns) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(kCentsHalf), 0x3FDFFFFFF4000000u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(kTenThousandthsHalf), 0x3FDFFFFFF2700000u);
}

struct RoundCase {
  double value;
  double cents;           // roundToCents
  double tenThousandths;  // roundTo4
};

// The scaled value moves away from zero only when its fraction is at least 0.5000000111758709
// (cents) or 0.5000000126310624 (ten-thousandths): halves go toward zero, on both sides.
const RoundCase kRoundCases[] = {
    {0.125, 12, 1250},
    {-0.125, -12, -1250},
    {2.675, 267, 26750},  // 267.5 after scaling: a half
    {-2.675, -267, -26750},
    {0.00005, 0, 0},  // 0.5 ten-thousandths
    {-0.00005, 0, 0},
    {0.000051, 0, 1},
    {-0.000051, 0, -1},
    {0.00015, 0, 1},  // 1.4999999999999998 after scaling
    // Just above and just below the cents threshold (12.5000000112 and 12.5000000111).
    {0.125000000112, 13, 1250},
    {0.125000000111, 12, 1250},
    {-0.125000000112, -13, -1250},
    {-0.125000000111, -12, -1250},
    // The same at the ten-thousandths threshold (12.5000000127 and 12.5000000125).
    {0.00125000000127, 0, 13},
    {0.00125000000125, 0, 12},
    {-0.00125000000127, 0, -13},
    {-0.00125000000125, 0, -12},
    {1.005, 100, 10050},  // 100.49999999999999 after scaling
    {0.004, 0, 40},
    {99999.999, 10000000, 999999990},
    {1234.5, 123450, 12345000},
    {-1.5, -150, -15000},
    {0, 0, 0},
};

TEST(Roundings, RoundToTheNearestStepWithHalvesTowardZero) {
  for (const RoundCase& c : kRoundCases) {
    EXPECT_EQ(roundToCents(c.value), c.cents) << c.value;
    EXPECT_EQ(roundTo4(c.value), c.tenThousandths) << c.value;
  }
}

TEST(Roundings, ZeroComesOutAsPositiveZero) {
  for (double value : {0.0, -0.0, 0.004, -0.004, -0.00004, 0.00004, -0.0049}) {
    EXPECT_FALSE(std::signbit(roundToCents(value))) << value;
    EXPECT_FALSE(std::signbit(roundedToCents(value))) << value;
  }
  for (double value : {0.0, -0.0, -0.00004, 0.00004, -0.00000001}) {
    EXPECT_FALSE(std::signbit(roundTo4(value))) << value;
    EXPECT_FALSE(std::signbit(roundedTo4(value))) << value;
  }
}

// The rounded value, cut toward zero with std::trunc as the definition has it, zero made +0.
double truncatedRound(double value, double scale, double half) {
  const double scaled = value * scale;
  const double whole = std::trunc(value > 0 ? scaled + half : scaled - half);
  return whole == 0 ? 0.0 : whole;
}

TEST(Roundings, TheCutIsTruncationAtEveryMagnitude) {
  std::vector<double> values = {0x1p52 / 10000,
                                0x1p52 / 100,
                                0x1p53 / 100,
                                0x1p63 / 100,
                                1e300,
                                -1e300,
                                4.5e15,
                                -4.5e15,
                                0x1p52 - 1,
                                -(0x1p52 - 1),
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::denorm_min(),
                                -0.0};
  for (int step = -4; step <= 4; ++step) {
    values.push_back(std::nextafter(0x1p52 / 100, step * 1e300));
    values.push_back(std::nextafter(-0x1p52 / 10000, step * 1e300));
  }
  std::mt19937_64 random(28);
  for (int i = 0; i < 200000; ++i) values.push_back(std::bit_cast<double>(random()));
  for (int i = 0; i < 200000; ++i) {
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), -53 + i % 120) *
                     (i % 2 ? -1 : 1));
  }
  for (double v : values) {
    ASSERT_EQ(std::bit_cast<std::uint64_t>(roundToCents(v)),
              std::bit_cast<std::uint64_t>(truncatedRound(v, 100, kCentsHalf)))
        << v;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(roundTo4(v)),
              std::bit_cast<std::uint64_t>(truncatedRound(v, 10000, kTenThousandthsHalf)))
        << v;
  }
}

TEST(Roundings, TheRoundedAmountIsTheScaledValueDividedBack) {
  EXPECT_EQ(roundedTo4(0.000051), 1.0 / 10000);
  EXPECT_EQ(roundedTo4(12.34565), 123456.0 / 10000);
  EXPECT_EQ(roundedToCents(-0.125), -12.0 / 100);
}

struct TextCase {
  double value;
  const char* cents;
  const char* fourDecimals;
};

const TextCase kTextCases[] = {
    {1234.5, "1234.50", "1234.5000"},
    {1.5, "1.50", "1.5000"},
    {0.05, ".05", ".0500"},
    {0.0005, ".00", ".0005"},
    {0, ".00", ".0000"},
    {-1.5, "-1.50", "-1.5000"},
    {99999.999, "100000.00", "99999.9990"},
    {0.004, ".00", ".0040"},
    {-0.004, ".00", "-.0040"},  // no minus on a zero
    {-0.05, "-.05", "-.0500"},
    {0.125, ".12", ".1250"},
    {-0.125, "-.12", "-.1250"},
    {0.01, ".01", ".0100"},
    {0.1, ".10", ".1000"},
    {0.000051, ".00", ".0001"},
    {-0.000051, ".00", "-.0001"},
    {12, "12.00", "12.0000"},
    {123456789.12, "123456789.12", "123456789.1200"},
};

TEST(Roundings, TwoAndFourDecimalTexts) {
  for (const TextCase& c : kTextCases) {
    EXPECT_EQ(formatCents(c.value), c.cents) << c.value;
    EXPECT_EQ(formatFourDecimals(c.value), c.fourDecimals) << c.value;
  }
}

}  // namespace
}  // namespace costos
