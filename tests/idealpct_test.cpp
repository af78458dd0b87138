// IDEALPCT on a small company: the recipe and its actual column, the two percentage prompts with
// the columns they cost, the save question, and the recipe file on bytes after every answer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/screen_checks_test.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_record.h"
#include "pos/idealpct.h"
#include "tests/support/pos_company.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellText;
using testing::kPosRecipeFile;
using testing::patternedRecipe;
using testing::ScriptedMachine;

constexpr std::size_t kRecipeLength = 673;

struct Stored {
  double cost;
  double price;
  double minimum;
  double maximum;
};

struct IdealMachine : ScriptedMachine {
  CapacityTable capacities;
  std::vector<std::size_t> recipeWrites;
  explicit IdealMachine(const Stored& s = {30, 100, 12.5, 250})
      : ScriptedMachine(testing::tableWithSpies({"PICKREC"})) {
    capacities.set(item_kind::kRecipe, 2, 8);
    testing::installPosCompany(*this, capacities, 16, 15);
    for (long record = 1; record <= 8; ++record) {
      RecipeRecord r(
          patternedRecipe(itemNumberOfRecord(capacities, DataFile::Recipe, record)->text(),
                          record == 3, s.price, static_cast<int>(record)));
      r.setUnitCost(s.cost);
      r.setIdealCostPctMin(s.minimum);
      r.setIdealCostPctMax(s.maximum);
      r.setSaleUnit("PZA ");
      r.setGroup("B");
      r.setDescriptionLine(1, "SOPA DEL DIA");
      testing::writeRecordAt(*this, kPosRecipeFile, record, r.bytes());
    }
    machine.afterRecordWrite = [this](std::int64_t, std::size_t length) {
      if (length == kRecipeLength) recipeWrites.push_back(length);
    };
  }
  RecipeRecord recipe(long record) const {
    return RecipeRecord(testing::readRecordAt(*this, kPosRecipeFile, record, kRecipeLength));
  }
  std::string cells(int row, int first, int last) const {
    return cellText(machine.screen, row, first, last);
  }
};

TEST(IdealPctProgram, TheRecipeWithItsActualColumnAndTheMinimumPrompt) {
  IdealMachine m;
  ASSERT_TRUE(m.run("IDEALPCT", "6010002").keysExhausted);
  EXPECT_NE(m.screen().find("Alta de porcentajes"), std::string::npos);
  EXPECT_EQ(m.cells(7, 3, 51), "Clave    │6010002│     Unidad │PZA │    Grupo │B│");
  EXPECT_EQ(m.cells(10, 3, 24), "Descripc │SOPA DEL DIA");
  EXPECT_EQ(m.cells(15, 20, 54), "Actual       Ideal %1      Ideal %2");
  EXPECT_EQ(m.cells(17, 3, 58), "Margen       │     30.00%│ │    12.50  │ │           │  ");
  EXPECT_EQ(m.cells(18, 3, 58), "Precio venta │    100.00 │ │           │ │           │  ");
  EXPECT_EQ(m.cells(19, 3, 58), "Utilidad     │     70.00 │ │           │ │           │  ");
  EXPECT_EQ(m.cells(20, 3, 30), "Costo        │     30.00 │ └");
  EXPECT_EQ(m.cells(24, 2, 73),
            " Porcentaje de costo ideal mínimo con el que se desea operar la receta. ");
  EXPECT_EQ(m.machine.screen.attrAt(17, 35), 0x1F);
}

TEST(IdealPctProgram, EachAnswerCostsItsColumnAndOnlyASaveWrites) {
  struct Case {
    const char* keys;  // after the recipe's number
    double minimum;    // in the file afterwards
    double maximum;
    std::size_t writes;
  };
  const Case cases[] = {
      {"25{Enter}0{Enter}{F1}", 25, 0, 1},
      {"25{Enter}0{Enter}1", 25, 0, 1},
      // Enter without a key: the stored bytes, 250 included, go back as they were.
      {"{Enter}{Enter}{F1}", 12.5, 250, 1},
      // The same digits typed are read as typed; a stored 250 offered as 100.00 then stores 100.
      {"12.50{Enter}100.00{F1}", 12.5, 100, 1},
      {"150{Enter}-20{Enter}{F1}", 100, -20, 1},
      {"25{Enter}30{Enter}{F2}", 12.5, 250, 0},
      {"25{Enter}30{Enter}C", 12.5, 250, 0},
      {"25{Enter}30{Enter}c", 12.5, 250, 0},
      {"25{Enter}{Esc}{Esc}", 12.5, 250, 0},
      {"25{Enter}{Up}{Up}", 12.5, 250, 0},
      // Back from the save question to the maximum, which keeps what was typed in the pass.
      {"25{Enter}30{Enter}{Esc}{Enter}1", 25, 30, 1},
      {"25{Enter}30{Enter}x{Enter}{F1}", 25, 30, 1},
  };
  for (const Case& c : cases) {
    IdealMachine m;
    const RecipeRecord before = m.recipe(2);
    ASSERT_TRUE(m.run("IDEALPCT", std::string("6010002") + c.keys).keysExhausted) << c.keys;
    RecipeRecord expected = before;
    expected.setIdealCostPctMin(c.minimum);
    expected.setIdealCostPctMax(c.maximum);
    EXPECT_EQ(m.recipe(2).bytes(), expected.bytes()) << c.keys;
    EXPECT_EQ(m.recipeWrites.size(), c.writes) << c.keys;
    // Every ending comes back to an empty number prompt.
    EXPECT_EQ(m.cells(7, 13, 19), "       ") << c.keys;
    EXPECT_EQ(m.cells(17, 17, 27), "           ") << c.keys;
  }
}

