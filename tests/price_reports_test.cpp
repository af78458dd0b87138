// PRICESIM, PRICEPCT and PRICETYP on a hand-built company: the request screens, each report's
// whole spool file against one written from the rules of the paper, and the recipe file and its
// record writes after every run.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "common/screen_checks_test.h"
#include "tests/support/recipe_report_fixture.h"

namespace costos {
namespace {

using namespace testing::report_fixture;
using testing::cellText;
using testing::RunOutcome;

// A two-decimal amount right-aligned in `width` cells.
std::string amount(double value, int width) {
  // snprintf cuts the text at the buffer's end instead of running over it. An amount of 45 in 12
  // cells becomes "45.00" after seven blanks.
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return padLeft(text, static_cast<std::size_t>(width));
}

// Six cells in all: 30 gives "30.00%" and 8.33 gives " 8.33%". Only values below 100 fit the five
// cells of the number.
std::string pct(double value) {
  return amount(value, 5) + "%";
}

// Record numbers in the recipe file. Each category takes 60 records and begins with its title, so
// records 1 and 61 are titles and are missing here; 2-7 belong to the first category, 62 and 63 to
// the second.
const std::vector<long> kAllRecipes = {2, 3, 4, 5, 6, 7, 62, 63};

// The printout of `shown` in record order, each category's title before its first recipe.
std::string printoutOf(Sheet sheet, const Company& c, const std::vector<long>& shown,
                       const std::function<std::vector<std::pair<int, std::string>>(long)>& columns,
                       const std::vector<std::string>& totals, bool headings = true) {
  // No record gives category -1, so the first recipe always counts as a change of category and
  // gets its title.
  long category = -1;
  for (long rec : shown) {
    // The integer division numbers the categories from 0: record 7 gives 6 / 60 = 0 and record 62
    // gives 61 / 60 = 1, so the second title comes just before record 62. The order of `shown`
    // matters, because going back to an earlier category would print its title again.
    if (headings && (rec - 1) / 60 != category) sheet.title(titleOf(c, rec));
    category = (rec - 1) / 60;
    sheet.recipe(rec, recipeOf(c, rec), columns(rec));
  }
  return sheet.end(totals);
}

// Top rule, captions and bottom rule. Adjacent literals join, so these are three strings; the
// comma after each one is what separates the lines. The last four cells are 12, 12, 14 and 6 wide,
// the widths simulationColumns fills.
const std::array<std::string, 3> kSimulationHeading = {
    "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤════════"
    "════╤════════════╤══════════════╤══════╕",
    "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│ COSTO "
    "UNIT "
    "│PRECIO VENTA│   UTILIDAD   │%COSTO│",
    "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴────────"
    "────┴────────────┴──────────────┴──────┘"};

// The group after "GPO:" is blank here, meaning all groups. A test that filters by group replaces
// line6 of the returned sheet.
Sheet simulationSheet() {
  return Sheet{lineOf({{2, "SISTEMA DE COSTOS"}, {22, "GPO: "}, {56, "SIMULACION DE PRECIOS"}},
                      esc(4) + " "),
               kSimulationHeading};
}

// One expected row, worked out by hand. The percentage is text because its form varies: six blanks
// when there is no price, " 0.00%" when only the cost is zero, and a leading percent sign when the
// figure needs more than five cells, as in "%900.00%" for a cost of 9 at a price of 1.
struct Simulated {
  long record;
  double cost;
  double price;
  const char* costPct;  // as printed; blanks without a price
};

// The profit is derived as price less cost and may be negative: cost 9 at price 1 prints -8.00.
// Each start column is the one before plus its width plus one for the rule: 85 + 12 + 1 = 98, 98 +
// 12 + 1 = 111, 111 + 14 + 1 = 126.
std::vector<std::pair<int, std::string>> simulationColumns(const Simulated& s) {
  return {{85, amount(s.cost, 12)},
          {98, amount(s.price, 12)},
          {111, amount(s.price - s.cost, 14)},
          {126, s.costPct}};
}

// The increment and the cost percentage come already padded to six characters, such as " 10.00" or
// "  0.00", because they are joined in without further alignment. `answers` repeats the adjust,
// modify and two ideal cost replies of the request screen.
std::string simulationTotals(const char* increment, const char* costPct, const char* answers,
                             int count) {
  return lineOf({{1, " TOTAL GLOBAL: " + padLeft(std::to_string(count), 4) + "  CONCEPTOS"},
                 {36, "UH:  0.00%  IND:  0.00%  SEL: "},
                 {68, std::string("IVA:  0.00%  INC:") + increment + "%  MC:" + costPct + "%"},
                 {106, answers}});
}

std::string simulationPrintout(const Company& c, const std::vector<Simulated>& rows,
                               const std::string& totals) {
  // The record list is taken from the rows themselves, so the lookup below finds every record; its
  // empty result only gives the lambda a value on the last path. Capturing `rows` by reference is
  // enough because printoutOf calls the lambda before it returns.
  std::vector<long> shown;
  for (const Simulated& s : rows) shown.push_back(s.record);
  return printoutOf(simulationSheet(), c, shown,
                    [&rows](long rec) {
                      for (const Simulated& s : rows) {
                        if (s.record == rec) return simulationColumns(s);
                      }
                      return std::vector<std::pair<int, std::string>>{};
                    },
                    {totals});
}

// Accepts the defaults for the first number, the last number and the group, which selects every
// recipe. Keys that follow it start at the first answer of the report's own questions.
constexpr const char* kRange = "{Enter}{Enter}{Enter}";

// An increment of 10 % on the stored prices, rounded up to whole numbers, written and printed:
// every recipe's unit cost in cents and its new price, in one write of its own record.
TEST(PriceSimulation, IncrementRoundedUpWrittenAndPrinted) {
  const Company c;
  ReportMachine m(c);
  // SI three times answers adjust, modify and print; 10 is the increment, which leads straight to
  // the printer box; 1 prints there and Esc leaves. Unexhausted keys mean the program ended by
  // itself instead of waiting for more input.
  RunOutcome run = m.run("PRICESIM", std::string(kRange) + "SISISI10{Enter}1{Esc}");
  EXPECT_FALSE(run.keysExhausted);
  // 1.1 × P0, its integer part + 1: 40 → 45, 0 → 1, 10 → 12, 5 → 6, 1 → 2, 12 → 14, .004 → 1.
  const std::vector<Simulated> rows = {{2, 10, 45, "22.22%"},  {3, 9, 1, "%900.00%"},
                                       {4, 2.5, 12, "20.83%"}, {5, 6.5, 6, "%108.33%"},
                                       {6, 0, 2, " 0.00%"},    {7, 3, 14, "21.43%"},
                                       {62, 1, 12, " 8.33%"},  {63, 1.5, 1, "%150.00%"}};
  EXPECT_EQ(m.spool(),
            simulationPrintout(
                c, rows, simulationTotals(" 10.00", "  0.00", "AJ:SI  MP:SI  M1:NO  M2:NO", 8)));
  // Cost and price of every row go back into the recipe records, so the expected file is built
  // from the same rows as the printout.
  std::vector<Written> written;
  for (const Simulated& s : rows) written.push_back({s.record, s.cost, s.price});
  EXPECT_EQ(m.readFile(kRecipeFile), recipeFileAfter(c, written));
  // The list holds one entry per write, in order, so a recipe written twice or a title record
  // written at all would fail here.
  EXPECT_EQ(m.recipeWrites(), kAllRecipes);
}

// "% costo 1": the price at which the cost is the recipe's first ideal percentage. A recipe
// without one gets no price: 0.00 printed, no percentage, and its stored price is kept.
TEST(PriceSimulation, IdealPercentageWithoutOneKeepsTheStoredPrice) {
  const Company c;
  ReportMachine m(c);
  // The two Enters leave increment and cost percentage at zero, which moves the question on to "%
  // costo 1"; SI chooses it. Record 2 then gets 10 / .30 = 33.33, record 4 gets 2.5 / .25 = 10 and
  // record 5 gets 6.5 / .40 = 16.25.
  m.run("PRICESIM", std::string(kRange) + "NOSISI{Enter}{Enter}SI1{Esc}");
  const std::vector<Simulated> rows = {{2, 10, 33.33, "30.00%"}, {3, 9, 0, "      "},
                                       {4, 2.5, 10, "25.00%"},   {5, 6.5, 16.25, "40.00%"},
                                       {6, 0, 0, "      "},      {7, 3, 0, "      "},
                                       {62, 1, 0, "      "},     {63, 1.5, 0, "      "}};
  EXPECT_EQ(m.spool(),
            simulationPrintout(
                c, rows, simulationTotals("  0.00", "  0.00", "AJ:NO  MP:SI  M1:SI  M2:NO", 8)));
  // Entries with only a cost leave the stored price as it was, though the paper shows 0.00 for the
  // same recipe.
  EXPECT_EQ(m.readFile(kRecipeFile), recipeFileAfter(c, {{2, 10, 33.33},
                                                         {3, 9},
                                                         {4, 2.5, 10},
                                                         {5, 6.5, 16.25},
                                                         {6, 0},
                                                         {7, 3},
                                                         {62, 1},
                                                         {63, 1.5}}));
}

// A cost percentage of 25: P = C / .25, with the group filter; nothing is stored as price.
TEST(PriceSimulation, CostPercentageOnAGroupPrintsAndKeepsThePrices) {
  const Company c;
  ReportMachine m(c);
  // B replaces the third Enter of kRange. Modify is answered NO and print SI, then Enter skips the
  // increment and 25 is the cost percentage.
  m.run("PRICESIM", "{Enter}{Enter}BNONOSI{Enter}25{Enter}1{Esc}");
  Sheet sheet = simulationSheet();
  sheet.line6 = lineOf({{2, "SISTEMA DE COSTOS"}, {22, "GPO:B"}, {56, "SIMULACION DE PRECIOS"}},
                       esc(4) + " ");
  // 9 / .25 = 36 and 1 / .25 = 4. Record 6 costs nothing, so its price is 0 and its percentage
  // stays blank. Both categories have a recipe in group B, so both titles are printed.
  EXPECT_EQ(m.spool(), printoutOf(sheet, c, {3, 6, 62},
                                  [](long rec) {
                                    switch (rec) {
                                      case 3:
                                        return simulationColumns({3, 9, 36, "25.00%"});
                                      case 6:
                                        return simulationColumns({6, 0, 0, "      "});
                                      default:
                                        return simulationColumns({62, 1, 4, "25.00%"});
                                    }
                                  },
                                  {lineOf({{1, " TOTAL GLOBAL:    3  CONCEPTOS"},
                                           {36, "UH:  0.00%  IND:  0.00%  SEL:B"},
                                           {68, "IVA:  0.00%  INC:  0.00%  MC: 25.00%"},
                                           {106, "AJ:NO  MP:NO  M1:NO  M2:NO"}})}));
  // Only the costs change, even though new prices were printed, because modify was answered NO.
  // Recipes outside the group are not written at all.
  EXPECT_EQ(m.readFile(kRecipeFile), recipeFileAfter(c, {{3, 9}, {6, 0}, {62, 1}}));
  EXPECT_EQ(m.recipeWrites(), (std::vector<long>{3, 6, 62}));
}

// Modify without print: every recipe of the range is written, nothing printed, and the program
// ends at once; so it does when the printout had nothing to print.
TEST(PriceSimulation, WithoutAPrintoutTheProgramEnds) {
  const Company c;
  ReportMachine m(c);
  // No Esc follows the 1, and still the run must end with the program finished.
  RunOutcome run = m.run("PRICESIM", std::string(kRange) + "NOSINO-50{Enter}1");
  EXPECT_FALSE(run.keysExhausted);
  EXPECT_TRUE(m.spoolFiles().empty());
  // −50 %: half of each stored price.
  EXPECT_EQ(m.readFile(kRecipeFile), recipeFileAfter(c, {{2, 10, 20},
                                                         {3, 9, 0},
                                                         {4, 2.5, 5},
                                                         {5, 6.5, 2.5},
                                                         {6, 0, 0.5},
                                                         {7, 3, 6},
                                                         {62, 1, 5},
                                                         {63, 1.5, 0}}));
  // No recipe is in group Z. With nothing selected there is no spool file, and the recipe file
  // must stay byte for byte as it was despite the SI to modify.
  ReportMachine none(c);
  run = none.run("PRICESIM", "{Enter}{Enter}ZNOSISI10{Enter}1");
  EXPECT_FALSE(run.keysExhausted);
  EXPECT_TRUE(none.spoolFiles().empty());
  EXPECT_EQ(none.readFile(kRecipeFile), joined(recipeRecords(c)));
}

// "P" then "C" typed ahead at the third record read: the two recipes handled are printed and
// written, nothing after them.
TEST(PriceSimulation, ACancelTypedAheadKeepsWhatWasDone) {
  const Company c;
  ReportMachine m(c);
  m.run("PRICESIM", std::string(kRange) + "NOSISI10{Enter}1{ahead}x{ahead}x{ahead}P{ahead}C{Esc}");
  // Record 2 alone is expected: 1.1 × 40 = 44 without rounding up, a cost share of 10 / 44 = 22.73
  // %, and a total that counts one recipe.
  EXPECT_EQ(m.spool(), simulationPrintout(
                           c, {{2, 10, 44, "22.73%"}},
                           simulationTotals(" 10.00", "  0.00", "AJ:NO  MP:SI  M1:NO  M2:NO", 1)));
  EXPECT_EQ(m.recipeWrites(), (std::vector<long>{2}));
}

// The request screen: the cells of the method box, and the help or message shown, after each
// run of keys.
TEST(PriceSimulationRequest, TheMethodChainForwardAndBack) {
  // Each text is a fragment of the help or message of one question, so finding it on the screen
  // tells which question is waiting.
  constexpr const char* kAdjust = "Redondear a enteros el precio de venta calculado.";
  constexpr const char* kGroup = "Grupo a imprimir.";
  constexpr const char* kModify = "Modificar el precio de venta.";
  constexpr const char* kPrint = "Imprimir simulación.";
  constexpr const char* kIncrement = "porcentaje de incremento";
  constexpr const char* kCostPct = "a un porcentaje de costo.";
  constexpr const char* kIdeal1 = "costo ideal 1.";
  constexpr const char* kIdeal2 = "costo ideal 2.";
  constexpr const char* kBox = "Antes de imprimir";
  constexpr const char* kInvalid = "Invalido...";
  constexpr const char* kModifyOrPrint =
      "Al menos una opción modificar/imprimir, debe ser afirmativa...";
  constexpr const char* kNoMethod = "Debe seleccionar un método...";
  // `methods` may be shorter than the 16 cells read; only its own length is compared, for screens
  // where another box covers the rest.
  struct Case {
    std::string keys;
    const char* answers;  // adjust, modify, print at column 19 of rows 14, 16, 18
    const char* methods;  // increment, cost % at 39 of rows 14, 16; ideal 1 and 2 at 43 of 18, 20
    const char* shows;
  };
  // `r` stops at the adjust question and `ask` at the increment, with modify as the only SI that
  // matters and print declined.
  const std::string r = kRange;
  const std::string ask = r + "NOSINO";
  // Two-letter answers complete themselves, Enter on an empty one means NO, and lower case is
  // refused. An increment or cost percentage other than zero skips to the printer box, filling the
  // later methods with 0.00 and NO; Esc then walks back one question at a time. The increment may
  // run from -99.99 to 999.99, both of which fill the six cells and need no Enter. Text without a
  // number, such as abc, counts as 0.00. C in the box clears the answers and starts over.
  const Case cases[] = {
      {r, "      ", "                ", kAdjust},
      {r + "{Esc}", "      ", "                ", kGroup},
      {r + "si", "si    ", "                ", kInvalid},
      {r + "si{Enter}", "      ", "                ", kAdjust},
      {r + "{Enter}", "NO    ", "                ", kModify},
      {r + "NO{Esc}", "NO    ", "                ", kAdjust},
      {r + "NONONO", "NONONO", "                ", kModifyOrPrint},
      {r + "NONONOx", "NONONO", "                ", kPrint},
      {r + "NONONOxSI", "NONOSI", "                ", kIncrement},
      {ask, "NOSINO", "                ", kIncrement},
      {ask + "{Esc}", "NOSINO", "                ", kPrint},
      // The printer box covers the method cells: they are read once it is left.
      {ask + "10{Enter}", "NOSINO", " 10", kBox},
      {ask + "10{Enter}{Esc}", "NOSINO", " 10.00  0.00NONO", kIdeal2},
      {ask + "10{Enter}{Esc}{Esc}", "NOSINO", " 10.00  0.00NONO", kIdeal1},
      {ask + "10{Enter}{Esc}{Esc}{Esc}", "NOSINO", " 10.00      NONO", kCostPct},
      {ask + "10{Enter}{Esc}{Esc}{Esc}{Esc}", "NOSINO", "10          NONO", kIncrement},
      {ask + "10{Enter}{Esc}{Esc}{Esc}{Esc}{Esc}", "NOSINO", " 10.00      NONO", kPrint},
      {ask + "10{Enter}{Esc}{Esc}{Esc}{Esc}0{Enter}", "NOSINO", "  0.00      NONO", kCostPct},
      {ask + "{Enter}25{Enter}{Esc}", "NOSINO", "  0.00 25.00NONO", kIdeal2},
      {ask + "{Enter}{Enter}SI{Esc}", "NOSINO", "  0.00  0.00SINO", kIdeal2},
      {ask + "{Enter}{Enter}NOSI{Esc}", "NOSINO", "  0.00  0.00NOSI", kIdeal2},
      {ask + "{Enter}{Enter}NONO", "NOSINO", "  0.00  0.00NONO", kNoMethod},
      {ask + "{Enter}{Enter}NONOx", "NOSINO", "  0.00  0.00NONO", kIdeal2},
      {ask + "{Enter}{Enter}NONOxSI{Esc}", "NOSINO", "  0.00  0.00NOSI", kIdeal2},
      {ask + "-99.99{Esc}", "NOSINO", "-99.99  0.00NONO", kIdeal2},
      {ask + "999.99{Esc}", "NOSINO", "999.99  0.00NONO", kIdeal2},
      {ask + "1000{Enter}", "NOSINO", "1000            ", kInvalid},
      {ask + "-100{Enter}", "NOSINO", "-100            ", kInvalid},
      {ask + "1E99{Enter}", "NOSINO", "1E99            ", kInvalid},
      {ask + "abc{Enter}", "NOSINO", "  0.00          ", kCostPct},
      {ask + "10{Enter}C", "      ", "                ", "Número del concepto desde"},
  };
  for (const Case& k : cases) {
    // A new machine for each case keeps answers and files of one key sequence out of the next.
    ReportMachine m{Company{}};
    RunOutcome run = m.run("PRICESIM", k.keys);
    EXPECT_TRUE(run.keysExhausted) << k.keys;
    const Screen& s = m.machine.screen;
    EXPECT_EQ(cellText(s, 14, 19, 20) + cellText(s, 16, 19, 20) + cellText(s, 18, 19, 20),
              k.answers)
        << k.keys;
    // 6 + 6 + 2 + 2 = 16 cells joined in question order, so one string shows both figures and both
    // ideal answers.
    const std::string methods = cellText(s, 14, 39, 44) + cellText(s, 16, 39, 44) +
                                cellText(s, 18, 43, 44) + cellText(s, 20, 43, 44);
    EXPECT_EQ(methods.substr(0, std::string(k.methods).size()), k.methods) << k.keys;
    EXPECT_NE(m.screen().find(k.shows), std::string::npos) << k.keys << "\n" << m.screen();
  }
}

TEST(PriceSimulationRequest, TheMainScreen) {
  ReportMachine m{Company{}};
  // With no keys the program stops at its first question, so the boxes and labels checked below
  // are drawn before anything is answered.
  m.run("PRICESIM");
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 3, 3, 20), "Simulación precios");
  EXPECT_EQ(cellText(s, 12, 27, 43), "Método de cálculo");
  EXPECT_EQ(cellText(s, 13, 3, 22), "┌──────────────────┐");
  EXPECT_EQ(cellText(s, 19, 3, 22), "└──────────────────┘");
  EXPECT_EQ(cellText(s, 13, 24, 46), "┌─────────────────────┐");
  EXPECT_EQ(cellText(s, 21, 24, 46), "└─────────────────────┘");
  EXPECT_EQ(cellText(s, 14, 4, 21), " Ajustar          ");
  EXPECT_EQ(cellText(s, 20, 25, 45), " % costo 2           ");
  EXPECT_EQ(cellText(s, 11, 2, 6), "Grupo");
}

