// MGNBYNUM and MGNBYNAM on a hand-built company: the VAT prompt, each report's whole spool file
// against one written from the rules of the paper, and the recipe file and its record writes.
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

std::string amount(double value, int width) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return padLeft(text, static_cast<std::size_t>(width));
}

const std::array<std::string, 3> kMarginHeading = {
    "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤════════"
    "══╤══════════╤═══════════╤══════╤══════╕",
    "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│COSTO "
    "UNIT│PRECIO VTA│  UTILIDAD │%COSTO│%VENTA│",
    "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴────────"
    "──┴──────────┴───────────┴──────┴──────┘"};

// What a recipe's line shows after its group: the cost, the price with the VAT, the profit and
// the two percentages, each left out at 0; one blank at 118 and at 125 without a price.
struct MarginRow {
  long record;
  double cost;
  double shownPrice;
  double profit;
  double costPct;
  double saleMargin;
  bool priced = true;
};

std::vector<std::pair<int, std::string>> marginColumns(const MarginRow& m) {
  std::vector<std::pair<int, std::string>> columns;
  if (m.cost != 0) columns.push_back({84, amount(m.cost, 11)});
  if (m.shownPrice != 0) columns.push_back({95, amount(m.shownPrice, 11)});
  if (m.profit != 0) columns.push_back({106, amount(m.profit, 12)});
  if (!m.priced) {
    columns.push_back({118, " "});
    columns.push_back({125, " "});
    return columns;
  }
  if (m.costPct != 0) columns.push_back({118, amount(m.costPct, 6) + "%"});
  if (m.saleMargin != 0) columns.push_back({125, amount(m.saleMargin, 6) + "%"});
  return columns;
}

// The company's recipes with a VAT of 15 % on the printed price.
const std::vector<MarginRow> kWithVat15 = {
    {2, 10, 46, 30, 25, 75},        {3, 9, 0, -9, 0, 0, false},     {4, 2.5, 11.5, 7.5, 25, 75},
    {5, 6.5, 5.75, -1.5, 130, -30}, {6, 0, 1.15, 1, 0, 100},        {7, 3, 13.8, 9, 25, 75},
    {62, 1, 11.5, 9, 10, 90},       {63, 1.5, 0, -1.5, 0, 0, false}};

const MarginRow& rowOf(const std::vector<MarginRow>& rows, long record) {
  for (const MarginRow& r : rows) {
    if (r.record == record) return r;
  }
  ADD_FAILURE() << record;
  return rows.front();
}

std::string marginLine6(const char* group, const char* margin, const char* vat) {
  return lineOf({{2, "SISTEMA DE COSTOS"},
                 {22, std::string("GPO:") + group},
                 {31, margin},
                 {44, vat},
                 {57, "ANALISIS DE MARGENES"}},
                esc(4) + " ");
}

std::string marginPrintout(const Company& c, const std::vector<long>& order,
                           const std::vector<MarginRow>& rows, const std::string& line6,
                           const std::string& totals) {
  Sheet sheet{line6, kMarginHeading};
  long category = -1;
  for (long rec : order) {
    if ((rec - 1) / 60 != category) sheet.title(titleOf(c, rec));
    category = (rec - 1) / 60;
    sheet.recipe(rec, recipeOf(c, rec), marginColumns(rowOf(rows, rec)), " ");
  }
  return sheet.end({totals});
}

std::string marginTotals(int count, const char* margin, const char* vat) {
  return lineOf({{1, " TOTAL GLOBAL: " + padLeft(std::to_string(count), 4) + "  CONCEPTOS"},
                 {40, "UH:  0.00%   IND:  0.00%   GPO:  "},
                 {76, std::string(margin) + "   IVA:" + vat}});
}

const std::vector<Written> kAllCosts = {{2, 10}, {3, 9}, {4, 2.5}, {5, 6.5},
                                        {6, 0},  {7, 3}, {62, 1},  {63, 1.5}};

