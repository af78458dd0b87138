#include "common/recipe_cost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/program_frame.h"
#include "common/screen_checks_test.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

// A company of one category per kind and five items per category; item 0001 is the title.
//
//   ingredients  1010002 HARINA   KG  analysis price 1.23456 -> 1.2346
//                1010003 AZUCAR   KG  0.5
//                1010004 (free; its old price must not count)
//                2010002 COCINERO HR  10
//                2010003 AYUDANTE HR  6.25
//                3010002 HORNO    HR  2.5
//                3010003 BATIDORA HR  0.75
//   básicos      4010002 MASA     KG  0.5 HARINA + 0.2 AZUCAR          = 0.6173 + 0.1 = 0.7173
//                4010003 RELLENO  KG  2 AZUCAR + 3 of the free 1010004, a blank slot, then
//                                     100 HARINA that is never reached = 1.0
//                4010004 (free)
//   superbásico  5010002 PASTEL BASE  2 MASA + 1 AZUCAR + 1 of the free básico
//                                     = 1.4346 + 0.5 + 0 = 1.9346
//   session      IVA 15 %, UH 5 %, IDD 8 %
constexpr float kVat = 15;
constexpr float kToolUse = 5;
constexpr float kIndirect = 8;

// Four-decimal results held in doubles: equal to well below the last decimal.
constexpr double kExact = 1e-9;

struct Company : testing::ProgramFixture {
  CostingFrame frame;
  ScreenKit kit;

  Company() {
    SessionParams s;
    s.setCompanyNameLength(4);
    s.raw.setText(7, 35, "CASA");
    s.setCapacities({1, 5, 1, 5, 1, 5, 1, 5, 1, 10, 1, 5});
    testing::setSessionFiles(s);
    s.setIngredientVatPct(kVat);
    s.setToolUsePct(kToolUse);
    s.setIndirectPct(kIndirect);
    saveSessionParams(p, s);
    openDataFiles(p, frame, kit);

    ingredient("1010002", "HARINA", "KG", 1.23456);
    ingredient("1010003", "AZUCAR", "KG", 0.5);
    IngredientRecord freed = makeFreeSlot<IngredientRecord>("1010004");
    freed.setAnalysisPrice(99);
    put(kIngredientFileNumber, "1010004", freed.bytes());
    ingredient("2010002", "COCINERO", "HR", 10);
    ingredient("2010003", "AYUDANTE", "HR", 6.25);
    ingredient("3010002", "HORNO", "HR", 2.5);
    ingredient("3010003", "BATIDORA", "HR", 0.75);

    composition(kBasicFileNumber, "4010002", "MASA", {{"1010002", 0.5f}, {"1010003", 0.2f}});
    composition(kBasicFileNumber, "4010003", "RELLENO",
                {{"1010003", 2}, {"1010004", 3}, {"       ", 0}, {"1010002", 100}});
    put(kBasicFileNumber, "4010004", makeFreeSlot<BasicRecord>("4010004").bytes());
    composition(kSuperBasicFileNumber, "5010002", "PASTEL BASE",
                {{"4010002", 2}, {"1010003", 1}, {"4010004", 1}});
  }

  void put(int file, std::string_view number, const std::string& bytes) {
    putRecord(p, file, recordNumberOf(frame.capacities, *parseItemNumber(number)), bytes);
  }

  void ingredient(std::string_view number, std::string_view name, std::string_view unit,
                  double price) {
    IngredientRecord r = makeFreeSlot<IngredientRecord>(number);
    r.setStatus(kStatusInUse);
    r.setDescription(name);
    r.setAnalysisUnit(unit);
    r.setAnalysisPrice(price);
    put(kIngredientFileNumber, number, r.bytes());
  }

