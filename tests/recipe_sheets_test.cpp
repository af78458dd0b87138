// SALESHT, COSTDETL, RECIPSHT and IDEALCHK on the hand-built company of the cost lists: each
// report's whole spool file against one written by hand from the rules of its paper, the recipe
// file after every run, and the request screen of IDEALCHK.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/prep_text_record.h"
#include "tests/support/recipe_report_company.h"

namespace costos {
namespace {

using testing::cellText;
using testing::RunOutcome;
using namespace testing::recipe_reports;

constexpr const char* kPrepTextFile = "C:\\POS\\PRP001.CST";

std::string numberOf(long rec) {
  return ItemNumber{6, static_cast<int>((rec - 1) / 60 + 1), static_cast<int>((rec - 1) % 60 + 1)}
      .text();
}

std::string shownNumberOf(long rec) {
  const std::string n = numberOf(rec);
  return n.substr(0, 1) + "-" + n.substr(1, 2) + "-" + n.substr(3);
}

const Recipe& recipeOf(const Company& c, long rec) {
  for (const Recipe& r : c.recipes) {
    if (r.record == rec) return r;
  }
  static const Recipe none{};
  ADD_FAILURE() << "no recipe " << rec;
  return none;
}

// ---------------------------------------------------------------------------------------------
// SALESHT

const Paper kSalesPaper{"CAPTURA DE VENTAS",
                        60,
                        {"╒═════════╤════════════════════════════════════════════════════════════"
                         "════╤════╤═╤═══════════════════════════════╤════════╤══════╕",
                         "│ CONCEPTO│                     D E S C R I P C I O N                  "
                         "    │UNID│G│        U N I D A D E S        │CONCEPTO│VENTAS│",
                         "└─────────┴────────────────────────────────────────────────────────────"
                         "────┴────┴─┴───────────────────────────────┴────────┴──────┘"},
                        " TOTAL GLOBAL:   ",
                        "CONCEPTOS"};

std::vector<std::pair<int, std::string>> captureColumns(long rec) {
  return {{85, std::string(31, '_')}, {118, numberOf(rec)}, {126, std::string(6, '_')}};
}

TEST(SalesSheetReport, WholeRangeWithBlankColumnsAndEveryCostWrittenBack) {
  const Company c = mainCompany();
  ReportMachine m(c);
  RunOutcome run = m.run("SALESHT", "{Enter}{Enter}{Enter}{Enter}1{Esc}");
  EXPECT_FALSE(run.keysExhausted);
  Printout out{kSalesPaper};
  out.totalsRates = "UH: 10.00%   IND: 20.00%   SEL: ";
  EXPECT_EQ(m.spool(), expectedSpool(out, c, allMainRecipes(), captureColumns));
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), mainCosts({})));
}

// Group "A" and a margin of +30: ENSALADA (31.6 %), SOPA (30 %) and GUISO (60.8 %).
TEST(SalesSheetReport, GroupAndMarginFilters) {
  const Company c = mainCompany();
  ReportMachine m(c);
  m.run("SALESHT", "{Enter}{Enter}A+30{Enter}1{Esc}");
  Printout out{kSalesPaper};
  out.group = "A";
  out.headerMargin = "MU:30.00%";
  out.totalsMargin = "MU: 30%";
  out.totalsRates = "UH: 10.00%   IND: 20.00%   SEL: ";
  EXPECT_EQ(m.spool(), expectedSpool(out, c, {2, 4, 5}, captureColumns));
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), mainCosts({2, 4, 5})));
}

TEST(RecipeSheetReports, TitlesLabelsAndAccessKeys) {
  struct Case {
    const char* program;
    const char* title;
    int accessRecord;
    const char* row13;
  };
  const Case cases[] = {{"SALESHT", "Captura ventas", 39, "Margen "},
                        {"COSTDETL", "Conceptos analítico", 30, "       "},
                        {"RECIPSHT", "Conceptos recetas", 31, "       "},
                        {"IDEALCHK", "Recetas a verificar", 42, "Margen 1"}};
  for (const Case& k : cases) {
    ReportMachine m(mainCompany());
    m.run(k.program);
    EXPECT_EQ(cellText(m.machine.screen, 3, 3, 22),
              std::string(k.title) +
                  std::string(22 - 3 + 1 - static_cast<int>(dosText(k.title).size()), ' '))
        << k.program;
    EXPECT_EQ(cellText(m.machine.screen, 13, 2, 1 + static_cast<int>(std::string(k.row13).size())),
              k.row13)
        << k.program;
    ReportMachine keyed(mainCompany());
    std::string keys(43 * 50, '\0');
    MenuAccessKey record(std::string(43, '\0'));
    record.setAccessKey("ABCDE");
    keys.replace(static_cast<std::size_t>((k.accessRecord - 1) * 43), 43, record.bytes());
    keyed.writeFile("C:\\POS\\PSWACC.CST", keys);
    RunOutcome refused = keyed.run(k.program, "ABCDX");
    EXPECT_FALSE(refused.keysExhausted) << k.program;
    EXPECT_EQ(keyed.readFile("C:\\POS\\SISTEMA.CST"), "1") << k.program;
  }
}

