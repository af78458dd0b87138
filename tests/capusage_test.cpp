// The capacity usage screen as the costing menu starts it: the session's capacities, the files
// counted and left as they were, and the access key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/programs.h"
#include "common/screen_checks_test.h"
#include "companyfiles/capusage.h"
#include "datafiles/basic_record.h"
#include "datafiles/company_config.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::cellText;
using testing::RunOutcome;
using testing::ScriptedMachine;

// The order matters because buildCompany picks these names by index: ingredients, básicos,
// recipes, superbásicos, company configuration. It gives the last one no content, yet that file is
// compared before and after too.
constexpr const char* kFiles[] = {"C:\\POS\\INS001.CST", "C:\\POS\\BAS001.CST",
                                  "C:\\POS\\CON001.CST", "C:\\POS\\SPB001.CST",
                                  "C:\\POS\\TEM001.CST", "C:\\POS\\PRE001.CST"};

// Drops trailing blanks so expected rows can end at their last visible character. On a blank row
// the search returns npos, adding 1 wraps it to 0, and the result is an empty string.
std::string rowText(const ScriptedMachine& m, int row) {
  std::string text = cellText(m.machine.screen, row, 1, 80);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Joins the records with no separator, so a record's place in the list is its place in the file
// and the list must follow the catalogue order.
template <class Record>
std::string records(const std::vector<Record>& list) {
  std::string bytes;
  for (const Record& r : list) bytes += r.bytes();
  return bytes;
}

// Starts from a free slot, which already carries the number, then changes the status and fills the
// five-character text at position 9. The trailing blank pads the word to that width.
template <class Record>
Record inUse(const char* number) {
  Record r = makeFreeSlot<Record>(number);
  r.setStatus(kStatusInUse);
  r.raw.setText(9, 5, "ALTA ");
  return r;
}

// Raw material 3 × 3, labour and equipment 1 × 2, básicos 1 × 3, recipes 2 × 3, superbásicos
// 1 × 3; the recipe file written only up to its second category's title.
void buildCompany(ScriptedMachine& m) {
  // The capacities are six pairs of categories and items, with recipes before superbásicos,
  // whereas the screen lists superbásicos first. The name length must agree with the seven letters
  // of the name.
  SessionParams session;
  session.setCompanyRecord(1);
  session.setCompanyNameLength(7);
  session.raw.setText(7, 35, "EMPRESA");
  session.setCapacities({3, 3, 1, 2, 1, 2, 1, 3, 2, 3, 1, 3});
  session.setDay("15");
  session.setMonthName("Mar");
  session.setYear("24");
  testing::setSessionFiles(session);
  m.writeFile("C:\\POS\\ARCCST.CST", session.bytes());

  using I = IngredientRecord;
  // The 13 records are 3 × 3 + 1 × 2 + 1 × 2. Raw material categories begin with a header, while
  // labour and equipment have none. In use are 2, 1 and 0 items in the three raw material
  // categories, 1 in labour and none in equipment.
  m.writeFile(
      kFiles[0],
      records<I>({makeCategoryHeader<I>("1010001", "ALIMENTOS"), inUse<I>("1010002"),
                  inUse<I>("1010003"), makeCategoryHeader<I>("1020001", "BEBIDAS"),
                  makeFreeSlot<I>("1020002"), inUse<I>("1020003"),
                  makeCategoryHeader<I>("1030001", "SUMINSITROS"), makeFreeSlot<I>("1030002"),
                  makeFreeSlot<I>("1030003"), makeFreeSlot<I>("2010001"), inUse<I>("2010002"),
                  makeFreeSlot<I>("3010001"), makeFreeSlot<I>("3010002")}));
  using B = BasicRecord;
  m.writeFile(kFiles[1], records<B>({makeCategoryHeader<B>("4010001", "GUARNICIONES"),
                                     inUse<B>("4010002"), inUse<B>("4010003")}));
  using R = RecipeRecord;
  // Four of the six slots the capacities allow are present, so the count has to cope with a file
  // shorter than its capacity: 1 in the first category and 0 in the second.
  m.writeFile(kFiles[2], records<R>({makeCategoryHeader<R>("6010001", "RECETAS DE ALIMENTOS"),
                                     inUse<R>("6010002"), makeFreeSlot<R>("6010003"),
                                     makeCategoryHeader<R>("6020001", "RECETAS DE BEBIDAS")}));
  m.writeFile(kFiles[3], records<B>({makeCategoryHeader<B>("5010001", "GUARNICIONES"),
                                     makeFreeSlot<B>("5010002"), inUse<B>("5010003")}));
  m.writeFile(kFiles[4], CompanyConfig().bytes());
}

TEST(CapUsageProgram, CountsTheCompanyAndWritesNothing) {
  ScriptedMachine m;
  buildCompany(m);
  std::vector<std::string> before;
  // Taken before the run and later compared with the second machine, which works because
  // buildCompany gives both machines the same content.
  for (const char* f : kFiles) before.push_back(m.readFile(f));

  // With no keys scripted the program stops at its first wait, leaving the finished screen to be
  // read.
  RunOutcome waiting = m.run("CAPUSAGE");
  ASSERT_TRUE(waiting.keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 3, 3, 12), "Parámetros");
  // The session holds the year as 24, and the screen shows it with four digits.
  EXPECT_EQ(cellText(m.machine.screen, 2, 3, 13), "15-Mar-2024");
  // The figures are categories, items per category, their product, slots in use, then the use of
  // each category. Headers take up a slot but do not count as in use: the básicos have 3 slots and
  // 2 in use.
  const std::vector<std::string> expected = {
      "    Insumos de materia prima │  3      3       9 │     3  ││    2    1    0 │",
      "    Insumos de mano de obra  │  1      2       2 │     1  ││                │",
      "    Insumos de equipo        │  1      2       2 │     0  ││                │",
      "    Básicos                  │  1      3       3 │     2  ││                │",
      "    Superbásicos             │  1      3       3 │     1  ││                │",
      "    Conceptos                │  2      3       6 │     1  ││    1    0      │",
  };
  for (int row = 9; row <= 14; ++row) EXPECT_EQ(rowText(m, row), expected[row - 9]) << row;
  // Each total is a column sum: categories 3 + 1 + 1 + 1 + 1 + 2 = 9, items 16, and slots 9 + 2 +
  // 2 + 3 + 3 + 6 = 25, not 9 × 16.
  EXPECT_EQ(rowText(m, 17), "                       Total │  9     16      25 │");

  // A fresh machine lets the program run to its end, with Enter answering the wait, before the
  // files are compared.
  ScriptedMachine again;
  buildCompany(again);
  RunOutcome ended = again.run("CAPUSAGE", "{Enter}");
  EXPECT_FALSE(ended.keysExhausted);
  EXPECT_EQ(ended.result, ShellResult::Ended);
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    EXPECT_EQ(again.readFile(kFiles[i]), before[i]) << kFiles[i];
  }
}

