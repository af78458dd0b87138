// The analytic reports of básicos and superbásicos as the costing menu starts them, on a company
// built by hand: the request screen, and every printout compared byte for byte with the paper
// written out from the report's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/session_params.h"
#include "tests/support/item_company.h"
#include "tests/support/scripted_run.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellText;
using testing::RunOutcome;
using testing::ScriptedMachine;

using testing::buildItemCompany;
using testing::kEsc;
using testing::Paper;
using testing::Prices;
using testing::printoutDifference;
using testing::sp;
using testing::spoolFiles;
using testing::writeAccessKey;

constexpr const auto& kFiles = testing::kItemFiles;

// ---------------------------------------------------------------------------------------------
// The paper, as the layout puts it.

std::vector<std::string> header(int page, bool superbasic, const std::string& group) {
  const std::string hoja = page < 10 ? "HOJA:   " + std::to_string(page) : "";
  return {
      kEsc + "\x08 ",
      std::string(76, '\xCD') + kEsc + std::string(1, '\0') + " ",
      " FECHA: 15-Mar-2024" + sp(48) + hoja,
      kEsc + "(" + (superbasic ? sp(15) + "SUPERBASICOS" : sp(17) + "BASICOS"),
      kEsc + std::string(1, '\0') + sp(29) + "EMPRESA DE PRUEBA",
      " SISTEMA DE COSTOS" + sp(6) + "GPO: " + group + sp(37) + "ANALITICO" + kEsc + "\x04 ",
      dosText("╒═════════╤═════════╤═══════════════════════════════════════════╤═╤════════╤═══"
              "═╤════════════════╤════════════════╤═══════════════╕"),
      dosText(superbasic ? "│SUPERBASC│  INSUMO │           D E S C R I P C I O N           │G│ "
                           "VOLUMEN│UNID│      COSTO     │      TOTAL     │ COSTO DIRECTO │"
                         : "│  BASICO │  INSUMO │           D E S C R I P C I O N           │G│ "
                           "VOLUMEN│UNID│      COSTO     │      TOTAL     │ COSTO DIRECTO │"),
      dosText("└─────────┴─────────┴───────────────────────────────────────────┴─┴────────┴───"
              "─┴────────────────┴────────────────┴───────────────┘"),
  };
}

std::string formFeed() {
  return "\f";
}

std::vector<std::string> title(const std::string& name) {
  return {"", kEsc + "\x08" + sp(7) + padRight(name, 38)};
}

// " K-CC-IIII" then the description at 14, the group at 68, the unit at 79.
std::string itemLine(const std::string& number, const std::string& name, const std::string& group,
                     const std::string& unit) {
  return kEsc + "T " + number + sp(3) + padRight(name, 37) + sp(17) + group + sp(10) + unit;
}

// The number at 13, the description at 23, the quantity at 69, the unit at 78, the unit price
// at 83 and the line cost at 100.
std::string componentLine(const std::string& number, const std::string& name,
                          const std::string& quantity, const std::string& unit,
                          const std::string& price, const std::string& cost) {
  return kEsc + "\x04" + sp(12) + number + " " + padRight(name, 45) + " " + quantity + " " + unit +
         " " + padLeft(price, 16) + " " + padLeft(cost, 16);
}

std::string directCost(const std::string& amount) {
  return kEsc + "\x14" + sp(112) + padLeft(amount, 18);
}

std::vector<std::string> closing(const std::string& total) {
  return {kEsc + "\x04 ", total};
}

