// The prices by ideal cost percentage: for each recipe the two sale prices at which its unit cost
// is exactly its ideal cost percentage 1 and 2, rounded up to whole numbers on request. The unit
// cost is written back as the roll-up gives it, before any rounding.
#include "basic/number_format.h"
#include "common/roundings.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "reports/recipes/price_reports.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 34;
constexpr YesNoCell kAdjustCell{
    13, 16, " Redondear a enteros el precio de venta calculado?.  SI/NO.  Enter=NO."};
constexpr const char* kAmountMask = "#######.##";
constexpr const char* kPctMask = "##.##%";

struct PricePctValues {
  std::string adjust = "  ";
  double cost = 0;  // C as the line shows it
  double price1 = 0;
  double price2 = 0;
};

PricePctValues& values(RecipeReportRun& r) {
  return ownValues<PricePctValues>(r);
}

void drawAdjustLabel(RecipeReportRun& r) {
  drawRangeOnlyLabels(r);
  setColor(r.p, 0, 7);
  printAt(r.p, 13, 2, "Ajustar");
}

// The price at which `cost` is `pct` % of it, 0 without a percentage; once a price is made the
// cost is taken to cents for what follows.
double idealPrice(double& cost, double pct, bool adjust) {
  if (pct == 0) return 0;
  double price = cost * 100 / pct;
  if (adjust) price = roundUpToWhole(price);
  price = roundedToCents(price);
  cost = roundedToCents(cost);
  return price;
}

void costAtIdealPrices(RecipeReportRun& r) {
  PricePctValues& v = values(r);
  const RecipeRecord& record = r.recipe.record;
  r.recipe.unitCost = recipeUnitCost(r);
  v.cost = r.recipe.unitCost;
  const bool adjust = v.adjust == "SI";
  v.price1 = idealPrice(v.cost, record.idealCostPctMin(), adjust);
  v.price2 = idealPrice(v.cost, record.idealCostPctMax(), adjust);
}

void printPriceColumns(RecipeReportRun& r, PrintedLine& line) {
  const PricePctValues& v = values(r);
  const RecipeRecord& record = r.recipe.record;
  addAt(line, 85, printUsing(kAmountMask, {v.cost}));
  addAt(line, 96, printUsing(kAmountMask, {v.price1}));
  addAt(line, 107, printUsing(kPctMask, {record.idealCostPctMin()}));
  addAt(line, 114, printUsing(kAmountMask, {v.price2}));
  addAt(line, 125, printUsing(kPctMask, {record.idealCostPctMax()}));
}

void printAdjustHeaderLine(RecipeReportRun& r) {
  PrintedLine line;
  addAt(line, 2, "SISTEMA DE COSTOS");
  addAt(line, 25, "AJU:" + values(r).adjust);
  addAt(line, 54, "PRECIOS POR PORCENTAJE");
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(r.p, line.bytes);
}

void printPricePctTotals(RecipeReportRun& r) {
  PrintedLine line;
  addText(line, printUsing(" TOTAL GLOBAL: ####  ", {static_cast<double>(r.pages.printedCount)}));
  addText(line, "CONCEPTOS");
  addAt(line, 40,
        printUsing("UH:###.##%   IND:###.##%   GPO: ", {r.frame.toolUsePct, r.frame.indirectPct}) +
            r.request.group);
  addAt(line, 76, printUsing("IVA:###.##", {r.frame.vatPct}));
  lprintLine(r.p, line.bytes);
}

}  // namespace

RecipeReportDefinition pricePctReport() {
  RecipeReportDefinition d;
  d.accessRecord = kAccessRecord;
  d.screenTitle = "Precios x porcentaje";
  d.marginFilter = false;
  d.columnHeading = {
      "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤═════"
      "═════╤══════════╤══════╤══════════╤══════╕",
      "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│   "
      "COSTO  │ PRECIO 1 │  % 1 │ PRECIO 2 │  % 2 │",
      "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴─────"
      "─────┴──────────┴──────┴──────────┴──────┘"};
  d.steps.drawLabels = drawAdjustLabel;
  d.steps.resetOwnAnswers = [](RecipeReportRun& r) { values(r).adjust = "  "; };
  d.steps.clearOwnCells = [](RecipeReportRun& r) { showAnswerCell(r, 13, 16, "", 2); };
  d.steps.ownPrompts = {
      [](RecipeReportRun& r) { return promptYesNo(r, kAdjustCell, values(r).adjust); }};
  d.steps.costRecipe = costAtIdealPrices;
  d.steps.printRecipeColumns = printPriceColumns;
  d.steps.printHeaderLine6 = printAdjustHeaderLine;
  d.steps.printTotalsLine = printPricePctTotals;
  return d;
}

void runPricePct(Program& p) {
  runRecipeReport(p, pricePctReport());
}

}  // namespace costos
