// INGUSAGE and BASUSAGE on a hand-built company: the item prompt, the search through every route
// of a recipe's tree, each report's whole spool file against one written from the rules of the
// paper, and the recipe file with its four-decimal unit costs.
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

// SAL at 1.23456 costs 1.2346 a unit; the overhead is 10 %. One recipe per route to the salt:
//   LINEA    its own raw line, 2 × 1.2346 = 2.4692, overhead .2469
//   MANO     a labour line, 1.2346, overhead .1235
//   EQUIPO   an equipment line, the same
//   CERO     a raw line of quantity 0: nothing costed, 0
//   BASICO   SALSA (the salt) on a raw line: 1.2346
//   SUPER    MIXTO, two SALSA: 2.4692
//   SUPERSAL a superbásico with the salt itself: 1.2346
//   LIBRE    a free básico whose slots still name the salt: not opened, 0
//   SINSAL   flour only: 2, overhead .2
//   BASMANO  SALSA on a labour line: 1.2346, so the salt too
Company usageCompany() {
  Company c;
  c.indirect = 10;
  c.ingredients[2].price = 1.23456;
  c.basics.push_back({"4010004", "VIEJO", {{"1010004", 1}}});
  c.superbasics.push_back({"5010004", "SALADO", {{"1010004", 1}}});
  c.recipes = {
      {2, "LINEA", "A", "A", 10.123456, {{"1010004", 2}}},
      {3, "MANO", "A", "A", 10, {}, {{"1010004", 1}}},
      {4, "EQUIPO", "A", "A", 10, {}, {}, {{"1010004", 1}}},
      {5, "CERO", "A", "A", 10, {{"1010004", 0}}},
      {6, "BASICO", "A", "A", 10, {{"4010003", 1}}},
      {7, "SUPER", "A", "A", 10, {{"5010003", 1}}},
      {8, "SUPERSAL", "A", "A", 10, {{"5010004", 1}}},
      {9, "LIBRE", "A", "A", 10, {{"4010004", 1}}},
      {10, "SINSAL", "A", "A", 10, {{"1010002", 1}}},
      {12, "BASMANO", "B", "A", 10, {}, {{"4010003", 1}}},
  };
  return c;
}

// The básico VIEJO is deleted, yet its slots are left as they were.
ReportMachine& withFreeBasic(ReportMachine& m) {
  std::string basics = m.readFile(kBasicFile);
  basics[3 * 270 + 7] = '\xFF';
  m.writeFile(kBasicFile, basics);
  return m;
}

struct Costed {
  long record;
  double direct;
  double indirect;
};
const std::vector<Costed> kCosts = {{2, 2.4692, 0.2469}, {3, 1.2346, 0.1235}, {4, 1.2346, 0.1235},
                                    {5, 0, 0},           {6, 1.2346, 0.1235}, {7, 2.4692, 0.2469},
                                    {8, 1.2346, 0.1235}, {9, 0, 0},           {10, 2, 0.2},
                                    {12, 1.2346, 0.1235}};

const Costed& costOf(long record) {
  for (const Costed& c : kCosts) {
    if (c.record == record) return c;
  }
  ADD_FAILURE() << record;
  return kCosts.front();
}

std::vector<Written> writtenCosts(const std::vector<long>& records) {
  std::vector<Written> written;
  for (long rec : records) written.push_back({rec, costOf(rec).direct + costOf(rec).indirect});
  return written;
}

std::array<std::string, 3> usageHeading(const char* fourth) {
  return {
      "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤═════"
      "═════════╤══════════════╤═════════════════╕",
      std::string(
          "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│") +
          fourth + "│ COSTO DIRECTO│  INDIRECTOS  │  COSTO UNITARIO │",
      "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴─────"
      "─────────┴──────────────┴─────────────────┘"};
}

struct Search {
  const char* program;
  const char* number;
  std::string description;  // as the closing line shows it
  const char* fourth;
  const char* closing;
};
const Search kIngredient{"INGUSAGE", "1010004", padRight("SAL", 45), "G",
                         "*** ESTOS CONCEPTOS CONTIENEN EL INSUMO "};
const Search kBasic{"BASUSAGE", "4010003", "SALSA                                X", "S",
                    "*** ESTOS CONCEPTOS CONTIENEN EL BASICO "};

