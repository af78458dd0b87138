// The preparation-text editors on a small company: the record bytes a pass leaves, the screens
// and the refusals of the number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/prep_text_record.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::cellText;
using testing::ScriptedMachine;

// Record 2 of this file belongs to item 6010002, which is also record 2 of CON001.CST; the two
// files share their record numbers.
constexpr const char* kRecipeText = "C:\\POS\\PRP001.CST";
// A text is 15 lines of 78 characters, 15 × 78 = 1170, so line n starts at offset (n - 1) × 78 of
// its record.
constexpr std::size_t kTextLength = 1170;

SessionParams editorSession() {
  SessionParams s;
  s.setCompanyRecord(1);
  s.setCompanyNameLength(7);
  s.raw.setText(7, 35, "EMPRESA");
  s.setCapacities({1, 5, 1, 2, 1, 2, 1, 3, 1, 3, 1, 3});
  s.setDay("07");
  s.setMonthName("Mar");
  s.setYear("24");
  testing::setSessionFiles(s);
  return s;
}

// Recipe 6010002 PAN (record 2) with a text whose line 1 is indented, line 2 ends in "XY" at
// characters 77-78, lines 3-12 blank and lines 13-15 hidden; 6010003 free. Básico 4010002 MASA.
std::string storedText() {
  // The record starts out all blanks, so the lines no setLine call touches compare as blanks.
  PrepTextRecord text(std::string(kTextLength, ' '));
  text.setLine(1, "   AMASAR LA HARINA");
  text.setLine(2, std::string(76, '-') + "XY");
  for (int line = 13; line <= 15; ++line) text.setLine(line, "OCULTA " + std::to_string(line));
  return text.bytes();
}

struct Editor {
  ScriptedMachine m;
  std::string text = storedText();
  // Every file a run needs is in place before the program starts. Record 1 of each category file
  // is its header and the items follow from record 2. PRB001.CST is not created here, so the test
  // that reads it sees what its own run produced.
  Editor() {
    m.writeFile("C:\\POS\\ARCCST.CST", editorSession().bytes());
    RecipeRecord bread = makeFreeSlot<RecipeRecord>("6010002");
    bread.setStatus(kStatusInUse);
    bread.setDescriptionLine(1, "PAN");
    bread.setSaleUnit("PZA");
    bread.setGroup("3");
    m.writeFile("C:\\POS\\CON001.CST",
                makeCategoryHeader<RecipeRecord>("6010001", "PANES").bytes() + bread.bytes() +
                    makeFreeSlot<RecipeRecord>("6010003").bytes());
    BasicRecord masa = makeFreeSlot<BasicRecord>("4010002");
    masa.setStatus(kStatusInUse);
    masa.setDescription("MASA");
    masa.setAnalysisUnit("KG");
    masa.setGroup("A");
    m.writeFile("C:\\POS\\BAS001.CST",
                makeCategoryHeader<BasicRecord>("4010001", "GUARNICIONES").bytes() + masa.bytes());
    // The blank record 1 puts the text at record 2 and also shows up a write that lands one record
    // too early.
    m.writeFile(kRecipeText, std::string(kTextLength, ' ') + text);
  }
  std::string record(const char* file, long r) const {
    // Records count from 1: record 2 starts at byte 1170. substr throws when the file ends before
    // the start of the record.
    return m.readFile(file).substr(static_cast<std::size_t>(r - 1) * kTextLength, kTextLength);
  }
  std::string cells(int row, int first, int last) const {
    return cellText(m.machine.screen, row, first, last);
  }
};

// The text comes by value, so a caller can build several expectations from one original.
std::string withLine(std::string text, int line, const std::string& value) {
  PrepTextRecord r(std::move(text));
  r.setLine(line, value);
  return r.bytes();
}

std::string twelveEnters() {
  std::string keys;
  // One "{Enter}" is seven characters. Cutting the result at 9 * 7 characters therefore leaves
  // nine whole keys; any other cut would split a key name.
  for (int i = 0; i < 12; ++i) keys += "{Enter}";
  return keys;
}