// Outside values that are no sensible number end in no crash or hang.
TEST(PriceSimulation, BadNumbersInTheRecords) {
  // NaN, infinity and 1e300 are put in the stored price, ideal percentage, stored cost and
  // ingredient price, so they reach the calculation from several sides.
  Company c;
  c.recipes[0].salePrice = std::numeric_limits<double>::quiet_NaN();
  c.recipes[1].salePrice = 1e300;
  c.recipes[2].idealMin = std::numeric_limits<double>::infinity();
  c.recipes[3].idealMin = -1e300;
  c.recipes[4].storedCost = std::numeric_limits<double>::quiet_NaN();
  c.ingredients[0].price = 1e300;
  // One run for each way of making a price, all rounded up: an increment of 99, the first ideal
  // percentage, and a negative cost percentage of -99.
  for (const char* keys :
       {"SISISI99{Enter}1{Esc}", "SISISI{Enter}{Enter}SI1{Esc}", "SISISI{Enter}-99{Enter}1{Esc}"}) {
    ReportMachine m(c);
    RunOutcome run = m.run("PRICESIM", std::string(kRange) + keys);
    EXPECT_FALSE(run.keysExhausted) << keys;
    // Only the size is compared. The figures written for such input are left open, but every
    // record must keep its length, or those after it would shift.
    EXPECT_EQ(m.readFile(kRecipeFile).size(), joined(recipeRecords(c)).size());
  }
}

