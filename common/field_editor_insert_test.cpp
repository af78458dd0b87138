// The PLU list's field editor: the text kept as it stands, the cursor after it, and only some
// extended keys leaving the field.
#include <gtest/gtest.h>

#include <string>

#include "common/field_editor.h"
#include "common/screen_checks_test.h"
#include "platform/output.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::ProgramFixture;

TEST(InsertEditor, KeysAndWhatTheyLeave) {
  struct Case {
    const char* shown;
    const char* keys;
    const char* text;
    int exitKey;
  };
  const Case cases[] = {
      {"", "SI{Enter}", "SI", 13},
      {"AB", "C{Enter}", "ABC", 13},              // no clearing: typed after the text
      {" AB  ", "{Enter}", " AB", 13},            // only the trailing blanks go
      {"ABC", "{Home}X{Enter}", "XABC", 13},      // insert mode
      {"ABC", "{Home}{Ins}X{Enter}", "XBC", 13},  // overwrite
      {"ABC", "{Bksp}{Enter}", "AB", 13},
      {"ABC", "{Home}{Del}{Enter}", "BC", 13},
      {"ABC", "{Left}{Left}{Left}{Left}X{Enter}", "XABC", 13},
      {"ABC", "{Home}{Right}{End}X{Enter}", "ABCX", 13},
      {"ABC", "{F1}{F7}{PgUp}{Enter}", "ABC", 13},  // ignored
      {"ABC", "{F8}", "ABC", 66},
      {"ABC", "{F10}", "ABC", 68},
      {"ABC", "{Up}", "ABC", 72},
      {"ABC", "{Down}", "ABC", 80},
      {"ABC", "{Esc}", "ABC", 27},
      {"AB", "{#1}{Enter}", "AB", 13},       // a control character is ignored
      {"", "ABCDEF", "ABCDEF", 13},          // the last cell ends the edit
      {"ABCDEF", "X{Enter}", "ABCDEF", 13},  // full: nothing is inserted
  };
  for (const Case& c : cases) {
    ProgramFixture f;
    EditFieldState field;
    std::string text = c.shown;
    int exit = 0;
    ASSERT_FALSE(f.typing(c.keys, [&] { exit = editFieldInsert(f.p, field, 10, 5, 6, text); }))
        << c.keys;
    EXPECT_EQ(text, c.text) << c.shown << " " << c.keys;
    EXPECT_EQ(exit, c.exitKey) << c.shown << " " << c.keys;
    EXPECT_EQ(cellColours(f.screen(), 5, 10, 15), "RRRRRR") << c.keys;
  }
}

TEST(InsertEditor, TheCursorStartsAfterTheTextInTheEditingColour) {
  ProgramFixture f;
  EditFieldState field;
  std::string text = "AB";
  ASSERT_TRUE(f.typing("", [&] { editFieldInsert(f.p, field, 10, 5, 6, text); }));
  EXPECT_EQ(f.screen().cursor.col, 12);
  EXPECT_EQ(cellText(f.screen(), 5, 10, 15), "AB    ");
  EXPECT_EQ(cellColours(f.screen(), 5, 10, 15), "MMMMMM");
}

}  // namespace
}  // namespace costos