TEST(PrepTextEditor, PassesAndSavesLeaveTheRecordAsTheLinesSay) {
  const std::string original = storedText();
  // 5 + 71 + 2 = 78: the typed word replaces the whole stored line, including characters 77-78
  // that the screen does not show.
  const std::string third = std::string("NUEVO") + std::string(71, ' ') + "  ";
  struct Case {
    const char* what;
    std::string keys;  // after the number
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"F1 at once", "{F1}", original},
      // Passing every line keeps the indented line, characters 77-78 and lines 13-15.
      {"every line passed, then F1", twelveEnters() + "{F1}", original},
      {"the box's 1", twelveEnters() + "1", original},
      {"a typed line ends in two blanks", "{Enter}{Enter}NUEVO{Enter}{F1}",
       withLine(original, 3, third)},
      // F1 on a line after typing there saves the lines before it only.
      {"F1 after typing", "{Enter}{Enter}NUEVO{Enter}OTRA{F1}", withLine(original, 3, third)},
      // Esc on a later line drops only that line's typing.
      {"Esc on line 4", "{Enter}{Enter}NUEVO{Enter}OTRA{Esc}{Enter}{Enter}{F1}",
       withLine(original, 3, third)},
  };
  for (const Case& c : cases) {
    Editor e;
    e.m.run("RECSTEPS", "6010002" + c.keys);
    EXPECT_EQ(e.record(kRecipeText, 2), c.expected) << c.what;
    EXPECT_EQ(e.record(kRecipeText, 1), std::string(kTextLength, ' ')) << c.what;
  }
}

TEST(PrepTextEditor, NothingIsSavedByEscOnLineOneOrACancel) {
  for (const std::string& keys :
       {std::string("{Enter}{Enter}NUEVO{Enter}{Esc}{Esc}{Esc}{Esc}"),
        std::string("{Enter}{Enter}NUEVO{Enter}") + twelveEnters().substr(0, 9 * 7) + "{F2}",
        std::string("{Enter}{Enter}NUEVO{Enter}") + twelveEnters().substr(0, 9 * 7) + "c"}) {
    Editor e;
    e.m.run("RECSTEPS", "6010002" + keys);
    EXPECT_EQ(e.record(kRecipeText, 2), storedText()) << keys;
    EXPECT_EQ(e.cells(7, 10, 16), "       ") << keys << ": the number asked again";
  }
}

TEST(PrepTextEditor, TheItemAndItsTwelveLinesOnScreen) {
  Editor e;
  ASSERT_TRUE(e.m.run("RECSTEPS", "6010002").keysExhausted);
  EXPECT_EQ(e.cells(7, 3, 7), "Clave");
  EXPECT_EQ(e.cells(7, 10, 16), "6010002");
  EXPECT_EQ(e.cells(7, 20, 23), "PAN ");
  EXPECT_EQ(e.cells(7, 66, 69), "PZA ");
  EXPECT_EQ(e.cells(7, 78, 78), "3");
  // Line 1 stands in the field being edited, which drops one leading blank of its text.
  EXPECT_EQ(e.cells(10, 3, 22), "  AMASAR LA HARINA  ");
  // Text line n stands on row 9 + n. Columns 3-78 are 76 cells, so they hold characters 1-76 of a
  // line.
  EXPECT_EQ(e.cells(12, 3, 78), std::string(76, ' '));
  EXPECT_EQ(e.cells(11, 3, 78), std::string(76, '-')) << "characters 77-78 are never shown";
  EXPECT_EQ(e.cells(24, 2, 3), " 1");
  EXPECT_EQ(e.cells(24, 5, 40), "Preparación.   Enter=No modifica,   ");
  EXPECT_NE(e.m.screen().find("Prep recetas"), std::string::npos);
}

TEST(PrepTextEditor, TheNumberIsCheckedForTheEditorsKind) {
  struct Case {
    const char* program;
    const char* number;
    const char* row24;
  };
  // An item of the other editor's kind is invalid, while a number of the right kind is looked up
  // first: 6010003 is a free slot and 4010003 lies past the last record of its file, and both
  // count as not existing.
  const Case cases[] = {
      {"RECSTEPS", "4010002", "Invalido..."},  {"RECSTEPS", "6020001", "Invalido..."},
      {"RECSTEPS", "6010003", "No existe..."}, {"BASSTEPS", "6010002", "Invalido..."},
      {"BASSTEPS", "4010003", "No existe..."},
  };
  for (const Case& c : cases) {
    Editor e;
    ASSERT_TRUE(e.m.run(c.program, c.number).keysExhausted) << c.program << c.number;
    EXPECT_EQ(e.cells(24, 2, 13).substr(0, std::string(c.row24).size()), c.row24)
        << c.program << " " << c.number;
  }
  Editor basic;
  ASSERT_TRUE(basic.m.run("BASSTEPS", "4010002{Enter}NUEVO{Enter}{F1}").keysExhausted);
  EXPECT_EQ(basic.record("C:\\POS\\PRB001.CST", 2).substr(78, 78), "NUEVO" + std::string(73, ' '));
  EXPECT_EQ(basic.cells(24, 2, 10), "Clave del") << "the next item is asked";
}

}  // namespace
}  // namespace costos
