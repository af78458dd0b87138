// The price simulation: a new sale price for every recipe of a range and group by one of four
// methods (an increment on the price, a cost percentage, or either ideal cost percentage of the
// recipe), rounded up to whole numbers on request, written into the recipes on request together
// with the recomputed unit cost, and printed on request.
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "common/roundings.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/runner.h"
#include "reports/recipes/price_reports.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 38;
constexpr std::string_view kYes = "SI";

constexpr YesNoCell kAdjustCell{
    14, 19, " Redondear a enteros el precio de venta calculado.  SI/NO.  Enter=NO."};
constexpr YesNoCell kModifyCell{16, 19, " Modificar el precio de venta.  SI/NO.  Enter=NO."};
constexpr YesNoCell kPrintCell{18, 19, " Imprimir simulación.  SI/NO.  Enter=NO."};
constexpr YesNoCell kIdeal1Cell{
    18, 43, " Determinar precio de venta de acuerdo al porcentaje de costo ideal 1."};
constexpr YesNoCell kIdeal2Cell{
    20, 43, " Determinar precio de venta de acuerdo al porcentaje de costo ideal 2."};

struct PercentCell {
  int row;
  std::string_view help;
};
constexpr int kPercentColumn = 39;
constexpr int kPercentWidth = 6;
constexpr PercentCell kIncrementCell{
    14, " Determinar precio de venta, de acuerdo a un porcentaje de incremento al precio"};
constexpr PercentCell kCostPctCell{
    16, " Determinar precio de venta de acuerdo a un porcentaje de costo."};
constexpr const char* kPercentMask = "###.##";
constexpr float kLowestPercent = -99.99f;
constexpr float kHighestPercent = 999.99f;

constexpr std::string_view kModifyOrPrint =
    "Al menos una opción modificar/imprimir, debe ser afirmativa...";
constexpr int kModifyOrPrintKeyColumn = 65;
constexpr std::string_view kNoMethod = "Debe seleccionar un método...";
constexpr int kNoMethodKeyColumn = 31;

constexpr const char* kAmountMask = "#,###,###.##";
constexpr const char* kProfitMask = "###,###,###.##";
constexpr const char* kCostPctMask = "##.##%";

struct PriceSimValues {
  std::string adjust = "  ";
  std::string modify = "  ";
  std::string print = "  ";
  std::string incrementText = std::string(kPercentWidth, ' ');
  float incrementPct = 0;
  std::string costPctText = std::string(kPercentWidth, ' ');
  float costPct = 0;
  std::string ideal1 = "  ";
  std::string ideal2 = "  ";
  // A method chosen on the way forward: the method prompts after it are passed by.
  bool methodChosen = false;
  // The recipe's new price: whether it has one, and its profit.
  bool priced = false;
  double profit = 0;
};

PriceSimValues& values(RecipeReportRun& r) {
  return ownValues<PriceSimValues>(r);
}

bool isBackKey(int exitKey) {
  return exitKey == exit_key::kEsc || exitKey == exit_key::kUp;
}

// Answers of the method prompts.

void resetPriceSimAnswers(RecipeReportRun& r) {
  PriceSimValues& v = values(r);
  v.adjust = v.modify = v.print = v.ideal1 = v.ideal2 = "  ";
  v.incrementText = v.costPctText = std::string(kPercentWidth, ' ');
}

enum class Method { none, increment, costPct, ideal1, ideal2 };

Method methodInForce(const PriceSimValues& v) {
  if (v.incrementPct != 0) return Method::increment;
  if (v.costPct != 0) return Method::costPct;
  if (v.ideal1 == kYes) return Method::ideal1;
  if (v.ideal2 == kYes) return Method::ideal2;
  return Method::none;
}

void showPercentCell(RecipeReportRun& r, int row, float value) {
  showAnswerCell(r, row, kPercentColumn, printUsingCell(kPercentMask, {value}), kPercentWidth);
}

void showMethodCells(RecipeReportRun& r) {
  const PriceSimValues& v = values(r);
  showPercentCell(r, kIncrementCell.row, v.incrementPct);
  showPercentCell(r, kCostPctCell.row, v.costPct);
  showAnswerCell(r, kIdeal1Cell.row, kIdeal1Cell.column, v.ideal1, 2);
  showAnswerCell(r, kIdeal2Cell.row, kIdeal2Cell.column, v.ideal2, 2);
}

