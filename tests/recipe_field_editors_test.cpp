// TYPEDIT and GRPEDIT on a small recipe file: keys to record bytes, the "Anterior" cells and the
// prompt that follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen_checks_test.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::cellText;
using testing::ScriptedMachine;

constexpr const char* kRecipeFile = "C:\\POS\\CON001.CST";
constexpr std::size_t kRecipeLength = 673;

SessionParams editorSession() {
  SessionParams s;
  s.setCompanyRecord(1);
  s.setCompanyNameLength(7);
  s.raw.setText(7, 35, "EMPRESA");
  s.setCapacities({1, 5, 1, 2, 1, 2, 1, 3, 1, 5, 1, 3});
  s.setDay("07");
  s.setMonthName("Mar");
  s.setYear("24");
  testing::setSessionFiles(s);
  return s;
}

RecipeRecord recipe(std::string_view number, std::string_view name, std::string_view type,
                    std::string_view group) {
  RecipeRecord r = makeFreeSlot<RecipeRecord>(number);
  r.setStatus(kStatusInUse);
  r.setDescriptionLine(1, name);
  r.setSaleUnit("PZA");
  r.setRecipeType(type);
  r.setGroup(group);
  return r;
}

// 6010001 the title, 6010002 PAN (type "A" with more bytes, group 3), 6010003 free, 6010004
// LECHE (type and group blank), 6010005 CAFE (type B, group x).
std::vector<RecipeRecord> recipes() {
  return {makeCategoryHeader<RecipeRecord>("6010001", "DESAYUNOS"),
          recipe("6010002", "PAN", "AXYZ1234", "3"), makeFreeSlot<RecipeRecord>("6010003"),
          recipe("6010004", "LECHE", "        ", " "), recipe("6010005", "CAFE", "B", "x")};
}

struct Editor {
  ScriptedMachine m;
  explicit Editor(const std::vector<RecipeRecord>& file = recipes()) {
    m.writeFile("C:\\POS\\ARCCST.CST", editorSession().bytes());
    std::string bytes;
    for (const RecipeRecord& r : file) bytes += r.bytes();
    m.writeFile(kRecipeFile, bytes);
  }
  std::string record(long r) const {
    return m.readFile(kRecipeFile)
        .substr(static_cast<std::size_t>(r - 1) * kRecipeLength, kRecipeLength);
  }
  std::string cells(int row, int first, int last) const {
    return cellText(m.machine.screen, row, first, last);
  }
};

std::string withType(RecipeRecord r, std::string_view type) {
  r.setRecipeType(type);
  return r.bytes();
}

TEST(TypeEditor, KeysToRecordsAndThePromptThatFollows) {
  struct Case {
    const char* keys;
    std::vector<std::pair<long, std::string>> changed;
    std::string shownNumber;  // the recipe whose field is asked when the keys run out
    std::string row24;
  };
  const std::string typeHelp = "A=alimentos,";
  const std::vector<Case> cases = {
      {"", {}, "6010002", typeHelp},
      {"B", {{2, withType(recipes()[1], "BXYZ1234")}}, "6010004", typeHelp},
      {"{Enter}", {}, "6010004", typeHelp},
      {"a", {}, "6010002", "Invalido..."},
      {"ax", {}, "6010002", typeHelp},
      {"B{Enter}N",
       {{2, withType(recipes()[1], "BXYZ1234")}, {5, withType(recipes()[4], "N")}},
       "6010005",
       "Fin de archivo..."},
      // Esc goes to the number field with the recipe's number; Enter on it shows it again.
      {"{Esc}", {}, "6010002", "Número de receta."},
      {"{Esc}{Enter}", {}, "6010002", typeHelp},
      // A jump: after it the walk goes on from the recipe jumped to.
      {"{Esc}6010004N", {{4, withType(recipes()[3], "N       ")}}, "6010005", typeHelp},
      // The number cell is blanked after the message's key.
      {"{Esc}6010003", {}, "6010003", "No existe..."},
      {"{Esc}4010002", {}, "4010002", "Invalido..."},
      {"{Esc}4010002x", {}, "       ", "Número de receta."},
      // The number field reaches a title too.
      {"{Esc}6010001A", {{1, withType(recipes()[0], "A")}}, "6010002", typeHelp},
      // The end of the file, then a new pass.
      {"{Enter}{Enter}{Enter}", {}, "6010005", "Fin de archivo..."},
      {"{Enter}{Enter}{Enter}{F2}", {}, "6010002", typeHelp},
      {"{Enter}{Enter}{Enter}x", {}, "6010005", "Invalido..."},
  };
  for (const Case& c : cases) {
    Editor e;
    ASSERT_TRUE(e.m.run("TYPEDIT", c.keys).keysExhausted) << c.keys;
    for (long r = 1; r <= 5; ++r) {
      std::string expected = recipes()[static_cast<std::size_t>(r - 1)].bytes();
      for (const auto& [record, bytes] : c.changed) {
        if (record == r) expected = bytes;
      }
      EXPECT_EQ(e.record(r), expected) << c.keys << " record " << r;
    }
    EXPECT_EQ(e.cells(7, 13, 19), c.shownNumber) << c.keys;
    EXPECT_EQ(e.cells(24, 2, 80).substr(0, c.row24.size()), c.row24) << c.keys;
  }
}

