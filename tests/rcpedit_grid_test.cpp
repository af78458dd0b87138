// The recipe editor's three component grids: the walk through their lines, the kinds each takes,
// the portion and waste fields, the programs the grid starts, the save confirmation and the
// records the save writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/programs.h"
#include "catalog/rcpedit.h"
#include "common/handover.h"
#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "common/recipe_editor_cost.h"
#include "common/roundings.h"
#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/fixture_bytes.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_link_record.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "platform/output.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using namespace fixture;
using testing::cellText;
using testing::ScriptedMachine;

constexpr const char* kRecipeFile = "C:\\POS\\CON001.CST";
constexpr const char* kLinkFile = "C:\\POS\\LCC001.CST";
constexpr const char* kIngredientFile = "C:\\POS\\INS001.CST";

std::string patterned(std::size_t length, int seed) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + seed) % 256);
  return bytes;
}

// One category of five items per kind, two categories of five recipes; IVA 15 %, UH 5 %, IDD 10 %.
//   1010002 HARINA KG 1.23456     2010002 COCINERO HR 10     3010002 HORNO HR 2.5
//   4010002 MASA KG (0.5 HARINA)  5010002 RELLENO PZA (1 MASA)
//   6010001 title "PANADERIA"; 6010002 PAN (2 HARINA waste 10, 1 MASA; 1 COCINERO; 3 HORNO;
//   %mando 10, sale price 45.5, ideal cost % 30 and 35, PLU 11100); 6010004 and 6010005 free.
struct Editor {
  ScriptedMachine m;
  std::string link2 = "11100" + patterned(936, 2);
  std::string link4 = blanks(5) + patterned(936, 4);

  explicit Editor(ProgramTable table = systemPrograms()) : m(std::move(table)) {
    Program p{m.machine, "SETUP", StartedBy::User};
    SessionParams s;
    s.setCompanyNameLength(4);
    s.raw.setText(7, 35, "CASA");
    s.setCapacities({1, 5, 1, 5, 1, 5, 1, 5, 2, 5, 1, 5});
    s.setDay("07");
    s.setMonthName("Mar");
    s.setYear("24");
    testing::setSessionFiles(s);
    s.setIngredientVatPct(15);
    s.setToolUsePct(5);
    s.setIndirectPct(10);
    saveSessionParams(p, s);
    CostingFrame frame;
    ScreenKit kit;
    openDataFiles(p, frame, kit);
    ingredient(p, frame, "1010002", "HARINA", 1.23456, "KG");
    ingredient(p, frame, "2010002", "COCINERO", 10, "HR");
    ingredient(p, frame, "3010002", "HORNO", 2.5, "HR");
    BasicRecord masa = makeFreeSlot<BasicRecord>("4010002");
    masa.setStatus(kStatusInUse);
    masa.setDescription("MASA");
    masa.setAnalysisUnit("KG");
    masa.setComponent(1, {"1010002", 0.5f});
    putRecord(p, kBasicFileNumber, 2, masa.bytes());
    BasicRecord relleno = makeFreeSlot<BasicRecord>("5010002");
    relleno.setStatus(kStatusInUse);
    relleno.setDescription("RELLENO");
    relleno.setAnalysisUnit("PZA");
    relleno.setComponent(1, {"4010002", 1});
    putRecord(p, kSuperBasicFileNumber, 2, relleno.bytes());
    RecipeRecord title = makeFreeSlot<RecipeRecord>("6010001");
    title.setStatus(kStatusInUse);
    title.setDescriptionLine(1, "PANADERIA");
    putRecord(p, kRecipeFileNumber, 1, title.bytes());
    putRecord(p, kRecipeFileNumber, 2, bread().bytes());
    putRecord(p, kRecipeFileNumber, 3, makeFreeSlot<RecipeRecord>("6010003").bytes());
    putRecord(p, kRecipeFileNumber, 4, makeFreeSlot<RecipeRecord>("6010004").bytes());
    putRecord(p, kRecipeFileNumber, 5, makeFreeSlot<RecipeRecord>("6010005").bytes());
    closeAllFiles(p);
    m.writeFile(kLinkFile, blanks(5) + zeros(936) + link2 + blanks(941) + link4);
    std::string item = "1,P11100,\"NPAN\",S11100";
    for (int n = 5; n <= 28; ++n) item += ",0";
    m.writeFile("C:\\POS\\ASC-B", item + "\r\n");
  }

  static void ingredient(Program& p, const CostingFrame& f, std::string_view number,
                         std::string_view name, double price, std::string_view unit) {
    IngredientRecord r = makeFreeSlot<IngredientRecord>(number);
    r.setStatus(kStatusInUse);
    r.setDescription(name);
    r.setAnalysisUnit(unit);
    r.setAnalysisPrice(price);
    putRecord(p, kIngredientFileNumber, recordNumberOf(f.capacities, *parseItemNumber(number)),
              r.bytes());
  }

