#include "common/field_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "platform/output.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::ProgramFixture;

constexpr int kRow = 5;
constexpr int kColumn = 10;

// The colour letter a variant leaves the accepted value in.
char acceptedLetter(FieldEditor editor) {
  return editor == editFieldReverse || editor == editFieldNoType ? 'R' : 'M';
}

std::string cellBytes(const Screen& s, int row, int first, int count) {
  std::string out;
  for (int c = first; c < first + count; ++c) out += static_cast<char>(s.charAt(row, c));
  return out;
}

struct Edited {
  int result = 0;
  std::string value;
  EditFieldState field;
  bool keysExhausted = false;
};

// One edit as every caller makes it: the field in 15 on 1, the block set, the value passed in.
Edited edit(ProgramFixture& f, FieldEditor editor, FieldType type, int length,
            std::string_view shown, std::string_view keys) {
  Edited out;
  out.field.fieldType = type;
  out.value = dosText(shown);
  setColor(f.p, 15, 1);
  out.keysExhausted = f.typing(
      keys, [&] { out.result = editor(f.p, out.field, kColumn, kRow, length, out.value); });
  return out;
}

struct FinishedCase {
  const char* what;
  FieldEditor editor;
  FieldType type;
  int length;
  const char* shown;
  const char* keys;
  const char* text;  // the edited value
  int exitKey;
  int bells = 0;
  std::size_t keysLeft = 0;
};

constexpr FieldType kText = FieldType::freeText;
constexpr FieldType kDigits = FieldType::digitsOnly;
constexpr FieldType kDecimal = FieldType::decimalNumber;

const FinishedCase kFinished[] = {
    {"the first printable key replaces the shown value", editField, kText, 7, "ABC", "X{Enter}",
     "X", 13},
    {"a cursor key first keeps the value, and insert mode inserts", editField, kText, 7, "ABC",
     "{Right}X{Enter}", "AXBC", 13},
    {"Ins: overwrite replaces the character under the cursor", editField, kText, 7, "ABC",
     "{Ins}Z{Enter}", "ZBC", 13},
    {"overwrite appends past the last character", editField, kText, 7, "ABC", "{Ins}ZYXW{Enter}",
     "ZYXW", 13},
    {"Ins twice is insert mode again", editField, kText, 7, "ABC", "{Ins}{Ins}Z{Enter}", "ZABC",
     13},
    {"typing the last cell ends the edit without Enter", editField, kDigits, 7, "", "1234567",
     "1234567", 13},
    {"the key after the last cell is left for the caller", editField, kDigits, 7, "", "12345678",
     "1234567", 13, 0, 1},
    {"overwrite mode ends at the last cell too", editField, kText, 3, "", "{Ins}ABC", "ABC", 13},
    {"Esc keeps the changes", editField, kText, 7, "ABC", "{End}D{Esc}", "ABCD", 27},
    {"Up", editField, kText, 7, "ABC", "{Up}", "ABC", 72},
    {"Down", editField, kText, 7, "ABC", "{Down}", "ABC", 80},
    {"F1", editField, kText, 7, "ABC", "{F1}", "ABC", 59},
    {"F8", editField, kText, 7, "ABC", "{F8}", "ABC", 66},
    {"F10", editField, kText, 7, "ABC", "{F10}", "ABC", 68},
    {"a text value loses one leading blank", editField, kText, 7, " 12", "{Esc}", "12", 27},
    {"only one leading blank", editField, kText, 7, "  12", "{Esc}", " 12", 27},
    {"a number keeps its sign position", editField, kDigits, 7, " 12", "{Esc}", " 12", 27},
    {"the filtering variant drops it from text only", editFieldFiltered, kDecimal, 7, " 1.5",
     "{Esc}", " 1.5", 27},
    {"the reverse variant drops it from text only", editFieldReverse, kDigits, 7, " 12", "{Esc}",
     " 12", 27},
    {"the untyped variant drops it from every value", editFieldNoType, kDigits, 7, " 12", "{Esc}",
     "12", 27},
    {"a value of blanks is edited as empty", editField, kText, 7, "   ", "{Esc}", "", 27},
    {"trailing blanks are cut, so End stops after the text", editField, kText, 7, "AB   ",
     "{End}C{Enter}", "ABC", 13},
    {"filter: a letter in a digits field rings, and the next digit still replaces",
     editFieldFiltered, kDigits, 7, "45", "x7{Enter}", "7", 13, 1},
    {"filter: a refused key leaves the shown value", editFieldFiltered, kDigits, 7, "45",
     "x{Enter}", "45", 13, 1},
    {"filter: a decimal field takes digits, point and minus", editFieldFiltered, kDecimal, 7, "",
     "-1.5{Enter}", "-1.5", 13},
    {"filter: a decimal field refuses letters and commas", editFieldFiltered, kDecimal, 7, "",
     "1a,2{Enter}", "12", 13, 2},
    {"filter: a digits field refuses point and minus", editFieldFiltered, kDigits, 7, "",
     "1.-2{Enter}", "12", 13, 2},
    {"filter: a text field takes every printable key", editFieldFiltered, kText, 7, "",
     "Año 1{Enter}", "Año 1", 13},
    {"the plain variant filters nothing", editField, kDigits, 7, "", "ab{Enter}", "ab", 13},
    {"Backspace on the first cell does nothing", editField, kText, 7, "ABC", "{Bksp}{Enter}", "ABC",
     13},
    {"Backspace counts as the first key", editField, kText, 7, "ABC", "{Bksp}X{Enter}", "XABC", 13},
    {"Backspace removes the character left of the cursor", editField, kText, 7, "ABC",
     "{Right}{Right}{Bksp}{Enter}", "AC", 13},
    {"Del removes the character under the cursor", editField, kText, 7, "ABC", "{Del}{Enter}", "BC",
     13},
    {"Del after the last character does nothing", editField, kText, 7, "ABC", "{End}{Del}{Enter}",
     "ABC", 13},
    {"Left", editField, kText, 7, "ABC", "{End}{Left}X{Enter}", "ABXC", 13},
    {"Left on the first cell stays there", editField, kText, 7, "ABC", "{Left}X{Enter}", "XABC",
     13},
    {"Home", editField, kText, 7, "ABC", "{End}{Home}X{Enter}", "XABC", 13},
    {"Right stops after the last character", editField, kText, 7, "ABC",
     "{Right}{Right}{Right}{Right}X{Enter}", "ABCX", 13},
    {"a full field takes nothing more in insert mode, without a bell", editField, kText, 3, "ABC",
     "{Home}X{Esc}", "ABC", 27},
    {"Right past the last cell of a full field ends the edit", editField, kText, 3, "ABC",
     "{Right}{Right}{Right}", "ABC", 13},
    {"End on a full field ends the edit", editField, kText, 3, "ABC", "{End}", "ABC", 13},
    {"End on a shorter value does not", editField, kText, 7, "ABC", "{End}{Esc}", "ABC", 27},
    {"other extended keys do nothing but count as the first key", editField, kText, 7, "ABC",
     "{PgUp}X{Enter}", "XABC", 13},
    {"control keys do nothing and do not count as the first key", editField, kText, 7, "ABC",
     "{Tab}X{Enter}", "X", 13},
    {"insert in the middle", editField, kText, 7, "", "AB{Left}C{Enter}", "ACB", 13},
    {"the reverse variants edit the same way", editFieldNoType, kText, 7, "ABC", "{Right}X{Esc}",
     "AXBC", 27},
};

