// The summary reports of básicos and superbásicos and the report of the básicos that hold an
// ingredient, on the small company of the item reports: every printout byte for byte against the
// paper written out from the layouts, and the ingredient prompt through the scripted console.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/session_params.h"
#include "tests/support/item_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::buildItemCompany;
using testing::cellText;
using testing::ingredient;
using testing::item;
using testing::kEsc;
using testing::kItemFiles;
using testing::Paper;
using testing::Prices;
using testing::printoutDifference;
using testing::putFileRecord;
using testing::records;
using testing::ScriptedMachine;
using testing::Slot;
using testing::sp;
using testing::spoolFiles;

constexpr std::string_view kWholeRange = "{Enter}{Enter}";
constexpr const char* kBasicFile = kItemFiles[1];

// Four digits with zeros in front.
std::string fourDigits(int n) {
  std::string text = std::to_string(n);
  return std::string(4 - text.size(), '0') + text;
}

std::string hoja(int page) {
  return "HOJA:   " + std::to_string(page);
}

// Lines 1 to 5; line 6 and the box are the report's.
std::vector<std::string> headerTop(int page, bool superbasic) {
  return {
      kEsc + "\x08 ",
      std::string(76, '\xCD') + kEsc + std::string(1, '\0') + " ",
      " FECHA: 15-Mar-2024" + sp(48) + hoja(page),
      kEsc + "(" + (superbasic ? sp(15) + "SUPERBASICOS" : sp(17) + "BASICOS"),
      kEsc + std::string(1, '\0') + sp(29) + "EMPRESA DE PRUEBA",
  };
}

std::vector<std::string> summaryBox(bool superbasic) {
  return {
      dosText("╒═════════╤═════════════════════════════════════════╤═════╤════════╤════════════"
              "════════╤═════════════════════════════════════════╕"),
      dosText(std::string(superbasic ? "│SUPERBASC│" : "│  BASICO │") +
              "          D E S C R I P C I O N          │ GPO │ UNIDAD │    COSTO DIRECTO   │"
              "                                         │"),
      dosText("└─────────┴─────────────────────────────────────────┴─────┴────────┴────────────"
              "────────┴─────────────────────────────────────────┘"),
  };
}

std::vector<std::string> summaryHeader(int page, bool superbasic, const std::string& group) {
  std::vector<std::string> out = headerTop(page, superbasic);
  out.push_back(" SISTEMA DE COSTOS" + sp(6) + "GPO: " + group + sp(39) + "RESUMEN" + kEsc +
                "\x04 ");
  for (const std::string& line : summaryBox(superbasic)) out.push_back(line);
  return out;
}

// The básicos holding an ingredient: the ingredient's number at 50 and 19 characters of its
// description at 59, in ESC ! 88.
std::vector<std::string> containsHeader(int page, const std::string& group,
                                        const std::string& number, const std::string& name) {
  std::vector<std::string> out = headerTop(page, false);
  out.push_back(" SISTEMA DE COSTOS" + sp(6) + "GPO: " + group + kEsc + "X" + sp(19) + number +
                sp(2) + padRight(name, 19) + kEsc + "\x04 ");
  for (const std::string& line : summaryBox(false)) out.push_back(line);
  return out;
}

std::vector<std::string> title(const std::string& name) {
  return {"", kEsc + "\x08" + sp(7) + padRight(name, 38)};
}

// The number from 2, the description at 14, the group at 57, the unit at 63, the cost at 71.
std::string line(const std::string& number, const std::string& name, const std::string& group,
                 const std::string& unit, const std::string& cost = "") {
  std::string text = kEsc + "\x04 " + number + sp(3) + padRight(name, 37) + sp(6) + group + sp(5) +
                     padRight(unit, 4);
  if (!cost.empty()) text += sp(4) + padLeft(cost, 18);
  return text;
}

std::vector<std::string> summaryClosing(int count, const std::string& kindWord) {
  const std::string n = padLeft(std::to_string(count), 4);
  return {"", " TOTAL GLOBAL: " + n + "  " + kindWord};
}