  static RecipeRecord bread() {
    RecipeRecord r = makeFreeSlot<RecipeRecord>("6010002");
    r.setStatus(kStatusInUse);
    r.setDescriptionLine(1, "PAN");
    r.setSaleUnit("PZA");
    r.setRecipeType("A");
    r.setGroup("3");
    r.setMandoPct(10);
    r.setRawMaterialLine(1, {"1010002", 2});
    r.setWastePct(1, 10);
    r.setRawMaterialLine(2, {"4010002", 1});
    r.setWastePct(2, 0);
    r.setLabourLine(1, {"2010002", 1});
    r.setEquipmentLine(1, {"3010002", 3});
    r.setIdealCostPctMin(30);
    r.setIdealCostPctMax(35);
    r.setSalePrice(45.5);
    return r;
  }

  // The recipe of a new number as the header fields leave it: PAN, PZA, type A, group 3.
  static RecipeRecord newRecipe(std::string_view number) {
    RecipeRecord r = makeFreeSlot<RecipeRecord>(number);
    r.setStatus(kStatusInUse);
    r.setDescriptionLine(1, "PAN");
    r.setSaleUnit("PZA");
    r.setRecipeType("A");
    r.setGroup("3");
    return r;
  }

  bool run(std::string_view keys) { return m.run("RCPEDIT", keys).keysExhausted; }
  std::string recipe(long record) const {
    return m.readFile(kRecipeFile).substr(static_cast<std::size_t>(record - 1) * 673, 673);
  }
  std::string link(long record) const {
    return m.readFile(kLinkFile).substr(static_cast<std::size_t>(record - 1) * 941, 941);
  }
  void storeRecipe(long record, const RecipeRecord& r) {
    std::string all = m.readFile(kRecipeFile);
    all.replace(static_cast<std::size_t>(record - 1) * 673, 673, r.bytes());
    m.writeFile(kRecipeFile, all);
  }
  std::string text(int row, int first, int last) const {
    return cellText(m.machine.screen, row, first, last);
  }
  std::string row24(std::size_t width) const { return text(24, 2, 80).substr(0, width); }
};

// The new recipe 6010004 up to raw-material line 1: PLU none, one description line, sale unit,
// type, group and %mando passed.
const std::string kToGrid = "6010004{Enter}PAN{Enter}{Enter}{Enter}PZA{Enter}A3{Enter}";
// The opened 6010002 as it stands up to raw-material line 1.
const std::string kBreadGrid =
    "6010002{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";

const std::string kGridHelp = "F1=grabar  F2=Ain F3=Abá F4=Asu  F5=Cbá F6=Csu F7=Cco  F8=Iin";
const std::string kPortionHelp = " Es la porción en la receta.";
const std::string kWasteHelp = " Es el porcentaje de desperdicio";
const std::string kInvalid = "Invalido...";
const std::string kNotFound = "No existe...";
const std::string kSaveBox = " Seleccione la opción.";
const std::string kMandoHelp = " Porcentaje de mando";
const std::string kNumberHelp = " Indique 6010000 para";

TEST(RecipeGrid, TheWalkThroughTheSections) {
  struct Case {
    std::string keys;  // after kToGrid
    std::string row24;
  };
  const std::vector<Case> cases = {
      {"", kGridHelp},
      {"1010002", kPortionHelp},
      {"1010002{Enter}", kWasteHelp},
      {"1010002{Enter}{Enter}", kGridHelp},
      // An empty number past the lines found at opening ends the section; so does the labour's.
      {"1010002{Enter}{Enter}{Enter}{Enter}{Enter}", kSaveBox},
      {"1010002{Enter}{Enter}{Enter}2010002", kPortionHelp},
      {"1010002{Enter}{Enter}{Enter}{Enter}3010002{Enter}", kGridHelp},
      // "9" on any line of any section goes to the confirmation.
      {"9{Enter}", kSaveBox},
      {"1010002{Enter}{Enter}{Enter}9{Enter}", kSaveBox},
      {"{Enter}{Enter}9{Enter}", kSaveBox},
      // Only the text "9" ends the grid: "90" is a number of an unknown kind.
      {"90{Enter}", kInvalid},
      // Esc on raw-material line 1 is %mando; on labour line 1 raw-material line 1.
      {"{Esc}", kMandoHelp},
      {"{Up}", kMandoHelp},
      {"1010002{Enter}{Enter}{Enter}{Esc}{Esc}", kMandoHelp},
      {"{Enter}{Esc}{Esc}", kMandoHelp},
      {"{Enter}{Enter}{Esc}{Esc}{Esc}", kMandoHelp},
      // Esc in the portion asks the number again, in the waste the portion.
      {"1010002{Esc}", kGridHelp},
      {"1010002{Enter}{Esc}", kPortionHelp},
      // Kinds by section and the item checks.
      {"2010002", kInvalid},
      {"3010002", kInvalid},
      {"6010002", kInvalid},
      {"4010002", kPortionHelp},
      {"5010002", kPortionHelp},
      {"1010003", kNotFound},
      {"4010003", kNotFound},
      {"1020001", kInvalid},
      {"1010009", kInvalid},
      {"{Enter}4010002", kInvalid},
      {"{Enter}1010002", kInvalid},
      {"{Enter}{Enter}2010002", kInvalid},
      {"{Enter}{Enter}3010002", kPortionHelp},
      // After a message the same line is asked again.
      {"2010002x", kGridHelp},
      // Portion and waste limits: no lower limit.
      {"1010002"
       "1000000{Enter}",
       kInvalid},
      {"1010002"
       "999999{Enter}",
       kWasteHelp},
      {"1010002"
       "-3{Enter}",
       kWasteHelp},
      {"1010002"
       "1{Enter}100{Enter}",
       kInvalid},
      {"1010002"
       "1{Enter}99.99{Enter}",
       kGridHelp},
      {"1010002"
       "1{Enter}-20{Enter}",
       kGridHelp},
  };
  for (const Case& c : cases) {
    Editor e;
    const std::string recipes = e.m.readFile(kRecipeFile);
    ASSERT_TRUE(e.run(kToGrid + c.keys)) << c.keys;
    EXPECT_EQ(e.row24(c.row24.size()), c.row24) << c.keys;
    EXPECT_EQ(e.m.readFile(kRecipeFile), recipes) << c.keys;
  }
}