TEST(FieldEditor, KeysTextExitCodeAndRedraw) {
  for (const auto& c : kFinished) {
    SCOPED_TRACE(c.what);
    ProgramFixture f;
    Edited e = edit(f, c.editor, c.type, c.length, c.shown, c.keys);
    ASSERT_FALSE(e.keysExhausted);
    std::string expected = dosText(c.text);
    EXPECT_EQ(e.value, expected);
    EXPECT_EQ(e.field.text, expected);
    EXPECT_EQ(e.result, c.exitKey);
    EXPECT_EQ(e.field.exitKey, c.exitKey);
    EXPECT_EQ(f.m.bells(), static_cast<std::uint64_t>(c.bells));
    EXPECT_EQ(f.m.console.keysLeft(), c.keysLeft);
    // The accepted value is drawn again, padded, in the variant's colour, which stays set.
    const Screen& s = f.screen();
    EXPECT_EQ(cellBytes(s, kRow, kColumn, c.length), padRight(expected, c.length));
    char accepted = acceptedLetter(c.editor);
    EXPECT_EQ(cellColours(s, kRow, kColumn - 1, kColumn + c.length),
              "." + std::string(c.length, accepted) + ".");
    EXPECT_EQ(testing::colourLetter(f.p.attribute()), accepted);
    EXPECT_FALSE(s.cursor.shown);
  }
}

struct EditingCase {
  const char* what;
  FieldEditor editor;
  FieldType type;
  const char* shown;
  const char* keys;  // none of them ends the edit
  const char* cells;
  const char* colours;
  int cursorColumn;
  bool block;  // overwrite mode
  int bells = 0;
};

const EditingCase kEditing[] = {
    {"the shown value in the caller's colour, cursor on the first cell", editField, kText, "ABC",
     "", "ABC    ", "IIIIIII", 10, false},
    {"End puts the cursor after the text", editField, kText, "ABC", "{End}", "ABC    ", "IIIIIII",
     13, false},
    {"overwrite mode shows a block cursor", editField, kText, "ABC", "{Right}{Ins}", "ABC    ",
     "IIIIIII", 11, true},
    {"Ins again brings back the underline", editField, kText, "ABC", "{Ins}{Ins}", "ABC    ",
     "IIIIIII", 10, false},
    {"the first key clears the field", editField, kText, "ABCDEF", "X", "X      ", "IIIIIII", 11,
     false},
    {"the leading blank is gone from the screen too", editField, kText, " 12", "", "12     ",
     "IIIIIII", 10, false},
    {"a refused key leaves the field as shown", editFieldFiltered, kDigits, "45", "x", "45     ",
     "IIIIIII", 10, false, 1},
    {"the reverse variant edits in 0 on 15 whatever the caller set", editFieldReverse, kText, "ABC",
     "", "ABC    ", "MMMMMMM", 10, false},
    {"and so does the untyped one", editFieldNoType, kDigits, " 12", "{End}", "12     ", "MMMMMMM",
     12, false},
};