// Every other method is cleared once one is chosen.
void chooseOnly(PriceSimValues& v, Method method) {
  if (method != Method::increment) {
    v.incrementPct = 0;
    v.incrementText = std::string(kPercentWidth, ' ');
  }
  if (method != Method::costPct) {
    v.costPct = 0;
    v.costPctText = std::string(kPercentWidth, ' ');
  }
  if (method != Method::ideal1) v.ideal1 = "NO";
  if (method != Method::ideal2) v.ideal2 = "NO";
}

// Row 23 in 16 on 15 with the message, a bell, and one key read in the cell at `keyColumn`.
void showMessageAndKey(RecipeReportRun& r, std::string_view utf8, int keyColumn) {
  bell(r.p);
  setColor(r.p, 16, 15);
  printAt(r.p, 23, 1, std::string(80, ' '));
  printAt(r.p, 23, 2, dosText(utf8));
  setColor(r.p, 15, 1);
  printAt(r.p, 23, keyColumn, " ");
  locate(r.p, 23, keyColumn);
  readKey(r.p);
}

PromptOutcome promptPercentage(RecipeReportRun& r, const PercentCell& cell, std::string& text,
                               float& value) {
  for (;;) {
    showReportHelp(r, cell.help);
    std::string typed = isBlankAnswer(text) ? std::string() : text;
    const int exit = editReportAnswer(r, kPercentColumn, cell.row, kPercentWidth,
                                      FieldType::decimalNumber, typed);
    if (isBackKey(exit)) {
      if (isBlankAnswer(text)) {
        showAnswerCell(r, cell.row, kPercentColumn, "", kPercentWidth);
      } else {
        showPercentCell(r, cell.row, value);
      }
      return PromptOutcome::back;
    }
    const float typedValue = typed.empty() ? 0.0f : toSingle(basicVal(typed));
    if (typedValue >= kLowestPercent && typedValue <= kHighestPercent) {
      text = typed.empty() ? std::string(kPercentWidth, ' ') : typed;
      value = typedValue;
      showPercentCell(r, cell.row, value);
      return PromptOutcome::next;
    }
    msgInvalid(r.p, r.kit);
  }
}

PromptOutcome promptAdjust(RecipeReportRun& r) {
  return promptYesNo(r, kAdjustCell, values(r).adjust);
}

PromptOutcome promptModify(RecipeReportRun& r) {
  return promptYesNo(r, kModifyCell, values(r).modify);
}

// The print answer, then the check that something is to be done.
PromptOutcome promptPrint(RecipeReportRun& r) {
  PriceSimValues& v = values(r);
  for (;;) {
    const PromptOutcome outcome = promptYesNo(r, kPrintCell, v.print);
    if (outcome != PromptOutcome::next) return outcome;
    if (v.modify == kYes || v.print == kYes) return outcome;
    showMessageAndKey(r, kModifyOrPrint, kModifyOrPrintKeyColumn);
  }
}

PromptOutcome promptIncrement(RecipeReportRun& r) {
  PriceSimValues& v = values(r);
  const PromptOutcome outcome =
      promptPercentage(r, kIncrementCell, v.incrementText, v.incrementPct);
  if (outcome == PromptOutcome::next && v.incrementPct != 0) {
    chooseOnly(v, Method::increment);
    v.methodChosen = true;
  }
  return outcome;
}

PromptOutcome promptCostPct(RecipeReportRun& r) {
  PriceSimValues& v = values(r);
  if (v.methodChosen) return PromptOutcome::next;
  const PromptOutcome outcome = promptPercentage(r, kCostPctCell, v.costPctText, v.costPct);
  if (outcome == PromptOutcome::next && v.costPct != 0) {
    chooseOnly(v, Method::costPct);
    v.methodChosen = true;
  }
  return outcome;
}