TEST(RecipeGrid, ARefusedNumberBlanksTheLinesCells) {
  Editor e;
  ASSERT_TRUE(e.run(kBreadGrid + "2010002"));
  EXPECT_EQ(e.row24(kInvalid.size()), kInvalid);
  EXPECT_EQ(e.text(12, 5, 31), "2010002 KG     2.0000 10.00") << "blanked after the message";
  ASSERT_TRUE(e.run(kBreadGrid + "2010002x"));
  EXPECT_EQ(e.text(12, 5, 31), "1010002" + std::string(20, ' ')) << "the stored number asked";
  EXPECT_EQ(e.text(13, 5, 31), "4010002 KG     1.0000 0.000");
  // The slot is unchanged: passing the line again saves the recipe as it was.
  Editor saved;
  ASSERT_TRUE(saved.run(kBreadGrid + "2010002x{Enter}{Enter}{Enter}{F1}"));
  RecipeRecord r = Editor::bread();
  EXPECT_EQ(RecipeRecord(saved.recipe(2)).rawMaterialLines().size(), 2U);
  EXPECT_EQ(saved.recipe(2).substr(204, 110), r.bytes().substr(204, 110));
}

TEST(RecipeGrid, TheBellsOfARefusedKindAnInvalidNumberAndAMissingItem) {
  struct Case {
    std::string number;  // typed on raw-material line 1, then one key for the message
    std::string message;
    int bells;
  };
  const std::vector<Case> cases = {
      {"2010002", kInvalid, 2},         // labour on a raw-material line
      {"{Enter}4010002", kInvalid, 2},  // a básico on a labour line
      {"1020001", kInvalid, 2},         // no such category: the check rings before the message
      {"1010003", kNotFound, 1},        // a free slot
  };
  for (const Case& c : cases) {
    Editor before;
    ASSERT_TRUE(before.run(kToGrid + c.number));
    EXPECT_EQ(before.row24(c.message.size()), c.message) << c.number;
    Editor after;
    ASSERT_TRUE(after.run(kToGrid + c.number + "x"));
    Editor grid;
    ASSERT_TRUE(grid.run(kToGrid + (c.number.starts_with("{Enter}") ? "{Enter}" : "")));
    EXPECT_EQ(after.m.bells() - grid.m.bells(), c.bells) << c.number;
  }
}

TEST(RecipeGrid, ALineShowsItsItemInTheRuleAndItsValues) {
  Editor e;
  ASSERT_TRUE(e.run(kToGrid + "1010002-3{Enter}"));
  EXPECT_EQ(e.text(12, 5, 31), "1010002 KG    -3.0000      ");
  EXPECT_EQ(e.text(23, 5, 17), "─  HARINA  ──");
  EXPECT_EQ(e.m.attr(23, 6), 0x7F);
  EXPECT_EQ(e.m.attr(23, 7), 0x1F);
  EXPECT_EQ(e.m.attr(23, 15), 0x7F);
  EXPECT_EQ(e.m.attr(23, 16), 0x70);
  EXPECT_EQ(e.text(23, 51, 55), "─────");
  // A básico's description is cut to 37 characters and padded to 45.
  Editor b;
  ASSERT_TRUE(b.run(kToGrid + "4010002"));
  EXPECT_EQ(b.text(23, 7, 13), " MASA  ");
  EXPECT_EQ(b.text(12, 13, 16), "KG  ");
}