// ---------------------------------------------------------------------------------------------
// COSTDETL and RECIPSHT: the sheets' own lines.

const Paper kDetailPaper{"ANALITICO",
                         68,
                         {"╒═════════╤═════════╤═════════════════════════════════════════════╤════"
                          "════╤════╤════════════╤══════╤═════════════╤═══════════════╕",
                          "│ CONCEPTO│  INSUMO │            D E S C R I P C I O N            │ VOL"
                          "UMEN│UNID│    COSTO   │%DESP │    TOTAL    │ COSTO DIRECTO │",
                          "└─────────┴─────────┴─────────────────────────────────────────────┴────"
                          "────┴────┴────────────┴──────┴─────────────┴───────────────┘"},
                         " TOTAL GLOBAL:   ",
                         "CONCEPTOS"};

const Paper kSheetPaper{"RECETA/FORMULA",
                        63,
                        {"╒═════════╤═════════╤═════════════════════════════════════════════╤═════"
                         "═══╤════╤════════════╤══════╤═════════════════════════════╕",
                         "│ CONCEPTO│  INSUMO │            D E S C R I P C I O N            │ VOLU"
                         "MEN│UNID│            │%DESP │                             │",
                         "└─────────┴─────────┴─────────────────────────────────────────────┴─────"
                         "───┴────┴────────────┴──────┴─────────────────────────────┘"},
                        "",
                        ""};

// A printout of one of the two sheets, line by line: (n) lines through the page count, (c) lines
// added to it directly.
struct Sheet {
  explicit Sheet(const Paper& paper, const std::string& group = " ") : out(paper) {
    out.line6 = "GPO: " + group;
    out.headingColumn = 7;
  }
  Printout out;
  int mostOnPage = 0;  // the highest line count a directly counted line reached

  void counted(const std::string& line) {
    out.counted();
    out.lines.push_back(line);
  }
  void direct(const std::string& line) {
    ++out.linesOnPage;
    mostOnPage = std::max(mostOnPage, out.linesOnPage);
    out.lines.push_back(line);
  }
  void recipe(long rec, const Company& c) {
    const Recipe& d = recipeOf(c, rec);
    std::string l = esc(84) + " " + shownNumberOf(rec);
    put(l, 14, d.description.substr(0, 64), 3);
    put(l, 79, d.saleUnit, 3);
    counted(l);
    for (std::size_t n = 1; n <= 2; ++n) {
      const std::string more = padRight(d.description, 192).substr(64 * n, 64);
      if (more[0] == ' ') break;
      std::string m = esc(84);
      put(m, 14, more, 3);
      counted(m);
    }
  }
  // ESC ! 4, number, name, quantity and unit; then the line's own columns.
  static std::string component(const std::string& number, const std::string& name, int nameWidth,
                               const std::string& quantity, const std::string& unit = "KG  ") {
    std::string l = esc(4);
    put(l, 13, number, 3);
    put(l, 23, padRight(name, static_cast<std::size_t>(nameWidth)), 3);
    put(l, 69, padLeft(quantity, 8), 3);
    put(l, 78, unit, 3);
    return l;
  }
  void costed(std::string line, const std::string& unitCost, const std::string& waste,
              const std::string& lineCost) {
    put(line, 83, padLeft(unitCost, 12), 3);
    if (!waste.empty()) put(line, 96, padLeft(waste, 5) + "%", 3);
    put(line, 102, padLeft(lineCost, 14), 3);
    counted(line);
  }
  void amount(const std::string& label, const std::string& value, const std::string& tail = "") {
    std::string l;
    put(l, 84, label);
    put(l, 113, padLeft(value, 18));
    direct(l + tail);
  }
  void total(const std::string& label, const std::string& value, bool condensedAfter = false) {
    std::string l = esc(20) + " ";
    put(l, 85, label, 3);
    put(l, 114, padLeft(value, 18), 3);
    direct(l + (condensedAfter ? esc(4) : ""));
  }
  void emptyIn(int mode) { counted(esc(mode)); }
  std::string endDetail(int count) {
    direct(" TOTAL GLOBAL: " + padLeft(std::to_string(count), 4) + "  CONCEPTOS");
    return fill();
  }
  std::string fill() {
    const int left = (out.page == 1 ? 57 : 56) - out.linesOnPage;
    for (int n = 0; n < left; ++n) out.lines.push_back("");
    return crlf(out.lines);
  }
};