  void composition(int file, std::string_view number, std::string_view name,
                   const std::vector<ComponentSlot>& slots) {
    BasicRecord r = makeFreeSlot<BasicRecord>(number);
    r.setStatus(kStatusInUse);
    r.setDescription(name);
    r.setAnalysisUnit("KG");
    for (std::size_t i = 0; i < slots.size(); ++i)
      r.setComponent(static_cast<int>(i) + 1, slots[i]);
    put(file, number, r.bytes());
  }

  CostRates rates() const { return sessionCostRates(frame); }
};

struct Line {
  std::string number;
  float quantity;
  float waste = 0;
};

RecipeRecord recipe(std::string_view saleUnit, float mandoPct, const std::vector<Line>& raw,
                    const std::vector<Line>& labour = {}, const std::vector<Line>& equipment = {}) {
  RecipeRecord r = makeFreeSlot<RecipeRecord>("6010002");
  r.setStatus(kStatusInUse);
  r.setSaleUnit(saleUnit);
  r.setMandoPct(mandoPct);
  for (int i = 1; i <= RecipeRecord::kLineSlots; ++i) r.setWastePct(i, 0);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    r.setRawMaterialLine(static_cast<int>(i) + 1, {raw[i].number, raw[i].quantity});
    r.setWastePct(static_cast<int>(i) + 1, raw[i].waste);
  }
  for (std::size_t i = 0; i < labour.size(); ++i) {
    r.setLabourLine(static_cast<int>(i) + 1, {labour[i].number, labour[i].quantity});
  }
  for (std::size_t i = 0; i < equipment.size(); ++i) {
    r.setEquipmentLine(static_cast<int>(i) + 1, {equipment[i].number, equipment[i].quantity});
  }
  return r;
}

TEST(RecipeCost, CompositionsAreCostedFromTheirComponents) {
  Company c;
  OpenCatalogueFiles files(c.p, c.frame.capacities);
  ItemCost masa = costBasicLinePlain(files, "4010002");
  EXPECT_EQ(masa.itemErrorFlag, 0);
  EXPECT_EQ(masa.shownNumber, "4-01-0002");
  EXPECT_EQ(masa.description, padRight("MASA", 38));
  EXPECT_EQ(masa.unit, "KG  ");
  EXPECT_NEAR(masa.cost, 0.7173, kExact);
  // The list ends at its blank slot; a free ingredient counts nothing.
  EXPECT_NEAR(costBasicLinePlain(files, "4010003").cost, 1.0, kExact);
  EXPECT_NEAR(costSuperbasicLinePlain(files, "5010002").cost, 1.9346, kExact);

  for (std::string_view missing : {"4010004", "4010005", "4020002", "4019999", "401000X"}) {
    ItemCost item = costBasicLinePlain(files, missing);
    EXPECT_EQ(item.itemErrorFlag, 1) << missing;
    EXPECT_EQ(item.description, "NO EXISTE") << missing;
    EXPECT_EQ(item.unit, "    ") << missing;
    EXPECT_EQ(item.cost, 0) << missing;
  }
  ItemCost freeIngredient = costIngredientLine(files, "1010004");
  EXPECT_EQ(freeIngredient.itemErrorFlag, 1);
  EXPECT_EQ(freeIngredient.cost, 0);
}

TEST(RecipeCost, TheWorkedExampleOfOneWastedLine) {
  Company c;
  OpenCatalogueFiles files(c.p, c.frame.capacities);
  RecipeRecord r = recipe("PZA ", 0, {{"1010002", 2, 10}});
  // 2 × 110 × 1.2346 / 100 = 2.71612
  RecipeCost none = computeRecipeCost(files, CostRates{0, 0, 0}, r);
  EXPECT_NEAR(none.rawMaterial.lines.at(0).lineCost, 2.71612, kExact);
  EXPECT_NEAR(none.unitCost, 2.7161, kExact);
  RecipeCost withVat = computeRecipeCost(files, CostRates{15, 0, 0}, r);
  EXPECT_NEAR(withVat.vatAmount, 0.407415, kExact);
  EXPECT_NEAR(withVat.rawMaterialCost, 3.1235, kExact);
  EXPECT_NEAR(withVat.unitCost, 3.1235, kExact);
}