TEST(TypeEditor, TheScreenAndTheAnteriorLine) {
  Editor e;
  ASSERT_TRUE(e.m.run("TYPEDIT", "B").keysExhausted);
  EXPECT_EQ(e.cells(7, 3, 7), "Clave");
  EXPECT_EQ(e.cells(16, 3, 6), "Tipo");
  EXPECT_EQ(e.cells(16, 22, 29), "Anterior");
  EXPECT_EQ(e.cells(16, 32, 38), "6010002");
  EXPECT_EQ(e.cells(16, 40, 43), "PAN ");
  EXPECT_EQ(e.cells(17, 40, 40), "B");
  EXPECT_EQ(e.cells(17, 44, 47), "PZA ");
  EXPECT_EQ(e.cells(17, 51, 51), "3");
  EXPECT_EQ(e.cells(7, 13, 19), "6010004") << "the next recipe is asked";
  EXPECT_EQ(e.cells(16, 13, 13), " ") << "its blank type starts empty";
  EXPECT_NE(e.m.screen().find("Alta de tipos"), std::string::npos);
}

TEST(TypeEditor, AFileWithoutRecipesEndsAtTheEndOfFileAnswer) {
  Editor empty({makeCategoryHeader<RecipeRecord>("6010001", "DESAYUNOS"),
                makeFreeSlot<RecipeRecord>("6010002")});
  ASSERT_TRUE(empty.m.run("TYPEDIT").keysExhausted);
  EXPECT_EQ(empty.cells(24, 2, 18), "Fin de archivo...");
  Editor ended({makeFreeSlot<RecipeRecord>("6010002")});
  EXPECT_FALSE(ended.m.run("TYPEDIT", "{F2}").keysExhausted);
  Editor leaves;
  EXPECT_FALSE(leaves.m.run("TYPEDIT", "{Esc}{Esc}").keysExhausted);
}

TEST(GroupEditor, AnyCharacterABlankTooAndTheAnteriorOfAPassedRecipe) {
  Editor typed;
  ASSERT_TRUE(typed.m.run("GRPEDIT", "q").keysExhausted);
  RecipeRecord pan = recipes()[1];
  pan.setGroup("q");
  EXPECT_EQ(typed.record(2), pan.bytes());
  EXPECT_EQ(typed.cells(17, 40, 43), "PZA ");
  EXPECT_EQ(typed.cells(17, 47, 47), "q");
  Editor blank;
  ASSERT_TRUE(blank.m.run("GRPEDIT", " ").keysExhausted);
  pan.setGroup(" ");
  EXPECT_EQ(blank.record(2), pan.bytes()) << "a typed blank is a group";
  Editor passed;
  ASSERT_TRUE(passed.m.run("GRPEDIT", "{Enter}").keysExhausted);
  EXPECT_EQ(passed.record(2), recipes()[1].bytes());
  EXPECT_EQ(passed.cells(16, 32, 38), "6010002") << "the Anterior line shows the recipe passed";
  EXPECT_EQ(passed.cells(16, 3, 7), "Grupo");
  EXPECT_EQ(passed.cells(16, 13, 13), " ") << "LECHE's blank group";
}

}  // namespace
}  // namespace costos