// The build-ups of the main company with UH 10 %, IND 20 % and IVA 15 %, worked by hand.
void detailOfMain(Sheet& s, const Company& c, long rec) {
  s.recipe(rec, c);
  switch (rec) {
    case 2:  // ENSALADA: every section, IVA, tool use, the direct and the unit cost
      s.costed(Sheet::component("1-01-0002", "HARINA", 45, "1.0000"), "2.0000", "10.00", "2.2000");
      s.amount("Subtotal de Materia Prima :", "2.2000");
      s.amount("I.V.A.  15.00 %           :", "0.3300");
      s.total("   >>> TOTAL MATERIA PRIMA:", "2.5300");
      s.emptyIn(4);
      s.costed(Sheet::component("2-01-0002", "COCINERO", 45, "0.5000"), "10.0000", "", "5.0000");
      s.amount("Subtotal de Mano de Obra  :", "5.0000");
      s.amount(" 10.00 % Uso Herramienta  :", "0.5000");
      s.total("   >>> TOTAL MANO DE OBRA :", "5.5000");
      s.emptyIn(4);
      s.costed(Sheet::component("3-01-0002", "HORNO", 45, "2.0000"), "1.2500", "", "2.5000");
      s.total("   >>> TOTAL EQUIPO       :", "2.5000", true);
      s.emptyIn(20);
      s.amount("   +++ COSTO DIRECTO      :", "10.5300", esc(4));
      s.amount("       20.00 % Indirectos :", "2.1060");
      s.direct(esc(20));
      s.amount("   *** COSTO UNITARIO     :", "12.6360");
      s.emptyIn(4);
      return;
    case 3:  // PASTEL: a superbásico; the direct cost is the raw-material total
      s.costed(Sheet::component("5-01-0002", "RELLENO DULCE", 38, "2.0000"), "4.5000", " 0.00",
               "9.0000");
      s.amount("Subtotal de Materia Prima :", "9.0000");
      s.amount("I.V.A.  15.00 %           :", "1.3500");
      s.total("   >>> TOTAL MATERIA PRIMA:", "10.3500");
      s.emptyIn(4);
      s.amount("       20.00 % Indirectos :", "2.0700");
      s.direct(esc(20));
      s.amount("   *** COSTO UNITARIO     :", "12.4200");
      s.emptyIn(4);
      return;
    case 5:  // GUISO: "*" moves the supervision onto raw material, with no labour line
      s.costed(Sheet::component("1-01-0002", "HARINA", 45, "1.0000"), "2.0000", " 0.00", "2.0000");
      s.amount("Subtotal de Materia Prima :", "2.0000");
      s.amount("I.V.A.  15.00 %           :", "0.3000");
      s.total("   >>> TOTAL MATERIA PRIMA:", "2.3000");
      s.emptyIn(4);
      s.amount(" 10.00 % Mano de Obra     :", "0.2300");
      s.total("   >>> TOTAL MANO DE OBRA :", "0.2300");
      s.emptyIn(4);
      s.emptyIn(20);
      s.amount("   +++ COSTO DIRECTO      :", "2.5300", esc(4));
      s.amount("       20.00 % Indirectos :", "0.5060");
      s.direct(esc(20));
      s.amount("   *** COSTO UNITARIO     :", "3.0360");
      s.emptyIn(4);
      return;
    case 6:  // AGUA: no line at all
      return;
    case 63:  // CAFE
      s.costed(Sheet::component("1-01-0003", "AZUCAR", 45, "2.0000"), "0.5000", " 0.00", "1.0000");
      s.amount("Subtotal de Materia Prima :", "1.0000");
      s.amount("I.V.A.  15.00 %           :", "0.1500");
      s.total("   >>> TOTAL MATERIA PRIMA:", "1.1500");
      s.emptyIn(4);
      s.amount("       20.00 % Indirectos :", "0.2300");
      s.direct(esc(20));
      s.amount("   *** COSTO UNITARIO     :", "1.3800");
      s.emptyIn(4);
      return;
    default:  // equipment only: SOPA, REFRESCO and the fillers
      break;
  }
  const bool sopa = rec == 4;
  const std::string quantity = rec == 62 ? "2.0000" : "1.0000";
  const std::string cost = sopa || rec == 62 ? "2.5000" : "1.2500";
  s.costed(
      Sheet::component(sopa ? "3-01-0003" : "3-01-0002", sopa ? "ESTUFA" : "HORNO", 45, quantity),
      sopa ? "2.5000" : "1.2500", "", cost);
  s.total("   >>> TOTAL EQUIPO       :", cost, true);
  s.emptyIn(20);
  s.amount("   +++ COSTO DIRECTO      :", cost, esc(4));
  s.amount("       20.00 % Indirectos :", cost == "2.5000" ? "0.5000" : "0.2500");
  s.direct(esc(20));
  s.amount("   *** COSTO UNITARIO     :", cost == "2.5000" ? "3.0000" : "1.5000");
  s.emptyIn(4);
}

// The unit costs COSTDETL stores: the roll-up's direct cost plus its rounded indirect cost.
std::vector<std::pair<long, double>> detailCosts(const std::vector<long>& records) {
  std::vector<std::pair<long, double>> costs;
  for (long rec : records) {
    switch (rec) {
      case 2:
        costs.push_back({rec, 10.53 + 2.106});
        break;
      case 3:
        costs.push_back({rec, 10.35 + 2.07});
        break;
      case 4:
      case 62:
        costs.push_back({rec, 2.5 + 0.5});
        break;
      case 5:
        costs.push_back({rec, 2.53 + 0.506});
        break;
      case 6:
        costs.push_back({rec, 0.0});
        break;
      case 63:
        costs.push_back({rec, 1.15 + 0.23});
        break;
      default:
        costs.push_back({rec, 1.25 + 0.25});
    }
  }
  return costs;
}