// The básico blocks: item, component lines, direct cost.
std::vector<std::string> salsaRoja() {
  return {itemLine("4-01-0002", "SALSA ROJA", "A", "LT  "),
          componentLine("1-01-0002", "RES MOLIDA", "  2.0000", "KG  ", "1.2346", "2.4692"),
          componentLine("1-01-0003", "POLLO", "  0.5000", "KG  ", "2.5000", "1.2500"),
          componentLine("1-01-0005", "SAL", " 1234567", "GR  ", "0.0005", "617.2835"),
          directCost("621.0027")};
}
std::vector<std::string> salsaVerde() {
  return {itemLine("4-01-0003", "SALSA VERDE", "a", "LT  "),
          componentLine("1-02-0002", "CEBOLLA", "  1.0000", "PZA ", "3.0000", "3.0000"),
          directCost("3.0000")};
}
std::vector<std::string> aderezo() {
  return {itemLine("4-01-0005", "ADEREZO", "A", "LT  ")};
}
std::vector<std::string> caldo() {
  return {itemLine("4-01-0006", "CALDO", "B", "LT  "),
          componentLine("1-01-0003", "POLLO", "  4.0000", "KG  ", "2.5000", "10.0000"),
          componentLine("2-01-0002", "COCINERO", "  0.1250", "HORA", "40.0000", "5.0000"),
          directCost("15.0000")};
}
std::vector<std::string> pure() {
  return {itemLine("4-02-0002", "PURE", "A", "KG  "),
          componentLine("1-01-0003", "POLLO", "  1.0000", "KG  ", "2.5000", "2.5000"),
          directCost("2.5000")};
}
std::vector<std::string> gelatina() {
  return {itemLine("4-02-0003", "GELATINA", "C", "PZA "),
          componentLine("1-02-0002", "CEBOLLA", "  2.0000", "PZA ", "3.0000", "6.0000"),
          directCost("6.0000")};
}
std::vector<std::string> flan() {
  std::vector<std::string> out = {itemLine("4-02-0004", "FLAN", "A", "PZA ")};
  for (int i = 0; i < 20; ++i) {
    out.push_back(componentLine("1-01-0003", "POLLO", "  1.0000", "KG  ", "2.5000", "2.5000"));
  }
  out.push_back(directCost("50.0000"));
  return out;
}
std::vector<std::string> tarta() {
  return {itemLine("4-02-0005", "TARTA", "A", "PZA "),
          componentLine("1-01-0002", "RES MOLIDA", " 10.0000", "KG  ", "1.2346", "12.3460"),
          componentLine("1-01-0003", "POLLO", "10000.00", "KG  ", "2.5000", "25,000.0000"),
          componentLine("1-01-0005", "SAL", "100000.0", "GR  ", "0.0005", "50.0000"),
          directCost("25,062.3460")};
}
std::vector<std::string> pay() {
  return {itemLine("4-03-0002", "PAY", "A", "PZA "),
          componentLine("1-01-0003", "POLLO", "1000.500", "KG  ", "2.5000", "2,501.2500"),
          directCost("2,501.2500")};
}
std::vector<std::string> pastel() {
  std::vector<std::string> out = {itemLine("4-03-0004", "PASTEL", "A", "PZA ")};
  for (int i = 0; i < 6; ++i) {
    out.push_back(componentLine("1-01-0003", "POLLO", "  1.0000", "KG  ", "2.5000", "2.5000"));
  }
  out.push_back(directCost("15.0000"));
  return out;
}
std::vector<std::string> brownie() {
  return {itemLine("4-03-0005", "BROWNIE", "A", "PZA "),
          componentLine("1-02-0002", "CEBOLLA", "  0.5000", "PZA ", "3.0000", "1.5000"),
          directCost("1.5000")};
}

void expectPrintout(const ScriptedMachine& m, const Paper& paper) {
  EXPECT_EQ(printoutDifference(m, paper), "");
}

// ---------------------------------------------------------------------------------------------
// Printouts.

constexpr std::string_view kWholeRange = "{Enter}{Enter}";

// The whole catalogue: page 1 ends with TARTA on line 48, so the title of the next category,
// with two lines left, moves to page 2 with its first item; the free title record of the second
// category gives its items no title; the stray record and the records past the end of the file
// print nothing.
TEST(BasAnlyt, TheWholeCatalogueOnTwoPages) {
  ScriptedMachine m;
  buildItemCompany(m);
  std::vector<std::string> before;
  for (const char* f : kFiles) before.push_back(m.readFile(f));

  RunOutcome ended = m.run("BASANLYT", std::string(kWholeRange) + "{Enter}1{Esc}");
  ASSERT_FALSE(ended.keysExhausted);

  Paper paper;
  paper.lines(header(1, false, " ")).lines(title("SALSAS"));
  for (const auto& block :
       {salsaRoja(), salsaVerde(), aderezo(), caldo(), pure(), gelatina(), flan(), tarta()}) {
    paper.lines(block);
  }
  paper.line(formFeed()).lines(header(2, false, " ")).lines(title("POSTRES"));
  for (const auto& block : {pay(), pastel(), brownie()}) paper.lines(block);
  paper.lines(closing(" TOTAL GLOBAL:   11  BASICOS")).fill(56 - 18);
  expectPrintout(m, paper);

  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    EXPECT_EQ(m.readFile(kFiles[i]), before[i]) << kFiles[i];
  }
}

