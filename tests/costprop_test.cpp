// COSTPROP on the cost lists' company: the routine over the open files for each of its cases,
// with the four catalogue files after it, and the program between a caller in "\COSTSYS" that
// chains to it and the program it chains back to.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "basic/number_format.h"
#include "catalog/cost_propagation.h"
#include "common/screen_checks_test.h"
#include "datafiles/chain_common.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/runner.h"
#include "tests/support/recipe_report_company.h"

namespace costos {
namespace {

using testing::cellText;
using testing::RunOutcome;
using namespace testing::recipe_reports;

constexpr const char* kBlank = "       ";

CapacityTable companyCapacities() {
  CapacityTable c;
  c.set(1, 1, 10);
  c.set(2, 1, 10);
  c.set(3, 1, 10);
  c.set(4, 1, 5);
  c.set(5, 1, 5);
  c.set(6, 2, 60);
  return c;
}

void openCompanyFiles(Program& p) {
  openRandom(p, 1, "C:\\POS\\INS001.CST", 123);
  openRandom(p, 3, "C:\\POS\\BAS001.CST", 270);
  openRandom(p, 4, "C:\\POS\\CON001.CST", 673);
  openRandom(p, 7, "C:\\POS\\SPB001.CST", 270);
}

// Bytes 201-578 of a recipe: what the caller hands over.
std::string fieldsOf(const Recipe& d) {
  return recipeRecord(d).bytes().substr(200, 378);
}

// The company with one recipe (ENSALADA's record 2) of the test's lines, and the básico MASA
// with `basicSlots`.
struct PropCase {
  std::vector<Line> raw;
  std::vector<Line> labour;
  std::vector<ComponentSlot> basicSlots = {{"1010002", 2}};
  std::string saleUnit = "PZA ";
};

struct PropMachine : ReportMachine {
  explicit PropMachine(const PropCase& k) : ReportMachine(companyOf(k)), recipe(recipeOf(k)) {
    writeFile(kBasicFile, compositionFile(4, k.basicSlots));
    basicBefore = readFile(kBasicFile);
    superBefore = readFile(kSuperBasicFile);
    ingredientsBefore = readFile(kIngredientFile);
    recipesBefore = readFile(kRecipeFile);
  }
  static Recipe recipeOf(const PropCase& k) {
    Recipe d = mainCompany().recipes[0];
    d.raw = k.raw;
    d.labour = k.labour;
    d.equipment.clear();
    d.saleUnit = k.saleUnit;
    return d;
  }
  static Company companyOf(const PropCase& k) {
    Company c = mainCompany();
    c.recipes[0] = recipeOf(k);
    return c;
  }
  CostPropagationValues values(const char* oldNumber, const char* newNumber) const {
    CostPropagationValues v;
    v.oldNumber = oldNumber;
    v.newNumber = newNumber;
    v.recipeRecord = 2;
    v.recipeFields = fieldsOf(recipe);
    v.vatPct = 10;
    v.indirectPct = 20;
    return v;
  }
  CostPropagationValues propagate(CostPropagationValues v) {
    Program p{machine, "PROPTEST", StartedBy::Shell};
    openCompanyFiles(p);
    propagateCost(p, companyCapacities(), v);
    closeAllFiles(p);
    return v;
  }
  // A record of a file as the test expects it: `record` of `before` with `bytes` at `position`.
  static std::string changed(const std::string& before, int length, long record, int position,
                             const std::string& bytes) {
    std::string out = before;
    out.replace(static_cast<std::size_t>((record - 1) * length + position - 1), bytes.size(),
                bytes);
    return out;
  }
  Recipe recipe;
  std::string basicBefore, superBefore, ingredientsBefore, recipesBefore;
};

// The handed fields with slot `slot` (1-10) of the list at `listAt` holding `number`.
std::string fieldsWith(std::string fields, int listAt, int slot, const std::string& number) {
  fields.replace(static_cast<std::size_t>(listAt - 201 + (slot - 1) * 11), 7, number);
  return fields;
}

// An ingredient that raw-material line 3 holds and slot 2 of a básico on line 2: exactly those
// two slots change and both records are written. Every slot is priced as it was.
TEST(CostPropagation, AnIngredientInARecipeLineAndInABasico) {
  PropMachine m({{{"1010003", 1}, {"4010002", 1}, {"1010002", 2}},
                 {{"2010002", 1}},
                 {{"1010003", 1}, {"1010002", 2}}});
  const CostPropagationValues v = m.propagate(m.values("1010002", "1010005"));
  // Raw: .5 + (.5 + 4) + 4 = 9, IVA 10 × 9 / 100 = .9; labour 10; direct 19.9; overhead 3.98.
  EXPECT_DOUBLE_EQ(v.rawMaterialTotal, 9.9);
  EXPECT_DOUBLE_EQ(v.labourTotal, 10);
  EXPECT_DOUBLE_EQ(v.equipmentTotal, 0);
  EXPECT_DOUBLE_EQ(v.directCost, 19.9);
  EXPECT_DOUBLE_EQ(v.overheadAmount, 3.98);
  EXPECT_DOUBLE_EQ(v.unitCost, 23.88);
  EXPECT_EQ(v.anyCosted, 1);
  EXPECT_EQ(v.oldNumberMet, 1);
  EXPECT_EQ(v.recipeFields, fieldsWith(fieldsOf(m.recipe), 205, 3, "1010005"));
  EXPECT_EQ(m.readFile(kRecipeFile),
            PropMachine::changed(m.recipesBefore, 673, 2, 205 + 22, "1010005"));
  EXPECT_EQ(m.readFile(kBasicFile),
            PropMachine::changed(m.basicBefore, 270, 2, 51 + 11, "1010005"));
  EXPECT_EQ(m.readFile(kSuperBasicFile), m.superBefore);
  EXPECT_EQ(m.readFile(kIngredientFile), m.ingredientsBefore);
}

// A básico's number in a recipe line changes in the handed copy only; the superbásico that
// holds it is written.
TEST(CostPropagation, ABasicoNumberChangesTheCopyAndTheSuperbasico) {
  PropMachine m({{{"4010002", 1}, {"5010002", 1}}, {}});
  const CostPropagationValues v = m.propagate(m.values("4010002", "4010003"));
  // MASA 2 × 2 = 4; RELLENO DULCE 4 + .5 = 4.5, priced before its slot changed.
  EXPECT_DOUBLE_EQ(v.rawMaterialTotal, 8.5 + 0.85);
  EXPECT_EQ(v.oldNumberMet, 1);
  EXPECT_EQ(v.recipeFields, fieldsWith(fieldsOf(m.recipe), 205, 1, "4010003"));
  EXPECT_EQ(m.readFile(kRecipeFile), m.recipesBefore);
  EXPECT_EQ(m.readFile(kSuperBasicFile),
            PropMachine::changed(m.superBefore, 270, 2, 51, "4010003"));
  EXPECT_EQ(m.readFile(kBasicFile), m.basicBefore);
}

// A free ingredient costs nothing and its slot is still replaced.
TEST(CostPropagation, AFreeItemsSlotIsReplaced) {
  PropMachine m({{{"1010007", 3}, {"1010003", 1}}, {}});
  const CostPropagationValues v = m.propagate(m.values("1010007", "1010002"));
  EXPECT_DOUBLE_EQ(v.rawMaterialTotal, 0.5 + 0.05);
  EXPECT_EQ(m.readFile(kRecipeFile), PropMachine::changed(m.recipesBefore, 673, 2, 205, "1010002"));
}

// An ingredient number in the labour list goes back into the labour list: the raw-material
// lines stay as they are.
TEST(CostPropagation, AChangedListGoesBackIntoItsOwnField) {
  PropMachine m({{{"1010003", 1}}, {{"2010002", 1}, {"1010002", 1}}});
  const CostPropagationValues v = m.propagate(m.values("1010002", "1010005"));
  EXPECT_DOUBLE_EQ(v.labourTotal, 12);
  EXPECT_EQ(m.readFile(kRecipeFile),
            PropMachine::changed(m.recipesBefore, 673, 2, 315 + 11, "1010005"));
  EXPECT_EQ(v.recipeFields, fieldsWith(fieldsOf(m.recipe), 315, 2, "1010005"));
}

// A básico met twice: the second time it holds the new number and is priced with it.
TEST(CostPropagation, ABasicoMetTwice) {
  PropMachine m({{{"4010002", 1}, {"4010002", 1}}, {}, {{"1010003", 1}, {"1010002", 2}}});
  CostPropagationValues handed = m.values("1010002", "1010003");
  handed.vatPct = 0;
  handed.indirectPct = 0;
  const CostPropagationValues v = m.propagate(handed);
  EXPECT_DOUBLE_EQ(v.rawMaterialTotal, 4.5 + 1.5);
  EXPECT_DOUBLE_EQ(v.unitCost, 6);
  EXPECT_EQ(m.readFile(kBasicFile),
            PropMachine::changed(m.basicBefore, 270, 2, 51 + 11, "1010003"));
  EXPECT_EQ(m.readFile(kRecipeFile), m.recipesBefore);
}

// A list ends at its first blank slot: nothing past it is priced or replaced.
TEST(CostPropagation, NothingPastABlankSlot) {
  PropMachine m({{{"4010002", 1}, {kBlank, 0}, {"1010002", 1}},
                 {},
                 {{"1010003", 1}, {kBlank, 0}, {"1010002", 2}}});
  CostPropagationValues handed = m.values("1010002", "1010005");
  handed.vatPct = 0;
  const CostPropagationValues v = m.propagate(handed);
  EXPECT_DOUBLE_EQ(v.rawMaterialTotal, 0.5);
  EXPECT_EQ(v.oldNumberMet, 0);
  EXPECT_EQ(v.recipeFields, fieldsOf(m.recipe));
  EXPECT_EQ(m.readFile(kRecipeFile), m.recipesBefore);
  EXPECT_EQ(m.readFile(kBasicFile), m.basicBefore);
}

// A sale unit with "*" and no labour line: the labour total is the supervision on raw material.
TEST(CostPropagation, SupervisionOnRawMaterial) {
  PropCase k{{{"1010002", 1}}, {}};
  k.saleUnit = "*PZA";
  PropMachine m(k);
  Recipe supervised = m.recipe;
  supervised.mando = 10;
  CostPropagationValues handed = m.values("1999999", "1999998");
  handed.recipeFields = fieldsOf(supervised);
  const CostPropagationValues v = m.propagate(handed);
  EXPECT_DOUBLE_EQ(v.rawMaterialTotal, 2.2);
  EXPECT_DOUBLE_EQ(v.labourTotal, 0.22);
  EXPECT_EQ(v.oldNumberMet, 0);
}

// Numbers that are no numbers, blank old or new numbers, a recipe record outside the file:
// figures of any kind, no crash, and nothing written over a record that is not its own.
TEST(CostPropagation, BadValues) {
  PropMachine m({{{"1010002", std::numeric_limits<float>::infinity()}, {"X010002", 1}}, {}});
  for (const auto& [oldNumber, newNumber] : std::vector<std::pair<const char*, const char*>>{
           {kBlank, "1010005"}, {"1010002", kBlank}, {"", ""}, {"X010002", "1010003"}}) {
    CostPropagationValues handed = m.values(oldNumber, newNumber);
    handed.vatPct = std::numeric_limits<float>::quiet_NaN();
    handed.indirectPct = 1e30f;
    handed.recipeRecord = 500;
    m.propagate(handed);
    EXPECT_EQ(m.readFile(kRecipeFile), m.recipesBefore) << oldNumber;
  }
  CostPropagationValues shortFields = m.values("1010002", "1010005");
  shortFields.recipeFields = "PZA 10100";
  m.propagate(shortFields);
}

// The program: a caller in "\COSTSYS" hands the values over and chains; COSTPROP chains back to
// the program named, which finds the results.
void runPropCaller(Program& p) {
  openCompanyFiles(p);
  ChainCommon common;
  common.legacy.capacities = companyCapacities();
  CostPropagationValues& v = common.propagation;
  v.oldNumber = "1010002";
  v.newNumber = "1010005";
  v.recipeRecord = 2;
  v.recipeFields = fieldsOf(mainCompany().recipes[0]);
  v.vatPct = 15;
  v.toolUsePct = 10;
  v.indirectPct = 20;
  v.caller = "PROPBACK";
  handChainCommon(p, common);
  chain(p, "COSTPROP");
}

void runPropBack(Program& p) {
  const ChainCommon common = receiveChainCommon(p);
  const CostPropagationValues& v = common.propagation;
  printAt(p, 1, 1, printUsing("####.#### #", {v.unitCost, v.oldNumberMet}));
  printAt(p, 2, 1, v.recipeFields.substr(4, 7));
}

TEST(CostPropagation, ChainedToAndChainingBack) {
  ReportMachine m(mainCompany());
  m.table.add("PROPCALL", runPropCaller, {"\\COSTSYS"}, UserStart::asIs);
  m.table.add("PROPBACK", runPropBack, {"\\COSTSYS"}, UserStart::asIs);
  RunOutcome run = m.run("PROPCALL", "", "C:\\COSTSYS");
  EXPECT_FALSE(run.keysExhausted);
  // ENSALADA as the editor rolls it up: direct 10.53, overhead 2.106.
  EXPECT_EQ(m.row(1).substr(0, 11), "  12.6360 1");
  EXPECT_EQ(m.row(2).substr(0, 7), "1010005");
  EXPECT_EQ(m.readFile(kRecipeFile).substr(673 + 204, 7), "1010005");

  ReportMachine alone(mainCompany());
  EXPECT_FALSE(alone.run("COSTPROP", "", "C:\\COSTSYS").keysExhausted);
  EXPECT_EQ(alone.readFile(kRecipeFile), joined(recipeFileRecords(mainCompany())));
}

}  // namespace
}  // namespace costos
