// INGSWAP and BASSWAP on the mass changes' small company: the fifth field's refusals, and the
// bytes of whole runs against after-images built by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/programs.h"
#include "common/screen_checks_test.h"
#include "datafiles/record.h"
#include "tests/support/mass_change_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using namespace mass_change_fixture;
using testing::cellText;
using testing::ScriptedMachine;

struct SwapMachine : ScriptedMachine {
  SwapMachine() : ScriptedMachine(systemPrograms()) { installCompany(*this, fixtureCompany()); }
  std::string row23() const { return cellText(machine.screen, 23, 2, 80); }
  std::string cells(int r, int first, int last) const {
    return cellText(machine.screen, r, first, last);
  }
};

std::string withNumber(const std::string& bytes, int at, const std::string& number) {
  std::string out = bytes;
  out.replace(static_cast<std::size_t>(at - 1), 7, number);
  return out;
}

void expectCompany(const ScriptedMachine& m, const Company& expected) {
  const Company after = companyOn(m);
  ASSERT_EQ(after.basics.size(), expected.basics.size());
  ASSERT_EQ(after.supers.size(), expected.supers.size());
  ASSERT_EQ(after.recipes.size(), expected.recipes.size());
  for (std::size_t i = 0; i < expected.basics.size(); ++i) {
    EXPECT_EQ(after.basics[i], expected.basics[i]) << "básico record " << i + 1;
  }
  for (std::size_t i = 0; i < expected.supers.size(); ++i) {
    EXPECT_EQ(after.supers[i], expected.supers[i]) << "superbásico record " << i + 1;
  }
  for (std::size_t i = 0; i < expected.recipes.size(); ++i) {
    EXPECT_EQ(after.recipes[i], expected.recipes[i]) << "recipe record " << i + 1;
  }
}

const std::string kToNewItem = "{Enter}{Enter}{Enter}";

TEST(Swaps, TheFifthFieldRefusesAndGoesBack) {
  struct Case {
    const char* program;
    std::string keys;  // after the range and the group
    std::string row23;
  };
  const std::vector<Case> cases = {
      {"INGSWAP", "1010002", " Nuevo insumo que va a sustituir al actual. F8 para consulta."},
      {"INGSWAP", "10100021010002", "Invalido..."},
      {"INGSWAP", "1010002{Enter}", "Invalido..."},
      {"INGSWAP", "10100021010004", "No existe..."},
      {"INGSWAP", "10100021010006", "Invalido..."},
      {"INGSWAP", "10100024010002", "Invalido..."},
      // Any kind of ingredient replaces any other.
      {"INGSWAP", "10100022010002", " <1> para grabar"},
      {"INGSWAP", "1010002{Esc}", " Insumo actual que va a ser sustituido."},
      {"BASSWAP", "4010002", " Nuevo básico que va a sustituir al actual. F8 para consulta."},
      {"BASSWAP", "4010004", "No existe..."},
      {"BASSWAP", "40100024010002", "Invalido..."},
      {"BASSWAP", "40100024010004", "No existe..."},
      {"BASSWAP", "40100021010002", "Invalido..."},
      {"BASSWAP", "40100024010003", " <1> para grabar"},
  };
  for (const Case& c : cases) {
    SwapMachine m;
    const Company before = fixtureCompany();
    m.run(c.program, kToNewItem + c.keys);
    EXPECT_EQ(m.row23().substr(0, c.row23.size()), c.row23) << c.program << " " << c.keys;
    EXPECT_EQ(joined(companyOn(m).recipes), joined(before.recipes)) << c.program << " " << c.keys;
  }
}

TEST(Swaps, TheNewItemIsShownBesideItsNumberAndEscAtTheConfirmationKeepsBoth) {
  SwapMachine m;
  m.run("INGSWAP", kToNewItem + "10100022010002{Esc}");
  EXPECT_EQ(m.cells(15, 13, 19), "1010002");
  EXPECT_EQ(m.cells(15, 23, 37), "HARINA DE TRIGO");
  EXPECT_EQ(m.cells(17, 13, 19), "2010002");
  EXPECT_EQ(m.cells(17, 23, 26), "OTRO");
  EXPECT_EQ(m.row23().substr(0, 30), " Nuevo insumo que va a sustitu");
}

TEST(Swaps, IngSwapReplacesTheIngredientEverywhereTheRangeReachesAndCountsEachSlot) {
  SwapMachine m;
  m.run("INGSWAP", kToNewItem + "1010002" + "2010002" + "1");
  Company expected = fixtureCompany();
  const std::string newer = "2010002";
  expected.basics[1] = withNumber(expected.basics[1], basicSlot(2), newer);
  expected.basics[2] = withNumber(expected.basics[2], basicSlot(1), newer);
  expected.supers[1] = withNumber(expected.supers[1], basicSlot(3), newer);
  expected.recipes[1] = withNumber(expected.recipes[1], recipeSlot(205, 1), newer);
  expected.recipes[1] = withNumber(expected.recipes[1], recipeSlot(205, 3), newer);
  expected.recipes[5] = withNumber(expected.recipes[5], recipeSlot(205, 5), newer);
  expected.recipes[5] = withNumber(expected.recipes[5], recipeSlot(315, 2), newer);
  expectCompany(m, expected);
  // R1's two lines, B1 once for three recipes, B2 through S1, S1's own line, R3's two lines.
  EXPECT_EQ(m.cells(13, 37, 41), "    7");
}

TEST(Swaps, BasSwapReplacesBasicoLinesOnlyAndWritesNoBasico) {
  struct Case {
    std::string oldBasic;
    std::string newBasic;
    std::vector<std::pair<std::size_t, int>> recipeSlots;  // recipe record index, slot
    std::vector<std::pair<std::size_t, int>> superSlots;
    const char* cambios;
  };
  const std::vector<Case> cases = {
      // B1 stands directly in R1, R2 and R3: each line counts.
      {"4010002",
       "4010005",
       {{1, recipeSlot(205, 2)}, {2, recipeSlot(205, 1)}, {5, recipeSlot(205, 1)}},
       {},
       "    3"},
      // B2 stands only inside S1, which R2 uses.
      {"4010003", "4010002", {}, {{1, basicSlot(2)}}, "    1"},
  };
  for (const Case& c : cases) {
    SwapMachine m;
    m.run("BASSWAP", kToNewItem + c.oldBasic + c.newBasic + "1");
    Company expected = fixtureCompany();
    for (auto [record, at] : c.recipeSlots) {
      expected.recipes[record] = withNumber(expected.recipes[record], at, c.newBasic);
    }
    for (auto [record, at] : c.superSlots) {
      expected.supers[record] = withNumber(expected.supers[record], at, c.newBasic);
    }
    expectCompany(m, expected);
    EXPECT_EQ(m.cells(13, 37, 41), c.cambios) << c.oldBasic;
  }
}

}  // namespace
}  // namespace costos
