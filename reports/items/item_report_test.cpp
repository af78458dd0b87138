/*
 * Checks componentLines against a catalogue held in memory, so no program session or data file is
 * needed. The fixture fills the catalogue with two ingredients and a básico made of them; the test
 * then walks one item under three combinations of kind and pricing and compares the lines one by
 * one.
 */
#include "reports/items/item_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace costos {
namespace {

// A catalogue in memory: the items it holds are in use, every other number is missing.
class Catalogue final : public CatalogueReader {
 public:
  std::map<std::string, IngredientRecord> ingredients;
  std::map<std::string, BasicRecord> basics;

  FoundItem<IngredientRecord> ingredient(std::string_view number) override {
    return found(ingredients, number);
  }
  FoundItem<BasicRecord> basic(std::string_view number) override { return found(basics, number); }
  // Finds nothing, whatever the number: the lines of an item are looked up as ingredients or
  // básicos, so the walk does not need it.
  FoundItem<BasicRecord> superbasic(std::string_view) override { return {}; }

 private:
  template <class Record>
  static FoundItem<Record> found(const std::map<std::string, Record>& in, std::string_view n) {
    // Returned untouched, the default result stands for a missing number. A hit must clear the
    // error flag, since componentLines sets the quantity to 0 for any other value.
    FoundItem<Record> out;
    auto it = in.find(std::string(n));
    if (it == in.end()) return out;
    out.record = it->second;
    out.recordNumber = 1;
    out.itemErrorFlag = 0;
    return out;
  }
};

IngredientRecord ingredient(const char* number, const char* name, double price) {
  IngredientRecord r = makeFreeSlot<IngredientRecord>(number);
  r.setStatus(kStatusInUse);
  r.setDescription(name);
  r.setAnalysisUnit("KG");
  r.setAnalysisPrice(price);
  return r;
}

BasicRecord composed(const char* number, const char* name,
                     const std::vector<ComponentSlot>& slots) {
  BasicRecord r = makeFreeSlot<BasicRecord>(number);
  r.setStatus(kStatusInUse);
  r.setDescription(name);
  r.setGroup("G");
  r.setAnalysisUnit("LT");
  for (std::size_t s = 0; s < slots.size(); ++s) r.setComponent(static_cast<int>(s) + 1, slots[s]);
  return r;
}

struct Walk : ::testing::Test {
  Catalogue catalogue;
  // The básico costs 2 x 1.2346 + 1 x 2.5 = 4.9692: each ingredient's price is rounded to four
  // decimals before it is multiplied.
  Walk() {
    catalogue.ingredients.emplace("1010002", ingredient("1010002", "RES", 1.23456));
    catalogue.ingredients.emplace("1010003", ingredient("1010003", "POLLO", 2.5));
    catalogue.basics.emplace("4010002",
                             composed("4010002", "SALSA", {{"1010002", 2}, {"1010003", 1}}));
  }
};

// The slots up to the first blank one; a missing item counts 0; a básico line only in a
// superbásico, costed from its own slots; the ingredient's price rounded or as stored.
TEST_F(Walk, TheLinesOfAnItem) {
  // The blank fifth slot ends the walk, so four lines are expected and the sixth slot, a valid
  // ingredient, must not appear. 1010009 and 4010009 are not in the catalogue and give lines with
  // quantity 0.
  const BasicRecord item = composed("5010002", "PLATO",
                                    {{"1010002", 3},
                                     {"4010002", 2},
                                     {"1010009", 4},
                                     {"4010009", 5},
                                     {"       ", 6},
                                     {"1010003", 7}});
  struct Case {
    const ItemKind& kind;
    IngredientPricing pricing;
    std::vector<ComponentLine> lines;
  };
  // A básico's description is its whole 38-character field: 5 letters, 32 blanks and the group in
  // the last place.
  const std::string salsa = std::string("SALSA") + std::string(32, ' ') + "G";
  const std::vector<Case> cases = {
      {superbasicReportKind(),
       IngredientPricing::rounded,
       {{"1-01-0002", "RES" + std::string(42, ' '), "KG  ", 3, 1.2346, "1010002"},
        {"4-01-0002", salsa, "LT  ", 2, 4.9692, "4010002"},
        {"", "", "", 0, 0, "1010009"},
        {"", "", "", 0, 0, "4010009"}}},
      {superbasicReportKind(),
       IngredientPricing::asStored,
       {{"1-01-0002", "RES" + std::string(42, ' '), "KG  ", 3, 1.23456, "1010002"},
        {"4-01-0002", salsa, "LT  ", 2, 4.9692, "4010002"},
        {"", "", "", 0, 0, "1010009"},
        {"", "", "", 0, 0, "4010009"}}},
      // In a básico a number of kind 4 is no ingredient.
      {basicReportKind(),
       IngredientPricing::rounded,
       {{"1-01-0002", "RES" + std::string(42, ' '), "KG  ", 3, 1.2346, "1010002"},
        {"", "", "", 0, 0, "4010002"},
        {"", "", "", 0, 0, "1010009"},
        {"", "", "", 0, 0, "4010009"}}},
  };
  for (const Case& c : cases) {
    const std::vector<ComponentLine> lines = componentLines(catalogue, c.kind, item, c.pricing);
    // Stops the test on a different length, as the loop below indexes both lists.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(std::to_string(c.kind.kind) + " line " + std::to_string(i + 1));
      EXPECT_EQ(lines[i].quantity, c.lines[i].quantity);
      EXPECT_EQ(lines[i].number, c.lines[i].number);
      // For a missing component the quantity and number are what counts; its texts and price are
      // left uncompared.
      if (c.lines[i].quantity == 0) continue;
      EXPECT_EQ(lines[i].shownNumber, c.lines[i].shownNumber);
      EXPECT_EQ(lines[i].description, c.lines[i].description);
      EXPECT_EQ(lines[i].unit, c.lines[i].unit);
      // The tolerance is far below the 0.00004 between 1.2346 and 1.23456, so a price taken with
      // the wrong pricing fails.
      EXPECT_NEAR(lines[i].linePrice, c.lines[i].linePrice, 1e-9);
    }
  }
}

}  // namespace
}  // namespace costos
