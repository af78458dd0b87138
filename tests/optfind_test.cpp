// The menu-option finder inside a host of the test's own, which writes the choice down, and
// OPTFIND, the finder as its own program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/messages.h"
#include "common/program_frame.h"
#include "common/screen_checks_test.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/option_index.h"
#include "lookup/optfind.h"
#include "platform/files.h"
#include "tests/support/small_catalogue.h"

namespace costos {
namespace {

using testing::cellText;
using testing::SmallCatalogue;

std::string optionRecord(bool free, std::string_view option, std::string_view description,
                         std::string_view key) {
  MenuAccessKey r;
  r.setKeyStatus(free ? 255 : 0);
  r.setMenuOption(option);
  r.setOptionDescription(description);
  r.setAccessKey(key);
  return r.bytes();
}

// Record 3 is free; records 2 and 4 share their first three characters and come in option order.
std::string accessKeys() {
  return optionRecord(false, "2.4", "CON Consultas de conceptos", "     ") +
         optionRecord(false, "3.2", "REP Reporte de costos", "ABCDE") +
         optionRecord(true, "9.9", "CON Libre", "     ") +
         optionRecord(false, "3.1", "REP Directo", "     ") +
         optionRecord(false, "1.1", std::string(30, 'X'), "KEY01");
}

void failingSort(Program&, std::string_view, int& returnCode, long& count) {
  returnCode = 4;
  count = 0;
}

// Writes "status record" into CHOICE.TXT.
template <bool Fails>
void host(Program& p) {
  ScreenKit kit;
  CostingFrame frame;
  openDataFiles(p, frame, kit);
  openRandom(p, kMenuAccessKeyFileNumber, kMenuAccessKeyFile, 43);
  MenuOptionSearch s;
  s.records = recordCount(p, kMenuAccessKeyFileNumber);
  s.row = 4;
  s.column = 27;
  s.ingredientFileName = frame.ingredientFile;
  s.showHelp = showHelpLine24;
  if (Fails) s.sort = failingSort;
  const MenuOptionChoice c = findMenuOption(p, kit, s);
  openOutput(p, 50, "CHOICE.TXT");
  writeText(p, 50, std::to_string(c.status) + " " + std::to_string(c.recordNumber));
  closeAllFiles(p);
}

struct Keys : SmallCatalogue {
  Keys() : SmallCatalogue(table()) { m.writeFile("C:\\POS\\PSWACC.CST", accessKeys()); }
  static ProgramTable table() {
    ProgramTable t = systemPrograms();
    t.add("HOST", host<false>, {"\\COSTSYS2"});
    t.add("FAILHOST", host<true>, {"\\COSTSYS2"});
    return t;
  }
  std::string choice() const {
    std::string text = m.readFile("C:\\POS\\CHOICE.TXT");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
};

TEST(OptFind, TheOptionsInUseByTheirFirstThreeCharactersThenTheirOption) {
  struct Case {
    std::string keys;
    const char* choice;
  };
  const Case cases[] = {
      {"{Enter}{Enter}", "1 5"},  // XXX.. last
      {"{Enter}{Up}{Enter}", "1 2"},
      {"{Enter}{Up}{Up}{Enter}", "1 4"},  // REP 3.1 before REP 3.2
      {"{Enter}{PgUp}{Enter}", "1 1"},
      {"REP{Enter}{Enter}", "1 2"},
      {"Libre{Enter}x", "0 0"},                   // only in a free record
      {std::string(30, 'X') + "{Enter}", "1 5"},  // 30 characters end the field
      {"{Enter}{End}", "0 0"},
      {"{Enter}c", "0 0"},
      {"{Esc}", "0 0"},
      {"{Up}", "0 0"},
  };
  for (const Case& c : cases) {
    Keys k;
    const std::string before = k.m.screen();
    const std::string& keys = c.keys;
    EXPECT_FALSE(k.run("HOST", keys).keysExhausted) << keys;
    EXPECT_EQ(k.choice(), c.choice) << keys;
    EXPECT_EQ(k.m.screen(), before) << keys;
  }
}

TEST(OptFind, TheListFrameAndLines) {
  Keys k;
  EXPECT_TRUE(k.run("HOST", "{Enter}").keysExhausted);
  const Screen& s = k.m.machine.screen;
  EXPECT_EQ(
      cellText(s, 6, 27, 77), "┌" + std::string() + [] {
        std::string line;
        for (int i = 0; i < 49; ++i) line += "─";
        return line;
      }() + "┐");
  EXPECT_EQ(trimRight(cellText(s, 7, 28, 76)), "   1 CON Consultas de conceptos     2.4");
  EXPECT_EQ(trimRight(cellText(s, 8, 28, 76)), "   4 REP Directo                    3.1");
  EXPECT_EQ(cellText(s, 9, 28, 76), "   2 REP Reporte de costos          3.2     ABCDE");
  EXPECT_EQ(cellText(s, 10, 28, 76), "   5 " + std::string(30, 'X') + " 1.1     KEY01");
  EXPECT_EQ(k.m.attr(10, 28), 0x1F);
  // The dark right edge stands one column past the light one, as the frame was drawn.
  EXPECT_EQ(cellText(s, 12, 76, 78), " ││");
  EXPECT_EQ(k.m.attr(12, 78), 0x70);
  EXPECT_EQ(trimRight(cellText(s, 23, 1, 80)),
            "   <↑ ↓ PgDn PgUp> desplazarse   <Enter> seleccionar   <END o C> cancelar");
  const std::string index = k.m.readFile("C:\\POS\\050001.CST");
  ASSERT_EQ(index.size(), 4u * 46);
  EXPECT_EQ(index.substr(46, 46),
            padRight("REP Directo", 30) + "3.1    " + "     " + std::string("\x04\x00\x04\x00", 4));
}

TEST(OptFind, NothingFoundAndAFailedSort) {
  Keys k;
  EXPECT_TRUE(k.run("HOST", "ZZZ{Enter}").keysExhausted);
  EXPECT_EQ(trimRight(k.cells(23, 2, 79)), dosText(" No encontró la opción..."));
  EXPECT_EQ(k.m.bells(), 1u);
  Keys f;
  EXPECT_FALSE(f.run("FAILHOST", "{Enter}").keysExhausted);
  EXPECT_EQ(f.choice(), "");
  EXPECT_NE(f.m.screen().find("SUFICIENTE 4"), std::string::npos);
}

TEST(OptFind, TheProgramIsItsOwnHost) {
  Keys k;
  EXPECT_TRUE(k.run("OPTFIND", "").keysExhausted);
  EXPECT_EQ(trimRight(k.cells(24, 2, 79)),
            dosText(" Nombre de la opción a buscar. Enter es todos"));
  EXPECT_EQ(k.m.attr(4, 27), 0x1F);
  Keys e;
  const std::string before = e.m.screen();
  EXPECT_FALSE(e.run("OPTFIND", "{Enter}{Up}{Enter}").keysExhausted);
  EXPECT_EQ(e.m.screen(), before);
  Keys empty;
  empty.m.writeFile("C:\\POS\\PSWACC.CST", "");
  EXPECT_FALSE(empty.run("OPTFIND", "{Enter}x").keysExhausted);
}

}  // namespace
}  // namespace costos