TEST(IdealPctProgram, TheIdealColumnsOfTheParts) {
  IdealMachine m;
  ASSERT_TRUE(m.run("IDEALPCT", "601000225{Enter}0{Enter}").keysExhausted);
  EXPECT_EQ(m.cells(17, 31, 41), "     25.00%");
  EXPECT_EQ(m.cells(18, 31, 41), "    120.00 ");
  EXPECT_EQ(m.cells(19, 31, 41), "     90.00 ");
  EXPECT_EQ(m.cells(17, 45, 55), "      0.00%");
  EXPECT_EQ(m.cells(18, 45, 55), "     30.00 ");
  EXPECT_EQ(m.cells(19, 45, 55), "      0.00 ");
  // A negative percentage prices as its absolute value; a stored 250 kept by Enter shows as it is
  // stored while its prices are those of 100.
  IdealMachine negative;
  ASSERT_TRUE(negative.run("IDEALPCT", "6010002-20{Enter}{Enter}").keysExhausted);
  EXPECT_EQ(negative.cells(17, 31, 41), "    -20.00%");
  EXPECT_EQ(negative.cells(18, 31, 41), "    150.00 ");
  EXPECT_EQ(negative.cells(17, 45, 55), "    250.00%");
  EXPECT_EQ(negative.cells(18, 45, 55), "     30.00 ");
  EXPECT_EQ(negative.cells(19, 45, 55), "      0.00 ");
}

TEST(IdealPctProgram, ActualColumnsAtTheirLimits) {
  struct Case {
    Stored stored;
    const char* pct;     // (17,17) to (17,27)
    const char* profit;  // (19,17) to (19,26)
  };
  const Case cases[] = {
      {{30, 0, 0, 0}, "          %", "    -30.00"},
      {{2000, 100, 0, 0}, "    999.99%", " -1,900.00"},
      {{30, std::numeric_limits<double>::quiet_NaN(), 0, 0}, nullptr, nullptr},
      {{1e300, 1, 0, 0}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    IdealMachine m(c.stored);
    ASSERT_TRUE(m.run("IDEALPCT", "6010002").keysExhausted);
    if (c.pct) {
      EXPECT_EQ(m.cells(17, 17, 27), c.pct);
    }
    if (c.profit) {
      EXPECT_EQ(m.cells(19, 17, 26), c.profit);
    }
    // Whatever the value, the boxes stand where they were.
    for (int row = 17; row <= 20; ++row) {
      EXPECT_EQ(m.cells(row, 16, 16), "│") << row;
      EXPECT_EQ(m.cells(row, 28, 28), "│") << row;
    }
  }
}

TEST(IdealPctProgram, StoredValuesOutsideThePromptsLimits) {
  IdealMachine m({30, 100, std::numeric_limits<double>::quiet_NaN(), -1e300});
  ASSERT_TRUE(m.run("IDEALPCT", "6010002").keysExhausted);
  EXPECT_EQ(m.cells(17, 35, 40), "      ");  // NaN offered as 0: an empty field
  ASSERT_TRUE(m.run("IDEALPCT", "6010002{Enter}").keysExhausted);
  EXPECT_EQ(m.cells(17, 49, 54), "      ");
  // -1E400 is read as the minus infinity it gives, stored like any negative.
  IdealMachine typed;
  ASSERT_TRUE(typed.run("IDEALPCT", "6010002-1E400{Enter}{F1}").keysExhausted);
  EXPECT_EQ(typed.recipe(2).idealCostPctMin(), -std::numeric_limits<double>::infinity());
  for (int row = 17; row <= 19; ++row) EXPECT_EQ(typed.cells(row, 42, 42), "│");
}

TEST(IdealPctProgram, NumbersThatNameNoRecipe) {
  struct Case {
    const char* number;
    const char* message;
  };
  const Case cases[] = {
      {"1234567", "Invalido..."},
      {"6030001", "Invalido..."},   // past the capacity
      {"6010003", "No existe..."},  // free
      {"6020002", "No existe..."},  // past the end of the file
  };
  for (const Case& c : cases) {
    IdealMachine m;
    ASSERT_TRUE(m.run("IDEALPCT", std::string(c.number)).keysExhausted) << c.number;
    EXPECT_EQ(trimRight(m.cells(24, 2, 40)), c.message) << c.number;
    EXPECT_EQ(m.cells(7, 13, 19), c.number) << c.number;  // as typed under the message
    IdealMachine next;
    ASSERT_TRUE(next.run("IDEALPCT", std::string(c.number) + "x").keysExhausted);
    EXPECT_EQ(next.cells(7, 13, 19), "       ") << c.number;
    EXPECT_EQ(next.cells(24, 2, 48), "Número de receta.  Inicia con 6.  F8=insertar. ");
  }
  IdealMachine end;
  EXPECT_FALSE(end.run("IDEALPCT", "{Esc}").keysExhausted);
  EXPECT_TRUE(end.recipeWrites.empty());
}

}  // namespace
}  // namespace costos
