#include "basic/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace costos {
namespace {

struct MaskCase {
  const char* mask;
  std::vector<double> values;
  const char* paper;
  const char* cell;  // the screen form; nullptr when it is the paper one
};

// Doubles unless a case says otherwise below; the single-precision cases have their own table.
const MaskCase kMaskCases[] = {
    // Percentages and their overflow.
    {"###.##%", {12.5}, " 12.50%", nullptr},
    {"###.##%", {100}, "100.00%", nullptr},
    {"###.##%", {-5.25}, " -5.25%", nullptr},
    {"###.##%", {-99.99}, "-99.99%", nullptr},
    {"###.##%", {1234.5}, "%1234.50%", "%1234.%"},
    {"###.##%", {-123.4}, "%-123.40%", "%-123.%"},  // the minus needs a position too
    {"##.##%", {0.5}, " 0.50%", nullptr},
    {"##.#%", {99.96}, "%100.0%", "%100%"},  // rounding pushes it over
    {"###.#%", {99.96}, "100.0%", nullptr},
    // Zero before the point only where a position is left for it.
    {"##.##", {0}, " 0.00", nullptr},
    {"#.###", {0.5}, "0.500", nullptr},
    {"#.###", {-0.5}, "-.500", nullptr},
    {"#.###", {12.3456}, "%12.346", "%12.3"},
    {"##.##", {9.999}, "10.00", nullptr},
    {"##.##", {-0.001}, "-0.00", nullptr},
    // Whole numbers, halves away from zero.
    {"#####", {123}, "  123", nullptr},
    {"#####", {2.5}, "    3", nullptr},
    {"#####", {-2.5}, "   -3", nullptr},
    {"####", {0}, "   0", nullptr},
    {"##", {100}, "%100", "%1"},
    {"#", {-1}, "%-1", "%"},
    // Thousands.
    {"###,###,###.##", {1234567.891}, "  1,234,567.89", nullptr},
    {"###,###,###.##", {0.05}, "          0.05", nullptr},
    {"###,###,###.##", {-999.994}, "       -999.99", nullptr},
    {"#,###,###,###.####", {1234.5678}, "        1,234.5678", nullptr},
    {"###,###.##", {-1234.5}, " -1,234.50", nullptr},
    {"###,###.##", {1234567.5}, "%1,234,567.50", "%1,234,567"},
    {"###,###.####", {999999.99995}, "%1,000,000.0000", "%1,000,000.0"},
    // Signs before and after the field.
    {"+##.##", {-1.5}, " -1.50", nullptr},
    {"+##.##", {1.5}, " +1.50", nullptr},
    {"##.##-", {-1.5}, " 1.50-", nullptr},
    {"##.##-", {1.5}, " 1.50 ", nullptr},
    {"##.##+", {-1.5}, " 1.50-", nullptr},
    // Literal text around the fields, several values, the mask used again.
    {"HOJA: ###", {7}, "HOJA:   7", nullptr},
    {"I.V.A. ###.## %           :", {16}, "I.V.A.  16.00 %           :", nullptr},
    {"1 ###.##%", {15}, "1  15.00%", nullptr},
    {" ###,###.####", {1234.5}, "   1,234.5000", nullptr},
    {"UH:###.##%   IND:###.##%   GPO: ", {12.5, 5}, "UH: 12.50%   IND:  5.00%   GPO: ", nullptr},
    {"UH:###.##%   IND:###.##%   GPO: ", {12.5}, "UH: 12.50%   IND:", nullptr},
    {"## ##", {3, 12}, " 3 12", nullptr},
    {"## ", {1, 2, 3}, " 1  2  3 ", nullptr},
    {"TOTAL: ####", {}, "TOTAL: ", nullptr},
    {"MU:###%   IVA:###.##", {30, 15}, "MU: 30%   IVA: 15.00", nullptr},
    {"sin campos", {1}, "sin campos", nullptr},
};

std::string paperOf(const MaskCase& c) {
  switch (c.values.size()) {
    case 0:
      return printUsing(c.mask, {});
    case 1:
      return printUsing(c.mask, {c.values[0]});
    case 2:
      return printUsing(c.mask, {c.values[0], c.values[1]});
    default:
      return printUsing(c.mask, {c.values[0], c.values[1], c.values[2]});
  }
}

std::string cellOf(const MaskCase& c) {
  switch (c.values.size()) {
    case 0:
      return printUsingCell(c.mask, {});
    case 1:
      return printUsingCell(c.mask, {c.values[0]});
    case 2:
      return printUsingCell(c.mask, {c.values[0], c.values[1]});
    default:
      return printUsingCell(c.mask, {c.values[0], c.values[1], c.values[2]});
  }
}

TEST(PrintUsing, MasksOnPaperAndInCells) {
  for (const MaskCase& c : kMaskCases) {
    EXPECT_EQ(paperOf(c), c.paper) << c.mask << " " << (c.values.empty() ? 0 : c.values[0]);
    EXPECT_EQ(cellOf(c), c.cell ? c.cell : c.paper)
        << c.mask << " " << (c.values.empty() ? 0 : c.values[0]);
  }
}

TEST(PrintUsing, ASingleShowsItsSevenDigitsAndNotItsBinaryTail) {
  // 123456.78f is 123456.78125 in binary; as a single it has the digits 123456.8.
  EXPECT_EQ(printUsing("###,###,###.####", {123456.78f}), "    123,456.8000");
  EXPECT_EQ(printUsing("###,###,###.####", {123456.78}), "    123,456.7800");
  // 1.005 is 1.00499999... in either precision; its digits end in 5 and round up.
  EXPECT_EQ(printUsing("##.##", {1.005f}), " 1.01");
  EXPECT_EQ(printUsing("##.##", {1.005}), " 1.01");
  EXPECT_EQ(printUsing("######.#", {0.05f}), "     0.1");
  EXPECT_EQ(printUsing("####", {short{-12}}), " -12");
}

// A double is first taken to its sixteen digits, a tie going to the even digit, and only those
// digits are rounded to the mask's decimals: exact binary ties at the sixteenth digit, values at
// the edges of a decade, and the smallest and largest of everyday amounts.
TEST(PrintUsing, SixteenDigitsFirstThenTheMasksDecimals) {
  struct Case {
    const char* mask;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"###############.##", 123456789012345.25, "123456789012345.20"},
      {"###############.##", 123456789012345.75, "123456789012345.80"},
      {"##############.###", 12345678901234.125, "12345678901234.120"},
      {"#.####################", 0.00001, "0.00001000000000000000"},
      {"#.####################", 0.000099999999999999991, "0.00009999999999999999"},
      {"###,###,###.##", 9999999.995, "  9,999,999.99"},  // 9999999.99499999...
      {"###,###,###.##", 0.005, "          0.01"},
      {"##,###,###,###,###.##", 999999999999999.9, "%999,999,999,999,999.90"},
      {"##.##############", 9.9999999999999995, "10.00000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(printUsing(c.mask, {c.value}), c.text) << c.mask;
}

// The digits of a field that fits are written from the rounded whole number: carries that add a
// digit and a comma, groups with zeros inside, values that round to zero keeping their minus, and
// ties at the type's last digit going to the even one before the mask's half goes up.
TEST(PrintUsing, CarriesZerosAndTiesAtTheEdgesOfAField) {
  struct Case {
    const char* mask;
    BasicNumber number;
    const char* text;
  };
  const Case cases[] = {
      {"###,###,###.##", 999999.995, "  1,000,000.00"},  // 999999.9950000000 at 16 digits
      {"###,###,###.##", 1000001.5, "  1,000,001.50"},
      {"##,###,###,###.##", 12345678901.234, "12,345,678,901.23"},
      {"##,###,###,###.##", 100000000000.0, "%100,000,000,000.00"},
      {"##.##", 99.995, "%100.00"},
      {"###.##%", 99.995f, "100.00%"},
      {"##.##", -0.004, "-0.00"},
      {".##", -0.004, "%-.00"},
      {"+##.##", -0.004, " -0.00"},
      {"##.##-", -0.004, " 0.00-"},
      {"##.##", -0.0, " 0.00"},
      {"#####", -0.4, "   -0"},
      {"###", 0.4, "  0"},
      {".##", 0.0, ".00"},
      {"+.##", 0.5, "+.50"},
      {"#.####################", 0.0, "0.00000000000000000000"},
      {"##.##", 2.675, " 2.68"},   // 2.67499999999999982... is 2.675000000000000
      {"##.##", 2.675f, " 2.68"},  // 2.67499995... is 2.675000
      {"#######.##", 1048576.5f, "1048576.00"},
      {"#######.##", 1048577.5f, "1048578.00"},
      {"##.####", 0.00005, " 0.0001"},
      {"##.####", 0.00004999, " 0.0000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printUsing(c.mask, {c.number}), c.text) << c.mask << " " << c.number.value;
  }
  // A field that does not fit among others that do, and text longer than a line's mask.
  EXPECT_EQ(printUsing("## ##", {5, 123}), " 5 %123");
  EXPECT_EQ(printUsing("## ##", {5, -12, 7}), " 5 %-12 7 ");
  EXPECT_EQ(printUsing(std::string(70, '-') + "###.##", {1.5}), std::string(70, '-') + "  1.50");
}

TEST(PrintUsing, AValueThatIsNoNumberStillShowsInItsField) {
  double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(printUsing("###.##", {inf}), "%Inf");
  EXPECT_EQ(printUsingCell("##", {-inf}), "%-");
  EXPECT_EQ(printUsingCell("###.##", {std::nan("")}), "%NaN");
}

struct StrCase {
  BasicNumber number;
  const char* text;
};

const StrCase kStrCases[] = {
    {0.0f, " 0"},
    {5.0f, " 5"},
    {-5.0f, "-5"},
    {0.5f, " .5"},
    {-0.25f, "-.25"},
    {100.0f, " 100"},
    {0.1f, " .1"},
    {3.14159265f, " 3.141593"},
    {1.0f / 3, " .3333333"},
    {1234567.0f, " 1234567"},
    {12345678.0f, " 1.234568E+07"},
    {1e7f, " 1E+07"},
    {1e-7f, " .0000001"},
    {1e-8f, " 1E-08"},
    {2.5e-5f, " .000025"},
    {1.234e-5f, " 1.234E-05"},
    {-1.5e20f, "-1.5E+20"},
    {1.0 / 3, " .3333333333333333"},
    {0.1, " .1"},
    {-1.5, "-1.5"},
    {1234567890123456.0, " 1234567890123456"},
    {1e16, " 1D+16"},
    {1e-16, " .0000000000000001"},
    {1e-17, " 1D-17"},
    {1e100, " 1D+100"},
    {42, " 42"},
    {-7, "-7"},
};

TEST(BasicStr, DigitsOfTheTypeAndTheExponentForm) {
  for (const StrCase& c : kStrCases) {
    EXPECT_EQ(basicStr(c.number), c.text) << c.number.value;
  }
}

struct ValCase {
  const char* text;
  double value;
};

const ValCase kValCases[] = {
    {"123", 123},
    {"  12 34", 1234},
    {"\t3\n4", 34},
    {"-5", -5},
    {"- 5", -5},
    {"  -  .  5", -0.5},
    {"+7", 7},
    {"1.5", 1.5},
    {".5", 0.5},
    {"1.2.3", 1.2},
    {"12abc", 12},
    {"1,234", 1},
    {"12-3", 12},
    {"+-5", 0},
    {"abc", 0},
    {"", 0},
    {".", 0},
    {"-", 0},
    {"0A", 0},
    {"00012", 12},
    {"1E3", 1000},
    {"1D-2", 0.01},
    {"2.5e+2", 250},
    {"3 E 2", 300},
    {"1E", 1},
    {"1E-", 1},
    {"E5", 0},
    {"1E-999", 0},
    {"1E999999999999999999", std::numeric_limits<double>::infinity()},
    {"0E999999", 0},
    {"12345678901234567890", 12345678901234567890.0},
    {"999.99", 999.99},
};

TEST(BasicVal, TheLeadingNumberWithBlanksIgnored) {
  for (const ValCase& c : kValCases) {
    EXPECT_EQ(basicVal(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(BasicVal, ReadsBackWhatStrWrote) {
  for (float v : {0.1f, 123.45f, -99.99f, 1e-8f, 1234567.0f, 3.4e38f}) {
    EXPECT_EQ(static_cast<float>(basicVal(basicStr(v))), v) << v;
  }
}

}  // namespace
}  // namespace costos
