// PICKPLU as the recipe editor's PLU field starts it: the fragment typed in place of the field,
// the sale items of "ASC-B" in the name index 105, the list, and the PLU hand-over record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/handover.h"
#include "common/screen_checks_test.h"
#include "lookup/pick_windows.h"
#include "tests/support/small_catalogue.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellText;
using testing::SmallCatalogue;

// The PLU window has an exchange file of its own, with another layout than the record of the other
// windows.
constexpr const char* kExchange = "C:\\POS\\056001.CST";

// One item: 28 fields, each code, name and short name after the character that is not part of it.
std::string posLine(std::string_view code, std::string_view name, std::string_view shortName) {
  // The "X" before the code and each name stands for the character that is dropped: "X12345" must
  // come out as "12345".
  std::string line =
      "1,X" + std::string(code) + ",X" + padRight(name, 24) + ",X" + padRight(shortName, 8);
  // Fields 5 to 28 are zeros, since this window's results show nothing of them.
  for (int field = 5; field <= 28; ++field) line += ",0";
  return line + "\r\n";
}

// 35 bytes: row 9 and column 35 as the constructor of Till requested them, five cells of code, 24
// of name and the two-byte status, here at the end.
std::string exchangeRecord(int status, std::string_view code, std::string_view name) {
  return std::string("\x09\x00\x23\x00", 4) + padRight(code, 5) + padRight(name, 24) +
         static_cast<char>(status) + '\0';
}

struct Till : SmallCatalogue {
  // NOPLUMSG is replaced by a spy that records its start, so the test without item text can see
  // that it was called.
  explicit Till(ProgramTable table = testing::tableWithSpies({"NOPLUMSG"}))
      : SmallCatalogue(std::move(table)) {
    writePluPickRequest(p, 40, pluPickExchangeFileName("C:INS001.CST"), 9, 35);
  }
  // Seven items, of which three reach the list. Left out are 10345 and 12045, with a zero as
  // second or third digit, 91234, which begins with 9, and 01234, which begins with 0. Item 23456
  // has a blank name and is listed under its short one.
  void items() const {
    m.writeFile("C:\\POS\\ASC-B",
                posLine("12345", "CAFE AMERICANO", "CAFE") + posLine("10345", "CERO DOS", "") +
                    posLine("12045", "CERO TRES", "") + posLine("91234", "NUEVE", "") +
                    posLine("01234", "BAJO", "") + posLine("23456", "", "TE VERDE") +
                    posLine("34567", "CAFE CON LECHE", "LECHE"));
  }
};

// Enter on a line gives status 1 with code and name. Leaving in another way gives status 0 and
// blanks, even from the list, where the other pick windows hand back the number under the bar.
TEST(PickPlu, TheSaleItemsByNameAndTheChoiceHandedBack) {
  struct Case {
    const char* keys;
    int status;
    const char* code;
    const char* name;
  };
  // The bar starts on the last of the three lines, so the third Up in the fourth case has nowhere
  // to go. "TE" finds nothing although "TE VERDE" is listed, because the search reads the blank
  // name and not the short one.
  const Case cases[] = {
      {"{Enter}{Enter}", 1, "23456", "TE VERDE"},  // the short name, last by name
      {"CAFE{Enter}{Enter}", 1, "34567", "CAFE CON LECHE"},
      {"CAFE{Enter}{Up}{Enter}", 1, "12345", "CAFE AMERICANO"},
      {"{Enter}{Up}{Up}{Up}{Enter}", 1, "12345", "CAFE AMERICANO"},
      {"{Enter}{End}", 0, "", ""},
      {"{Enter}{Up}C", 0, "", ""},
      {"{Enter}{Esc}c", 0, "", ""},
      {"{Esc}", 0, "", ""},
      {"CAFE{Up}", 0, "", ""},
      {"TE{Enter}x", 0, "", ""},  // a blank name is matched as it stands
      {"CERO{Enter}x", 0, "", ""},
  };
  for (const Case& c : cases) {
    Till k;
    k.items();
    // Taken before the start, so that the whole screen can be compared once the window has closed.
    const std::string before = k.m.screen();
    EXPECT_FALSE(k.run("PICKPLU", c.keys).keysExhausted) << c.keys;
    EXPECT_EQ(k.m.readFile(kExchange), exchangeRecord(c.status, c.code, c.name)) << c.keys;
    EXPECT_EQ(k.m.screen(), before) << c.keys;
  }
}