TEST(MarginsByNumber, TheWholeRangeWithAVatOnThePrice) {
  const Company c;
  ReportMachine m(c);
  RunOutcome run = m.run("MGNBYNUM", "{Enter}{Enter}{Enter}{Enter}15{Enter}1{Esc}");
  EXPECT_FALSE(run.keysExhausted);
  EXPECT_EQ(m.spool(), marginPrintout(c, {2, 3, 4, 5, 6, 7, 62, 63}, kWithVat15,
                                      marginLine6(" ", "MU: 0.00%", "IVA:15.00%"),
                                      marginTotals(8, "MU:  0%", " 15.00")));
  EXPECT_EQ(m.readFile(kRecipeFile), recipeFileAfter(c, kAllCosts));
  EXPECT_EQ(m.recipeWrites(), (std::vector<long>{2, 3, 4, 5, 6, 7, 62, 63}));
}

// −10 on the margin keeps the recipes at 10 % or less, those without a price included; a VAT of
// −10 lowers the printed price. Only the recipes kept are written.
TEST(MarginsByNumber, NegativeMarginAndVat) {
  const Company c;
  ReportMachine m(c);
  m.run("MGNBYNUM", "{Enter}{Enter}{Enter}-10{Enter}-10{Enter}1{Esc}");
  const std::vector<MarginRow> rows = {{3, 9, 0, -9, 0, 0, false},
                                       {6, 0, 0.9, 1, 0, 100},
                                       {62, 1, 9, 9, 10, 90},
                                       {63, 1.5, 0, -1.5, 0, 0, false}};
  EXPECT_EQ(m.spool(),
            marginPrintout(c, {3, 6, 62, 63}, rows, marginLine6(" ", "MU:%-10.00%", "IVA:%-10.00%"),
                           marginTotals(4, "MU:-10%", "-10.00")));
  EXPECT_EQ(m.readFile(kRecipeFile), recipeFileAfter(c, {{3, 9}, {6, 0}, {62, 1}, {63, 1.5}}));
}

// The figures' limits: a cost percentage and a margin past what their columns hold are left
// empty, and so are an amount and a price past 99,999,999.99.
TEST(MarginsByNumber, ValuesPastTheirColumnsAreLeftEmpty) {
  Company c;
  c.recipes = {{2, "CARO", "A", "A", 1, {{"1010002", 1}}},
               {3, "ENORME", "A", "A", 200000000, {{"1010002", 1}}}};
  c.ingredients[0].price = 20;  // CARO costs 20 on a price of 1: 2000 % and -1900 %
  ReportMachine m(c);
  m.run("MGNBYNUM", "{Enter}{Enter}{Enter}{Enter}{Enter}1{Esc}");
  Sheet sheet{marginLine6(" ", "MU: 0.00%", "IVA: 0.00%"), kMarginHeading};
  sheet.title("RECETAS DE ALIMENTOS");
  sheet.recipe(2, c.recipes[0], {{84, amount(20, 11)}, {95, amount(1, 11)}, {106, amount(-19, 12)}},
               " ");
  // 200,000,000 is past the price column; the profit 199,999,980 still fits its own.
  sheet.recipe(
      3, c.recipes[1],
      {{84, amount(20, 11)}, {106, amount(199999980, 12)}, {118, "  0.00%"}, {125, "100.00%"}},
      " ");
  EXPECT_EQ(m.spool(), sheet.end({marginTotals(2, "MU:  0%", "  0.00")}));
}

// Forty-five more recipes in the first category: its last ones and the second category's heading
// go over to page 2.
TEST(MarginsByNumber, TwoPages) {
  Company c;
  std::vector<MarginRow> rows = {{2, 10, 40, 30, 25, 75},   {3, 9, 0, -9, 0, 0, false},
                                 {4, 2.5, 10, 7.5, 25, 75}, {5, 6.5, 5, -1.5, 130, -30},
                                 {6, 0, 1, 1, 0, 100},      {7, 3, 12, 9, 25, 75},
                                 {62, 1, 10, 9, 10, 90},    {63, 1.5, 0, -1.5, 0, 0, false}};
  std::vector<long> order = {2, 3, 4, 5, 6, 7};
  for (long rec = 8; rec <= 52; ++rec) {
    c.recipes.push_back(
        {rec, "RELLENO " + std::to_string(rec), "C", "A", 4, {}, {}, {{"3010002", 1}}});
    rows.push_back({rec, 1.25, 4, 2.75, 31.25, 68.75});
    order.push_back(rec);
  }
  order.push_back(62);
  order.push_back(63);
  ReportMachine m(c);
  m.run("MGNBYNUM", "{Enter}{Enter}{Enter}{Enter}{Enter}1{Esc}");
  const std::string spool = m.spool();
  EXPECT_EQ(spool, marginPrintout(c, order, rows, marginLine6(" ", "MU: 0.00%", "IVA: 0.00%"),
                                  marginTotals(53, "MU:  0%", "  0.00")));
  EXPECT_NE(spool.find("HOJA:   2"), std::string::npos);
}

