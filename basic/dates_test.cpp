#include "basic/dates.h"

#include <gtest/gtest.h>

namespace costos {
namespace {

struct CheckCase {
  const char* date;
  int flag;
};

const CheckCase kCheckCases[] = {
    {"991231", 0},   // 31 December 99
    {"000101", 0},   // 1 January 00
    {"000231", 0},   // day and month are not checked together
    {"9612319", 0},  // characters after the sixth are not looked at
    {"96123A", 1},   // a letter in the day
    {"9603 1", 1},   // a blank
    {"961301", 1},   // month 13
    {"960001", 1},   // month 00
    {"960100", 1},   // day 00
    {"960132", 1},   // day 32
    {"96010", 1},    // five characters
    {"", 1},
    {"0A0101", 1},  // a letter in the year fails the digit test
    {"960A01", 1},
    {"A10101", 1},
    {"96\xA0"
     "101",
     1},  // a CP437 letter in the month
};

TEST(Dates, CheckDateTestsDigitsMonthAndDay) {
  for (const CheckCase& c : kCheckCases) EXPECT_EQ(checkDate(c.date), c.flag) << c.date;
}

struct MonthCase {
  const char* date;
  const char* name;
};

const MonthCase kMonthCases[] = {
    {"960101", "Ene"},
    {"960201", "Feb"},
    {"960315", "Mar"},
    {"960401", "Abr"},
    {"960501", "May"},
    {"960601", "Jun"},
    {"960701", "Jul"},
    {"960801", "Ago"},
    {"960901", "Sep"},
    {"961001", "Oct"},
    {"961101", "Nov"},
    {"961231", "Dic"},
    // Outside 01-12 the name is empty, whatever the characters are.
    {"960001", ""},
    {"961301", ""},
    {"969901", ""},
    {"960A01", ""},
    {"96  01", ""},
    {"96-101", ""},
    {"96", ""},
    {"", ""},
    {"96.501", ""},     // the value 0.5
    {"96 301", "Mar"},  // blanks are ignored by the numeric value
};

TEST(Dates, MonthNameOrEmptyOutsideTheYear) {
  for (const MonthCase& c : kMonthCases) EXPECT_EQ(monthName(c.date), c.name) << c.date;
}

TEST(Dates, TheCenturyComesFromTheYearAsText) {
  const std::pair<const char*, const char*> cases[] = {
      {"00", "2000"},   {"79", "2079"}, {"80", "1980"},
      {"99", "1999"},   {"05", "2005"}, {"1996", "1996"},  // already four digits
      {"2005", "2005"}, {"", ""},
  };
  for (const auto& [year, widened] : cases) EXPECT_EQ(fourDigitYear(year), widened) << year;
}

TEST(Dates, ShownFormsAndTheComputerDate) {
  EXPECT_EQ(longDate("05", "Mar", "96"), "05-Mar-1996");
  EXPECT_EQ(longDate("05", "Mar", "03"), "05-Mar-2003");
  EXPECT_EQ(longDate("05", "Mar", "2003"), "05-Mar-2003");
  EXPECT_EQ(shortDate("05", "Mar", "96"), "05-Mar-96");

  DateParts parts = splitDate("960315");
  EXPECT_EQ(parts.date, "960315");
  EXPECT_EQ(parts.day, "15");
  EXPECT_EQ(parts.month, "Mar");
  EXPECT_EQ(parts.year, "96");

  EXPECT_EQ(computerDate("03-15-1996"), "960315");
  EXPECT_EQ(computerDate("12-31-2079"), "791231");
}

}  // namespace
}  // namespace costos