TEST(RecipeCost, AFullRecipeWithEveryPercentage) {
  Company c;
  OpenCatalogueFiles files(c.p, c.frame.capacities);
  RecipeRecord r = recipe("PZA ", 10,
                          {{"1010002", 2, 10},                  // 2.71612 -> 2.7161
                           {"4010002", 1},                      // 0.7173
                           {"5010002", 0.5f},                   // 0.9673
                           {"1010004", 1, 50},                  // free: NO EXISTE
                           {"1010003", 0, 5}},                  // quantity 0: not costed
                          {{"2010002", 0.5f}, {"2010003", 2}},  // 5 + 12.5
                          {{"3010002", 0.25f}, {"       ", 0}, {"3010003", 10}});
  RecipeCost cost = computeRecipeCost(files, c.rates(), r);

  ASSERT_EQ(cost.rawMaterial.lines.size(), 5u);
  const CostedLine& harina = cost.rawMaterial.lines[0];
  EXPECT_EQ(harina.item.shownNumber, "1-01-0002");
  EXPECT_EQ(harina.item.description, padRight("HARINA", 45));
  EXPECT_EQ(harina.item.unit, "KG  ");
  EXPECT_EQ(harina.quantity, 2);
  EXPECT_EQ(harina.wastePct, 10);
  const CostedLine& freed = cost.rawMaterial.lines[3];
  EXPECT_EQ(freed.item.description, "NO EXISTE");
  EXPECT_EQ(freed.item.unit, "    ");
  EXPECT_EQ(freed.quantity, 0);
  EXPECT_EQ(freed.lineCost, 0);
  EXPECT_EQ(cost.rawMaterial.lines[4].lineCost, 0);
  EXPECT_NEAR(cost.rawMaterial.total, 4.4007, kExact);
  // IVA: 0.15 × 4.4007 = 0.660105.
  EXPECT_NEAR(cost.vatAmount, 0.660105, kExact);
  EXPECT_NEAR(cost.rawMaterialCost, 5.0608, kExact);

  EXPECT_NEAR(cost.labour.total, 17.5, kExact);
  EXPECT_NEAR(cost.supervisionAmount, 1.75, kExact);
  EXPECT_NEAR(cost.toolUseAmount, 0.875, kExact);
  EXPECT_EQ(cost.supervisionOnMaterial, 0);
  EXPECT_NEAR(cost.labourCost, 20.125, kExact);

  ASSERT_EQ(cost.equipment.lines.size(), 1u) << "the grid ends at its blank slot";
  EXPECT_NEAR(cost.equipmentCost, 0.625, kExact);

  EXPECT_NEAR(cost.directCost, 25.8108, kExact);
  // 0.08 × 25.8108 = 2.064864
  EXPECT_NEAR(cost.indirectCost, 2.0649, kExact);
  EXPECT_NEAR(cost.unitCost, 27.8757, kExact);
  EXPECT_EQ(cost.anyCosted, 1);
}