TEST(RecipeGrid, PortionAndWasteStartFromTheStoredValue) {
  struct Case {
    float portion;
    float waste;
    std::string portionStart;  // the field's text as the portion is asked
    std::string wasteStart;
  };
  const std::vector<Case> cases = {
      {2, 10, "2       ", "10   "},
      {-3, -5, "-3      ", "-5   "},
      {2.5f, 1.25f, "2.5     ", "1.25 "},
      {123456790.0f, 100, "0       ", "0    "},  // beyond the start limits: "0"
      {-10000000, -20, "0       ", "0    "},
  };
  for (const Case& c : cases) {
    Editor e;
    RecipeRecord r = Editor::bread();
    r.setRawMaterialLine(1, {"1010002", c.portion});
    r.setWastePct(1, c.waste);
    e.storeRecipe(2, r);
    ASSERT_TRUE(e.run(kBreadGrid + "{Enter}"));
    EXPECT_EQ(e.text(12, 18, 25), c.portionStart) << c.portion;
    Editor w;
    w.storeRecipe(2, r);
    ASSERT_TRUE(w.run(kBreadGrid + "{Enter}{Enter}"));
    EXPECT_EQ(w.text(12, 27, 31), c.wasteStart) << c.waste;
    // Passed with Enter and no key typed, both keep their stored bytes.
    Editor s;
    s.storeRecipe(2, r);
    ASSERT_TRUE(s.run(kBreadGrid + "{Enter}{Enter}{Enter}{F1}"));
    EXPECT_EQ(s.recipe(2).substr(204, 11), r.bytes().substr(204, 11)) << c.portion;
    EXPECT_EQ(s.recipe(2).substr(534, 4), r.bytes().substr(534, 4)) << c.waste;
  }
  // Blank bytes start an empty field and stay blank through Enter.
  Editor e;
  RecipeRecord r = Editor::bread();
  r.raw.setText(212, 4, "    ");
  r.raw.setText(535, 4, "    ");
  e.storeRecipe(2, r);
  ASSERT_TRUE(e.run(kBreadGrid + "{Enter}{Enter}{Enter}{F1}"));
  EXPECT_EQ(e.recipe(2).substr(211, 4), "    ");
  EXPECT_EQ(e.recipe(2).substr(534, 4), "    ");
  // Anything typed is read: the same digits typed again store the typed value.
  Editor typed;
  RecipeRecord wide = Editor::bread();
  wide.setWastePct(1, -20);
  typed.storeRecipe(2, wide);
  ASSERT_TRUE(typed.run(kBreadGrid + "{Enter}{Enter}{Bksp}0{Enter}{F1}"));
  EXPECT_EQ(RecipeRecord(typed.recipe(2)).wastePct(1), 0.0f);
}

TEST(RecipeGrid, ANegativeZeroTypedIsStoredAsZero) {
  Editor e;
  ASSERT_TRUE(e.run(kToGrid + "1010002"
                              "-0{Enter}-0{Enter}{F1}"));
  EXPECT_EQ(e.recipe(4).substr(211, 4), zeros(4));
  EXPECT_EQ(e.recipe(4).substr(534, 4), zeros(4));
}

TEST(RecipeGrid, WideValuesStayInsideTheirCells) {
  Editor e;
  RecipeRecord r = Editor::bread();
  r.setWastePct(1, -20);
  r.setRawMaterialLine(2, {"4010002", -500});
  e.storeRecipe(2, r);
  ASSERT_TRUE(e.run("6010002"));
  EXPECT_EQ(e.text(12, 27, 32), "%-20.│");
  EXPECT_EQ(e.text(13, 18, 25), "%-500.00");
  EXPECT_EQ(e.text(13, 26, 26), " ");
}

// The expected unit cost: the direct cost rounded plus 10 % of it rounded.
double withOverhead(double direct) {
  return roundedTo4(direct) + roundedTo4(0.1 * direct);
}