std::string usagePrintout(const Company& c, const Search& s, const std::vector<long>& shown,
                          const char* group = " ", const char* margin = "MU: 0.00%",
                          const char* totalsMargin = "MU:  0%") {
  std::string six =
      lineOf({{2, "SISTEMA DE COSTOS"}, {22, std::string("GPO:") + group}, {31, margin}}) + esc(88);
  put(six, 51, std::string(s.number) + " " + s.description.substr(0, 20), 3);
  Sheet sheet{six + esc(4) + " ", usageHeading(s.fourth)};
  long category = -1;
  for (long rec : shown) {
    if ((rec - 1) / 60 != category) sheet.title(titleOf(c, rec));
    category = (rec - 1) / 60;
    const Costed& k = costOf(rec);
    std::vector<std::pair<int, std::string>> columns = {{85, amount(k.direct, 14)}};
    if (k.indirect != 0) columns.push_back({100, amount(k.indirect, 14)});
    columns.push_back({116, amount(k.direct + k.indirect, 16)});
    sheet.recipe(rec, recipeOf(c, rec), columns);
  }
  return sheet.end(
      {lineOf({{1, " TOTAL GLOBAL: " + padLeft(std::to_string(shown.size()), 4) + "  CONCEPTOS"},
               {40, std::string("UH:  0.00%   IND: 10.00%   SEL: ") + group},
               {76, std::string(totalsMargin) + "   IVA:  0.00"}}),
       esc(20) + s.closing + s.number + " " + s.description + " ***" + esc(4) + " "});
}

const std::vector<long> kInRange = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12};

// Every route to the salt finds the recipe; every recipe of the range is written with its cost
// as the roll-up gives it, whether it uses the salt or not. The session's switch not to calculate
// changes nothing.
TEST(UsageReports, EveryRouteToTheItemAndEveryCostWritten) {
  struct Case {
    const Search& search;
    std::vector<long> shown;
  };
  const Case cases[] = {{kIngredient, {2, 3, 4, 5, 6, 7, 8, 12}}, {kBasic, {6, 7, 12}}};
  for (const char* calculate : {"SI", "NO"}) {
    for (const Case& k : cases) {
      Company c = usageCompany();
      c.calculate = calculate;
      ReportMachine m(c);
      withFreeBasic(m);
      RunOutcome run = m.run(k.search.program, std::string("{Enter}{Enter}{Enter}{Enter}") +
                                                   k.search.number + "1{Esc}");
      EXPECT_FALSE(run.keysExhausted) << k.search.program;
      EXPECT_EQ(m.spool(), usagePrintout(c, k.search, k.shown)) << k.search.program << calculate;
      EXPECT_EQ(m.readFile(kRecipeFile), recipeFileAfter(c, writtenCosts(kInRange)))
          << k.search.program;
      EXPECT_EQ(m.recipeWrites(), kInRange) << k.search.program;
    }
  }
}

// A margin of +20 keeps LINEA (2.7161 on 10.1235: 26.8 %), SUPER (27.2 %) and SINSAL (22 %):
// only they are written, and of them only those that use the salt are printed.
TEST(UsageReports, TheMarginFilterBeforeTheWriteAndTheMark) {
  const Company c = usageCompany();
  ReportMachine m(c);
  withFreeBasic(m);
  m.run("INGUSAGE", "{Enter}{Enter}{Enter}20{Enter}10100041{Esc}");
  EXPECT_EQ(m.spool(), usagePrintout(c, kIngredient, {2, 7}, " ", "MU:20.00%", "MU: 20%"));
  EXPECT_EQ(m.readFile(kRecipeFile), recipeFileAfter(c, writtenCosts({2, 7, 10})));
}

TEST(UsageReports, NoRecipeUsingTheItemPrintsNothing) {
  Company c = usageCompany();
  c.recipes = {{2, "SINSAL", "A", "A", 10, {{"1010002", 1}}}};
  for (const Search* s : {&kIngredient, &kBasic}) {
    ReportMachine m(c);
    RunOutcome run =
        m.run(s->program, std::string("{Enter}{Enter}{Enter}{Enter}") + s->number + "1{Esc}");
    EXPECT_FALSE(run.keysExhausted) << s->program;
    EXPECT_TRUE(m.spoolFiles().empty()) << s->program;
    EXPECT_EQ(m.readFile(kRecipeFile), recipeFileAfter(c, {{2, 2.0 + 0.2}})) << s->program;
  }
}

