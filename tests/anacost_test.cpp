// ANACOST reached as the older generation reaches it: a caller in "\COSTSYS" opens the data files
// of the cost lists' company, fills LegacyContext and chains; the form, a listing page cell by
// cell, the unit prices written, and the closing CHAIN to the older recipe query.
#include <gtest/gtest.h>

#include <string>

#include "common/screen_checks_test.h"
#include "datafiles/chain_common.h"
#include "platform/files.h"
#include "platform/runner.h"
#include "tests/support/recipe_report_company.h"

namespace costos {
namespace {

using testing::cellText;
using testing::RunOutcome;
using namespace testing::recipe_reports;

// The older entry program's part: the files open, the context handed on.
void runOlderCaller(Program& p) {
  openRandom(p, 1, "C:\\POS\\INS001.CST", 123);
  openRandom(p, 2, "C:\\POS\\TEM001.CST", 259);
  openRandom(p, 3, "C:\\POS\\BAS001.CST", 270);
  openRandom(p, 4, "C:\\POS\\CON001.CST", 673);
  openRandom(p, 5, "C:\\POS\\PRE001.CST", 68);
  openRandom(p, 7, "C:\\POS\\SPB001.CST", 270);
  ChainCommon common;
  LegacyContext& c = common.legacy;
  c.companyName = "COCINA CENTRAL";
  c.day = "05";
  c.month = "Ene";
  c.year = "24";
  c.referenceName = "ANA LOPEZ";
  c.capacities.set(1, 1, 10);
  c.capacities.set(2, 1, 10);
  c.capacities.set(3, 1, 10);
  c.capacities.set(4, 1, 5);
  c.capacities.set(5, 1, 5);
  c.capacities.set(6, 2, 60);
  handChainCommon(p, common);
  chain(p, "ANACOST");
}

struct OlderMachine : ReportMachine {
  explicit OlderMachine(const Company& c) : ReportMachine(c) {
    table.add("OLDCALL", runOlderCaller, {"\\COSTSYS"}, UserStart::asIs);
  }
  RunOutcome start(const std::string& keys) { return run("OLDCALL", keys, "C:\\COSTSYS"); }
};

// Desde empty, Hasta AGUA, every group, a margin of 10, UH 10, IND 20 and IVA 15.
constexpr const char* kForm = "{Enter}6010006{Enter}10{Enter}10{Enter}20{Enter}15{Enter}";

TEST(AnaCost, TheFormAsTheCallerHandedIt) {
  OlderMachine m(mainCompany());
  RunOutcome run = m.start(kForm);
  EXPECT_TRUE(run.keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 1, 1, 3), "█▀▀");
  EXPECT_EQ(cellText(s, 2, 24, 56), "S I S T E M A   D E   C O S T E O");
  EXPECT_EQ(cellText(s, 2, 70, 78), "05-Ene-24");
  EXPECT_EQ(cellText(s, 3, 33, 46), "COCINA CENTRAL");
  EXPECT_EQ(cellText(s, 4, 2, 32), "░▒▓ COSULTA CONCEPTOS ANALITICO");
  EXPECT_EQ(cellText(s, 4, 59, 67), "ANA LOPEZ");
  struct Cell {
    int row;
    int first;
    int last;
    const char* text;
    int colour;
  };
  const Cell cells[] = {
      {6, 2, 20, "RANGO DE IMPRESION:", 2},
      {7, 2, 8, "DESDE :", 2},
      {7, 10, 16, "       ", 10},
      {7, 20, 49, "PRIMERO                       ", 10},
      {8, 2, 8, "HASTA :", 2},
      {8, 10, 16, "6010006", 10},
      {8, 20, 49, "AGUA                          ", 10},
      {10, 2, 23, "SELECCION            :", 2},
      {10, 25, 25, " ", 10},
      {10, 29, 41, "<CR> es todos", 2},
      {12, 2, 23, "MARGEN DE UTILIDAD   :", 2},
      {12, 25, 29, "   10", 10},
      {14, 2, 22, " 30  es arriba de 30%", 2},
      {15, 2, 22, "-30  es abajo  de 30%", 2},
      {17, 2, 23, "% USO DE HERRAMIENTAS:", 2},
      {17, 25, 30, " 10.00", 10},
      {18, 25, 30, " 20.00", 10},
      {19, 2, 23, "% DE I.V.A.          :", 2},
      {19, 25, 30, " 15.00", 10},
      {23, 2, 43, "<CR> para continuar    <C > para cancelar ", -1},
  };
  for (const Cell& c : cells) {
    EXPECT_EQ(cellText(s, c.row, c.first, c.last), c.text) << c.row << "," << c.first;
    if (c.colour >= 0) {
      EXPECT_EQ(s.attrAt(c.row, c.first) & 0x0F, c.colour) << c.row << "," << c.first;
    }
  }
  // The page prompt waits over the form: nothing is written yet.
  EXPECT_EQ(m.readFile(kRecipeFile), joined(recipeFileRecords(mainCompany())));
}

// A line of the listing by columns.
std::string cols(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string line;
  for (const auto& [column, text] : parts) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

std::string amountLine(int column, const std::string& label, const std::string& amount) {
  return cols({{column, label}, {68, padLeft(amount, 12)}});
}

// The first page: the category heading and ENSALADA's whole build-up, 21 lines; the unit price
// is written before the next recipe asks for the next page.
TEST(AnaCost, AListingPageCellByCell) {
  const Company c = mainCompany();
  OlderMachine m(c);
  RunOutcome run = m.start(std::string(kForm) + "{Enter}");
  EXPECT_TRUE(run.keysExhausted);
  auto component = [](const char* number, const char* name, const char* quantity, const char* price,
                      const char* waste, const char* cost) {
    return cols({{1, number},
                 {11, padRight(name, 24)},
                 {36, padLeft(quantity, 8)},
                 {45, "KG  "},
                 {50, padLeft(price, 11)},
                 {62, waste},
                 {68, padLeft(cost, 12)}});
  };
  const std::vector<std::string> page = {
      "",
      cols({{11, "RECETAS DE ALIMENTOS"}}),
      "",
      cols({{1, "6-01-0002"}, {11, padRight("ENSALADA", 64)}, {76, "PZA "}}),
      cols({{11, "CON LECHUGA"}}),
      cols({{11, "Y TOMATE"}}),
      "",  // the rule, below
      component("1-01-0002", "HARINA", "1.0000", "2.0000", "10.00", "2.20"),
      amountLine(40, "Subtotal de Materia Prima :", "2.20"),
      amountLine(40, "I.V.A.  15.00 %           :", "0.33"),
      amountLine(40, "   >>> TOTAL MATERIA PRIMA:", "2.53"),
      component("2-01-0002", "COCINERO", "0.5000", "10.0000", "", "5.00"),
      amountLine(40, "Subtotal de Mano de Obra  :", "5.00"),
      amountLine(39, " 10.00 % Uso Herramienta    :", "0.50"),
      amountLine(40, "   >>> TOTAL MANO DE OBRA :", "5.50"),
      component("3-01-0002", "HORNO", "2.0000", "1.2500", "", "2.50"),
      amountLine(40, "   >>> TOTAL EQUIPO       :", "2.50"),
      amountLine(40, "   +++ COSTO DIRECTO      :", "10.53"),
      amountLine(46, " 20.00 % Indirectos :", "2.11"),
      amountLine(43, "*** PRECIO UNITARIO    :", "12.64"),
      "",
  };
  const Screen& s = m.machine.screen;
  for (int row = 1; row <= 21; ++row) {
    if (row == 7) {
      std::string rule;
      for (int n = 0; n < 79; ++n) rule += "═";
      EXPECT_EQ(cellText(s, 7, 1, 79), rule);
      continue;
    }
    EXPECT_EQ(cellText(s, row, 1, 80), padRight(page[static_cast<std::size_t>(row - 1)], 80))
        << row;
    EXPECT_EQ(s.attrAt(row, 1) & 0x0F, 10) << row;
  }
  EXPECT_EQ(cellText(s, 22, 1, 80), std::string(80, ' '));
  EXPECT_EQ(cellText(s, 23, 2, 43), "<CR> para continuar    <C > para cancelar ");
  const double direct = (2.2 + 0.33) + (5.0 + 0.0 + 0.5) + 2.5;
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), {{2, direct + 2.11}}));
}