// The whole range: both category headings at column 7, build-ups whose directly counted lines
// run past line 50 before the next recipe opens a page.
TEST(CostDetailReport, WholeRangeWithEveryBuildUp) {
  const Company c = mainCompany();
  ReportMachine m(c);
  RunOutcome run = m.run("COSTDETL", "{Enter}{Enter}{Enter}1{Esc}");
  EXPECT_FALSE(run.keysExhausted);
  Sheet s{kDetailPaper};
  s.out.heading("RECETAS DE ALIMENTOS");
  for (long rec : allMainRecipes()) {
    if (rec == 62) s.out.heading("RECETAS DE BEBIDAS");
    detailOfMain(s, c, rec);
  }
  EXPECT_GT(s.mostOnPage, 50);
  EXPECT_GT(s.out.page, 2);
  EXPECT_EQ(m.spool(), s.endDetail(46));
  EXPECT_EQ(m.readFile(kRecipeFile),
            withCosts(recipeFileRecords(c), detailCosts(allMainRecipes())));
}

// With BH not "NO" every recipe opens a page, except the first after its category's heading.
TEST(CostDetailReport, PageBreakSwitchOpensAPagePerRecipe) {
  Company c = mainCompany();
  c.pageBreak = "SI";
  ReportMachine m(c);
  m.run("COSTDETL", "{Enter}6010004{Enter}1{Esc}");
  Sheet s{kDetailPaper};
  s.out.heading("RECETAS DE ALIMENTOS");
  for (long rec : {2, 3, 4}) {
    if (rec != 2) s.out.linesOnPage = 51;
    detailOfMain(s, c, rec);
  }
  EXPECT_EQ(s.out.page, 3);
  EXPECT_EQ(m.spool(), s.endDetail(3));
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), detailCosts({2, 3, 4})));
}

// Without IVA, UH and IND: no subtotal, IVA or indirect lines; a supervision percentage on
// labour lines; labour with both percentages 0 shows only its total; a missing item leaves no
// trace; the unit cost is the direct cost.
TEST(CostDetailReport, BuildUpWithoutPercentages) {
  Company c = mainCompany();
  c.toolUse = 0;
  c.vat = 0;
  c.indirect = 0;
  c.recipes[0].mando = 5;
  c.recipes[0].raw.push_back({"1010009", 3});  // a free ingredient slot
  c.recipes[2].labour = {{"2010002", 1}};
  ReportMachine m(c);
  m.run("COSTDETL", "60100026010005{Enter}1{Esc}");
  Sheet s{kDetailPaper};
  s.recipe(2, c);
  s.costed(Sheet::component("1-01-0002", "HARINA", 45, "1.0000"), "2.0000", "10.00", "2.2000");
  s.total("   >>> TOTAL MATERIA PRIMA:", "2.2000");
  s.emptyIn(4);
  s.costed(Sheet::component("2-01-0002", "COCINERO", 45, "0.5000"), "10.0000", "", "5.0000");
  s.amount("Subtotal de Mano de Obra  :", "5.0000");
  s.amount("  5.00 % Mando Intermedio :", "0.2500");
  s.total("   >>> TOTAL MANO DE OBRA :", "5.2500");
  s.emptyIn(4);
  s.costed(Sheet::component("3-01-0002", "HORNO", 45, "2.0000"), "1.2500", "", "2.5000");
  s.total("   >>> TOTAL EQUIPO       :", "2.5000", true);
  s.emptyIn(20);
  s.amount("   +++ COSTO DIRECTO      :", "9.9500", esc(4));

  s.recipe(3, c);
  s.costed(Sheet::component("5-01-0002", "RELLENO DULCE", 38, "2.0000"), "4.5000", " 0.00",
           "9.0000");
  s.total("   >>> TOTAL MATERIA PRIMA:", "9.0000");
  s.emptyIn(4);

  s.recipe(4, c);
  s.costed(Sheet::component("2-01-0002", "COCINERO", 45, "1.0000"), "10.0000", "", "10.0000");
  s.total("   >>> TOTAL MANO DE OBRA :", "10.0000");
  s.emptyIn(4);
  s.costed(Sheet::component("3-01-0003", "ESTUFA", 45, "1.0000"), "2.5000", "", "2.5000");
  s.total("   >>> TOTAL EQUIPO       :", "2.5000", true);
  s.emptyIn(20);
  s.amount("   +++ COSTO DIRECTO      :", "12.5000", esc(4));

  s.recipe(5, c);
  s.costed(Sheet::component("1-01-0002", "HARINA", 45, "1.0000"), "2.0000", " 0.00", "2.0000");
  s.total("   >>> TOTAL MATERIA PRIMA:", "2.0000");
  s.emptyIn(4);
  s.amount(" 10.00 % Mano de Obra     :", "0.2000");
  s.total("   >>> TOTAL MANO DE OBRA :", "0.2000");
  s.emptyIn(4);
  s.emptyIn(20);
  s.amount("   +++ COSTO DIRECTO      :", "2.2000", esc(4));

  EXPECT_EQ(m.spool(), s.endDetail(4));
  EXPECT_EQ(m.readFile(kRecipeFile),
            withCosts(recipeFileRecords(c), {{2, 9.95}, {3, 9.0}, {4, 12.5}, {5, 2.2}}));
}