// Group "A": the direct-cost line of PASTEL is the 51st counted line of page 1, and BROWNIE opens
// page 2.
TEST(BasAnlyt, ADirectCostLineAsTheFiftyFirstLine) {
  ScriptedMachine m;
  buildItemCompany(m);
  ASSERT_FALSE(m.run("BASANLYT", std::string(kWholeRange) + "A1{Esc}").keysExhausted);

  Paper paper;
  paper.lines(header(1, false, "A")).lines(title("SALSAS"));
  for (const auto& block : {salsaRoja(), aderezo(), pure(), flan(), tarta()}) paper.lines(block);
  paper.lines(title("POSTRES")).lines(pay()).lines(pastel());
  paper.line(formFeed()).lines(header(2, false, "A")).lines(brownie());
  paper.lines(closing(" TOTAL GLOBAL:    8  BASICOS")).fill(56 - 5);
  expectPrintout(m, paper);
}

struct OnePageCase {
  const char* name;
  std::string keys;
  std::string group;
  std::vector<std::vector<std::string>> blocks;
  int items;
  int lines;
};

TEST(BasAnlyt, OnePagePrintouts) {
  const std::vector<OnePageCase> cases = {
      // Small "a" is not capital "A".
      {"group a", std::string(kWholeRange) + "a1", "a", {title("SALSAS"), salsaVerde()}, 1, 7},
      // No item of the first category passes and the second has no title: GELATINA stands
      // under no title, not under "SALSAS".
      {"stale title", std::string(kWholeRange) + "C1", "C", {gelatina()}, 1, 5},
      // A range that starts inside a category prints no title for it.
      {"inside a category",
       "40100034010006{Enter}1",
       " ",
       {salsaVerde(), aderezo(), caldo()},
       3,
       10},
  };
  for (const OnePageCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMachine m;
    buildItemCompany(m);
    ASSERT_FALSE(m.run("BASANLYT", c.keys + "{Esc}").keysExhausted);
    Paper paper;
    paper.lines(header(1, false, c.group));
    for (const auto& block : c.blocks) paper.lines(block);
    paper.lines(closing(" TOTAL GLOBAL:    " + std::to_string(c.items) + "  BASICOS"))
        .fill(57 - c.lines);
    expectPrintout(m, paper);
  }
}

// A quantity too wide for its mask is printed whole after "%", and the line goes on where the
// print head stands.
TEST(BasAnlyt, AQuantityWiderThanItsMask) {
  ScriptedMachine m;
  buildItemCompany(m, Prices{}, 200000000.0f);
  ASSERT_FALSE(m.run("BASANLYT", "40100024010002{Enter}1{Esc}").keysExhausted);
  Paper paper;
  paper.lines(header(1, false, " "));
  paper.lines({itemLine("4-01-0002", "SALSA ROJA", "A", "LT  "),
               kEsc + "\x04" + sp(12) + "1-01-0002 " + padRight("RES MOLIDA", 45) + " " +
                   "%200000000" + "KG  " + padLeft("1.2346", 16) + " " +
                   padLeft("246,920,000.0000", 16),
               componentLine("1-01-0003", "POLLO", "  0.5000", "KG  ", "2.5000", "1.2500"),
               componentLine("1-01-0005", "SAL", " 1234567", "GR  ", "0.0005", "617.2835"),
               directCost("246,920,618.5335")});
  paper.lines(closing(" TOTAL GLOBAL:    1  BASICOS")).fill(57 - 7);
  expectPrintout(m, paper);
}

// Lower-case "p" typed ahead is dropped; the capital "P" read at the fourth record pauses, and
// "C" cancels: what was printed gets its closing lines and the fill, and the done message rings
// after the cancelled one.
TEST(BasAnlyt, ACancelMidWalk) {
  ScriptedMachine m;
  buildItemCompany(m);
  ASSERT_FALSE(
      m.run("BASANLYT", std::string(kWholeRange) + "{Enter}1{ahead}p{ahead}p{ahead}p{ahead}PC{Esc}")
          .keysExhausted);
  Paper paper;
  paper.lines(header(1, false, " ")).lines(title("SALSAS")).lines(salsaRoja()).lines(salsaVerde());
  paper.lines(closing(" TOTAL GLOBAL:    2  BASICOS")).fill(57 - 12);
  expectPrintout(m, paper);
  EXPECT_EQ(m.bells(), 2u);
}