// PRICEPCT.

const std::array<std::string, 3> kIdealHeading = {
    "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤════════"
    "══╤══════════╤══════╤══════════╤══════╕",
    "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│   COSTO  "
    "│ PRECIO 1 │  % 1 │ PRECIO 2 │  % 2 │",
    "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴────────"
    "──┴──────────┴──────┴──────────┴──────┘"};

// The percentages are not held here; the test takes them from the recipe's idealMin and idealMax.
// A price of 0 stands for a recipe without that percentage.
struct IdealRow {
  long record;
  double cost;
  double price1;
  double price2;
};

// With SAL at 1.2345 GUISO costs 6.2345, TARTA 2.469 and CAFE 1.2345: written unrounded; a
// price is worked from the cost as the step before it left it, in cents once a price was made.
TEST(IdealPriceReport, BothPricesWithAndWithoutTheAdjustment) {
  // Record 5 shows the order of work. Its first price is 6.2345 / .40 = 15.59, after which the
  // cost is 6.23, and the second is 6.23 / .50 = 12.46; the unrounded cost would give 12.47.
  // Record 7 has no percentages, so its cost stays 2.469.
  Company c;
  c.ingredients[2].price = 1.2345;
  struct Case {
    const char* adjust;
    std::vector<IdealRow> rows;
  };
  // SI takes the integer part plus 1, even for a price that is already whole: 33.33 gives 34, but
  // 40 gives 41 and 10 gives 11. Prices of 0 are left at 0.
  const Case cases[] = {
      {"NO",
       {{2, 10, 33.33, 40},
        {3, 9, 0, 0},
        {4, 2.5, 10, 0},
        {5, 6.23, 15.59, 12.46},
        {6, 0, 0, 0},
        {7, 2.469, 0, 0},
        {62, 1, 0, 0},
        {63, 1.2345, 0, 0}}},
      {"SI",
       {{2, 10, 34, 41},
        {3, 9, 0, 0},
        {4, 2.5, 11, 0},
        {5, 6.23, 16, 13},
        {6, 0, 0, 0},
        {7, 2.469, 0, 0},
        {62, 1, 0, 0},
        {63, 1.2345, 0, 0}}},
  };
  for (const Case& k : cases) {
    ReportMachine m(c);
    RunOutcome run = m.run("PRICEPCT", std::string(kRange) + k.adjust + "1{Esc}");
    EXPECT_FALSE(run.keysExhausted);
    Sheet sheet{lineOf({{2, "SISTEMA DE COSTOS"},
                        {25, std::string("AJU:") + k.adjust},
                        {54, "PRECIOS POR PORCENTAJE"}},
                       esc(4) + " "),
                kIdealHeading};
    // The columns follow the heading's widths of 10, 10, 6, 10 and 6, each with one cell for the
    // rule. A 0 percentage is printed as " 0.00%", unlike the blanks of the price simulation.
    EXPECT_EQ(m.spool(), printoutOf(sheet, c, kAllRecipes,
                                    [&](long rec) {
                                      const Recipe& d = recipeOf(c, rec);
                                      for (const IdealRow& row : k.rows) {
                                        if (row.record != rec) continue;
                                        return std::vector<std::pair<int, std::string>>{
                                            {85, amount(row.cost, 10)},
                                            {96, amount(row.price1, 10)},
                                            {107, pct(d.idealMin)},
                                            {114, amount(row.price2, 10)},
                                            {125, pct(d.idealMax)}};
                                      }
                                      return std::vector<std::pair<int, std::string>>{};
                                    },
                                    {lineOf({{1, " TOTAL GLOBAL:    8  CONCEPTOS"},
                                             {40, "UH:  0.00%   IND:  0.00%   GPO:  "},
                                             {76, "IVA:  0.00"}})}))
        << k.adjust;
    // Costs are stored with all their decimals and no price is given, so the stored prices must
    // survive. The same file is expected for both adjust answers, since they touch only the
    // printed prices.
    EXPECT_EQ(
        m.readFile(kRecipeFile),
        recipeFileAfter(
            c, {{2, 10}, {3, 9}, {4, 2.5}, {5, 6.2345}, {6, 0}, {7, 2.469}, {62, 1}, {63, 1.2345}}))
        << k.adjust;
  }
}