std::vector<std::string> containsClosing(int count, const std::string& number,
                                         const std::string& name) {
  return {kEsc + "\x14", " TOTAL GLOBAL: " + padLeft(std::to_string(count), 4) +
                             " BASICOS QUE CONTIENEN EL INSUMO " + number + " " +
                             padRight(name, 45) + kEsc + std::string(1, '\0') + " "};
}

// 3 of an ingredient priced 0.33333: 0.99999 as stored, 0.9999 from the rounded price.
void addThirds(ScriptedMachine& m) {
  putFileRecord(m, kItemFiles[0], 4, ingredient("1010004", "TERCIOS", "KG", 0.33333).bytes());
  putFileRecord(m, kBasicFile, 4,
                item("4010004", "TRES TERCIOS", "A", "KG", {{"1010004", 3}}).bytes());
}

TEST(BasSumry, TheWholeCatalogue) {
  ScriptedMachine m;
  buildItemCompany(m);
  std::vector<std::string> before;
  for (const char* f : kItemFiles) before.push_back(m.readFile(f));
  ASSERT_FALSE(m.run("BASSUMRY", std::string(kWholeRange) + "{Enter}1{Esc}").keysExhausted);

  Paper paper;
  paper.lines(summaryHeader(1, false, " ")).lines(title("SALSAS"));
  // SALSA ROJA: 2.4691 (2 × 1.23456 rounded) + 1.25 + 604.9378 (1234567 × 0.00049 rounded).
  paper.line(line("4-01-0002", "SALSA ROJA", "A", "LT", "608.6569"))
      .line(line("4-01-0003", "SALSA VERDE", "a", "LT", "3.0000"))
      .line(line("4-01-0005", "ADEREZO", "A", "LT"))
      .line(line("4-01-0006", "CALDO", "B", "LT", "15.0000"))
      .line(line("4-02-0002", "PURE", "A", "KG", "2.5000"))
      .line(line("4-02-0003", "GELATINA", "C", "PZA", "6.0000"))
      .line(line("4-02-0004", "FLAN", "A", "PZA", "50.0000"))
      .line(line("4-02-0005", "TARTA", "A", "PZA", "25,061.3456"))
      .lines(title("POSTRES"))
      .line(line("4-03-0002", "PAY", "A", "PZA", "2,501.2500"))
      .line(line("4-03-0004", "PASTEL", "A", "PZA", "15.0000"))
      .line(line("4-03-0005", "BROWNIE", "A", "PZA", "1.5000"))
      .lines(summaryClosing(11, "BASICOS"))
      .fill(57 - 17);
  EXPECT_EQ(printoutDifference(m, paper), "");
  for (std::size_t i = 0; i < std::size(kItemFiles); ++i) {
    EXPECT_EQ(m.readFile(kItemFiles[i]), before[i]) << kItemFiles[i];
  }
}

