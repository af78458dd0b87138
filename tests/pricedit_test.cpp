// PRICEDIT on a small company: the walk in record order past free, title and missing records, the
// price prompt and its writes, the number field, and the question at the end of the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/screen_checks_test.h"
#include "datafiles/recipe_record.h"
#include "tests/support/pos_company.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellText;
using testing::kPosRecipeFile;
using testing::patternedRecipe;
using testing::ScriptedMachine;

constexpr std::size_t kRecipeLength = 673;

// Records 1 to 6 of a file with room for 2 × 4: 1 a title, 3 free, 5 (the title of category 2)
// carrying another number; 7 and 8 lie past the end of the file.
struct PriceMachine : ScriptedMachine {
  CapacityTable capacities;
  std::vector<std::int64_t> recipeWrites;  // record numbers written
  explicit PriceMachine(bool anyInUse = true)
      : ScriptedMachine(testing::tableWithSpies({"PICKREC"})) {
    capacities.set(item_kind::kRecipe, 2, 4);
    testing::installPosCompany(*this, capacities, 16, 15);
    for (long record = 1; record <= 6; ++record) {
      std::string number = itemNumberOfRecord(capacities, DataFile::Recipe, record)->text();
      if (record == 5) number = "6010002";
      RecipeRecord r(patternedRecipe(number, record == 3 || !anyInUse, 10.0 * record,
                                     static_cast<int>(record)));
      r.setUnitCost(2.5 * record);
      r.setSaleUnit("KG  ");
      r.setGroup("A");
      r.setDescriptionLine(1, "RECETA " + std::to_string(record));
      testing::writeRecordAt(*this, kPosRecipeFile, record, r.bytes());
    }
    machine.afterRecordWrite = [this](std::int64_t offset, std::size_t length) {
      if (length == kRecipeLength)
        recipeWrites.push_back(offset / static_cast<std::int64_t>(kRecipeLength) + 1);
    };
  }
  RecipeRecord recipe(long record) const {
    return RecipeRecord(testing::readRecordAt(*this, kPosRecipeFile, record, kRecipeLength));
  }
  std::string cells(int row, int first, int last) const {
    return cellText(machine.screen, row, first, last);
  }
};

TEST(PriceEditProgram, TheFirstRecipeOfTheWalkAndItsPricePrompt) {
  PriceMachine m;
  ASSERT_TRUE(m.run("PRICEDIT").keysExhausted);
  EXPECT_NE(m.screen().find("Precio de venta"), std::string::npos);
  EXPECT_EQ(m.cells(7, 3, 51), "Clave    │6010002│     Unidad │KG  │    Grupo │A│");
  EXPECT_EQ(m.cells(10, 3, 22), "Descripc │RECETA 2  ");
  EXPECT_EQ(m.cells(15, 39, 46), "Anterior");
  EXPECT_EQ(m.cells(17, 3, 60), "Precio de venta │20.00        │ │             │ │       │ ");
  EXPECT_EQ(m.cells(18, 3, 48), "Costo de venta  │         5.00│ │             ");
  EXPECT_EQ(m.cells(19, 3, 48), "Utilidad        │        15.00│ │             ");
  EXPECT_EQ(m.cells(20, 3, 48), "Margen de costo │        25.0%│ │             ");
  EXPECT_EQ(m.cells(24, 2, 77),
            "Precio de venta (sin IVA). Modificado por Interfase Vireo. Enter=no modifica");
  EXPECT_EQ(m.machine.screen.attrAt(24, 61), 0xF0);
  EXPECT_EQ(m.machine.screen.attrAt(17, 20), 0x1F);
}