TEST(PickPlu, TheListAndItsIndex) {
  Till k;
  k.items();
  EXPECT_TRUE(k.run("PICKPLU", "{Enter}").keysExhausted);
  EXPECT_EQ(cellText(k.m.machine.screen, 7, 44, 78), "│ Clave   Descripción del plu     │");
  EXPECT_EQ(k.cells(9, 47, 30), "12345 CAFE AMERICANO          ");
  EXPECT_EQ(k.cells(10, 47, 30), "34567 CAFE CON LECHE          ");
  EXPECT_EQ(k.cells(11, 47, 30), "23456 TE VERDE                ");
  EXPECT_EQ(k.m.attr(11, 47), 0x1F);
  // An empty fourth line shows that none of the four excluded items came through.
  EXPECT_EQ(k.cells(12, 47, 30), std::string(30, ' '));
  const std::string index = k.m.readFile("C:\\POS\\105001.CST");
  // Each record has 47 bytes: 24 of name, 5 of code, 16 blanks and 2 of flag.
  ASSERT_EQ(index.size(), 3u * 47);
  EXPECT_EQ(index.substr(0, 47),
            padRight("CAFE AMERICANO", 24) + "12345" + std::string(16, ' ') + "\x01" + '\0');
  // The third record starts at 2 * 47 = 94; its first 29 bytes are name and code, with the short
  // name in the name's place.
  EXPECT_EQ(index.substr(94, 29), padRight("TE VERDE", 24) + "23456");
}

TEST(PickPlu, WithoutTheItemTextTheMissingFileProgramAndStatus0) {
  // items() is not called, so "ASC-B" does not exist.
  Till k;
  EXPECT_FALSE(k.run("PICKPLU", "{Enter}").keysExhausted);
  EXPECT_EQ(testing::spyLog(k.m).size(), 1u);
  EXPECT_EQ(k.m.readFile(kExchange), exchangeRecord(0, "", ""));
}

void failingSort(Program&, std::string_view, int& returnCode, long& count) {
  // The error text must end with this code, as in "SUFICIENTE 3".
  returnCode = 3;
  count = 0;
}

void runFailingPicker(Program& p) {
  runPickWindow(p, PickWindowKind::plu, failingSort);
}

TEST(PickPlu, AFailedSortLeavesTheCallersRecordAndWaitsForNoKey) {
  ProgramTable table = testing::tableWithSpies({"NOPLUMSG"});
  table.add("PLUFAIL", runFailingPicker, {"\\COSTSYS2"});
  Till k(std::move(table));
  k.items();
  const std::string asWritten = k.m.readFile(kExchange);
  // The window ends after its error without another key, unlike the recipe and basic windows.
  EXPECT_FALSE(k.run("PLUFAIL", "{Enter}").keysExhausted);
  EXPECT_EQ(k.m.readFile(kExchange), asWritten);
  EXPECT_NE(k.m.screen().find("SUFICIENTE 3"), std::string::npos);
}

// Whatever "ASC-B" holds, the window ends.
TEST(PickPlu, AnyItemTextEnds) {
  // Empty text, lone line ends, too few and far too many fields, control characters, and a line
  // cut off inside the name.
  const std::vector<std::string> texts = {"",
                                          "\r\n",
                                          ",,,,",
                                          std::string(5000, ','),
                                          "1,X12345",
                                          "\x1a\x00\xff garbage\r\n",
                                          posLine("12345", "A", "B").substr(0, 30)};
  for (const std::string& text : texts) {
    Till k;
    k.m.writeFile("C:\\POS\\ASC-B", text);
    // The keys after the first Enter are there to answer a message or a list. What counts is that
    // the window ends before they run out.
    EXPECT_FALSE(k.run("PICKPLU", "{Enter}xx{Enter}").keysExhausted);
  }
}

}  // namespace
}  // namespace costos
