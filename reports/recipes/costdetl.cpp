// The analytic cost sheet: every recipe of the range and group with its whole cost build-up,
// line by line, and the unit cost of the roll-up written back with its four decimals. The sheet
// prints what the roll-up computed, so the stored cost is the one every other report finds.
#include "basic/number_format.h"
#include "common/catalogue_cache.h"
#include "common/roundings.h"
#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "reports/recipes/analytic_sheet.h"
#include "reports/recipes/recipe_reports.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 30;
constexpr const char* kAmountMask = "#,###,###,###.####";
constexpr const char* kUnitCostMask = "###,###.####";
constexpr const char* kLineCostMask = "#,###,###.####";
constexpr int kLabelColumn = 84;
constexpr int kAmountColumn = 113;
constexpr int kTotalLabelColumn = 85;
constexpr int kTotalAmountColumn = 114;

// A line of the build-up that adds to the line count without nextReportLine: it stays on the
// page of the lines before it.
void printCountedLine(RecipeReportRun& r, const PrintedLine& line) {
  ++r.pages.lineCount;
  lprintLine(r.p, line.bytes);
}

PrintedLine amountLine(std::string_view label, double amount) {
  PrintedLine line;
  addAt(line, kLabelColumn, label);
  addAt(line, kAmountColumn, printUsing(kAmountMask, {amount}));
  return line;
}

void printAmountLine(RecipeReportRun& r, std::string_view label, double amount) {
  printCountedLine(r, amountLine(label, amount));
}

// A ">>> TOTAL" line in condensed double-strike.
PrintedLine totalLine(std::string_view label, double amount) {
  PrintedLine line;
  addMode(line, PrintMode::doubleStrikeCondensed);
  addText(line, " ");
  addAt(line, kTotalLabelColumn, label);
  addAt(line, kTotalAmountColumn, printUsing(kAmountMask, {amount}));
  return line;
}

void printEmptyLineIn(RecipeReportRun& r, PrintMode mode) {
  nextReportLine(r);
  lprintLine(r.p, printModeCode(mode));
}

// The lines of a grid that were costed; a missing or free item has quantity 0 and leaves no
// trace.
void printAnalyticSectionLines(RecipeReportRun& r, const SectionCost& section,
                               RecipeSection which) {
  for (const CostedLine& costed : section.lines) {
    if (costed.quantity == 0) continue;
    nextReportLine(r);
    PrintedLine line = sheetComponentLine(costed);
    addAt(line, 83, printUsing(kUnitCostMask, {costed.item.cost}));
    if (which == RecipeSection::rawMaterial) addWasteColumn(line, costed);
    addAt(line, 102, printUsing(kLineCostMask, {costed.lineCost}));
    lprintLine(r.p, line.bytes);
  }
}

void printRawMaterialBlock(RecipeReportRun& r, const RecipeCost& cost) {
  printAnalyticSectionLines(r, cost.rawMaterial, RecipeSection::rawMaterial);
  if (!cost.rawMaterial.anyLine) return;
  const float vat = r.frame.vatPct;
  if (vat != 0) {
    printAmountLine(r, "Subtotal de Materia Prima :", cost.rawMaterial.total);
    printAmountLine(r, printUsing("I.V.A. ###.## %           :", {vat}), cost.vatAmount);
  }
  printCountedLine(r, totalLine("   >>> TOTAL MATERIA PRIMA:", cost.rawMaterialCost));
  printEmptyLineIn(r, PrintMode::condensed);
}

// The tool use is shown with or without "*" in the sale unit, as the roll-up adds it.
void printLabourBlock(RecipeReportRun& r, const RecipeCost& cost) {
  printAnalyticSectionLines(r, cost.labour, RecipeSection::labour);
  const bool star = supervisesMaterial(r.recipe.record);
  if (!cost.labour.anyLine && !star) return;
  const float mando = r.recipe.record.mandoPct();
  const float toolUse = r.frame.toolUsePct;
  if (cost.labour.anyLine && !(mando == 0 && toolUse == 0)) {
    printAmountLine(r, "Subtotal de Mano de Obra  :", cost.labour.total);
    if (!star && mando != 0) {
      printAmountLine(r, printUsing("###.## % Mando Intermedio :", {mando}),
                      cost.supervisionAmount);
    }
    if (toolUse != 0) {
      printAmountLine(r, printUsing("###.## % Uso Herramienta  :", {toolUse}), cost.toolUseAmount);
    }
  }
  if (star && mando != 0) {
    printAmountLine(r, printUsing("###.## % Mano de Obra     :", {mando}),
                    cost.supervisionOnMaterial);
  }
  printCountedLine(r, totalLine("   >>> TOTAL MANO DE OBRA :", cost.labourCost));
  printEmptyLineIn(r, PrintMode::condensed);
}