// A group answer passes over the title records of other groups: no heading, and only the
// recipes of the group. An empty range prints nothing and writes nothing.
TEST(CostDetailReport, GroupFilterAndEmptyRange) {
  Company c = mainCompany();
  ReportMachine m(c);
  m.run("COSTDETL", "{Enter}6010006B1{Esc}");
  Sheet s{kDetailPaper, "B"};
  detailOfMain(s, c, 3);
  detailOfMain(s, c, 6);
  EXPECT_EQ(m.spool(), s.endDetail(2));
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), detailCosts({3, 6})));

  ReportMachine empty(c);
  EXPECT_FALSE(empty.run("COSTDETL", "{Enter}{F10}{Enter}1{Esc}").keysExhausted);
  EXPECT_TRUE(empty.spoolFiles().empty());
  EXPECT_EQ(empty.readFile(kRecipeFile), joined(recipeFileRecords(c)));
}

// ---------------------------------------------------------------------------------------------
// RECIPSHT

// The sheet's component lines with their empty lines, then the photo and preparation block.
struct RecipeSheet : Sheet {
  RecipeSheet() : Sheet(kSheetPaper) {}
  int components = 0;
  int printed = 0;
  int afterBlock = 0;

  void line(const std::string& number, const std::string& name, int width,
            const std::string& quantity, const std::string& waste) {
    std::string l = component(number, name, width, quantity);
    l += waste.empty() ? " " : std::string(14, ' ') + waste + "%";
    counted(l);
    ++components;
  }
  void empty() { counted(""); }
  void block(const std::vector<std::string>& text) {
    for (int n = components; n < 9; ++n) out.lines.push_back("");
    out.linesOnPage += 9 - components;
    std::string rule;
    put(rule, 13, std::string(102, '\xC4'));
    direct(rule);
    for (int n = 0; n < 11; ++n) out.lines.push_back("");
    out.linesOnPage += 11;
    std::string photo = esc(8);
    put(photo, 31, "F O T O   4 x 6", 3);
    direct(photo + esc(4));
    for (int n = 0; n < 11; ++n) out.lines.push_back("");
    out.linesOnPage += 11;
    direct(rule);
    std::string prep = esc(8);
    put(prep, 14, "PREPARACION:", 3);
    direct(prep + esc(4));
    for (int n = 0; n < 15; ++n) {
      out.lines.push_back(std::string(22, ' ') +
                          padRight(n < static_cast<int>(text.size()) ? text[n] : "", 78));
    }
    out.linesOnPage += 15;
    components = 0;
    ++printed;
    afterBlock = out.linesOnPage;
    if (printed > 1) out.linesOnPage = 51;
  }
  std::string end() {
    if (printed > 0) out.linesOnPage = afterBlock;
    return fill();
  }
};

std::string prepTextFile(const std::vector<std::pair<long, std::vector<std::string>>>& texts,
                         long records) {
  std::string bytes(static_cast<std::size_t>(records) * 1170, ' ');
  for (const auto& [rec, lines] : texts) {
    PrepTextRecord r(std::string(1170, ' '));
    for (std::size_t n = 0; n < lines.size(); ++n) r.setLine(static_cast<int>(n) + 1, lines[n]);
    bytes.replace(static_cast<std::size_t>(rec - 1) * 1170, 1170, r.bytes());
  }
  return bytes;
}

// Two sheets: ENSALADA with its preparation text on page 1, PASTEL (whose record lies past the end
// of the preparation file) on page 2; the recipe file stays byte for byte.
TEST(RecipeSheetsReport, TwoSheetsWithTheirPreparationTexts) {
  const Company c = mainCompany();
  ReportMachine m(c);
  const std::vector<std::string> text = {"MEZCLAR LA HARINA.", "", "SERVIR FRIO."};
  m.writeFile(kPrepTextFile, prepTextFile({{2, text}}, 2));
  RunOutcome run = m.run("RECIPSHT", "60100026010003{Enter}1{Esc}");
  EXPECT_FALSE(run.keysExhausted);
  RecipeSheet s;
  s.recipe(2, c);
  s.line("1-01-0002", "HARINA", 45, "1.0000", "10.00");
  s.empty();
  s.line("2-01-0002", "COCINERO", 45, "0.5000", "");
  s.empty();
  s.line("3-01-0002", "HORNO", 45, "2.0000", "");
  s.empty();
  s.block(text);
  s.recipe(3, c);
  s.line("5-01-0002", "RELLENO DULCE", 38, "2.0000", " 0.00");
  s.empty();
  s.empty();
  s.block({});
  EXPECT_EQ(s.out.page, 2);
  EXPECT_EQ(m.spool(), s.end());
  EXPECT_EQ(m.readFile(kRecipeFile), joined(recipeFileRecords(c)));
}