// To the end: every listed recipe written with its unrounded unit price, the count, the last
// prompt and the CHAIN to the older recipe query, which ends the run.
TEST(AnaCost, ToTheEndAndOnToTheOlderRecipeQuery) {
  const Company c = mainCompany();
  OlderMachine m(c);
  RunOutcome run = m.start(std::string(kForm) + "{Enter}{Enter}{Enter}x");
  EXPECT_FALSE(run.keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 23, 2, 20), "FAVOR DE ESPERAR...");
  EXPECT_NE(m.screen().find("TOTAL GLOBAL:    5  CONCEPTOS"), std::string::npos) << m.screen();
  EXPECT_NE(m.screen().find("*** PRECIO UNITARIO    :         2.76"), std::string::npos);
  const double ensalada = (2.2 + 0.33) + (5.0 + 0.0 + 0.5) + 2.5 + 2.11;
  const double pastel = (9.0 + 1.35) + 2.07;
  const double sopa = 2.5 + 0.5;
  const double guiso = (2.0 + 0.3) + 0.46;  // "*" changes nothing, and there is no labour line
  EXPECT_EQ(m.readFile(kRecipeFile),
            withCosts(recipeFileRecords(c),
                      {{2, ensalada}, {3, pastel}, {4, sopa}, {5, guiso}, {6, 0.0}}));
}