void printEquipmentBlock(RecipeReportRun& r, const RecipeCost& cost) {
  printAnalyticSectionLines(r, cost.equipment, RecipeSection::equipment);
  if (!cost.equipment.anyLine) return;
  PrintedLine line = totalLine("   >>> TOTAL EQUIPO       :", cost.equipmentCost);
  addMode(line, PrintMode::condensed);
  printCountedLine(r, line);
}

// The direct, indirect and unit cost below the three grids. The indirect amount is shown as the
// percentage gives it; the roll-up adds it rounded.
void printCostTotals(RecipeReportRun& r, const RecipeCost& cost) {
  // The raw-material total is the sum of two rounded amounts, which need not be a four-decimal
  // double itself: the two figures are compared as they are shown.
  if (roundedTo4(cost.directCost) != roundedTo4(cost.rawMaterialCost)) {
    printEmptyLineIn(r, PrintMode::doubleStrikeCondensed);
    PrintedLine line = amountLine("   +++ COSTO DIRECTO      :", cost.directCost);
    addMode(line, PrintMode::condensed);
    printCountedLine(r, line);
  }
  const float indirect = r.frame.indirectPct;
  if (indirect == 0) return;
  printAmountLine(r, printUsing("      ###.## % Indirectos :", {indirect}),
                  static_cast<double>(indirect) / 100.0 * cost.directCost);
  PrintedLine strike;
  addMode(strike, PrintMode::doubleStrikeCondensed);
  printCountedLine(r, strike);
  printAmountLine(r, "   *** COSTO UNITARIO     :", cost.unitCost);
  printEmptyLineIn(r, PrintMode::condensed);
}

void printAnalyticCostBuildUp(RecipeReportRun& r) {
  const RecipeCost& cost = r.recipe.cost;
  printRawMaterialBlock(r, cost);
  printLabourBlock(r, cost);
  printEquipmentBlock(r, cost);
  if (cost.anyCosted == 0) return;
  printCostTotals(r, cost);
}

// With the page break switch every recipe opens a page, unless it follows its category's heading.
void printCostDetailHeading(RecipeReportRun& r) {
  if (r.pages.headingPending == 1) {
    printCategoryHeading(r);
  } else if (r.frame.pageBreak != "NO") {
    r.pages.lineCount = kReportPageLines + 1;
  }
}

// CAL is not looked at: the sheet always rolls the cost up.
void printCostDetailRecipe(RecipeReportRun& r) {
  printCostDetailHeading(r);
  printSheetRecipeLines(r);
  CachedCatalogueFiles catalogue(r.p, r.frame.capacities);
  r.recipe.cost = computeRecipeCost(catalogue, sessionCostRates(r.frame), r.recipe.record);
  printAnalyticCostBuildUp(r);
  r.recipe.record.setUnitCost(r.recipe.cost.unitCost);
  putRecord(r.p, kRecipeFileNumber, r.recipe.recordNumber, r.recipe.record.bytes());
  countPrintedRecipe(r);
}

}  // namespace

RecipeReportDefinition costDetailReport() {
  RecipeReportDefinition d;
  d.accessRecord = kAccessRecord;
  d.screenTitle = "Conceptos analítico";
  d.marginFilter = false;
  d.headerTitle = "ANALITICO";
  d.headerTitleColumn = 68;
  d.categoryTitleColumn = 7;
  d.columnHeading = {
      "╒═════════╤═════════╤═════════════════════════════════════════════╤════════╤════╤══════"
      "══════╤══════╤═════════════╤═══════════════╕",
      "│ CONCEPTO│  INSUMO │            D E S C R I P C I O N            │ VOLUMEN│UNID│    "
      "COSTO   │%DESP │    TOTAL    │ COSTO DIRECTO │",
      "└─────────┴─────────┴─────────────────────────────────────────────┴────────┴────┴──────"
      "──────┴──────┴─────────────┴───────────────┘"};
  d.totalsCountMask = " TOTAL GLOBAL: ####  ";
  d.totalsCountText = "CONCEPTOS";
  d.emptyLineBeforeTotals = false;
  d.steps.drawLabels = drawRangeOnlyLabels;
  d.steps.selectRecord = passesGroupFilter;
  d.steps.handleRecord = [](RecipeReportRun& r) { handleSheetRecord(r, printCostDetailRecipe); };
  d.steps.printHeaderLine6 = printHeaderLine6WithoutMargin;
  d.steps.printTotalsLine = printCountTotalsLine;
  return d;
}

void runCostDetail(Program& p) {
  runRecipeReport(p, costDetailReport());
}

}  // namespace costos