// More than 9 component lines: no padding, and the count falls by what they exceed. "*" gives an
// empty line after an empty labour grid; a missing item is left out.
TEST(RecipeSheetsReport, ManyLinesAndAStarSaleUnit) {
  Company c = mainCompany();
  Recipe& ensalada = c.recipes[0];
  ensalada.raw.clear();
  for (int n = 0; n < 10; ++n) {
    ensalada.raw.push_back({n % 2 ? "1010003" : "1010002", static_cast<float>(n + 1), 1000});
  }
  ensalada.labour = {{"2010002", 12345.5f}, {"2010009", 1}};
  c.recipes[3].raw.push_back({"4010002", 1000000});
  ReportMachine m(c);
  m.run("RECIPSHT", "60100026010005{Enter}1{Esc}");
  RecipeSheet s;
  s.recipe(2, c);
  for (int n = 0; n < 10; ++n) {
    const std::string quantity = n == 9 ? "10.0000" : std::to_string(n + 1) + ".0000";
    s.line(n % 2 ? "1-01-0003" : "1-01-0002", n % 2 ? "AZUCAR" : "HARINA", 45, quantity, "99.99");
  }
  s.empty();
  s.line("2-01-0002", "COCINERO", 45, "12345.50", "");
  s.empty();
  s.line("3-01-0002", "HORNO", 45, "2.0000", "");
  s.empty();
  s.block({});
  for (long rec : {3L, 4L}) {
    s.recipe(rec, c);
    if (rec == 3) {
      s.line("5-01-0002", "RELLENO DULCE", 38, "2.0000", " 0.00");
      s.empty();
    } else {
      s.line("3-01-0003", "ESTUFA", 45, "1.0000", "");
    }
    s.empty();
    s.block({});
  }
  s.recipe(5, c);
  s.line("1-01-0002", "HARINA", 45, "1.0000", " 0.00");
  s.line("4-01-0002", "MASA", 38, " 1000000", " 0.00");
  s.empty();
  s.empty();  // labour: none, but the sale unit begins with "*"
  s.empty();
  s.block({});
  EXPECT_EQ(m.spool(), s.end());
}

// An empty range sends five empty lines; a cancel ends as the normal end does.
TEST(RecipeSheetsReport, EmptyRangeAndCancel) {
  const Company c = mainCompany();
  ReportMachine empty(c);
  EXPECT_FALSE(empty.run("RECIPSHT", "{Enter}{F10}{Enter}1{Esc}").keysExhausted);
  EXPECT_EQ(empty.spool(), crlf({"", "", "", "", ""}));

  ReportMachine cancelled(c);
  RunOutcome run =
      cancelled.run("RECIPSHT", "60100026010006{Enter}1{ahead}x{ahead}x{ahead}P{ahead}C{Esc}");
  EXPECT_FALSE(run.keysExhausted);
  RecipeSheet s;
  s.recipe(2, c);
  s.line("1-01-0002", "HARINA", 45, "1.0000", "10.00");
  s.empty();
  s.line("2-01-0002", "COCINERO", 45, "0.5000", "");
  s.empty();
  s.line("3-01-0002", "HORNO", 45, "2.0000", "");
  s.empty();
  s.block({});
  s.recipe(3, c);
  s.line("5-01-0002", "RELLENO DULCE", 38, "2.0000", " 0.00");
  s.empty();
  s.empty();
  s.block({});
  EXPECT_EQ(cancelled.spool(), s.end());
  EXPECT_EQ(cancelled.readFile(kRecipeFile), joined(recipeFileRecords(c)));
}

// ---------------------------------------------------------------------------------------------
// IDEALCHK

const Paper kIdealPaper{"RECETAS A VERIFICAR",
                        58,
                        {"╒═════════╤════════════════════════════════════════════════════════════"
                         "════╤════╤═╤══════════╤══════════╤═══════════╤══════╤══════╕",
                         "│ CONCEPTO│                     D E S C R I P C I O N                  "
                         "    │UNID│S│COSTO UNIT│PRECIO VTA│  UTILIDAD │%COSTO│%IDEAL│",
                         "└─────────┴────────────────────────────────────────────────────────────"
                         "────┴────┴─┴──────────┴──────────┴───────────┴──────┴──────┘"},
                        "",
                        ""};

// The main company with ideal percentages: ENSALADA 30 / 35, SOPA 35 / 25, GUISO 0 / 70.
Company idealCompany() {
  Company c = mainCompany();
  c.recipes[0].idealMin = 30;
  c.recipes[0].idealMax = 35;
  c.recipes[2].idealMin = 35;
  c.recipes[2].idealMax = 25;
  c.recipes[3].idealMax = 70;
  return c;
}

struct IdealLine {
  long record;
  const char* unitCost;
  const char* salePrice;
  const char* profit;
  const char* costPct;  // "" for blanks
  const char* idealPct;
};

