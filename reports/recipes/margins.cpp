// The steps the two margin analyses share.
#include <limits>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/messages.h"
#include "common/roundings.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "reports/recipes/margin_reports.h"

namespace costos {

namespace {

// Builds the report definition that both margin analyses start from, together with its VAT prompt,
// costing and printing steps. The prompt stores the VAT in the MarginValues kept with the run; for
// each recipe the costing step adds the profit, margin and price with VAT there and puts the cost,
// price and cost percentage in r.recipe. The print steps then only format these figures, so
// costing has to run before a line is printed.
constexpr int kVatRow = 15;
constexpr int kVatColumn = 13;
constexpr int kVatWidth = 5;
constexpr std::string_view kVatHelp = " Porcentaje a incrementar de IVA, al precio de venta. ";
// A float like the typed value, so an answer of 99.99 equals the limit and is accepted.
constexpr float kHighestVat = 99.99f;

constexpr const char* kAmountMask = "########.##";
constexpr const char* kProfitMask = "#########.##";
constexpr const char* kPctMask = "###.##%";
constexpr double kNoLowerLimit = std::numeric_limits<double>::lowest();
// The largest value the eight digits and two decimals of kAmountMask can show.
constexpr double kHighestAmount = 99999999.99;
constexpr double kHighestProfit = 999999999.99;
// The minus sign takes one of the nine places of kProfitMask, so a loss has one digit less than a
// profit. kLowestPct follows the same rule: 999.99 fits, but below zero only -99.99 does.
constexpr double kLowestProfit = -99999999.99;
constexpr double kHighestPct = 999.99;
constexpr double kLowestPct = -99.99;

bool isBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

void drawVatLabel(RecipeReportRun& r) {
  drawRangeMarginLabels(r);
  setColor(r.p, 0, 7);
  printAt(r.p, kVatRow, 2, "Con iva");
}

void clearVatPctField(RecipeReportRun& r) {
  setColor(r.p, 16, 15);
  printAt(r.p, kVatRow, kVatColumn, std::string(kVatWidth, ' '));
  setColor(r.p, 15, 7);
  printAt(r.p, kVatRow, kVatColumn + kVatWidth, "%");
}

void showVatPctField(RecipeReportRun& r) {
  setColor(r.p, 16, 15);
  printAt(r.p, kVatRow, kVatColumn, printUsingCell("##.##", {marginValues(r).vatPct}));
}

// No lower limit: a negative VAT lowers the printed price.
PromptOutcome promptVatPct(RecipeReportRun& r) {
  MarginValues& v = marginValues(r);
  for (;;) {
    showReportHelp(r, kVatHelp);
    std::string text = isBlank(v.vatText) ? std::string() : v.vatText;
    const int exit =
        editReportAnswer(r, kVatColumn, kVatRow, kVatWidth, FieldType::decimalNumber, text);
    if (exit == exit_key::kEsc || exit == exit_key::kUp) {
      showVatPctField(r);
      return PromptOutcome::back;
    }
    const float vat = text.empty() ? 0.0f : toSingle(basicVal(text));
    if (!(vat > kHighestVat)) {
      // The text is kept to be offered again when the prompt returns, the number for the
      // calculations. Both change only here, so going back or an invalid entry leaves the last
      // accepted pair in place.
      v.vatText = text.empty() ? std::string(kVatWidth, ' ') : text;
      v.vatPct = vat;
      showVatPctField(r);
      return PromptOutcome::next;
    }
    msgInvalid(r.p, r.kit);
  }
}

// S and C in cents; the cost percentage without the frame's upper limit.
void costMargins(RecipeReportRun& r) {
  MarginValues& v = marginValues(r);
  ReportRecipe& recipe = r.recipe;
  const double price = roundedToCents(recipe.record.salePrice());
  recipe.salePrice = price;
  recipe.unitCost = roundedToCents(recipeUnitCost(r));
  v.profit = price - recipe.unitCost;
  // Without a price both percentages are 0, which avoids dividing by zero; the profit is then the
  // unit cost with a minus sign.
  recipe.costPct = price == 0 ? 0 : recipe.unitCost * 100 / price;
  v.saleMargin = price == 0 ? 0 : v.profit * 100 / price;
  // The VAT enters this figure only. A price of 100, a cost of 40 and a VAT of 16 give a profit of
  // 60, a cost percentage of 40 and a margin of 60, all on the 100, while the line shows (16 / 100
  // + 1) * 100 = 116.
  v.shownPrice = (static_cast<double>(v.vatPct) / 100 + 1) * price;
}

// A value beyond what its column holds is shown as 0, and 0 leaves the column empty.
double withinLimits(double value, double lowest, double highest) {
  return value > highest || value < lowest ? 0 : value;
}

void addUnlessZero(PrintedLine& line, int column, const char* mask, double value) {
  // Together with withinLimits this leaves an empty column, not a cut or overflowing number: a
  // cost percentage of 1250 becomes 0 there and is not printed here.
  if (value != 0) addAt(line, column, printUsing(mask, {value}));
}

void printMarginColumns(RecipeReportRun& r, PrintedLine& line) {
  const MarginValues& v = marginValues(r);
  const ReportRecipe& recipe = r.recipe;
  addUnlessZero(line, 84, kAmountMask,
                withinLimits(recipe.unitCost, kNoLowerLimit, kHighestAmount));
  addUnlessZero(line, 95, kAmountMask, withinLimits(v.shownPrice, kNoLowerLimit, kHighestAmount));
  addUnlessZero(line, 106, kProfitMask, withinLimits(v.profit, kLowestProfit, kHighestProfit));
  if (recipe.salePrice == 0) {
    addAt(line, 118, " ");
    addAt(line, 125, " ");
  } else {
    addUnlessZero(line, 118, kPctMask, withinLimits(recipe.costPct, kLowestPct, kHighestPct));
    addUnlessZero(line, 125, kPctMask, withinLimits(v.saleMargin, kLowestPct, kHighestPct));
  }
  addText(line, " ");
}

void printMarginHeaderLine(RecipeReportRun& r) {
  PrintedLine line;
  addAt(line, 2, "SISTEMA DE COSTOS");
  addAt(line, 22, "GPO:" + r.request.group);
  addAt(line, 31, printUsing("MU:##.##%", {r.request.marginValue}));
  addAt(line, 44, printUsing("IVA:##.##%", {marginValues(r).vatPct}));
  addAt(line, 57, "ANALISIS DE MARGENES");
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(r.p, line.bytes);
}

}  // namespace

MarginValues& marginValues(RecipeReportRun& r) {
  return ownValues<MarginValues>(r);
}

// The caller may still replace steps in the definition it gets back. The name-order analysis does
// so with the totals line and adds its own record walk, while the record-order one uses it
// unchanged.
RecipeReportDefinition marginReport(int accessRecord, std::string screenTitle) {
  RecipeReportDefinition d;
  d.accessRecord = accessRecord;
  d.screenTitle = std::move(screenTitle);
  d.columnHeading = {
      "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤═════"
      "═════╤══════════╤═══════════╤══════╤══════╕",
      "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│COSTO "
      "UNIT│PRECIO VTA│  UTILIDAD │%COSTO│%VENTA│",
      "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴─────"
      "─────┴──────────┴───────────┴──────┴──────┘"};
  d.totalsCountMask = " TOTAL GLOBAL: ####  ";
  d.totalsCountText = "CONCEPTOS";
  d.steps.drawLabels = drawVatLabel;
  d.steps.resetOwnAnswers = [](RecipeReportRun& r) {
    marginValues(r).vatText = std::string(kVatWidth, ' ');
  };
  d.steps.clearOwnCells = clearVatPctField;
  d.steps.ownPrompts = {promptVatPct};
  d.steps.costRecipe = costMargins;
  d.steps.printRecipeColumns = printMarginColumns;
  d.steps.printHeaderLine6 = printMarginHeaderLine;
  // Passes the typed VAT to the totals line, so it matches the one in the page heading and in the
  // printed prices.
  d.steps.printTotalsLine = [](RecipeReportRun& r) {
    printTotalsLineWith(r, "GPO: ", marginValues(r).vatPct);
  };
  return d;
}

}  // namespace costos
