// QRECIPE and QSUPER on the small kitchen: the request screen, the walk into the sorted list
// index, the list with its counts and costs, F9 to the composition view, STOCKAUX at every request
// screen and after every sort, short files and a failing sort.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/list_index.h"
#include "lookup/queries.h"
#include "platform/files.h"
#include "platform/runner.h"
#include "tests/support/small_catalogue.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellText;
using testing::Kitchen;
using testing::SmallCatalogue;

// Besides the kitchen's pastel: "A SOPA" (6010003, group B) with no line at all, "TEN"
// (6010004) of one harina line worth 10 and a line of a free ingredient, and "CREMA" (5010003), a
// superbásico of two ingredient lines and one básico line, whose description fills all 38
// characters.
struct QueryKitchen : Kitchen {
  explicit QueryKitchen(ProgramTable table = testing::tableWithSpies({"STOCKAUX"}))
      : Kitchen(std::move(table)) {
    RecipeRecord sopa = recipe(3, "A SOPA");
    sopa.setGroup("B");
    put(sopa);
    put(ingredient(1, 6, "DIEZ", "PZA ", 10));
    RecipeRecord ten = recipe(4, "TEN");
    ten.setRawMaterialLine(1, {number(1, 6), 1});
    ten.setRawMaterialLine(2, {number(1, 5), 1});
    put(ten);
    BasicRecord crema = composition(5, 3, "", "LT  ");
    crema.setDescriptionField(std::string(37, 'C') + "Z");
    crema.setComponent(1, {number(1, 2), 1});
    crema.setComponent(2, {number(1, 4), 2});
    crema.setComponent(3, {number(4, 2), 1});
    put(crema);
  }
  int stockAuxRuns() const { return static_cast<int>(testing::spyLog(m).size()); }
};

std::string listRow(const char* number, const std::string& name, const char* unit, char group,
                    const char* lines, const char* cost) {
  return " " + std::string(number) + "│" + padRight(name, 37) + "│" + unit + "│  " + group + "  │" +
         lines + "│" + cost;
}

TEST(QRecipe, EnterOnGrupoListsEveryRecipeByNameWithItsDirectCost) {
  QueryKitchen k;
  EXPECT_TRUE(k.run("QRECIPE", "{Enter}{Enter}{Enter}").keysExhausted);
  EXPECT_EQ(cellText(k.m.machine.screen, 6, 2, 79),
            "Concept│             Descripción             │Unid│Grupo│Insumos│Costo directo");
  EXPECT_EQ(trimRight(k.m.row(7)),
            listRow("6010003", "A SOPA", "PZA ", 'B', "    0  ", "       0.0000"));
  // With IVA 15 on raw material: 21.3 + 3.195, and the cook's 25.
  EXPECT_EQ(trimRight(k.m.row(8)),
            listRow("6010002", "PASTEL DE TRES LECHES", "PZA ", 'A', "    4  ", "      49.4950"));
  EXPECT_EQ(trimRight(k.m.row(9)),
            listRow("6010004", "TEN", "PZA ", 'A', "    1  ", "      11.5000"));
  EXPECT_EQ(k.m.attr(9, 2), 0x1F);  // the bar on the last line shown
  EXPECT_EQ(cellText(k.m.machine.screen, 12, 34, 45), "│      3   │");
  EXPECT_EQ(trimRight(cellText(k.m.machine.screen, 23, 1, 80)),
            " <↑ ↓ PgDn PgUp Enter> desplazarse   <END o C> terminar   F9=receta  F10=total");
  EXPECT_EQ(k.stockAuxRuns(), 2);
  // The index as sorted: 88 bytes a recipe.
  const std::string index = k.m.readFile("C:\\POS\\064001.CST");
  ASSERT_EQ(index.size(), 3u * 88);
  RecipeListEntry ten(index.substr(2 * 88, 88));
  EXPECT_EQ(ten.number(), "6010004");
  EXPECT_EQ(ten.lines(), 1);
  EXPECT_EQ(ten.cost(), 11.5);
  EXPECT_EQ(index.substr(2 * 88, 64), padRight("TEN", 64));
  EXPECT_EQ(index.substr(2 * 88 + 85, 3), std::string("A\x01\x00", 3));
}

TEST(QRecipe, RangeAndGroupChooseTheRecipes) {
  struct Case {
    const char* keys;
    std::vector<const char*> listed;  // on rows 7 on
  };
  const Case cases[] = {
      {"6010003{F10}{Enter}", {"6010003"}},
      {"60100026010003{Enter}", {"6010003", "6010002"}},
      {"{Enter}{Enter}A{Enter}", {"6010002", "6010004"}},
      {"{Enter}{Enter}B{Enter}", {"6010003"}},
  };
  for (const Case& c : cases) {
    QueryKitchen k;
    k.run("QRECIPE", c.keys);
    for (std::size_t i = 0; i < c.listed.size(); ++i) {
      EXPECT_EQ(k.cells(7 + static_cast<int>(i), 2, 7), c.listed[i]) << c.keys;
    }
    EXPECT_EQ(k.cells(12, 37, 5), printUsingCell("#####", {static_cast<int>(c.listed.size())}))
        << c.keys;
  }
}