std::string idealSpool(const Company& c, const std::vector<IdealLine>& lines, const char* m1,
                       const char* m2, bool heading = true) {
  const std::string group = " ";
  Printout out{kIdealPaper};
  out.line6 = padRight("GPO:" + group, 13) + (std::string(m1) == "SI" ? "KEV: 1" : "KEV: 2");
  out.line6Column = 22;
  out.group = group;
  if (heading) out.heading("RECETAS DE ALIMENTOS");
  for (const IdealLine& l : lines) {
    const Recipe& d = recipeOf(c, l.record);
    std::vector<std::string> more;
    for (std::size_t n = 1; n <= 2; ++n) {
      const std::string m = padRight(d.description, 192).substr(64 * n, 64);
      if (m[0] == ' ') break;
      more.push_back(m);
    }
    out.recipe(shownNumberOf(l.record), d.description.substr(0, 64), d.saleUnit, d.group,
               {{84, padLeft(l.unitCost, 11)},
                {95, padLeft(l.salePrice, 11)},
                {106, padLeft(l.profit, 12)},
                {118, std::string(l.costPct).size() > 7 ? l.costPct : padLeft(l.costPct, 7)},
                {125, padLeft(l.idealPct, 7) + " "}},
               more);
  }
  out.lines.push_back("");
  ++out.linesOnPage;
  std::string t = " TOTAL GLOBAL: " + padLeft(std::to_string(lines.size()), 4) + "  CONCEPTOS";
  put(t, 36, "UH: 10.00%  IND: 20.00%  SEL:" + group);
  put(t, 68, "IVA: 15.00% ");
  put(t, 80, std::string("  M1:") + m1 + "  M2:" + m2);
  out.lines.push_back(t);
  ++out.linesOnPage;
  const int fill = (out.page == 1 ? 57 : 56) - out.linesOnPage;
  for (int n = 0; n < fill; ++n) out.lines.push_back("");
  return crlf(out.lines);
}

// Margin 1, every type: a cost percentage at or above the first ideal percentage (0 for most);
// a recipe without sale price shows blank percentages and its cost as a negative profit.
TEST(IdealCheckReport, FirstMarginListsWhatReachedIt) {
  const Company c = idealCompany();
  ReportMachine m(c);
  RunOutcome run = m.run("IDEALCHK", "{Enter}6010006{Enter}SI01{Esc}");
  EXPECT_FALSE(run.keysExhausted);
  EXPECT_EQ(m.spool(), idealSpool(c,
                                  {{2, "12.64", "40.00", "27.36", "31.59%", "30.00%"},
                                   {3, "12.42", "0.00", "-12.42", "", ""},
                                   {5, "3.04", "5.00", "1.96", "60.72%", "0.00%"},
                                   {6, "0.00", "1.00", "1.00", "0.00%", "0.00%"}},
                                  "SI", "NO"));
  // SOPA (30 % under its 35 %) is not listed and keeps its stored cost.
  EXPECT_EQ(m.readFile(kRecipeFile),
            withCosts(recipeFileRecords(c), {{2, 12.64}, {3, 12.42}, {5, 3.04}, {6, 0.0}}));
}

// Margin 2 and type "1": only the recipes whose second ideal percentage is 0, whatever their cost.
TEST(IdealCheckReport, SecondMarginWithoutIdealPercentage) {
  const Company c = idealCompany();
  ReportMachine m(c);
  m.run("IDEALCHK", "{Enter}6010006{Enter}NOSI11{Esc}");
  EXPECT_EQ(m.spool(), idealSpool(c,
                                  {{3, "12.42", "0.00", "-12.42", "", ""},
                                   {6, "0.00", "1.00", "1.00", "0.00%", "0.00%"}},
                                  "NO", "SI"));
  EXPECT_EQ(m.readFile(kRecipeFile), withCosts(recipeFileRecords(c), {{3, 12.42}, {6, 0.0}}));
}

// With CAL "NO" the stored cost is taken, its percentage uncapped, and written in cents.
TEST(IdealCheckReport, StoredCostsAndAnUncappedPercentage) {
  Company c = idealCompany();
  c.calculate = "NO";
  c.recipes[4].salePrice = 0.01;  // AGUA: 7.777 on 0.01
  c.recipes[1].storedCost = 1.234;
  ReportMachine m(c);
  m.run("IDEALCHK", "60100036010006{Enter}SI{Enter}1{Esc}");
  EXPECT_EQ(m.spool(), idealSpool(c,
                                  {{3, "1.23", "0.00", "-1.23", "", ""},
                                   {5, "0.00", "5.00", "5.00", "0.00%", "0.00%"},
                                   {6, "7.78", "0.01", "-7.77", "%77770.00%", "0.00%"}},
                                  "SI", "NO", false));
  EXPECT_EQ(m.readFile(kRecipeFile),
            withCosts(recipeFileRecords(c), {{3, 1.23}, {5, 0.0}, {6, 7.78}}));
}

// Nothing listed, or a cancel before the first recipe: the program ends with no done message and
// nothing printed or written.
TEST(IdealCheckReport, NothingListedEndsTheProgram) {
  const Company c = idealCompany();
  for (const char* keys : {"60100046010004{Enter}SI01", "60100046010004{Enter}NOSI11",
                           "{Enter}{Enter}{Enter}SI01{ahead}P{ahead}C"}) {
    ReportMachine m(c);
    RunOutcome run = m.run("IDEALCHK", keys);
    EXPECT_FALSE(run.keysExhausted) << keys;
    EXPECT_TRUE(m.spoolFiles().empty()) << keys;
    EXPECT_EQ(m.screen().find("La impresi"), std::string::npos) << keys;
    EXPECT_EQ(m.readFile(kRecipeFile), joined(recipeFileRecords(c))) << keys;
  }
}