TEST(FieldEditor, TheFieldWhileEditing) {
  for (const auto& c : kEditing) {
    SCOPED_TRACE(c.what);
    ProgramFixture f;
    Edited e = edit(f, c.editor, c.type, 7, c.shown, c.keys);
    ASSERT_TRUE(e.keysExhausted);
    const Screen& s = f.screen();
    EXPECT_EQ(cellText(s, kRow, kColumn, kColumn + 6), c.cells);
    EXPECT_EQ(cellColours(s, kRow, kColumn, kColumn + 6), c.colours);
    EXPECT_TRUE(s.cursor.shown);
    EXPECT_EQ(s.cursor.row, kRow);
    EXPECT_EQ(s.cursor.col, c.cursorColumn);
    EXPECT_EQ(s.cursor.block, c.block);
    EXPECT_EQ(f.m.bells(), static_cast<std::uint64_t>(c.bells));
  }
}

TEST(FieldEditor, FirstKeyFlagAndWhetherAnythingWasTyped) {
  struct Case {
    FieldEditor editor;
    FieldType type;
    const char* keys;
    int firstKeyFlag;
    bool typed;
  };
  const Case cases[] = {
      {editField, kText, "{Enter}", 2, false},
      {editField, kText, "{Esc}", 1, false},
      {editField, kText, "{Up}", 1, false},
      {editField, kText, "{F10}", 1, false},
      {editField, kText, "{Right}{Left}{Enter}", 2, false},
      {editField, kText, "{End}{Del}{Esc}", 1, false},
      {editField, kText, "{Home}{Bksp}{Esc}", 1, false},
      {editField, kText, "X{Enter}", 2, true},
      {editField, kText, "{Del}{Esc}", 1, true},
      {editField, kText, "{End}{Bksp}{Esc}", 1, true},
      // The same digits typed again still count as typed: the caller reads them back.
      {editField, kDigits, "45{Enter}", 2, true},
      {editField, kDigits, "4567890", 1, true},
      {editFieldFiltered, kDigits, "x{Esc}", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ProgramFixture f;
    Edited e = edit(f, c.editor, c.type, 7, "45", c.keys);
    ASSERT_FALSE(e.keysExhausted);
    EXPECT_EQ(e.field.firstKeyFlag, c.firstKeyFlag);
    EXPECT_EQ(e.field.typed, c.typed);
  }
}

TEST(FieldEditor, EveryCallStartsInInsertModeOnTheFirstCell) {
  ProgramFixture f;
  EditFieldState field;
  std::string value = "ABC";
  f.m.console.type("{Ins}{End}{Esc}{Right}Z{Enter}");
  EXPECT_EQ(editField(f.p, field, kColumn, kRow, 7, value), 27);
  EXPECT_EQ(editField(f.p, field, kColumn, kRow, 7, value), 13);
  EXPECT_EQ(value, "AZBC");
  EXPECT_EQ(field.firstKeyFlag, 2);
}

TEST(FieldEditor, TheTextMayBeTheBlocksOwn) {
  ProgramFixture f;
  EditFieldState field;
  field.text = "ABC";
  f.m.console.type("{End}D{Enter}");
  EXPECT_EQ(editFieldFiltered(f.p, field, kColumn, kRow, 7, field.text), 13);
  EXPECT_EQ(field.text, "ABCD");
  EXPECT_EQ(field.column, kColumn);
  EXPECT_EQ(field.row, kRow);
  EXPECT_EQ(field.length, 7);
}

TEST(FieldEditor, AVariantOfAProgramsOwn) {
  const FieldEditorVariant capitalsOnly{
      [](FieldType, unsigned char key) { return key >= 'A' && key <= 'Z'; },
      LeadingBlank::ofEveryField, TextColour{15, 1}, TextColour{15, 7}};
  ProgramFixture f;
  EditFieldState field;
  field.fieldType = kDigits;
  std::string value = " 12";
  f.m.console.type("{End}aB{Enter}");
  EXPECT_EQ(editFieldAs(f.p, capitalsOnly, field, kColumn, kRow, 5, value), 13);
  EXPECT_EQ(value, "12B");
  EXPECT_EQ(f.m.bells(), 1u);
  EXPECT_EQ(cellColours(f.screen(), kRow, kColumn, kColumn + 4), "HHHHH");
}

}  // namespace
}  // namespace costos