TEST(PriceEditProgram, EnterOnEveryRecipeWalksWithoutWriting) {
  PriceMachine m;
  const std::string before = m.readFile(kPosRecipeFile);
  // Records 2, 4 and 6 are walked; 1 (title), 3 (free), 5 (another number), 7 and 8 (past the
  // end) are not.
  ASSERT_TRUE(m.run("PRICEDIT", "{Enter}{Enter}").keysExhausted);
  EXPECT_EQ(m.cells(7, 13, 19), "6020002");
  EXPECT_EQ(m.cells(17, 36, 60), "        40.00│ │6010004│ ");
  PriceMachine end;
  ASSERT_TRUE(end.run("PRICEDIT", "{Enter}{Enter}{Enter}").keysExhausted);
  EXPECT_EQ(end.bells(), m.bells() + 1);
  ASSERT_TRUE(m.run("PRICEDIT", "{Enter}{Enter}{Enter}").keysExhausted);
  EXPECT_EQ(m.cells(24, 2, 32), "Fin de archivo...   F2=cancelar");
  EXPECT_EQ(m.cells(17, 52, 58), "6020002");
  EXPECT_TRUE(m.recipeWrites.empty());
  EXPECT_EQ(m.readFile(kPosRecipeFile), before);
  // F2 starts again at the first recipe, the cells blanked but the previous column kept.
  ASSERT_TRUE(m.run("PRICEDIT", "{Enter}{Enter}{Enter}{F2}").keysExhausted);
  EXPECT_EQ(m.cells(7, 13, 19), "6010002");
  EXPECT_EQ(m.cells(17, 52, 58), "6020002");
  for (const char* again : {"C", "c", "{Esc}", "{Up}"}) {
    ASSERT_TRUE(m.run("PRICEDIT", std::string("{Enter}{Enter}{Enter}") + again).keysExhausted);
    EXPECT_EQ(m.cells(7, 13, 19), "6010002") << again;
  }
  ASSERT_TRUE(m.run("PRICEDIT", "{Enter}{Enter}{Enter}x").keysExhausted);
  EXPECT_EQ(trimRight(m.cells(24, 2, 40)), "Invalido...");
  EXPECT_TRUE(m.recipeWrites.empty());
}

TEST(PriceEditProgram, WithNoRecipeInUseTheEndComesAtOnceAndEnds) {
  PriceMachine m(false);
  ASSERT_TRUE(m.run("PRICEDIT").keysExhausted);
  EXPECT_EQ(m.cells(24, 2, 32), "Fin de archivo...   F2=cancelar");
  EXPECT_FALSE(m.run("PRICEDIT", "{F2}").keysExhausted);
}

TEST(PriceEditProgram, TypedPricesAreWrittenAtOnceWhole) {
  struct Case {
    const char* keys;
    std::vector<std::int64_t> writes;
    double price;  // of recipe 2 afterwards
  };
  const Case cases[] = {
      {"{Enter}", {}, 20},
      {"20.00{Enter}", {2}, 20},  // the same digits typed are a price typed
      {"12.345{Enter}", {2}, 12.345},
      {"0{Enter}", {2}, 0},
      {"-9999999.99{Enter}", {2}, -9999999.99},
      {"99999999.99{Enter}", {2}, 99999999.99},
      // Out of bounds: "Invalido...", then the prompt again with the rejected value.
      {"100000000{Enter}x{Enter}", {}, 20},
      {"-10000000{Enter}x{Enter}", {}, 20},
      {"100000000{Enter}x7{Enter}", {2}, 7},
  };
  for (const Case& c : cases) {
    PriceMachine m;
    RecipeRecord expected = m.recipe(2);
    expected.setSalePrice(c.price);
    ASSERT_TRUE(m.run("PRICEDIT", c.keys).keysExhausted) << c.keys;
    EXPECT_EQ(m.recipeWrites, c.writes) << c.keys;
    EXPECT_EQ(m.recipe(2).bytes(), expected.bytes()) << c.keys;
    EXPECT_EQ(m.cells(7, 13, 19), "6010004") << c.keys;  // the walk went on
  }
  PriceMachine rejected;
  ASSERT_TRUE(rejected.run("PRICEDIT", "100000000{Enter}").keysExhausted);
  EXPECT_EQ(trimRight(rejected.cells(24, 2, 40)), "Invalido...");
  ASSERT_TRUE(rejected.run("PRICEDIT", "100000000{Enter}x").keysExhausted);
  EXPECT_EQ(rejected.cells(17, 20, 32), "100000000    ");
  // The previous column after a typed price, with the cost percentage of price 0.
  PriceMachine zero;
  ASSERT_TRUE(zero.run("PRICEDIT", "0{Enter}").keysExhausted);
  EXPECT_EQ(zero.cells(17, 36, 48), "         0.00");
  EXPECT_EQ(zero.cells(20, 36, 48), "         0.0%");
  EXPECT_EQ(zero.cells(19, 36, 48), "        -5.00");
}