TEST(IdealPriceRequest, TheAdjustAnswer) {
  struct Case {
    const char* keys;
    const char* cell;  // row 13, columns 16-17
    const char* shows;
  };
  // Enter gives NO, a refused answer stays visible in its cell, and Esc from the printer box keeps
  // the answer while C there clears it.
  const Case cases[] = {
      {"{Enter}{Enter}{Enter}", "  ", "Redondear a enteros el precio de venta calculado?."},
      {"{Enter}{Enter}{Enter}{Enter}", "NO", "Antes de imprimir"},
      {"{Enter}{Enter}{Enter}SI", "SI", "Antes de imprimir"},
      {"{Enter}{Enter}{Enter}no", "no", "Invalido..."},
      {"{Enter}{Enter}{Enter}SI{Esc}", "SI", "Redondear a enteros"},
      {"{Enter}{Enter}{Enter}{Esc}", "  ", "Grupo a imprimir."},
      {"{Enter}{Enter}{Enter}SIC", "  ", "Número del concepto desde"},
  };
  for (const Case& k : cases) {
    ReportMachine m{Company{}};
    EXPECT_TRUE(m.run("PRICEPCT", k.keys).keysExhausted) << k.keys;
    EXPECT_EQ(cellText(m.machine.screen, 13, 16, 17), k.cell) << k.keys;
    EXPECT_EQ(cellText(m.machine.screen, 13, 2, 8), "Ajustar") << k.keys;
    EXPECT_NE(m.screen().find(k.shows), std::string::npos) << k.keys << "\n" << m.screen();
  }
}