TEST(RecipeGrid, SavedRecordsByteForByte) {
  // HARINA 2 × 1.2346 = 2.4692 with IVA 0.3704.
  const double oneLine = withOverhead(2.4692 + 0.3704);
  RecipeRecord fresh = Editor::newRecipe("6010004");
  fresh.setRawMaterialLine(1, {"1010002", 2});
  fresh.setWastePct(1, 0);
  fresh.setUnitCost(oneLine);
  // 6010002: raw 3.8334, labour 11.5, equipment 7.5.
  RecipeRecord bread = Editor::bread();
  bread.setUnitCost(withOverhead(3.8334 + 11.5 + 7.5));
  RecipeRecord copy = Editor::bread();
  copy.setItemNumber("6010004");
  copy.setUnitCost(withOverhead(3.8334 + 11.5 + 7.5));
  RecipeRecord changed = Editor::bread();
  changed.setRawMaterialLine(3, {"5010002", 1.5f});
  changed.setWastePct(3, 5);
  // RELLENO 1 MASA = 0.6173; 1.5 × 105 % = 0.972248: raw T 4.3056, IVA 0.6458.
  changed.setUnitCost(withOverhead(4.3056 + 0.6458 + 11.5 + 7.5));
  struct Case {
    std::string keys;
    long record;
    RecipeRecord expected;
    std::string plu;
  };
  const std::vector<Case> cases = {
      {kToGrid + "1010002"
                 "2{Enter}0{Enter}9{Enter}1",
       4, fresh, "     "},
      {kToGrid + "1010002"
                 "2{Enter}0{Enter}9{Enter}{F1}",
       4, fresh, "     "},
      {kToGrid + "1010002"
                 "2{Enter}0{Enter}{F1}",
       4, fresh, "     "},
      {kToGrid + "1010002"
                 "2{Enter}0{Enter}{Enter}{Enter}{Enter}1",
       4, fresh, "     "},
      {kBreadGrid + "{F1}", 2, bread, "11100"},
      {kBreadGrid + "9{Enter}1", 2, bread, "11100"},
      {"6010002{Enter}6010004" + kBreadGrid.substr(21) + "{F1}", 4, copy, "11100"},
      {kBreadGrid + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}5010002"
                    "1.5{Enter}5{Enter}{F1}",
       2, changed, "11100"},
  };
  for (const Case& c : cases) {
    Editor e;
    const std::string before = e.m.readFile(kRecipeFile);
    const std::string links = e.m.readFile(kLinkFile);
    ASSERT_TRUE(e.run(c.keys)) << c.keys;
    EXPECT_EQ(e.text(24, 2, 22), kNumberHelp) << c.keys;
    EXPECT_EQ(e.recipe(c.record), c.expected.bytes()) << c.keys;
    const std::string link = c.record == 4 ? e.link4 : e.link2;
    EXPECT_EQ(e.link(c.record), c.plu + link.substr(5)) << c.keys;
    for (long other = 1; other <= 5; ++other) {
      if (other == c.record) continue;
      EXPECT_EQ(e.recipe(other), before.substr(static_cast<std::size_t>(other - 1) * 673, 673))
          << c.keys << " record " << other;
    }
    EXPECT_EQ(e.m.readFile(kLinkFile).size(), links.size()) << c.keys;
  }
}

TEST(RecipeGrid, ACategoryTitleSavesWithoutLines) {
  Editor e;
  const std::string links = e.m.readFile(kLinkFile);
  ASSERT_TRUE(e.run("6010001{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}1"));
  RecipeRecord title = makeFreeSlot<RecipeRecord>("6010001");
  title.setStatus(kStatusInUse);
  title.setDescriptionLine(1, "PANADERIA");
  EXPECT_EQ(e.recipe(1), title.bytes());
  EXPECT_EQ(e.link(1), blanks(5) + zeros(936));
  // Esc in its confirmation goes back to the PLU.
  Editor back;
  ASSERT_TRUE(back.run("6010001{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Esc}"));
  EXPECT_EQ(back.row24(20), "PLU de venta (POS-B)");
}

TEST(RecipeGrid, ASaveWithoutRawMaterialIsRefusedAndWritesNothing) {
  for (const std::string& keys : {kToGrid + "{F1}", kToGrid + "9{Enter}1",
                                  kToGrid + "{Enter}{Enter}3010002"
                                            "1{Enter}{F1}"}) {
    Editor e;
    const std::string recipes = e.m.readFile(kRecipeFile);
    const std::string links = e.m.readFile(kLinkFile);
    ASSERT_TRUE(e.run(keys)) << keys;
    EXPECT_EQ(e.text(24, 2, 48), "No se permite el alta de recetas sin insumos...") << keys;
    EXPECT_EQ(e.m.attr(24, 2), 0xF0) << keys;
    EXPECT_EQ(e.m.attr(24, 50), 0x1F) << keys;
    Editor after;
    ASSERT_TRUE(after.run(keys + "x")) << keys;
    EXPECT_EQ(after.text(24, 2, 22), kNumberHelp) << keys;
    EXPECT_EQ(after.text(12, 5, 11), "       ") << keys;
    EXPECT_EQ(after.m.readFile(kRecipeFile), recipes) << keys;
    EXPECT_EQ(after.m.readFile(kLinkFile), links) << keys;
  }
}

