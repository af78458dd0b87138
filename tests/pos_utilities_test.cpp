// NOPLUMSG over a caller's screen, and PLUDUMP over "POS-B" as it lies in the current directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::ScriptedMachine;

// Checks two small programs by the cells they draw and the file they leave, with the keys scripted
// in advance. NOPLUMSG runs over a screen filled with a pattern, so a cell it should have kept or
// restored shows up as a difference. PLUDUMP runs over 128-byte records built here, each shown on
// two rows and followed by a wait for a key.
constexpr std::string_view kPosItemFile = "C:\\POS\\POS-B";

// Character and attribute both follow row + column, so neighbouring cells differ. Row 22 starts at
// 22 + 1 = 23, which gives X, then Y and Z.
void fillScreen(Screen& s) {
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenCols; ++c)
      s.put(r, c, static_cast<std::uint8_t>('A' + (r + c) % 26), static_cast<std::uint8_t>(r + c));
}

TEST(NoPluMessage, TheBoxOverTheCallersScreen) {
  ScriptedMachine m;
  fillScreen(m.machine.screen);
  ASSERT_TRUE(m.run("NOPLUMSG").keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 7, 28, 51), "┌──────────────────────┐");
  EXPECT_EQ(cellText(s, 8, 28, 51), "│ No existe el archivo │");
  EXPECT_EQ(cellText(s, 9, 28, 51), "│ de PLUs   POS-B.     │");
  EXPECT_EQ(cellText(s, 10, 28, 51), "└──────────────────────┘");
  EXPECT_EQ(cellColours(s, 8, 28, 51), "HHHHHHHHHHHHHHHHHHHHHHHD");
  EXPECT_EQ(cellColours(s, 10, 28, 51), "H" + std::string(23, 'D'));
  EXPECT_EQ(cellColours(s, 7, 28, 51), std::string(24, 'H'));
  // POS-B stands in columns 40 to 44 with an attribute of its own; the full stop in column 45 is
  // already outside it.
  EXPECT_EQ(s.attrAt(9, 40), 0x74);
  EXPECT_EQ(s.attrAt(9, 44), 0x74);
  EXPECT_EQ(s.attrAt(9, 45), 0x7F);
  EXPECT_EQ(cellText(s, 23, 1, 80), padRight("  Enter para continuar ", 80));
  EXPECT_EQ(cellColours(s, 23, 1, 80), std::string(80, 'M'));
  EXPECT_EQ(cellText(s, 22, 1, 3), "XYZ");  // the rest as the caller left it
}

TEST(NoPluMessage, AnyKeyLeavesTheCallersScreenCellForCell) {
  for (const char* key : {"{Enter}", "x", "{F1}", "{Esc}"}) {
    ScriptedMachine m;
    fillScreen(m.machine.screen);
    const ScreenImage before = m.machine.screen.cells;
    EXPECT_FALSE(m.run("NOPLUMSG", key).keysExhausted) << key;
    EXPECT_EQ(m.machine.screen.cells, before) << key;
  }
}

// Marks bytes 0 and 64, where the two screen rows of a record begin, so a wrong split is visible.
// The length must be at least 1.
std::string record(char fill, std::size_t length = 128) {
  std::string r(length, fill);
  r[0] = '<';
  if (length > 64) r[64] = '[';
  return r;
}

TEST(PluDump, EachRecordAfterAKeyAndCapitalPStops) {
  ScriptedMachine m;
  m.writeFile(kPosItemFile, record('a') + record('b') + record('c'));
  ASSERT_TRUE(m.run("PLUDUMP").keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 1, 1, 80), padRight("I:    1 <" + std::string(63, 'a'), 80));
  EXPECT_EQ(cellText(m.machine.screen, 2, 1, 80), padRight("        [" + std::string(63, 'a'), 80));
  ScriptedMachine two;
  two.writeFile(kPosItemFile, record('a') + record('b') + record('c'));
  // Record 1 needs no key; x brings record 2 on rows 3 and 4, p brings record 3 on rows 5 and 6,
  // and the run then waits again.
  ASSERT_TRUE(two.run("PLUDUMP", "xp").keysExhausted);  // lower case goes on
  EXPECT_EQ(cellText(two.machine.screen, 3, 1, 10), "I:    2 <b");
  EXPECT_EQ(cellText(two.machine.screen, 6, 1, 10), "        [c");
  EXPECT_FALSE(two.run("PLUDUMP", "xxx").keysExhausted);
  ScriptedMachine stop;
  stop.writeFile(kPosItemFile, record('a') + record('b') + record('c'));
  EXPECT_FALSE(stop.run("PLUDUMP", "P").keysExhausted);
  EXPECT_EQ(cellText(stop.machine.screen, 3, 1, 10), "          ");
}

TEST(PluDump, AMissingFileIsCreatedEmptyAndAShortRecordShown) {
  ScriptedMachine m;
  EXPECT_FALSE(m.run("PLUDUMP").keysExhausted);
  EXPECT_TRUE(std::filesystem::exists(m.host(kPosItemFile)));
  EXPECT_EQ(m.readFile(kPosItemFile), "");
  EXPECT_EQ(cellText(m.machine.screen, 1, 1, 80), std::string(80, ' '));
  ScriptedMachine shortLast;
  // The last record has 70 bytes, 64 for one row and 6 for the next, with control characters in
  // it. Two keys end the run, so it counts as a record, and the file must stay at 198 bytes, not
  // padded to 256.
  std::string bytes = record('a') + record('\x07', 70);
  bytes[140] = '\r';
  shortLast.writeFile(kPosItemFile, bytes);
  EXPECT_FALSE(shortLast.run("PLUDUMP", "xx").keysExhausted);
  EXPECT_EQ(shortLast.readFile(kPosItemFile), bytes);
}

}  // namespace
}  // namespace costos