// PRICETYP.

const std::array<std::string, 3> kTypeHeading = {
    "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤══════"
    "╤═════════════════╤══════════════════════╕",
    "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│ TIPO "
    "│ PRECIO DE VENTA │                      │",
    "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴──────"
    "┴─────────────────┴──────────────────────┘"};

TEST(PriceListByType, TheTypeFilterWithTitlesOfTheirOwnType) {
  // `shown` and `headed` are listed apart because a title has a type of its own and can be
  // filtered out while recipes of its category are printed.
  struct Case {
    const char* keys;  // margin and type
    const char* type;
    const char* text;
    std::vector<long> shown;
    std::vector<long> headed;  // the categories whose title is printed
    const char* margin = "MU:  0%";
  };
  // The title of the first category is of type "A", the second's is blank.
  const Case cases[] = {
      {"{Enter}T", "T", "TODOS       ", {2, 3, 4, 5, 6, 7, 62, 63}, {1, 61}},
      {"{Enter}A", "A", "ALIMENTOS   ", {2, 7, 63}, {1}},
      {"{Enter}{Enter}", " ", "NO ASIGNADOS", {5, 6}, {}},
      {"{Enter}B", "B", "BEBIDAS     ", {3, 62}, {}},
      {"{Enter}N", "N", "NO INCLUIDOS", {4}, {}},
      {"{Enter}a", "a", "NO ASIGNADOS", {}, {}},
      // CAFE alone passes (no price: 0 %); its category's title is of another type, and the
      // first category's title, whose recipes are all dropped, is not carried over to it.
      {"-10{Enter}A", "A", "ALIMENTOS   ", {63}, {}, "MU:-10%"},
      {"+30{Enter}T", "T", "TODOS       ", {5}, {1}, "MU: 30%"},
  };
  const Company c;
  for (const Case& k : cases) {
    ReportMachine m(c);
    m.run("PRICETYP", std::string("{Enter}{Enter}{Enter}") + k.keys + "1{Esc}");
    // With nothing selected there is no sheet to compare: the run must leave no spool file and an
    // unchanged recipe file.
    if (k.shown.empty()) {
      EXPECT_TRUE(m.spoolFiles().empty()) << k.keys;
      EXPECT_EQ(m.readFile(kRecipeFile), joined(recipeRecords(c))) << k.keys;
      continue;
    }
    Sheet sheet{lineOf({{2, "SISTEMA DE COSTOS"},
                        {22, "GPO: "},
                        {33, std::string("TIP:") + k.type},
                        {39, k.text},
                        {61, "PRECIOS DE VENTA"}},
                       esc(4) + " "),
                kTypeHeading};
    // The titles are placed here and not by printoutOf, which would print one for every category.
    // At each change of category a title appears only if its record is in `headed`: (1 - 1) / 60 =
    // 0 and (61 - 1) / 60 = 1.
    long category = -1;
    std::vector<Written> written;
    for (long rec : k.shown) {
      if ((rec - 1) / 60 != category) {
        category = (rec - 1) / 60;
        for (long title : k.headed) {
          if ((title - 1) / 60 == category) sheet.title(titleOf(c, title));
        }
      }
      const Recipe& d = recipeOf(c, rec);
      // Record 63 has a stored price of .004, less than half a cent, so it is listed as 0.00.
      const double price = rec == 63 ? 0 : d.salePrice;
      sheet.recipe(rec, d, {{87, d.type.substr(0, 1)}, {92, amount(price, 16)}});
    }
    // The total counts the recipes printed, not those in the range, so it follows the type and
    // margin filters.
    const std::string spool = sheet.end({lineOf(
        {{1, " TOTAL GLOBAL: " + padLeft(std::to_string(k.shown.size()), 4) + "  CONCEPTOS"},
         {40, "UH:  0.00%   IND:  0.00%   GPO:  "},
         {76, std::string(k.margin) + "   IVA:  0.00"}})});
    EXPECT_EQ(m.spool(), spool) << k.keys;
    EXPECT_EQ(cellText(m.machine.screen, 15, 2, 8), "Tipo   ") << k.keys;
  }
}