TEST(RecipeGrid, TheConfirmationBox) {
  Editor e;
  ASSERT_TRUE(e.run(kBreadGrid + "9{Enter}"));
  EXPECT_EQ(e.row24(kSaveBox.size()), kSaveBox);
  EXPECT_EQ(e.text(19, 68, 76), "F1=grabar");
  EXPECT_EQ(e.text(20, 68, 78), "F2=cancelar");
  EXPECT_EQ(e.text(12, 34, 44), "    25.1167") << "the cost box under the option box";
  EXPECT_EQ(e.text(23, 2, 79), std::string(78, ' ')) << "row 23 cleared for the box";
  // A wrong answer: the box again, without the cost box.
  Editor wrong;
  ASSERT_TRUE(wrong.run(kBreadGrid + "9{Enter}x"));
  EXPECT_EQ(wrong.row24(kInvalid.size()), kInvalid);
  Editor again;
  ASSERT_TRUE(again.run(kBreadGrid + "9{Enter}xx"));
  EXPECT_EQ(again.row24(kSaveBox.size()), kSaveBox);
  EXPECT_EQ(again.text(19, 68, 76), "F1=grabar");
  EXPECT_EQ(again.text(12, 33, 55), "│2010002 HR     1.0000│") << "no cost box";
  // F2, "C" and "c" cancel and write nothing.
  for (const char* cancel : {"{F2}", "C", "c"}) {
    Editor c;
    const std::string recipes = c.m.readFile(kRecipeFile);
    ASSERT_TRUE(c.run(kBreadGrid + "9{Enter}" + cancel)) << cancel;
    EXPECT_EQ(c.text(24, 2, 22), kNumberHelp) << cancel;
    EXPECT_EQ(c.m.readFile(kRecipeFile), recipes) << cancel;
  }
}

TEST(RecipeGrid, EscInTheConfirmationGoesBackToRawMaterial) {
  for (const std::string& keys : {std::string("1010002"
                                              "2{Enter}0{Enter}9{Enter}{Esc}"),
                                  std::string("1010002"
                                              "2{Enter}0{Enter}{Enter}{Enter}{Enter}{Esc}"),
                                  std::string("{Enter}{Enter}{Enter}{Esc}")}) {
    Editor e;
    ASSERT_TRUE(e.run(kToGrid + keys)) << keys;
    EXPECT_EQ(e.row24(kGridHelp.size()), kGridHelp) << keys;
    EXPECT_EQ(e.text(9, 35, 52), std::string(18, ' ')) << keys;
    EXPECT_EQ(e.text(12, 34, 44), std::string(11, ' ')) << "no cost box: " << keys;
  }
  // Ended on labour line 5: raw-material line 4 would lie past the first blank slot (line 2), so
  // line 2 is asked, and a básico typed there is saved as line 2.
  Editor e;
  std::string labour;
  for (int line = 1; line <= 4; ++line)
    labour +=
        "2010002"
        "1{Enter}";
  ASSERT_TRUE(e.run(kToGrid +
                    "1010002"
                    "2{Enter}0{Enter}{Enter}" +
                    labour +
                    "9{Enter}{Esc}4010002"
                    "1{Enter}0{Enter}{F1}"));
  RecipeRecord saved(e.recipe(4));
  ASSERT_EQ(saved.rawMaterialLines().size(), 2U);
  EXPECT_EQ(saved.rawMaterialLine(2).number, "4010002");
  EXPECT_EQ(saved.labourLines().size(), 4U);
}

// Stand-ins of the started programs: each notes its hand-over record and scribbles on the screen.
void scribble(Program& p) {
  setColor(p, 4, 2);
  printAt(p, 5, 5, "STAND-IN");
  printAt(p, 23, 10, "SCRIBBLE");
}
void notePick(Program& p, int status) {
  PickExchange asRead = readPickExchange(p, 3, "C:055001.CST");
  openRandom(p, 4, "C:PICKSEEN.CST", 17);
  putRecord(p, 4, 1, asRead.bytes());
  closeFile(p, 4);
  scribble(p);
  writePickResult(p, 3, "C:055001.CST", asRead, status, status == 1 ? "1010002" : "4010002");
}
void pickChoosing(Program& p) {
  notePick(p, 1);
}
void pickLeaving(Program& p) {
  notePick(p, 0);
}
// An ingredient editor that doubles HARINA's price and closes every file, as a refused key does.
void ingredientEditor(Program& p) {
  scribble(p);
  openRandom(p, 1, "C:INS001.CST", 123);
  IngredientRecord r(getRecord(p, 1, 2));
  r.setAnalysisPrice(2.46912);
  putRecord(p, 1, 2, r.bytes());
  closeAllFiles(p);
}
void viewNoting(Program& p, const char* file, int length) {
  openRandom(p, 3, file, length);
  std::string seen = getRecord(p, 3, 1);
  closeFile(p, 3);
  openRandom(p, 4, "C:VIEWSEEN.CST", length);
  putRecord(p, 4, 1, seen);
  closeFile(p, 4);
  scribble(p);
}
void basicView(Program& p) {
  viewNoting(p, "BASFFF.CST", 93);
}
void recipeView(Program& p) {
  viewNoting(p, "CONFFF.CST", 119);
}
void queryNoting(Program& p) {
  openRandom(p, 4, "C:VIEWSEEN.CST", 1);
  putRecord(p, 4, 1, "Q");
  closeFile(p, 4);
  scribble(p);
}

// The rows where two screens differ, for the failure message.
std::string differingRows(const ScriptedMachine& a, const ScriptedMachine& b) {
  std::string rows;
  for (int r = 1; r <= 25; ++r) {
    bool same = a.row(r) == b.row(r);
    for (int c = 1; c <= 80 && same; ++c) same = a.attr(r, c) == b.attr(r, c);
    if (!same) rows += "\n" + std::to_string(r) + ": " + a.row(r) + "\n    " + b.row(r);
  }
  return rows;
}