TEST(CapUsageProgram, ItsAccessKeyIsRecord21) {
  ScriptedMachine m;
  buildCompany(m);
  MenuAccessKey key;
  key.setKeyStatus(0);
  key.setAccessKey("CAP21");
  // Twenty blank records come first, which puts the key in record 21. A different record number in
  // the program would find blanks there.
  std::string keys = std::string(20 * MenuAccessKey::kLength, ' ') + key.bytes();
  m.writeFile("C:\\POS\\PSWACC.CST", keys);
  m.writeFile("C:\\POS\\SISTEMA.CST", "0");

  // The wrong key has the same length as the right one, so the refusal comes from its content. The
  // program ends without another key, SISTEMA.CST goes from 0 to 1 and the capacity rows are not
  // painted.
  RunOutcome refused = m.run("CAPUSAGE", "CAP22");
  EXPECT_FALSE(refused.keysExhausted);
  EXPECT_EQ(m.readFile("C:\\POS\\SISTEMA.CST"), "1");
  EXPECT_NE(cellText(m.machine.screen, 9, 5, 28), "Insumos de materia prima");

  ScriptedMachine granted;
  buildCompany(granted);
  granted.writeFile("C:\\POS\\PSWACC.CST", keys);
  // Running out of keys is the success here: the right key was accepted and the program now waits
  // on the painted screen.
  ASSERT_TRUE(granted.run("CAPUSAGE", "CAP21").keysExhausted);
  EXPECT_EQ(cellText(granted.machine.screen, 9, 5, 28), "Insumos de materia prima");
}

}  // namespace
}  // namespace costos