PromptOutcome promptIdeal1(RecipeReportRun& r) {
  PriceSimValues& v = values(r);
  if (v.methodChosen) return PromptOutcome::next;
  const PromptOutcome outcome = promptYesNo(r, kIdeal1Cell, v.ideal1);
  if (outcome == PromptOutcome::next && v.ideal1 == kYes) {
    chooseOnly(v, Method::ideal1);
    v.methodChosen = true;
  }
  return outcome;
}

// "% costo 2", then the check that a method is in force; without one, "% costo 2" again.
PromptOutcome promptIdeal2(RecipeReportRun& r) {
  PriceSimValues& v = values(r);
  for (;;) {
    if (!v.methodChosen) {
      const PromptOutcome outcome = promptYesNo(r, kIdeal2Cell, v.ideal2);
      if (outcome != PromptOutcome::next) return outcome;
      if (v.ideal2 == kYes) chooseOnly(v, Method::ideal2);
    }
    v.methodChosen = false;
    showMethodCells(r);
    if (methodInForce(v) != Method::none) return PromptOutcome::next;
    showMessageAndKey(r, kNoMethod, kNoMethodKeyColumn);
    setColor(r.p, 15, 7);
    printAt(r.p, 23, 1, std::string(80, ' '));
  }
}

// The main screen.

void drawMethodBox(RecipeReportRun& r, int top, int left, int innerHeight, int innerWidth) {
  drawRaisedBox(r.p, BoxGeometry{top, left, innerHeight, innerWidth});
}

void drawPriceSimLabels(RecipeReportRun& r) {
  setColor(r.p, 0, 7);
  printAt(r.p, 7, 2, "Desde");
  printAt(r.p, 9, 2, "Hasta");
  printAt(r.p, 11, 2, "Grupo");
  printAt(r.p, 12, 27, dosText("Método de cálculo"));
  drawMethodBox(r, 13, 3, 5, 18);
  drawMethodBox(r, 13, 24, 7, 21);
  setColor(r.p, 0, 7);
  printAt(r.p, 14, 5, "Ajustar");
  printAt(r.p, 16, 5, "Modificar");
  printAt(r.p, 18, 5, "Imprimir");
  printAt(r.p, 14, 26, "%/precio vta");
  printAt(r.p, 16, 26, "% de costo");
  printAt(r.p, 18, 26, "% costo 1");
  printAt(r.p, 20, 26, "% costo 2");
}

void clearPriceSimCells(RecipeReportRun& r) {
  clearFromField(r.p);
  clearToField(r.p);
  showAnswerCell(r, 11, 17, "", 1);
  for (const YesNoCell& cell : {kAdjustCell, kModifyCell, kPrintCell}) {
    showAnswerCell(r, cell.row, cell.column, "", 2);
  }
  for (const PercentCell& cell : {kIncrementCell, kCostPctCell}) {
    showAnswerCell(r, cell.row, kPercentColumn, "", kPercentWidth);
  }
  for (const YesNoCell& cell : {kIdeal1Cell, kIdeal2Cell}) {
    showAnswerCell(r, cell.row, cell.column, "", 2);
  }
}

// The walk.

// P from the stored price P0 and the unrounded cost C by the method in force; a recipe whose
// ideal percentage is 0 has no new price.
void simulatePrice(RecipeReportRun& r) {
  PriceSimValues& v = values(r);
  ReportRecipe& recipe = r.recipe;
  const double storedPrice = recipe.record.salePrice();
  const double cost = recipeUnitCost(r);
  double price = 0;
  v.priced = true;
  switch (methodInForce(v)) {
    case Method::increment:
      price = (static_cast<double>(v.incrementPct) / 100 + 1) * storedPrice;
      break;
    case Method::costPct:
      price = cost / (static_cast<double>(v.costPct) / 100);
      break;
    case Method::ideal1:
    case Method::ideal2:
    case Method::none: {
      const double ideal =
          v.ideal1 == kYes ? recipe.record.idealCostPctMin() : recipe.record.idealCostPctMax();
      v.priced = ideal != 0;
      if (v.priced) price = cost * 100 / ideal;
      break;
    }
  }
  if (v.priced) {
    if (v.adjust == kYes) price = roundUpToWhole(price);
    price = roundedToCents(price);
  }
  recipe.salePrice = price;
  recipe.unitCost = roundedToCents(cost);
  v.profit = price - recipe.unitCost;
  recipe.costPct = v.priced && price != 0 ? costPct(recipe.unitCost, price) : 0;
}