TEST(RecipeCost, AStarSaleUnitPutsTheSupervisionOnRawMaterial) {
  Company c;
  OpenCatalogueFiles files(c.p, c.frame.capacities);
  // No labour lines: 20 % of the raw material with its IVA, 1.5 + 0.225.
  RecipeCost star = computeRecipeCost(files, c.rates(), recipe("*VAS", 20, {{"1010003", 3}}));
  EXPECT_NEAR(star.rawMaterialCost, 1.725, kExact);
  EXPECT_NEAR(star.supervisionOnMaterial, 0.345, kExact);
  EXPECT_NEAR(star.labourCost, 0.345, kExact);
  EXPECT_NEAR(star.directCost, 2.07, kExact);
  EXPECT_NEAR(star.indirectCost, 0.1656, kExact);
  EXPECT_NEAR(star.unitCost, 2.2356, kExact);

  // With labour lines the supervision of the labour total is left out, the tool use stays.
  RecipeCost both =
      computeRecipeCost(files, c.rates(), recipe("*VAS", 20, {{"1010003", 3}}, {{"2010002", 1}}));
  EXPECT_EQ(both.supervisionAmount, 0);
  EXPECT_NEAR(both.toolUseAmount, 0.5, kExact);
  EXPECT_NEAR(both.labourCost, 10 + 0.5 + 0.345, kExact);

  // Without "*" and without labour lines the supervision percentage counts nothing.
  RecipeCost plain = computeRecipeCost(files, c.rates(), recipe("VAS ", 20, {{"1010003", 3}}));
  EXPECT_EQ(plain.labourCost, 0);
  EXPECT_NEAR(plain.unitCost, 1.863, kExact);  // 1.725 + r4(0.138)
}

TEST(RecipeCost, LabourWithoutPercentagesIsItsTotal) {
  Company c;
  OpenCatalogueFiles files(c.p, c.frame.capacities);
  RecipeCost cost =
      computeRecipeCost(files, CostRates{15, 0, 0}, recipe("PZA ", 0, {}, {{"2010003", 2}}));
  EXPECT_EQ(cost.rawMaterialCost, 0);
  EXPECT_EQ(cost.vatAmount, 0);
  EXPECT_NEAR(cost.labourCost, 12.5, kExact);
  EXPECT_NEAR(cost.unitCost, 12.5, kExact);
}

TEST(RecipeCost, RecipesWithNothingToCostCostZero) {
  Company c;
  OpenCatalogueFiles files(c.p, c.frame.capacities);
  struct Case {
    const char* what;
    RecipeRecord record;
  };
  const std::vector<Case> cases = {
      {"empty", recipe("*PZA", 10, {})},
      {"quantities 0", recipe("*PZA", 10, {{"1010002", 0, 10}}, {{"2010002", 0}})},
      {"only missing items", recipe("PZA ", 10, {{"1010004", 1}, {"4010004", 2}})},
      {"a free recipe slot", makeFreeSlot<RecipeRecord>("6010005")},
  };
  for (const Case& k : cases) {
    RecipeCost cost = computeRecipeCost(files, c.rates(), k.record);
    EXPECT_EQ(cost.anyCosted, 0) << k.what;
    for (double v :
         {cost.rawMaterialCost, cost.vatAmount, cost.labourCost, cost.supervisionOnMaterial,
          cost.equipmentCost, cost.directCost, cost.indirectCost, cost.unitCost}) {
      EXPECT_EQ(v, 0) << k.what;
    }
  }
}

TEST(RecipeCost, NumbersNotValidForTheCapacitiesCostNothing) {
  Company c;
  OpenCatalogueFiles files(c.p, c.frame.capacities);
  RecipeRecord r = recipe("PZA ", 0,
                          {{"4010003", 1},  // RELLENO, 1.0
                           {"4010004", 2},  // a free básico
                           {"1020002", 1},  // a category the company does not have
                           {"1010009", 1},  // an item past the category
                           {"9999999", 1},  // no kind
                           {"60100A2", 1},  // not a number
                           {"5019999", 1}});
  RecipeCost cost = computeRecipeCost(files, CostRates{0, 0, 0}, r);
  EXPECT_NEAR(cost.unitCost, 1.0, kExact);
  ASSERT_EQ(cost.rawMaterial.lines.size(), 7u);
  for (std::size_t i = 1; i < 7; ++i) {
    EXPECT_EQ(cost.rawMaterial.lines[i].item.description, "NO EXISTE") << i;
    EXPECT_EQ(cost.rawMaterial.lines[i].quantity, 0) << i;
  }
}