// The request screen: what the three cells of its own, the message row and the help of the next
// prompt show after each run of keys.
TEST(IdealCheckRequest, CellsMessagesAndTheNextPrompt) {
  constexpr const char* kGroupHelp = "Grupo a imprimir.";
  constexpr const char* kMargin1Help = "margen de costo ideal 1.";
  constexpr const char* kMargin2Help = "margen de costo ideal 2.";
  constexpr const char* kTypeHelp = "Tipo:  0=Todos";
  constexpr const char* kInvalid = "Invalido...";
  constexpr const char* kChoose = "Debe seleccionar una opci";
  constexpr const char* kPrinterBox = "Antes de imprimir";
  constexpr const char* kFromHelp = "Número del concepto desde";
  struct Case {
    const char* keys;  // after Desde, Hasta and Grupo
    const char* margin1;
    const char* margin2;
    const char* type;  // row 17, columns 17-44
    const char* shows;
  };
  const Case cases[] = {
      {"", "  ", "  ", "", kMargin1Help},
      {"{Esc}", "  ", "  ", "", kGroupHelp},
      {"SI", "SI", "NO", "", kTypeHelp},
      {"NO", "NO", "  ", "", kMargin2Help},
      {"{Enter}", "NO", "  ", "", kMargin2Help},
      {"si", "si", "  ", "", kInvalid},
      {"si{Enter}", "  ", "  ", "", kMargin1Help},
      {"NONO", "NO", "NO", "", kChoose},
      {"NONOx", "NO", "NO", "", kMargin2Help},
      {"NO{Enter}", "NO", "NO", "", kChoose},
      {"NOSI", "NO", "SI", "", kTypeHelp},
      {"NO{Esc}", "NO", "  ", "", kMargin1Help},
      {"NOxx", "NO", "xx", "", kInvalid},
      {"SI1", "SI", "NO", "1  Sin margen ideal asignado", kPrinterBox},
      {"SI0", "SI", "NO", "0  Todos", kPrinterBox},
      {"SI{Enter}", "SI", "NO", "   Todos", kPrinterBox},
      {"SI2", "SI", "NO", "2", kInvalid},
      {"SI{Esc}", "SI", "NO", "", kMargin2Help},
      {"SI{Esc}SI", "SI", "SI", "", kTypeHelp},
      {"SI{Esc}{Esc}", "SI", "NO", "", kMargin1Help},
      {"SI0{Esc}", "SI", "NO", "0  Todos", kTypeHelp},
      {"SI0C", "  ", "  ", "", kFromHelp},
      {"SI0{Esc}{Esc}", "SI", "NO", "0  Todos", kMargin2Help},
  };
  for (const Case& k : cases) {
    ReportMachine m(idealCompany());
    RunOutcome run = m.run("IDEALCHK", std::string("{Enter}{Enter}{Enter}") + k.keys);
    EXPECT_TRUE(run.keysExhausted) << k.keys;
    const Screen& s = m.machine.screen;
    EXPECT_EQ(cellText(s, 13, 16, 17), k.margin1) << k.keys;
    EXPECT_EQ(cellText(s, 15, 16, 17), k.margin2) << k.keys;
    // The printer box covers the cells from column 42.
    EXPECT_EQ(cellText(s, 17, 17, 41), padRight(k.type, 25)) << k.keys;
    EXPECT_NE(m.screen().find(k.shows), std::string::npos) << k.keys << "\n" << m.screen();
  }
}

// ---------------------------------------------------------------------------------------------

// Outside input that is no sensible number ends in no crash, hang or undefined conversion.
TEST(RecipeSheetReports, BadNumbersInTheRecords) {
  Company c = mainCompany();
  c.recipes[0].salePrice = std::numeric_limits<double>::quiet_NaN();
  c.recipes[0].raw[0].waste = std::numeric_limits<float>::infinity();
  c.recipes[1].salePrice = 1e300;
  c.recipes[2].storedCost = std::numeric_limits<double>::infinity();
  c.recipes[3].raw = {{"1010002", std::numeric_limits<float>::infinity()}};
  c.recipes[4].mando = std::numeric_limits<float>::quiet_NaN();
  c.recipes[4].idealMin = std::numeric_limits<double>::quiet_NaN();
  c.ingredients[0].price = 1e300;
  c.ingredients[4].price = -std::numeric_limits<double>::infinity();
  c.vat = std::numeric_limits<float>::quiet_NaN();
  for (const char* program : {"SALESHT", "COSTDETL", "RECIPSHT", "IDEALCHK"}) {
    ReportMachine m(c);
    const std::string keys = std::string(program) == "SALESHT"
                                 ? "{Enter}{Enter}{Enter}1E99{Enter}1{Esc}"
                             : std::string(program) == "IDEALCHK" ? "{Enter}{Enter}{Enter}SI01{Esc}"
                                                                  : "{Enter}{Enter}{Enter}1{Esc}";
    RunOutcome run = m.run(program, keys);
    EXPECT_FALSE(run.keysExhausted) << program;
    EXPECT_EQ(m.readFile(kRecipeFile).size(), joined(recipeFileRecords(c)).size()) << program;
  }
}

}  // namespace
}  // namespace costos