TEST(BasAnlyt, NothingPassingPrintsNothing) {
  ScriptedMachine m;
  buildItemCompany(m);
  RunOutcome waiting = m.run("BASANLYT", std::string(kWholeRange) + "Z1");
  ASSERT_TRUE(waiting.keysExhausted);
  EXPECT_TRUE(spoolFiles(m).empty());
  // Back at an empty "Desde".
  EXPECT_EQ(cellText(m.machine.screen, 7, 11, 17), "       ");
  EXPECT_EQ(cellText(m.machine.screen, 11, 17, 17), " ");
  EXPECT_EQ(m.bells(), 1u);  // the done message
}

// A superbásico's básico lines are costed from the básico's own slots; a free básico prints
// nothing; "TOTAL GLOBAL" without its leading blank.
TEST(SupAnlyt, TheWholeCatalogue) {
  ScriptedMachine m;
  buildItemCompany(m);
  ASSERT_FALSE(m.run("SUPANLYT", std::string(kWholeRange) + "{Enter}1{Esc}").keysExhausted);
  Paper paper;
  paper.lines(header(1, true, " ")).lines(title("COMPUESTOS"));
  paper.lines(
      {itemLine("5-01-0002", "PLATO MIXTO", "A", "KG  "),
       componentLine("4-01-0006", "CALDO" + sp(32) + "B", "  3.0000", "LT  ", "15.0000", "45.0000"),
       componentLine("1-01-0002", "RES MOLIDA", "  2.0000", "KG  ", "1.2346", "2.4692"),
       componentLine("4-01-0003", "SALSA VERDE" + sp(26) + "a", "  0.5000", "LT  ", "3.0000",
                     "1.5000"),
       directCost("48.9692")});
  paper.lines({itemLine("5-01-0004", "ENSALADA", "a", "PZA "),
               componentLine("1-02-0002", "CEBOLLA", "  1.0000", "PZA ", "3.0000", "3.0000"),
               directCost("3.0000")});
  paper.lines(title("OTROS"));
  paper.lines({itemLine("5-02-0002", "SOPA", "A", "LT  "),
               componentLine("4-01-0002", "SALSA ROJA" + sp(27) + "A", "  1.0000", "LT  ",
                             "621.0027", "621.0027"),
               directCost("621.0027")});
  paper.lines(closing("TOTAL GLOBAL:    3  SUPERBASICOS")).fill(57 - 17);
  expectPrintout(m, paper);
}

// What BASANLYT prints as a básico's direct cost is what SUPANLYT prints as its unit cost, also
// for prices whose roundings matter.
TEST(ItemReports, ABasicosDirectCostIsTheSuperbasicosUnitCost) {
  for (const Prices& prices :
       {Prices{}, Prices{1.00005, 0.33335, 0.00015}, Prices{7.77777, 123.45675, 0.0001499}}) {
    for (float odd : {2.0f, 0.3333f, 7.5f}) {
      ScriptedMachine bas;
      buildItemCompany(bas, prices, odd);
      ASSERT_FALSE(bas.run("BASANLYT", "40100024010002{Enter}1{Esc}").keysExhausted);
      ScriptedMachine sup;
      buildItemCompany(sup, prices, odd);
      ASSERT_FALSE(sup.run("SUPANLYT", "50200025020002{Enter}1{Esc}").keysExhausted);
      const std::vector<std::string> b = spoolFiles(bas);
      const std::vector<std::string> s = spoolFiles(sup);
      ASSERT_EQ(b.size(), 1u);
      ASSERT_EQ(s.size(), 1u);
      // BASANLYT: the line after the last component line; SUPANLYT: the unit price of the
      // component line of 4-01-0002.
      const std::string directMark = kEsc + "\x14" + sp(112);
      const std::size_t d = b[0].find(directMark);
      ASSERT_NE(d, std::string::npos);
      const std::string direct = trimBlanks(b[0].substr(d + directMark.size(), 18));
      const std::size_t c = s[0].find(sp(12) + "4-01-0002");
      ASSERT_NE(c, std::string::npos);
      const std::string unit = trimBlanks(s[0].substr(c + 12 + 70, 16));
      EXPECT_EQ(direct, unit) << prices.resMolida << " " << odd;
    }
  }
}