TEST(QRecipe, LeavingTheListBringsTheRequestScreenBackAndEscEnds) {
  QueryKitchen k;
  EXPECT_TRUE(k.run("QRECIPE", "{Enter}{Enter}{Enter}{End}").keysExhausted);
  EXPECT_EQ(k.stockAuxRuns(), 3);
  EXPECT_EQ(k.cells(3, 3, 18), "Consulta conceptos");
  EXPECT_EQ(trimRight(k.cells(23, 2, 79)),
            dosText(" Número del concepto desde donde se quiere la consulta. F8 para consulta."));
  QueryKitchen e;
  EXPECT_FALSE(e.run("QRECIPE", "{Enter}{Enter}{Enter}C{Esc}").keysExhausted);
  EXPECT_EQ(e.stockAuxRuns(), 3);
}

TEST(QRecipe, F9ShowsTheRecipeWithoutIvaAndEndComesBackToTheList) {
  QueryKitchen k;
  k.run("QRECIPE", "{Enter}{Enter}{Enter}");
  const std::string list = k.m.screen();
  QueryKitchen v;
  v.run("QRECIPE", "{Enter}{Enter}{Enter}{F9}");
  // VIEWREC's totals box: 10.0000 where the list says 11.5000.
  EXPECT_EQ(v.cells(17, 10, 61), padRight("6010004 TEN", 39) + "PZA      1     10.0000");
  EXPECT_EQ(v.m.readFile("C:\\POS\\CONFFF.CST").substr(0, 7), "6010004");
  QueryKitchen b;
  b.run("QRECIPE", "{Enter}{Enter}{Enter}{F9}{End}");
  EXPECT_EQ(b.m.screen(), list);
}

TEST(QRecipe, RecordsPastTheEndOrOfAnotherNumberAreNoRecipes) {
  QueryKitchen k;
  closeAllFiles(k.p);
  // The file ends after the pastel but for a record 3 that carries the number of record 2.
  std::filesystem::resize_file(k.m.host("C:\\POS\\CON001.CST"), 2 * RecipeRecord::kLength);
  ScreenKit kit;
  openDataFiles(k.p, k.frame, kit);
  RecipeRecord copy = k.recipe(2, "COPIA");
  putRecord(k.p, kRecipeFileNumber, 3, copy.bytes());
  k.run("QRECIPE", "{Enter}{Enter}{Enter}");
  EXPECT_EQ(k.cells(7, 2, 7), "6010002");
  EXPECT_EQ(k.cells(12, 37, 5), "    1");
}

// The kit refuses: the message and the program's end, no key waited for.
void failingSort(Program&, std::string_view, int& returnCode, long& count) {
  returnCode = 5;
  count = 0;
}

void runFailingQuery(Program& p) {
  QueryDefinition d = recipeQuery();
  d.sort = failingSort;
  runCatalogQuery(p, d);
}

TEST(QRecipe, AFailedSortEndsTheProgramWithoutAKey) {
  ProgramTable table = testing::tableWithSpies({"STOCKAUX"});
  table.add("QFAIL", runFailingQuery, {"\\COSTSYS2"});
  QueryKitchen k(std::move(table));
  EXPECT_FALSE(k.run("QFAIL", "{Enter}{Enter}{Enter}").keysExhausted);
  const std::string screen = k.m.screen();
  EXPECT_NE(screen.find("*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO "
                        "SUFICIENTE 5"),
            std::string::npos);
  EXPECT_EQ(k.stockAuxRuns(), 1);
}

TEST(QSuper, TheSuperbasicsWithTheCostTheirViewShows) {
  QueryKitchen k;
  EXPECT_TRUE(k.run("QSUPER", "{Enter}{Enter}{Enter}").keysExhausted);
  EXPECT_EQ(k.cells(3, 3, 21), dosText("Catálogo superbásicos"));
  EXPECT_EQ(k.cells(6, 2, 7), "SuperBa");
  // 1.5 + 2 × 0.8 + 5.25 = 8.35 in three lines; the group is the 38th character.
  EXPECT_EQ(trimRight(k.m.row(7)),
            listRow("5010003", std::string(37, 'C'), "LT  ", 'Z', "    3  ", "       8.3500"));
  EXPECT_EQ(trimRight(k.m.row(8)),
            listRow("5010002", "RELLENO DE CREMA", "KG  ", 'G', "    2  ", "      12.7500"));
  QueryKitchen v;
  v.run("QSUPER", "{Enter}{Enter}{Enter}{F9}");
  EXPECT_EQ(v.cells(18, 11, 61),
            padRight("5010002 RELLENO DE CREMA", 39) + "KG       2     12.7500");
  QueryKitchen g;
  g.run("QSUPER", "{Enter}{Enter}Z{Enter}");
  EXPECT_EQ(g.cells(7, 2, 7), "5010003");
  EXPECT_EQ(g.cells(12, 37, 5), "    1");
}

TEST(QSuper, TheRangePromptsNameSuperbasics) {
  QueryKitchen k;
  k.run("QSUPER", "{Enter}");
  EXPECT_EQ(k.cells(7, 11, 16), "5010001  PRIMERO");
  EXPECT_EQ(
      trimRight(k.cells(23, 2, 79)),
      dosText("Número de superbásico hasta donde se quiere la consulta. F8=consulta F10=mismo"));
  QueryKitchen e;
  e.run("QSUPER", "{Enter}{Enter}");
  EXPECT_EQ(e.cells(9, 11, 15), "5010020  ULTIMO");
  QueryKitchen bad;
  bad.run("QSUPER", "6010002");
  EXPECT_EQ(bad.cells(23, 2, 11), "Invalido...");
  QueryKitchen none;
  none.run("QSUPER", "5010004{F10}{Enter}");
  EXPECT_EQ(trimRight(none.cells(23, 2, 79)), dosText(" No encontró el superbásico..."));
}

}  // namespace
}  // namespace costos