// Esc on "Hasta" goes back to "Desde" with every answer kept; Esc on "Desde" ends the program.
TEST(PriceListByTypeRequest, EscOnHastaKeepsTheAnswers) {
  struct Case {
    const char* keys;
    const char* from;
    const char* to;
    const char* type;  // row 15, columns 17-31
    const char* shows;
  };
  // A complete number moves on by itself, so the first Esc is pressed on "Hasta". In the third
  // case B opens the printer box, and five Esc go back over type, margin, group, "Hasta" and
  // "Desde" without losing an answer. Enter on empty limits gives the first and last numbers,
  // 6010001 and 6020060. A letter such as X is accepted and described as not assigned.
  const Case cases[] = {
      {"6010002{Esc}", "6010002  ENSALADA", "", "               ", "Número del concepto desde"},
      {"6010002{Esc}{Enter}", "6010002  ENSALADA", "", "               ",
       "Número del concepto hasta"},
      {"6010002{Enter}{Enter}{Enter}B{Esc}{Esc}{Esc}{Esc}{Esc}", "6010002  ENSALADA", "6020060",
       "B  BEBIDAS     ", "Número del concepto desde"},
      {"{Enter}{Enter}{Enter}{Enter}{Enter}", "6010001  PRIMERO", "6020060  ULTIMO",
       "   NO ASIGNADOS", "Antes de imprimir"},
      {"{Enter}{Enter}{Enter}{Enter}X{Esc}", "6010001  PRIMERO", "6020060  ULTIMO",
       "X  NO ASIGNADOS", "Tipo: A=alimentos"},
  };
  for (const Case& k : cases) {
    ReportMachine m{Company{}};
    EXPECT_TRUE(m.run("PRICETYP", k.keys).keysExhausted) << k.keys;
    const Screen& s = m.machine.screen;
    // Padding to the full 30 cells also checks that nothing is left behind after the description.
    EXPECT_EQ(cellText(s, 7, 11, 40), padRight(k.from, 30)) << k.keys;
    EXPECT_EQ(cellText(s, 9, 11, 17), padRight(std::string(k.to).substr(0, 7), 7)) << k.keys;
    EXPECT_EQ(cellText(s, 15, 17, 31), k.type) << k.keys;
    EXPECT_NE(m.screen().find(k.shows), std::string::npos) << k.keys << "\n" << m.screen();
  }
  ReportMachine ends{Company{}};
  // The first Esc returns from "Hasta" to "Desde" and the second ends the program.
  EXPECT_FALSE(ends.run("PRICETYP", "6010002{Esc}{Esc}").keysExhausted);
}

}  // namespace
}  // namespace costos