std::string capacities() {
  std::string bytes;
  for (int count : {1, 5, 1, 5, 1, 5, 1, 5, 2, 5, 1, 5})
    bytes += int16(static_cast<std::uint16_t>(count));
  return bytes;
}

TEST(RecipeGrid, StartedProgramsGiveTheScreenBackAndTheSameLine) {
  struct Case {
    const char* name;
    ProgramEntry entry;
    std::string keys;  // on raw-material line 2 of 6010002 (its básico MASA)
    std::string seen;  // C:VIEWSEEN.CST afterwards ("" none)
  };
  const std::string fins = text("C:INS001.CST", 12);
  const std::vector<Case> cases = {
      {"INGEDIT", ingredientEditor, "{F2}", ""},
      {"BASEDIT", scribble, "{F3}", ""},
      {"SUPEDIT", scribble, "{F4}", ""},
      {"VIEWBAS", basicView, "{F5}",
       "4010002" + text("MASA", 38) + "KG  " + zeros(8) + fins + capacities()},
      {"QSUPER", queryNoting, "{F6}", "Q"},
      {"VIEWREC", recipeView, "{F7}",
       "6010002" + text("PAN", 64) + "PZA " + zeros(8) + fins + capacities()},
      {"PICKBAS", pickLeaving, "{F9}", ""},
  };
  for (const Case& c : cases) {
    ProgramTable table = systemPrograms();
    table.add(c.name, c.entry, {"\\COSTSYS2"});
    Editor before;
    ASSERT_TRUE(before.run(kBreadGrid + "{Enter}{Enter}{Enter}"));
    Editor e(std::move(table));
    ASSERT_TRUE(e.run(kBreadGrid + "{Enter}{Enter}{Enter}" + c.keys)) << c.name;
    if (c.name != std::string("VIEWREC")) {
      EXPECT_EQ(differingRows(e.m, before.m), "") << c.name;
    }
    EXPECT_EQ(e.row24(kGridHelp.size()), kGridHelp) << c.name;
    const std::string seen = c.seen.empty() ? "" : e.m.readFile("C:\\POS\\VIEWSEEN.CST");
    EXPECT_EQ(seen, c.seen) << c.name;
    // The editor's files are still open: the same line goes on to a save.
    ASSERT_TRUE(e.run(kBreadGrid + "{Enter}{Enter}{Enter}" + c.keys + "{F1}")) << c.name;
    EXPECT_EQ(e.text(24, 2, 22), kNumberHelp) << c.name;
  }
  // Without the children nothing starts: the screen stays as it was, on the same line.
  for (const char* key :
       {"{F2}", "{F3}", "{F4}", "{F5}", "{F6}", "{F7}", "{F8}", "{F9}", "{F10}"}) {
    Editor before;
    ASSERT_TRUE(before.run(kBreadGrid + "{Enter}{Enter}{Enter}"));
    ProgramTable alone;
    alone.add("RCPEDIT", runRcpEdit, {"\\COSTSYS2"});
    Editor e(std::move(alone));
    ASSERT_TRUE(e.run(kBreadGrid + "{Enter}{Enter}{Enter}" + key)) << key;
    EXPECT_EQ(differingRows(e.m, before.m), "") << key;
  }
}

// The real views and query in place of the stand-ins, each left at once.
TEST(RecipeGrid, TheRealViewsAndQueryGiveTheScreenBackCellForCell) {
  for (const char* keys : {"{F5}{End}", "{F6}{Esc}", "{F7}{End}"}) {
    Editor before;
    ASSERT_TRUE(before.run(kBreadGrid + "{Enter}{Enter}{Enter}"));
    Editor e;
    ASSERT_TRUE(e.run(kBreadGrid + "{Enter}{Enter}{Enter}" + keys)) << keys;
    EXPECT_EQ(differingRows(e.m, before.m), "") << keys;
    EXPECT_EQ(e.row24(kGridHelp.size()), kGridHelp) << keys;
  }
}

TEST(RecipeGrid, F5AndF6StartTheQueryUnlessTheStoredSlotIsOfTheirKind) {
  struct Case {
    const char* name;
    std::string keys;
  };
  const std::vector<Case> cases = {
      {"QBASCAT", kBreadGrid + "{F5}"},                      // an ingredient line
      {"QSUPER", kBreadGrid + "{Enter}{Enter}{Enter}{F6}"},  // a básico line
      {"QBASCAT", kToGrid + "401000{F5}"},                   // typed, never accepted
      {"QBASCAT", kToGrid + "{F5}"},
  };
  for (const Case& c : cases) {
    ProgramTable table = systemPrograms();
    table.add(c.name, queryNoting, {"\\COSTSYS2"});
    Editor e(std::move(table));
    ASSERT_TRUE(e.run(c.keys)) << c.keys;
    EXPECT_EQ(e.m.readFile("C:\\POS\\VIEWSEEN.CST"), "Q") << c.keys;
    EXPECT_EQ(e.row24(kGridHelp.size()), kGridHelp) << c.keys;
  }
}