TEST(UsageRequest, TheItemPrompt) {
  struct Case {
    const char* program;
    const char* keys;  // after Desde, Hasta, Grupo and Margen
    const char* cell;  // row 15, columns 11-40
    const char* shows;
  };
  const Case cases[] = {
      {"INGUSAGE", "", "", "Insumo que contienen las recetas.  F8 para consulta."},
      {"INGUSAGE", "{Enter}", "", "Invalido..."},
      {"INGUSAGE", "4010003", "4010003", "Invalido..."},
      {"INGUSAGE", "1010011", "1010011", "Invalido..."},
      {"INGUSAGE", "1010005", "1010005", "No existe..."},
      {"INGUSAGE", "1010005x", "", "Insumo que contienen"},
      {"INGUSAGE", "1010004", "1010004  SAL", "Antes de imprimir"},
      {"INGUSAGE", "2010002", "2010002  COCINERO", "Antes de imprimir"},
      {"INGUSAGE", "{F8}SAL{Enter}{Enter}", "1010004  SAL", "Antes de imprimir"},
      {"INGUSAGE", "{Esc}", "", "Solo recetas con margen"},
      {"INGUSAGE", "1010004{Esc}", "1010004  SAL", "Insumo que contienen"},
      {"INGUSAGE", "1010004{Esc}{Esc}", "1010004  SAL", "Solo recetas con margen"},
      {"INGUSAGE", "1010004C", "", "Número del concepto desde"},
      {"BASUSAGE", "", "", "Básico que contienen las recetas. F8 para consulta."},
      {"BASUSAGE", "{Enter}", "", "Invalido..."},
      {"BASUSAGE", "1010004", "1010004", "Invalido..."},
      {"BASUSAGE", "4010006", "4010006", "Invalido..."},
      {"BASUSAGE", "4010005", "4010005", "No existe..."},
      {"BASUSAGE", "4010003", "4010003  SALSA                         ", "Antes de imprimir"},
      {"BASUSAGE", "{F8}MASA{Enter}{Enter}", "4010002  MASA", "Antes de imprimir"},
  };
  for (const Case& k : cases) {
    ReportMachine m(usageCompany());
    RunOutcome run = m.run(k.program, std::string("{Enter}{Enter}{Enter}{Enter}") + k.keys);
    EXPECT_TRUE(run.keysExhausted) << k.program << k.keys;
    const Screen& s = m.machine.screen;
    // The printer box covers the cell from column 42.
    EXPECT_EQ(cellText(s, 15, 11, 40), padRight(k.cell, 30)) << k.program << k.keys;
    EXPECT_EQ(cellText(s, 15, 2, 8), std::string(k.program) == "INGUSAGE" ? "Insumo " : "Básico ");
    EXPECT_NE(m.screen().find(k.shows), std::string::npos) << k.program << k.keys << "\n"
                                                           << m.screen();
  }
}

// The ingredient report's fields take only the characters of their type; the básico report's
// take any, as the frame's plain editor does.
TEST(UsageRequest, OnlyTheIngredientReportFiltersWhatIsTyped) {
  struct Case {
    const char* program;
    const char* keys;
    int row;
    int first;
    int last;
    const char* cell;
    std::uint64_t bells;
  };
  const Case cases[] = {
      {"INGUSAGE", "{Enter}{Enter}{Enter}+30", 13, 13, 17, "30   ", 1},
      {"BASUSAGE", "{Enter}{Enter}{Enter}+30", 13, 13, 17, "+30  ", 0},
      {"INGUSAGE", "60A1", 7, 11, 17, "601    ", 1},
      {"BASUSAGE", "60A1", 7, 11, 17, "60A1   ", 0},
      {"INGUSAGE", "{Enter}{Enter}{Enter}{Enter}4O1", 15, 11, 17, "41     ", 1},
  };
  for (const Case& k : cases) {
    ReportMachine m(usageCompany());
    m.run(k.program, "");
    const std::uint64_t before = m.bells();
    ReportMachine typed(usageCompany());
    typed.run(k.program, k.keys);
    EXPECT_EQ(cellText(typed.machine.screen, k.row, k.first, k.last), k.cell)
        << k.program << k.keys;
    EXPECT_EQ(typed.bells() - before, k.bells) << k.program << k.keys;
  }
}

// Outside values that are no sensible number end in no crash or hang.
TEST(UsageReports, BadNumbersInTheRecords) {
  Company c = usageCompany();
  c.recipes[0].salePrice = std::numeric_limits<double>::quiet_NaN();
  c.recipes[1].salePrice = 1e300;
  c.recipes[2].raw = {{"1010004", std::numeric_limits<float>::infinity()}};
  c.ingredients[2].price = 1e300;
  c.ingredients[0].price = -std::numeric_limits<double>::infinity();
  for (const Search* s : {&kIngredient, &kBasic}) {
    for (const char* margin : {"{Enter}", "1E99{Enter}", "-----", "....."}) {
      ReportMachine m(c);
      RunOutcome run =
          m.run(s->program, std::string("{Enter}{Enter}{Enter}") + margin + s->number + "1{Esc}");
      EXPECT_FALSE(run.keysExhausted) << s->program << margin;
    }
  }
}

// The key box of both is drawn with the raised and sunken boxes.
TEST(UsageRequest, TheAccessKeyBox) {
  for (const auto& [program, record] : {std::pair{"INGUSAGE", 40}, std::pair{"BASUSAGE", 41}}) {
    ReportMachine m(usageCompany());
    std::string keys(43 * 45, '\0');
    std::string key(43, '\0');
    key.replace(38, 5, "ABCDE");
    keys.replace(static_cast<std::size_t>((record - 1) * 43), 43, key);
    m.writeFile("C:\\POS\\PSWACC.CST", keys);
    m.run(program, "");
    EXPECT_EQ(cellText(m.machine.screen, 8, 59, 74), "Clave de acceso:") << program;
    EXPECT_EQ(cellText(m.machine.screen, 6, 57, 57), "┌") << program;
    EXPECT_EQ(cellText(m.machine.screen, 7, 75, 75), "┌") << program;
  }
}

}  // namespace
}  // namespace costos