TEST(PriceEditProgram, TheNumberField) {
  struct Case {
    const char* keys;
    const char* shown;  // the number cell afterwards
    const char* help;   // the start of row 24
  };
  const Case cases[] = {
      // Esc at a price shows the recipe's number; Enter there, or an emptied field, shows the
      // same recipe again.
      {"{Esc}", "6010002", "Número de receta."},
      {"{Esc}{Enter}", "6010002", "Precio de venta"},
      {"{Enter}{Esc} {Enter}", "6010004", "Precio de venta"},
      // A title can be reached by its number; the walk goes on after it.
      {"{Esc}6010001", "6010001", "Precio de venta"},
      {"{Esc}6010001{Enter}", "6010002", "Precio de venta"},
      {"{Esc}6020002", "6020002", "Precio de venta"},
      {"{Esc}1234567", "       ", "Invalido..."},
      {"{Esc}6010003", "       ", "No existe..."},
      {"{Esc}6020003", "       ", "No existe..."},  // past the end of the file
      {"{Esc}6020001", "       ", "No existe..."},  // another number in its bytes
      {"{Esc}6010006", "       ", "Invalido..."},
  };
  for (const Case& c : cases) {
    PriceMachine m;
    ASSERT_TRUE(m.run("PRICEDIT", c.keys).keysExhausted) << c.keys;
    if (std::string(c.shown) == "       ") {
      // Under the message the number as typed; blank once a key has gone.
      EXPECT_EQ(m.cells(7, 13, 19), std::string(c.keys).substr(5)) << c.keys;
      PriceMachine next;
      ASSERT_TRUE(next.run("PRICEDIT", std::string(c.keys) + "x").keysExhausted);
      EXPECT_TRUE(next.cells(24, 2, 80).starts_with("Número de receta.")) << c.keys;
      continue;
    }
    EXPECT_EQ(m.cells(7, 13, 19), c.shown) << c.keys;
    EXPECT_TRUE(m.cells(24, 2, 80).starts_with(c.help)) << c.keys << m.cells(24, 1, 80);
    EXPECT_TRUE(m.recipeWrites.empty()) << c.keys;
  }
  // A typed number continues the walk from that recipe: the ones skipped are not shown.
  PriceMachine jump;
  ASSERT_TRUE(jump.run("PRICEDIT", "{Esc}6020002{Enter}").keysExhausted);
  EXPECT_EQ(jump.cells(24, 2, 32), "Fin de archivo...   F2=cancelar");
  PriceMachine leave;
  EXPECT_FALSE(leave.run("PRICEDIT", "{Esc}{Esc}").keysExhausted);
  EXPECT_FALSE(leave.run("PRICEDIT", "{Up}{Up}").keysExhausted);
}

TEST(PriceEditProgram, F8TakesTheChoiceOfThePickWindow) {
  PriceMachine m;
  ASSERT_TRUE(m.run("PRICEDIT", "{Esc}{F8}").keysExhausted);
  // The spy window chose nothing: the number field again.
  EXPECT_TRUE(m.cells(24, 2, 80).starts_with("Número de receta."));
  EXPECT_EQ(testing::spyLog(m).size(), 1u);
}

}  // namespace
}  // namespace costos
