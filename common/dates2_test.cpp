#include "common/dates2.h"

#include <gtest/gtest.h>

#include "basic/dates.h"

namespace costos {
namespace {

TEST(CheckDateV2, ComparesEachPartAsTwoCharactersOfText) {
  struct Case {
    const char* date;
    int flag;
    int firstGenerationFlag;  // checkDate, which also tests every character for a digit
  };
  const Case cases[] = {
      {"991231", 0, 0},                 // 31 December 99
      {"000101", 0, 0},                 // 1 January 00
      {"040231", 0, 0},                 // no test joins day and month
      {"990A01", 0, 1},                 // "0A" lies between "01" and "12" as text
      {"A10101", 1, 1},                 // "A1" lies above "99"
      {"9A0101", 1, 1},                 // and so does "9A"
      {"0B0101", 0, 1},                 // a digit and then a letter in the year passes
      {"991301", 1, 1},                 // month 13
      {"990001", 1, 1},                 // month 00
      {"991200", 1, 1},                 // day 00
      {"991232", 1, 1},                 // day 32
      {" 90101", 1, 1},                 // a blank sorts below "00"
      {"9912311", 0, 0},                // characters after the sixth are not looked at
      {"", 1, 1},        {"99", 1, 1},  // no month
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(checkDateV2(c.date), c.flag);
    EXPECT_EQ(checkDate(c.date), c.firstGenerationFlag);
  }
}

TEST(CheckDateV2, AShortDayStillComparesAsText) {
  // "3" sorts between "01" and "31", so a five-character date passes here (the first
  // generation's digit test refuses it).
  EXPECT_EQ(checkDateV2("99123"), 0);
  EXPECT_EQ(checkDate("99123"), 1);
  // "4" sorts above "31".
  EXPECT_EQ(checkDateV2("99124"), 1);
}

}  // namespace
}  // namespace costos