// One write: the unit cost, and the new price when it is to be stored. A recipe without a new
// price keeps the one it has, rather than losing it to a 0.
void writeCostAndPrice(RecipeReportRun& r) {
  ReportRecipe& recipe = r.recipe;
  recipe.record.setUnitCost(recipe.unitCost);
  if (values(r).modify == kYes && values(r).priced) recipe.record.setSalePrice(recipe.salePrice);
  putRecord(r.p, kRecipeFileNumber, recipe.recordNumber, recipe.record.bytes());
}

void printSimulationColumns(RecipeReportRun& r, PrintedLine& line) {
  const ReportRecipe& recipe = r.recipe;
  addAt(line, 85, printUsing(kAmountMask, {recipe.unitCost}));
  addAt(line, 98, printUsing(kAmountMask, {recipe.salePrice}));
  addAt(line, 111, printUsing(kProfitMask, {values(r).profit}));
  addAt(line, 126,
        recipe.salePrice != 0 ? printUsing(kCostPctMask, {recipe.costPct}) : std::string(6, ' '));
}

void printSimulationHeaderLine(RecipeReportRun& r) {
  PrintedLine line;
  addAt(line, 2, "SISTEMA DE COSTOS");
  addAt(line, 22, "GPO:" + r.request.group);
  addAt(line, 56, "SIMULACION DE PRECIOS");
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(r.p, line.bytes);
}

void printSimulationTotals(RecipeReportRun& r) {
  const PriceSimValues& v = values(r);
  PrintedLine line;
  addText(line, printUsing(" TOTAL GLOBAL: ####  ", {static_cast<double>(r.pages.printedCount)}));
  addText(line, "CONCEPTOS");
  addAt(line, 36,
        printUsing("UH:###.##%  IND:###.##%  SEL:", {r.frame.toolUsePct, r.frame.indirectPct}) +
            r.request.group);
  addAt(line, 68,
        printUsing("IVA:###.##%  INC:###.##%  MC:###.##%",
                   {r.frame.vatPct, v.incrementPct, v.costPct}));
  addAt(line, 106, "AJ:" + v.adjust + "  MP:" + v.modify + "  M1:" + v.ideal1 + "  M2:" + v.ideal2);
  lprintLine(r.p, line.bytes);
}

// Without a printout the program has nothing more to show: it ends.
void endSimulation(RecipeReportRun& r) {
  if (values(r).print != kYes || r.pages.anyPrinted == 0) {
    closeAllFiles(r.p);
    endProgram(r.p);
  }
  endReport(r);
}

}  // namespace

RecipeReportDefinition priceSimReport() {
  RecipeReportDefinition d;
  d.accessRecord = kAccessRecord;
  d.screenTitle = "Simulación precios";
  d.marginFilter = false;
  d.columnHeading = {
      "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤═════"
      "═══════╤════════════╤══════════════╤══════╕",
      "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│ COSTO "
      "UNIT │PRECIO VENTA│   UTILIDAD   │%COSTO│",
      "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴─────"
      "───────┴────────────┴──────────────┴──────┘"};
  d.steps.drawLabels = drawPriceSimLabels;
  d.steps.resetOwnAnswers = resetPriceSimAnswers;
  d.steps.restartPrompts = clearPriceSimCells;
  d.steps.ownPrompts = {promptAdjust,  promptModify, promptPrint, promptIncrement,
                        promptCostPct, promptIdeal1, promptIdeal2};
  d.steps.costRecipe = simulatePrice;
  d.steps.writeBack = writeCostAndPrice;
  d.steps.printsRecipe = [](RecipeReportRun& r) { return values(r).print == kYes; };
  d.steps.printRecipeColumns = printSimulationColumns;
  d.steps.printHeaderLine6 = printSimulationHeaderLine;
  d.steps.printTotalsLine = printSimulationTotals;
  d.steps.endReport = endSimulation;
  return d;
}

void runPriceSim(Program& p) {
  runRecipeReport(p, priceSimReport());
}

}  // namespace costos