TEST(RecipeCost, TheSearchMarkFindsAnItemAtAnyDepth) {
  Company c;
  OpenCatalogueFiles files(c.p, c.frame.capacities);
  RecipeRecord torta = recipe("PZA ", 0, {{"5010002", 1}}, {{"2010002", 1}});
  struct Case {
    std::string searched;
    int found;
  };
  const std::vector<Case> cases = {
      {"1010002", 1},                  // inside MASA inside PASTEL BASE
      {"4010002", 1},                  // a básico of the superbásico
      {"1010003", 1},                  // a component of the superbásico
      {"4010004", 1},                  // even a free one named in the superbásico
      {"5010002", 1},                  // the line itself
      {"2010002", 1},                  // a labour line
      {"2010003", 0}, {"       ", 0},  // blank: no search
      {"", 0},
  };
  for (const Case& k : cases) {
    SearchMark mark{k.searched};
    RecipeCost cost = computeRecipeCost(files, c.rates(), torta, mark);
    EXPECT_EQ(mark.containsSearched, k.found) << k.searched;
    EXPECT_NEAR(cost.rawMaterial.total, 1.9346, kExact);
  }

  // Inside a free básico nothing is compared; the roll-up never clears the mark.
  SearchMark insideFree{"1010099"};
  computeRecipeCost(files, c.rates(), recipe("PZA ", 0, {{"4010004", 1}}), insideFree);
  EXPECT_EQ(insideFree.containsSearched, 0);
  SearchMark kept{"2010003", 1};
  computeRecipeCost(files, c.rates(), torta, kept);
  EXPECT_EQ(kept.containsSearched, 1);

  // The plain variants never mark.
  BasicRecord masa(getRecord(c.p, kBasicFileNumber, 2));
  SearchMark mark{"1010002"};
  EXPECT_NEAR(sumBasicComponents(files, masa, mark), 0.7173, kExact);
  EXPECT_EQ(mark.containsSearched, 1);
  EXPECT_NEAR(sumBasicComponentsPlain(files, masa), 0.7173, kExact);
}

// What another program wrote meanwhile counts: every roll-up reads the records again.
TEST(RecipeCost, EveryRollUpReadsTheCurrentPrices) {
  Company c;
  OpenCatalogueFiles files(c.p, c.frame.capacities);
  RecipeRecord r = recipe("PZA ", 0, {{"4010002", 1}});
  EXPECT_NEAR(computeRecipeCost(files, CostRates{}, r).unitCost, 0.7173, kExact);
  Program other{c.m.machine, "INGEDIT", StartedBy::Shell};
  openRandom(other, 1, "C:INS001.CST", 123);
  IngredientRecord harina(getRecord(other, 1, 2));
  harina.setAnalysisPrice(2);
  putRecord(other, 1, 2, harina.bytes());
  EXPECT_NEAR(computeRecipeCost(files, CostRates{}, r).unitCost, 1.1, kExact);
}

TEST(RecipeCost, RoundingsAtEveryStepGoTowardZeroOnAnExactHalf) {
  Company c;
  c.ingredient("1010002", "HARINA", "KG", 0.00015);  // price(i) 0.0001
  OpenCatalogueFiles files(c.p, c.frame.capacities);
  // The price is rounded before it is multiplied: 10 × 0.0001, not r4(10 × 0.00015).
  RecipeRecord ten = recipe("PZA ", 0, {{"1010002", 10}});
  EXPECT_NEAR(computeRecipeCost(files, CostRates{}, ten).unitCost, 0.001, kExact);
  // Each line, 1.5 × 0.0001 = 0.00015, is rounded to 0.0001 before it is added.
  std::vector<Line> halves(4, Line{"1010002", 1.5f});
  EXPECT_NEAR(computeRecipeCost(files, CostRates{}, recipe("PZA ", 0, halves)).unitCost, 0.0004,
              kExact);
}

}  // namespace
}  // namespace costos
