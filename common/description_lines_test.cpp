#include "common/description_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "platform/output.h"

namespace costos {
namespace {

std::string lines(std::string_view one, std::string_view two, std::string_view three) {
  return padRight(one, 64) + padRight(two, 64) + padRight(three, 64);
}

TEST(DescriptionLines, EachLineKeepsOrTakesWhatWasTyped) {
  struct Case {
    const char* keys;
    DescriptionExit exit;
    std::string after;
  };
  const std::vector<Case> cases = {
      {"{Enter}{Enter}{Enter}", DescriptionExit::done, lines("UNO", "", "TRES")},
      {"{Enter}DOS{Enter}{Enter}", DescriptionExit::done, lines("UNO", "DOS", "TRES")},
      // Back from line 3 to line 1 and out: the line accepted on the way stays.
      {"{Enter}DOS{Enter}{Esc}{Esc}{Esc}", DescriptionExit::back, lines("UNO", "DOS", "TRES")},
      {"{Esc}", DescriptionExit::back, lines("UNO", "", "TRES")},
  };
  for (const Case& c : cases) {
    testing::ProgramFixture f;
    ScreenKit kit;
    kit.editor = editFieldFiltered;
    printAt(f.p, 11, 13, "UNDER THE BOX");
    const ScreenImage before = f.screen().cells;
    std::string description = lines("UNO", "", "TRES");
    DescriptionExit exit = DescriptionExit::done;
    EXPECT_FALSE(f.typing(c.keys, [&] { exit = editDescriptionLines(f.p, kit, description); }))
        << c.keys;
    EXPECT_EQ(exit, c.exit) << c.keys;
    EXPECT_EQ(description, c.after) << c.keys;
    EXPECT_EQ(f.screen().cells, before) << "the screen comes back: " << c.keys;
  }
}

TEST(DescriptionLines, TheBoxShowsTheThreeLinesAndLineOneMayNotStayBlank) {
  testing::ProgramFixture f;
  ScreenKit kit;
  kit.editor = editFieldFiltered;
  std::string description = lines("", "SEGUNDA", "");
  EXPECT_TRUE(f.typing("{Enter}", [&] { editDescriptionLines(f.p, kit, description); }));
  EXPECT_EQ(testing::cellText(f.screen(), 10, 12, 13), "┌─");
  EXPECT_EQ(testing::cellText(f.screen(), 12, 13, 19), "SEGUNDA");
  EXPECT_EQ(testing::cellText(f.screen(), 24, 2, 32), "Debe indicar una descripción...");
  EXPECT_EQ(f.screen().attrAt(24, 34), 0x1F);
}

}  // namespace
}  // namespace costos