// Bad figures in the catalogue end in a printout, not in a crash or a hang.
TEST(ItemReports, UnprintableFiguresStillPrint) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Prices& prices : {Prices{nan, inf, 1e300}, Prices{-inf, -1e300, nan}}) {
    for (float odd : {std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity(), 3e38f, -3e38f}) {
      for (const char* program : {"BASANLYT", "SUPANLYT"}) {
        ScriptedMachine m;
        buildItemCompany(m, prices, odd);
        ASSERT_FALSE(m.run(program, std::string(kWholeRange) + "{Enter}1{Esc}").keysExhausted);
        EXPECT_EQ(spoolFiles(m).size(), 1u) << program;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The request screen.

struct RequestCase {
  const char* name;
  const char* program;
  std::string keys;
  std::string from;  // row 7: number cell and the first 10 characters of the name
  std::string to;    // row 9
  std::string group;
  std::string row23;  // from column 2: the help of the prompt waiting, or the message
};

constexpr const char* kFromHelp =
    " Número de básico desde donde se quiere el reporte. F8 para consulta. ";
constexpr const char* kToHelp =
    " Número de básico hasta donde se quiere el reporte. F8=consulta. F10=mismo.";
constexpr const char* kGroupHelp = " Grupo a imprimir.  Enter=todos. ";
constexpr const char* kInvalid = "Invalido...";
const std::string kNoName = sp(10);
const std::string kNoNumber = sp(7);

std::string cell(const std::string& number, const std::string& name) {
  return padRight(number, 7) + "  " + padRight(name, 10).substr(0, 10);
}

TEST(ItemReportRequest, KeysCellsMessagesAndPrompts) {
  const std::string none = cell("", "");
  const std::vector<RequestCase> cases = {
      {"start", "BASANLYT", "", none, none, " ", kFromHelp},
      {"empty Desde", "BASANLYT", "{Enter}", cell("4010001", "PRIMERO"), none, " ", kToHelp},
      {"empty Hasta", "BASANLYT", "{Enter}{Enter}", cell("4010001", "PRIMERO"),
       cell("4030008", "ULTIMO"), " ", kGroupHelp},
      {"F10 after an empty Desde", "BASANLYT", "{Enter}{F10}", cell("4010001", "PRIMERO"),
       cell("4010001", "SALSAS"), " ", kGroupHelp},
      {"a free slot", "BASANLYT", "4010004", cell("4010004", ""), none, " ", kToHelp},
      {"a title", "BASANLYT", "4030001", cell("4030001", "POSTRES"), none, " ", kToHelp},
      {"text", "BASANLYT", "40x{Enter}", cell("40x", ""), none, " ", kInvalid},
      {"text typed again", "BASANLYT", "40x{Enter}{Enter}", cell("40x", ""), none, " ", kFromHelp},
      {"blanks", "BASANLYT", "       ", cell("", ""), none, " ", kInvalid},
      {"a letter beyond ASCII", "BASANLYT", "4ñ10002", "4ñ10002" + sp(12), none, " ", kInvalid},
      {"category beyond", "BASANLYT", "4040002", cell("4040002", ""), none, " ", kInvalid},
      {"item beyond", "BASANLYT", "4010009", cell("4010009", ""), none, " ", kInvalid},
      {"another kind", "BASANLYT", "5010002", cell("5010002", ""), none, " ", kInvalid},
      {"Hasta before Desde", "BASANLYT", "40100034010002", cell("4010003", "SALSA VERD"),
       cell("4010002", ""), " ", kInvalid},
      {"Hasta again", "BASANLYT", "40100034010002{Enter}", cell("4010003", "SALSA VERD"),
       cell("4010002", ""), " ", kToHelp},
      {"Hasta equal to Desde", "BASANLYT", "40100034010003", cell("4010003", "SALSA VERD"),
       cell("4010003", "SALSA VERD"), " ", kGroupHelp},
      {"F10 copies Desde", "BASANLYT", "4020002{F10}", cell("4020002", "PURE"),
       cell("4020002", "PURE"), " ", kGroupHelp},
      {"Esc at Hasta clears", "BASANLYT", "4020002{Esc}", none, none, " ", kFromHelp},
      {"Up at Hasta clears", "BASANLYT", "{Enter}{Up}", none, none, " ", kFromHelp},
      {"Esc at Grupo keeps Hasta", "BASANLYT", "{Enter}{Enter}{Esc}", cell("4010001", "PRIMERO"),
       cell("4030008", "ULTIMO"), " ", kToHelp},
      {"a group", "BASANLYT", "{Enter}{Enter}A", cell("4010001", "PRIMERO"),
       cell("4030008", "ULTIMO"), "A", sp(20)},
      {"printer C", "BASANLYT", "{Enter}{Enter}AC", none, none, " ", kFromHelp},
      {"printer c", "BASANLYT", "{Enter}{Enter}Ac", none, none, " ", kFromHelp},
      {"printer other", "BASANLYT", "{Enter}{Enter}A2", cell("4010001", "PRIMERO"),
       cell("4030008", "ULTIMO"), "A", kInvalid},
      {"printer Esc", "BASANLYT", "{Enter}{Enter}A{Esc}", cell("4010001", "PRIMERO"),
       cell("4030008", "ULTIMO"), "A", kGroupHelp},
      // The bar starts on the last line of the list.
      {"F8 chosen", "BASANLYT", "{F8}{Enter}{Enter}", cell("4020005", "TARTA"), none, " ", kToHelp},
      {"F8 not chosen", "BASANLYT", "{F8}{Enter}{End}", none, none, " ", kFromHelp},
      {"F8 twice", "BASANLYT", "{F8}{Enter}{Up}{Enter}{F8}{Enter}{Enter}",
       cell("4010003", "SALSA VERD"), cell("4020005", "TARTA"), " ", kGroupHelp},
      {"F8 chooses a Hasta before Desde", "BASANLYT", "{F8}{Enter}{Enter}{F8}{Enter}{Up}{Enter}",
       cell("4020005", "TARTA"), none, " ", kInvalid},
      {"superbásico Desde", "SUPANLYT", "{Enter}", cell("5010001", "PRIMERO"), none, " ",
       "Número de superbásico hasta donde se quiere la impresión. F8=consulta F10=mismo"},
      {"superbásico Hasta", "SUPANLYT", "{Enter}{Enter}", cell("5010001", "PRIMERO"),
       cell("5020005", "ULTIMO"), " ", kGroupHelp},
      {"F8 fragment", "BASANLYT", "{F8}SAL", cell("", "SAL"), none, " ",
       " Nombre del básico a insertar.  Enter es todos."},
      {"superbásico F8 fragment", "SUPANLYT", "{F8}", none, none, " ",
       " Nombre del superbásico a insertar.  Enter es todos."},
      {"superbásico F8", "SUPANLYT", "{F8}{Enter}{Enter}", cell("5020002", "SOPA"), none, " ",
       "Número de superbásico hasta donde se quiere la impresión. F8=consulta F10=mismo"},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMachine m;
    buildItemCompany(m);
    ASSERT_TRUE(m.run(c.program, c.keys).keysExhausted);
    const Screen& s = m.machine.screen;
    EXPECT_EQ(cellText(s, 7, 11, 29), c.from);
    EXPECT_EQ(cellText(s, 9, 11, 29), c.to);
    EXPECT_EQ(cellText(s, 11, 17, 17), c.group);
    const std::string row23 = cellText(s, 23, 2, 80);
    EXPECT_EQ(row23.substr(0, std::string(c.row23).size()), c.row23);
  }
}

// The fragment is typed in the name cell of the prompt's row.
TEST(ItemReportRequest, TheNameFragmentStandsBesideTheNumber) {
  for (const char* keys : {"{F8}SAL", "{Enter}{F8}SAL"}) {
    ScriptedMachine m;
    buildItemCompany(m);
    ASSERT_TRUE(m.run("BASANLYT", keys).keysExhausted);
    const int row = std::string(keys).starts_with("{Enter}") ? 9 : 7;
    EXPECT_EQ(cellText(m.machine.screen, row, 20, 51), "SAL" + sp(29)) << keys;
  }
}

// Each program reads its own record: a key there that is not typed ends it with the session
// flag set; a key on the other program's record lets it in without a box.
TEST(ItemReportProgram, EachReportHasItsOwnAccessKey) {
  struct Case {
    const char* program;
    int record;
    int other;
  };
  for (const Case& c : {Case{"BASANLYT", 25, 28}, Case{"SUPANLYT", 28, 25}}) {
    SCOPED_TRACE(c.program);
    ScriptedMachine refused;
    buildItemCompany(refused);
    writeAccessKey(refused, c.record, "ABCDE");
    EXPECT_FALSE(refused.run(c.program, "ABCDX").keysExhausted);
    EXPECT_EQ(testing::sessionFlagOf(refused), "1");
    EXPECT_TRUE(spoolFiles(refused).empty());

    ScriptedMachine admitted;
    buildItemCompany(admitted);
    writeAccessKey(admitted, c.other, "ABCDE");
    ASSERT_TRUE(admitted.run(c.program).keysExhausted);
    EXPECT_EQ(cellText(admitted.machine.screen, 23, 2, 12), " Número de ");
    EXPECT_EQ(testing::sessionFlagOf(admitted), "");
  }
}

// The inventory program runs once, before the title; later requests do not start it again.
TEST(ItemReportProgram, StockAuxOncePerRun) {
  ScriptedMachine m(testing::tableWithSpies({"STOCKAUX"}));
  buildItemCompany(m);
  ASSERT_FALSE(m.run("BASANLYT", "{Enter}{Enter}Z1{Enter}{Enter}AC{Esc}").keysExhausted);
  const std::vector<std::string> log = testing::spyLog(m);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].starts_with("STOCKAUX"));
}

// At a pause: the question on row 23 and the percentage of the last record shown.
TEST(ItemReportProgram, ThePauseShowsTheRecordReached) {
  ScriptedMachine m;
  buildItemCompany(m);
  ASSERT_TRUE(
      m.run("BASANLYT", std::string(kWholeRange) + "{Enter}1{ahead}p{ahead}p{ahead}p{ahead}P")
          .keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 23, 2, 43), "<CR> para continuar    <C > para cancelar ");
  // Records 1 to 3 showed their percentage of 24; record 4 is read and paused before its own.
  EXPECT_EQ(cellText(m.machine.screen, 19, 70, 76), " 12.50%");
  EXPECT_EQ(cellText(m.machine.screen, 19, 55, 68), "Imprimiendo...");
}