// Básico lines costed from their own slots with rounded prices; a free básico is no line, so a
// superbásico whose only line is one prints no cost.
TEST(SupSumry, TheWholeCatalogue) {
  ScriptedMachine m;
  buildItemCompany(m);
  putFileRecord(m, kItemFiles[3], 3,
                item("5010003", "HUERFANO", "A", "KG", {{"4010004", 2}}).bytes());
  ASSERT_FALSE(m.run("SUPSUMRY", std::string(kWholeRange) + "{Enter}1{Esc}").keysExhausted);

  Paper paper;
  paper.lines(summaryHeader(1, true, " ")).lines(title("COMPUESTOS"));
  // 3 × 15 (CALDO) + 2 × 1.2346 + 0.5 × 3 (SALSA VERDE).
  paper.line(line("5-01-0002", "PLATO MIXTO", "A", "KG", "48.9692"))
      .line(line("5-01-0003", "HUERFANO", "A", "KG"))
      .line(line("5-01-0004", "ENSALADA", "a", "PZA", "3.0000"))
      .lines(title("OTROS"))
      .line(line("5-02-0002", "SOPA", "A", "LT", "621.0027"))
      .lines(summaryClosing(4, "SUPERBASICOS"))
      .fill(57 - 10);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// The price as stored gives 1.0000 where the analytic report's rounded price gives 0.9999; the
// básicos holding the ingredient cost as the summary does.
TEST(BasSumry, AThirdAsStoredAndRounded) {
  {
    ScriptedMachine m;
    buildItemCompany(m);
    addThirds(m);
    ASSERT_FALSE(m.run("BASSUMRY", "40100044010004{Enter}1{Esc}").keysExhausted);
    Paper paper;
    paper.lines(summaryHeader(1, false, " "))
        .line(line("4-01-0004", "TRES TERCIOS", "A", "KG", "1.0000"))
        .lines(summaryClosing(1, "BASICOS"))
        .fill(57 - 3);
    EXPECT_EQ(printoutDifference(m, paper), "");
  }
  {
    ScriptedMachine m;
    buildItemCompany(m);
    addThirds(m);
    ASSERT_FALSE(m.run("BASBYING", "40100044010004{Enter}10100041{Esc}").keysExhausted);
    Paper paper;
    paper.lines(containsHeader(1, " ", "1010004", "TERCIOS"))
        .line(line("4-01-0004", "TRES TERCIOS", "A", "KG", "1.0000"))
        .lines(containsClosing(1, "1010004", "TERCIOS"))
        .fill(57 - 3);
    EXPECT_EQ(printoutDifference(m, paper), "");
  }
  {
    ScriptedMachine m;
    buildItemCompany(m);
    addThirds(m);
    ASSERT_FALSE(m.run("BASANLYT", "40100044010004{Enter}1{Esc}").keysExhausted);
    const std::vector<std::string> spools = spoolFiles(m);
    ASSERT_EQ(spools.size(), 1u);
    const std::string direct = kEsc + "\x14" + sp(112) + padLeft("0.9999", 18) + "\r\n";
    EXPECT_NE(spools[0].find(direct), std::string::npos);
  }
}

// HORNO (3-01-0002): a slot of quantity 0 among others (SALSA ROJA, with the others' cost), the
// only slot at quantity 0 (no cost), the twentieth slot; after a blank slot it is not found. The
// titles head the first básico of their category, holding the ingredient or not; the stray record
// and the free title of category 2 print nothing.
TEST(BasByIng, WhereTheIngredientIsFound) {
  ScriptedMachine m;
  buildItemCompany(m);
  std::vector<Slot> twenty(19, Slot{"1020002", 1});
  twenty.push_back({"3010002", 1});
  putFileRecord(m, kBasicFile, 4,
                item("4010004", "SOLO HORNO", "A", "PZA", {{"3010002", 0}}).bytes());
  putFileRecord(m, kBasicFile, 7, item("4010007", "VEINTE", "A", "PZA", twenty).bytes());
  putFileRecord(
      m, kBasicFile, 8,
      item("4010008", "TRAS BLANCO", "A", "PZA", {{"1020002", 1}, {"       ", 1}, {"3010002", 1}})
          .bytes());
  std::vector<std::string> before;
  for (const char* f : kItemFiles) before.push_back(m.readFile(f));
  ASSERT_FALSE(m.run("BASBYING", std::string(kWholeRange) + "{Enter}30100021{Esc}").keysExhausted);

  Paper paper;
  paper.lines(containsHeader(1, " ", "3010002", "HORNO"))
      .lines(title("SALSAS"))
      .line(line("4-01-0002", "SALSA ROJA", "A", "LT", "608.6569"))
      .line(line("4-01-0004", "SOLO HORNO", "A", "PZA"))
      .line(line("4-01-0007", "VEINTE", "A", "PZA", "69.5000"))
      .lines(title("POSTRES"))
      .lines(containsClosing(3, "3010002", "HORNO"))
      .fill(57 - 9);
  EXPECT_EQ(printoutDifference(m, paper), "");
  for (std::size_t i = 0; i < std::size(kItemFiles); ++i) {
    EXPECT_EQ(m.readFile(kItemFiles[i]), before[i]) << kItemFiles[i];
  }
}

// None found: the header and the titles of the categories with a básico of the group, and no
// total and no fill.
TEST(BasByIng, NoneFound) {
  ScriptedMachine m;
  buildItemCompany(m);
  ASSERT_FALSE(m.run("BASBYING", "40100014010005{Enter}20100021{Esc}").keysExhausted);
  Paper paper;
  paper.lines(containsHeader(1, " ", "2010002", "COCINERO")).lines(title("SALSAS"));
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// Group B: the básicos of other groups are skipped and bring out no title of their category.
TEST(BasByIng, AGroupBringsOutOnlyItsCategories) {
  ScriptedMachine m;
  buildItemCompany(m);
  ASSERT_FALSE(m.run("BASBYING", std::string(kWholeRange) + "B10100031{Esc}").keysExhausted);
  Paper paper;
  paper.lines(containsHeader(1, "B", "1010003", "POLLO")).lines(title("SALSAS"));
  paper.line(line("4-01-0006", "CALDO", "B", "LT", "15.0000"))
      .lines(containsClosing(1, "1010003", "POLLO"))
      .fill(57 - 5);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// Sixty básicos found in one category: the title and 48 lines on page 1, 12 on page 2, then a
// fill to 56.
TEST(BasByIng, SixtyFoundInOneCategory) {
  ScriptedMachine m;
  buildItemCompany(m);
  SessionParams session(m.readFile("C:\\POS\\ARCCST.CST"));
  session.setCapacity(7, 1);
  session.setCapacity(8, 61);
  m.writeFile("C:\\POS\\ARCCST.CST", session.bytes());
  std::vector<BasicRecord> basics = {makeCategoryHeader<BasicRecord>("4010001", "MUCHOS")};
  for (int i = 2; i <= 61; ++i) {
    const std::string number = "401" + fourDigits(i);
    basics.push_back(
        item(number.c_str(), ("BASICO " + number).c_str(), "A", "KG", {{"1010003", 2}}));
  }
  m.writeFile(kBasicFile, records(basics));
  ASSERT_FALSE(m.run("BASBYING", std::string(kWholeRange) + "{Enter}10100031{Esc}").keysExhausted);

  Paper paper;
  paper.lines(containsHeader(1, " ", "1010003", "POLLO")).lines(title("MUCHOS"));
  for (int i = 2; i <= 61; ++i) {
    if (i == 50) paper.line("\f").lines(containsHeader(2, " ", "1010003", "POLLO"));
    paper.line(line("4-01-" + fourDigits(i), "BASICO 401" + fourDigits(i), "A", "KG", "5.0000"));
  }
  paper.lines(containsClosing(60, "1010003", "POLLO")).fill(56 - 14);
  EXPECT_EQ(printoutDifference(m, paper), "");
}

struct PromptCase {
  const char* name;
  std::string keys;
  std::string ingredientCell;  // row 13 from column 11: the number and 10 of the name
  std::string group;           // (11, 17)
  std::string row23;           // from column 2: the help of the prompt waiting, or the message
};

constexpr const char* kIngredientHelp =
    " Insumo que contiene los básicos a imprimir.  F8 para consulta.";
constexpr const char* kGroupHelp = " Grupo a imprimir.  Enter=todos. ";
constexpr const char* kFromHelp =
    " Número de básico desde donde se quiere el reporte. F8 para consulta. ";

std::string cell(const std::string& number, const std::string& name) {
  return padRight(number, 7) + "  " + padRight(name, 10);
}

TEST(BasByIngRequest, TheIngredientPrompt) {
  const std::string upToIngredient = std::string(kWholeRange) + "B";
  const std::string none = cell("", "");
  const std::vector<PromptCase> cases = {
      {"after Grupo", upToIngredient, none, "B", kIngredientHelp},
      {"empty", upToIngredient + "{Enter}", none, "B", "Invalido..."},
      {"empty, then asked again", upToIngredient + "{Enter}{Enter}", none, "B", kIngredientHelp},
      {"not a number", upToIngredient + "10x{Enter}", cell("10x", ""), "B", "Invalido..."},
      {"a kind beyond", upToIngredient + "4010002", cell("4010002", ""), "B", "Invalido..."},
      {"beyond the capacities", upToIngredient + "1030002", cell("1030002", ""), "B",
       "Invalido..."},
      {"a free ingredient", upToIngredient + "1010004", cell("1010004", ""), "B", "No existe..."},
      {"asked again empty", upToIngredient + "1010004{Enter}", none, "B", kIngredientHelp},
      {"an ingredient", upToIngredient + "2010002", cell("2010002", "COCINERO"), "B", sp(20)},
      {"Esc at the printer box", upToIngredient + "2010002{Esc}", cell("", "COCINERO"), "B",
       kIngredientHelp},
      {"Esc at Insumo", upToIngredient + "{Esc}", none, "B", kGroupHelp},
      {"Up at Insumo shows the ingredient", upToIngredient + "2010002{Esc}{Up}",
       cell("2010002", "COCINERO"), "B", kGroupHelp},
      {"C at the printer box", upToIngredient + "2010002C", none, " ", kFromHelp},
      // The look-up lists the ingredients by name; the bar starts on the last line, SAL.
      {"F8", upToIngredient + "{F8}{Enter}{Enter}", cell("1010005", "SAL"), "B", sp(20)},
      {"F8 with no choice", upToIngredient + "{F8}{Enter}{End}", none, "B", kIngredientHelp},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMachine m;
    buildItemCompany(m);
    ASSERT_TRUE(m.run("BASBYING", c.keys).keysExhausted);
    const Screen& s = m.machine.screen;
    EXPECT_EQ(cellText(s, 13, 2, 8), "Insumo ");
    EXPECT_EQ(cellText(s, 13, 11, 29), c.ingredientCell);
    EXPECT_EQ(cellText(s, 11, 17, 17), c.group);
    const std::string row23 = cellText(s, 23, 2, 80);
    EXPECT_EQ(row23.substr(0, std::string(c.row23).size()), c.row23);
  }
}

}  // namespace
}  // namespace costos

namespace costos {
namespace {

// Figures that are no number, or too wide for any mask, text in slot numbers and dates: every
// report prints, none crashes or hangs.
TEST(ItemReportsBadInput, UnprintableFiguresStillPrint) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    const char* keys;
  };
  const Case programs[] = {
      {"BASSUMRY", "{Enter}{Enter}{Enter}1{Esc}"},
      {"SUPSUMRY", "{Enter}{Enter}{Enter}1{Esc}"},
      {"BASRECIP", "{Enter}{Enter}{Enter}1{Esc}"},
      {"SUPRECIP", "{Enter}{Enter}{Enter}1{Esc}"},
      {"BASBYING", "{Enter}{Enter}{Enter}10100021{Esc}"},
      {"INGBYNUM", "{Enter}{Enter}{Enter}{Enter}1{Esc}"},
      {"INGBYNAM", "{Enter}{Enter}{Enter}{Enter}1{Esc}"},
      {"PRICEREQ", "{Enter}{Enter}{Enter}1{Esc}"},
  };
  for (const Prices& prices : {Prices{nan, inf, 1e300}, Prices{-inf, -1e300, nan}}) {
    for (float odd : {std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity(), 3e38f, -3e38f}) {
      for (const Case& program : programs) {
        SCOPED_TRACE(program.name);
        ScriptedMachine m;
        buildItemCompany(m, prices, odd);
        IngredientRecord res = ingredient("1010002", "RES MOLIDA", "KG", prices.resMolida);
        res.setConversionFactor(prices.pollo);
        res.setPurchasePrice(prices.sal);
        res.setLastPurchaseDate("ab!@#$");
        putFileRecord(m, kItemFiles[0], 2, res.bytes());
        putFileRecord(m, kBasicFile, 4,
                      item("4010004", "TEXTO", "A", "KG",
                           {{"ABCDEFG", odd}, {"1x10002", 1}, {"1010002", odd}})
                          .bytes());
        ASSERT_FALSE(m.run(program.name, program.keys).keysExhausted);
        EXPECT_EQ(spoolFiles(m).size(), 1u);
      }
    }
  }
}

}  // namespace
}  // namespace costos