TEST(MarginsRequest, TheVatPrompt) {
  struct Case {
    const char* keys;
    const char* cell;  // row 15, columns 13-18
    const char* shows;
  };
  const std::string r = "{Enter}{Enter}{Enter}{Enter}";
  const Case cases[] = {
      {"", "     %", "Número del concepto desde"},
      {"{Enter}{Enter}{Enter}{Enter}", "     %", "Porcentaje a incrementar de IVA"},
      {"{Enter}{Enter}{Enter}{Enter}{Enter}", " 0.00%", "Antes de imprimir"},
      {"{Enter}{Enter}{Enter}{Enter}15{Enter}", "15.00%", "Antes de imprimir"},
      {"{Enter}{Enter}{Enter}{Enter}-10{Enter}", "%-10.%", "Antes de imprimir"},
      {"{Enter}{Enter}{Enter}{Enter}99.99", "99.99%", "Antes de imprimir"},
      {"{Enter}{Enter}{Enter}{Enter}100{Enter}", "100  %", "Invalido..."},
      {"{Enter}{Enter}{Enter}{Enter}100{Enter}x", "     %", "Porcentaje a incrementar de IVA"},
      {"{Enter}{Enter}{Enter}{Enter}{Esc}", " 0.00%", "Solo recetas con margen"},
      {"{Enter}{Enter}{Enter}{Enter}15{Enter}{Esc}", "15   %", "Porcentaje a incrementar de IVA"},
      {"{Enter}{Enter}{Enter}{Enter}15{Enter}C", "     %", "Número del concepto desde"},
  };
  for (const char* program : {"MGNBYNUM", "MGNBYNAM"}) {
    for (const Case& k : cases) {
      ReportMachine m{Company{}};
      EXPECT_TRUE(m.run(program, k.keys).keysExhausted) << program << k.keys;
      EXPECT_EQ(cellText(m.machine.screen, 15, 13, 18), k.cell) << program << k.keys;
      EXPECT_EQ(cellText(m.machine.screen, 15, 2, 8), "Con iva") << program << k.keys;
      EXPECT_NE(m.screen().find(k.shows), std::string::npos) << program << k.keys << "\n"
                                                             << m.screen();
    }
  }
  ReportMachine num{Company{}};
  num.run("MGNBYNUM");
  EXPECT_EQ(cellText(num.machine.screen, 3, 3, 22), "Análisis de margenes");
  ReportMachine nam{Company{}};
  nam.run("MGNBYNAM");
  EXPECT_EQ(cellText(nam.machine.screen, 3, 3, 22), "Análisis de márgenes");
}

// In name order within each category, the title first. A record that carries another recipe's
// number (here a copy of ENSALADA in record 47) is no recipe of its own: printed and written
// once. The totals show the session's IVA.
TEST(MarginsByName, NameOrderWithinEachCategory) {
  const Company c;
  ReportMachine m(c);
  std::vector<std::string> records = recipeRecords(c);
  records[46] = records[1];
  m.writeFile(kRecipeFile, joined(records));
  RunOutcome run = m.run("MGNBYNAM", "{Enter}{Enter}{Enter}{Enter}15{Enter}1{Esc}");
  EXPECT_FALSE(run.keysExhausted);
  EXPECT_EQ(m.spool(), marginPrintout(c, {6, 2, 5, 3, 4, 7, 63, 62}, kWithVat15,
                                      marginLine6(" ", "MU: 0.00%", "IVA:15.00%"),
                                      marginTotals(8, "MU:  0%", "  0.00")));
  std::vector<std::string> after = records;
  for (const Written& w : kAllCosts) {
    RecipeRecord r(after[static_cast<std::size_t>(w.record - 1)]);
    r.setUnitCost(w.unitCost);
    after[static_cast<std::size_t>(w.record - 1)] = r.bytes();
  }
  EXPECT_EQ(m.readFile(kRecipeFile), joined(after));
  EXPECT_EQ(m.recipeWrites(), (std::vector<long>{6, 2, 5, 3, 4, 7, 63, 62}));
  // The index stays on drive C:, a 57-byte record for each record in use of the range.
  EXPECT_EQ(m.readFile("C:\\POS\\101001.CST").size(), 57u * 10);
}