// An empty "Hasta" is the last slot of the catalogue, however wide its capacities.
TEST(ItemReportRequest, TheLastSlotOfAnyCapacities) {
  struct Case {
    int categories;
    int items;
    const char* last;
  };
  for (const Case& c :
       {Case{5, 100, "5050100"}, Case{99, 9999, "5999999"}, Case{1, 1, "5010001"}}) {
    ScriptedMachine m;
    buildItemCompany(m);
    SessionParams session(m.readFile("C:\\POS\\ARCCST.CST"));
    session.setCapacity(11, c.categories);
    session.setCapacity(12, c.items);
    m.writeFile("C:\\POS\\ARCCST.CST", session.bytes());
    ASSERT_TRUE(m.run("SUPANLYT", "{Enter}{Enter}").keysExhausted);
    EXPECT_EQ(cellText(m.machine.screen, 9, 11, 29), cell(c.last, "ULTIMO"));
  }
}

TEST(ItemReportRequest, TheTitleAndLabelsOnce) {
  ScriptedMachine m;
  buildItemCompany(m);
  ASSERT_TRUE(m.run("SUPANLYT").keysExhausted);
  const Screen& s = m.machine.screen;
  EXPECT_EQ(cellText(s, 3, 3, 20), "Superbás analítico");
  EXPECT_EQ(cellText(s, 2, 3, 13), "15-Mar-2024");
  EXPECT_EQ(cellText(s, 7, 2, 8), "Desde  ");
  EXPECT_EQ(cellText(s, 9, 2, 8), "Hasta  ");
  EXPECT_EQ(cellText(s, 11, 2, 8), "Grupo  ");
  const std::string help =
      "  Número de superbásico desde donde se quiere la impresión. F8 para consulta. ";
  EXPECT_EQ(cellText(s, 23, 1, 80).substr(0, help.size()), help);
}

}  // namespace
}  // namespace costos