TEST(RecipeGrid, PickWindowsFromTheGrid) {
  struct Case {
    const char* name;
    std::string key;
    int line;
    const char* before;  // keys from raw-material line 1 of the new recipe
  };
  const std::vector<Case> cases = {
      {"PICKINS", "{F8}", 1, ""},
      {"PICKBAS", "{F9}", 2,
       "1010002"
       "2{Enter}0{Enter}"},
      {"PICKSUP", "{F10}", 1, "{Enter}{Enter}"},  // equipment line 1: the column stays 13
  };
  for (const Case& c : cases) {
    ProgramTable table = systemPrograms();
    table.add(c.name, pickChoosing, {"\\COSTSYS2"});
    Editor e(std::move(table));
    ASSERT_TRUE(e.run(kToGrid + c.before + c.key)) << c.name;
    EXPECT_EQ(e.m.readFile("C:\\POS\\PICKSEEN.CST"),
              int16(static_cast<std::uint16_t>(11 + c.line)) + int16(13) + zeros(4) + int16(0) +
                  blanks(7))
        << c.name;
    // The chosen 1010002 is taken as typed: a raw-material line asks its portion, the
    // equipment line refuses it.
    const std::string expected = std::string(c.name) == "PICKSUP" ? kInvalid : kPortionHelp;
    EXPECT_EQ(e.row24(expected.size()), expected) << c.name;
  }
  // The screen after the window is the screen of the number typed.
  ProgramTable table = systemPrograms();
  table.add("PICKINS", pickChoosing, {"\\COSTSYS2"});
  Editor picked(std::move(table));
  ASSERT_TRUE(picked.run(kToGrid + "{F8}"));
  Editor typed;
  ASSERT_TRUE(typed.run(kToGrid + "1010002"));
  EXPECT_EQ(differingRows(picked.m, typed.m), "");
}

TEST(RecipeGrid, TheSavedCostFollowsThePricesTheIngredientEditorChanged) {
  ProgramTable table = systemPrograms();
  table.add("INGEDIT", ingredientEditor, {"\\COSTSYS2"});
  Editor e(std::move(table));
  ASSERT_TRUE(e.run(kToGrid + "{F2}1010002"
                              "2{Enter}0{Enter}{F1}"));
  // HARINA now 2.4691: 4.9382 with IVA 0.7407.
  EXPECT_EQ(RecipeRecord(e.recipe(4)).unitCost(), withOverhead(4.9382 + 0.7407));
}

}  // namespace
}  // namespace costos

namespace costos {
namespace {

// The cost box as the editor's own roll-up gives it over the files as they stand, every record
// read afresh.
std::string costBoxOverTheFiles(ScriptedMachine& m, std::string_view recipeNumber) {
  Program p{m.machine, "CHECK", StartedBy::Shell};
  CostingFrame frame;
  ScreenKit kit;
  openDataFiles(p, frame, kit);
  const RecipeRecord recipe = getConceptByNumber(p, frame.capacities, recipeNumber).record;
  OpenCatalogueFiles files(p, frame.capacities);
  const std::string box = recipe_editor::costBoxText(
      recipe_editor::computeRecipeCost(files, sessionCostRates(frame), recipe, recipe.mandoPct()));
  closeAllFiles(p);
  return box;
}

// F2 starts the ingredient editor itself: the price of HARINA changed there is in the cost box the
// editor draws next, with nothing asked of the recipe editor in between.
TEST(RecipeGrid, TheCostBoxFollowsAPriceChangedInTheIngredientEditorItStarted) {
  Editor before;
  ASSERT_TRUE(before.run(kBreadGrid + "9{Enter}"));
  const std::string oldBox = before.text(12, 34, 44);
  ASSERT_EQ(oldBox, costBoxOverTheFiles(before.m, "6010002"));

  Editor e;
  // HARINA from 1.23456 to 2.5: the number, F2 to change it, the price typed, the rest passed and
  // saved; Esc ends the ingredient editor; "9" on the grid goes to the confirmation and its box.
  ASSERT_TRUE(e.run(kBreadGrid + "{F2}1010002{F2}{Enter}{Enter}2.5{Enter}{Enter}{Enter}{Enter}" +
                    "{Enter}{Enter}1{Esc}9{Enter}"));
  EXPECT_EQ(IngredientRecord(e.m.readFile(kIngredientFile).substr(123, 123)).analysisPrice(), 2.5);
  const std::string newBox = e.text(12, 34, 44);
  EXPECT_NE(newBox, oldBox);
  EXPECT_EQ(newBox, costBoxOverTheFiles(e.m, "6010002")) << e.m.screen() << before.m.screen();
}

}  // namespace
}  // namespace costos