// "P" and "C" typed ahead at the seventh record of the build: the records indexed so far are
// sorted and printed.
TEST(MarginsByName, ACancelInTheBuildPrintsWhatWasIndexed) {
  const Company c;
  ReportMachine m(c);
  m.run("MGNBYNAM",
        "{Enter}{Enter}{Enter}{Enter}15{Enter}1{ahead}x{ahead}x{ahead}x{ahead}x{ahead}x{ahead}x"
        "{ahead}P{ahead}C{Esc}");
  EXPECT_EQ(m.spool(), marginPrintout(c, {6, 2, 5, 3, 4}, kWithVat15,
                                      marginLine6(" ", "MU: 0.00%", "IVA:15.00%"),
                                      marginTotals(5, "MU:  0%", "  0.00")));
  EXPECT_EQ(m.recipeWrites(), (std::vector<long>{6, 2, 5, 3, 4}));
}

// A range and a group: only that part of the file is indexed, and the group filter applies when
// printing.
TEST(MarginsByName, ARangeAndAGroup) {
  const Company c;
  ReportMachine m(c);
  m.run("MGNBYNAM", "60100036020060B{Enter}15{Enter}1{Esc}");
  Sheet sheet{marginLine6("B", "MU: 0.00%", "IVA:15.00%"), kMarginHeading};
  sheet.recipe(6, recipeOf(c, 6), marginColumns(rowOf(kWithVat15, 6)), " ");
  sheet.recipe(3, recipeOf(c, 3), marginColumns(rowOf(kWithVat15, 3)), " ");
  sheet.title("RECETAS DE BEBIDAS");
  sheet.recipe(62, recipeOf(c, 62), marginColumns(rowOf(kWithVat15, 62)), " ");
  EXPECT_EQ(m.spool(), sheet.end({lineOf({{1, " TOTAL GLOBAL:    3  CONCEPTOS"},
                                          {40, "UH:  0.00%   IND:  0.00%   GPO: B"},
                                          {76, "MU:  0%   IVA:  0.00"}})}));
  EXPECT_EQ(m.recipeWrites(), (std::vector<long>{6, 3, 62}));
}

TEST(MarginsByName, NothingPassingPrintsNothing) {
  const Company c;
  ReportMachine m(c);
  RunOutcome run = m.run("MGNBYNAM", "{Enter}{Enter}Z{Enter}{Enter}1{Esc}");
  EXPECT_FALSE(run.keysExhausted);
  EXPECT_TRUE(m.spoolFiles().empty());
  EXPECT_EQ(m.readFile(kRecipeFile), joined(recipeRecords(c)));
}

// Outside values that are no sensible number end in no crash or hang.
TEST(MarginsByNumber, BadNumbersInTheRecords) {
  Company c;
  c.recipes[0].salePrice = std::numeric_limits<double>::quiet_NaN();
  c.recipes[1].salePrice = 1e300;
  c.recipes[2].salePrice = -std::numeric_limits<double>::infinity();
  c.ingredients[0].price = 1e300;
  for (const char* program : {"MGNBYNUM", "MGNBYNAM"}) {
    for (const char* vat : {"{Enter}", "-1E99", "-----", "99{Enter}"}) {
      ReportMachine m(c);
      RunOutcome run = m.run(program, std::string("{Enter}{Enter}{Enter}{Enter}") + vat + "1{Esc}");
      EXPECT_FALSE(run.keysExhausted) << program << vat;
    }
  }
}

}  // namespace
}  // namespace costos
