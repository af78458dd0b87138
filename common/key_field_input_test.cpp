#include "common/key_field_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen_checks2_test.h"
#include "platform/output.h"

namespace costos {
namespace {

using testing::cellText;
using testing::Kit2Fixture;

struct KeyFieldCase {
  const char* keys;
  int length;
  int type;
  std::string buffer;
  int count;
  std::string pressed;
  std::string cells;  // columns 10-15 of row 5 afterwards
  int bells;
};

TEST(KeyFieldInput, KeysToBufferCellsAndBells) {
  const std::vector<KeyFieldCase> cases = {
      // One cell of any character: the key ends the input and stands in the cell.
      {"a", 1, 3, "a", 1, "a", "a.....", 0},
      {"7", 1, 3, "7", 1, "7", "7.....", 0},
      {" ", 1, 3, " ", 1, " ", " .....", 0},
      // An arrow is its first character, code 0, echoed as such.
      {"{Up}", 1, 3, std::string(1, '\0'), 1, std::string(1, '\0'), " .....", 0},
      // Enter and Esc end without writing anything.
      {"{Enter}", 1, 3, "", 0, "\r", "......", 0},
      {"{Esc}", 3, 1, "", 0, "\x1b", "......", 0},
      // F8-F10 arrive as the characters 1-3 and end the input.
      {"12{F8}", 4, 1, "12", 2, "\x01", "12....", 0},
      {"{F9}", 4, 1, "", 0, "\x02", "......", 0},
      {"{F10}", 4, 1, "", 0, "\x03", "......", 0},
      // Backspace as the first key is nothing; later it erases the last cell.
      {"{Bksp}x", 1, 3, "x", 1, "x", "x.....", 0},
      {"12{Bksp}3{Enter}", 3, 1, "13", 2, "\r", "13....", 0},
      {"12{Bksp}{Enter}", 3, 1, "1", 1, "\r", "1 ....", 0},
      // Type 1: digits and "-", anywhere and more than once; "." and letters ring.
      {"-1.a-{Enter}", 5, 1, "-1-", 3, "\r", "-1-...", 2},
      // Type 2 takes the point; an unknown type filters as type 1.
      {"1.5{Enter}", 4, 2, "1.5", 3, "\r", "1.5...", 0},
      {"1.5{Enter}", 4, 7, "15", 2, "\r", "15....", 1},
      // A full field ends by itself on its last character.
      {"123", 3, 1, "123", 3, "3", "123...", 0},
  };
  for (const KeyFieldCase& c : cases) {
    Kit2Fixture f;
    setColor(f.p, 7, 0);
    printAt(f.p, 5, 10, "......");
    f.kit.field.row = 5;
    f.kit.field.column = 10;
    f.kit.keyField.length = c.length;
    f.kit.keyField.type = c.type;
    const bool waited = f.typing(c.keys, [&] { keyFieldInputV2(f.p, f.kit); });
    ASSERT_FALSE(waited) << c.keys;
    EXPECT_EQ(f.kit.keyField.buffer, c.buffer) << c.keys;
    EXPECT_EQ(f.kit.keyField.count, c.count) << c.keys;
    EXPECT_EQ(f.kit.keyField.pressed, c.pressed) << c.keys;
    EXPECT_EQ(cellText(f.screen(), 5, 10, 15), c.cells) << c.keys;
    EXPECT_EQ(f.screen().bells, static_cast<std::uint64_t>(c.bells)) << c.keys;
    EXPECT_EQ(f.console.keysLeft(), 0u) << c.keys << ": nothing of a key is left behind";
  }
}

TEST(KeyFieldInput, AKeyPastAFullFieldIsRefusedOnlyWhenTheFieldCannotEnd) {
  // A field of length 0 is full from the start: every key but the ending ones rings.
  Kit2Fixture f;
  f.kit.field.row = 5;
  f.kit.field.column = 10;
  f.kit.keyField.length = 0;
  ASSERT_FALSE(f.typing("ab{Enter}", [&] { keyFieldInputV2(f.p, f.kit); }));
  EXPECT_EQ(f.kit.keyField.buffer, "");
  EXPECT_EQ(f.screen().bells, 2u);
}

}  // namespace
}  // namespace costos