// "c" goes on, "C" ends the listing: the recipe under way stays unwritten, the last prompt and
// the CHAIN follow. A group selection lists only its recipes and no title of another group.
TEST(AnaCost, CancelAndSelection) {
  const Company c = mainCompany();
  OlderMachine cancelled(c);
  RunOutcome run = cancelled.start(std::string(kForm) + "cCx");
  EXPECT_FALSE(run.keysExhausted);
  const double ensalada = (2.2 + 0.33) + (5.0 + 0.0 + 0.5) + 2.5 + 2.11;
  EXPECT_EQ(cancelled.readFile(kRecipeFile), withCosts(recipeFileRecords(c), {{2, ensalada}}));

  OlderMachine group(c);
  group.start("{Enter}6010006B{Enter}{Enter}{Enter}{Enter}{Enter}x");
  EXPECT_EQ(group.readFile(kRecipeFile),
            withCosts(recipeFileRecords(c), {{3, 9.0 + 0.0}, {6, 0.0}}));
  EXPECT_EQ(group.screen().find("RECETAS DE ALIMENTOS"), std::string::npos);
}

// A record past the end of a short file, or one that carries another recipe's number, is no
// recipe: it is passed over and nothing is written there. An amount too wide for its mask is no
// fault.
TEST(AnaCost, RecordsThatAreNotTheirOwnAndWideAmounts) {
  Company c = mainCompany();
  c.recipeFileRecords = 5;
  c.ingredients[0].price = 1e12;  // HARINA
  std::vector<std::string> records = recipeFileRecords(c);
  Recipe stray = c.recipes[2];  // SOPA's lines under another number
  stray.record = 12;
  records[3] = recipeRecord(stray).bytes();
  OlderMachine m(c);
  m.writeFile(kRecipeFile, joined(records));
  RunOutcome run = m.start("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}xxxxx");
  EXPECT_FALSE(run.keysExhausted);
  const std::string file = m.readFile(kRecipeFile);
  EXPECT_EQ(file.size(), records.size() * 673);
  EXPECT_EQ(file.substr(3 * 673, 673), records[3]);
  EXPECT_NE(file.substr(4 * 673), records[4]);   // GUISO written
  EXPECT_NE(file.substr(673, 673), records[1]);  // ENSALADA written
  for (int row = 1; row <= 21; ++row) {
    const std::string line = m.row(row);
    EXPECT_EQ(line.find("6-01-0012"), std::string::npos) << row;
  }
}

// Numbers refused at the form: the cell is blanked and the same prompt asked again; a free slot
// may bound the range; Esc on the first prompt hands over at once.
TEST(AnaCost, RangeNumbers) {
  Company c = mainCompany();
  c.recipeFileRecords = 100;
  struct Case {
    const char* keys;
    const char* first;      // (7, 10-16)
    const char* firstName;  // (7, 20-37)
    const char* last;
    const char* lastName;
  };
  const Case cases[] = {
      {"7010001", "", "<CR> es el primero", "", "<CR> es el ultimo "},
      {"6030001", "", "<CR> es el primero", "", "<CR> es el ultimo "},
      {"6020050", "", "<CR> es el primero", "", "<CR> es el ultimo "},  // past the end
      {"6010007", "6010007", "", "", "<CR> es el ultimo "},             // a free slot
      {"60100056010004", "6010005", "GUISO", "", "<CR> es el ultimo "},
      {"6010005{Esc}", "6010005", "GUISO", "", "<CR> es el ultimo "},
      {"60100056010006", "6010005", "GUISO", "6010006", "AGUA"},
  };
  for (const Case& k : cases) {
    OlderMachine m(c);
    EXPECT_TRUE(m.start(k.keys).keysExhausted) << k.keys;
    const Screen& s = m.machine.screen;
    EXPECT_EQ(cellText(s, 7, 10, 16), padRight(k.first, 7)) << k.keys;
    EXPECT_EQ(cellText(s, 7, 20, 37), padRight(k.firstName, 18)) << k.keys;
    EXPECT_EQ(cellText(s, 8, 10, 16), padRight(k.last, 7)) << k.keys;
    EXPECT_EQ(cellText(s, 8, 20, 37), padRight(k.lastName, 18)) << k.keys;
  }
  OlderMachine leaves(c);
  EXPECT_FALSE(leaves.start("{Esc}").keysExhausted);
  EXPECT_EQ(cellText(leaves.machine.screen, 23, 2, 20), "FAVOR DE ESPERAR...");
  EXPECT_EQ(leaves.readFile(kRecipeFile), joined(recipeFileRecords(c)));
}

// Started by hand, with no caller and no files: the form works on nothing and hands over.
TEST(AnaCost, NoCaller) {
  ReportMachine m(mainCompany());
  RunOutcome run = m.run(
      "ANACOST", "{Enter}{Enter}{Enter}1E99{Enter}-1E99{Enter}abc{Enter}.{Enter}x", "C:\\COSTSYS");
  EXPECT_FALSE(run.keysExhausted) << m.screen();
}

}  // namespace
}  // namespace costos
