// The recipes to verify: the recipes of a range and group whose cost percentage has reached the
// ideal percentage chosen ("Margen 1" or "Margen 2"), or that have none, each with its unit cost,
// sale price, profit and both percentages; the unit cost of every listed recipe is written back
// rounded to cents.
#include "basic/number_format.h"
#include "basic/text.h"
#include "common/catalogue_cache.h"
#include "common/messages.h"
#include "common/roundings.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/runner.h"
#include "reports/recipes/recipe_reports.h"

namespace costos {

namespace {

// Supplies the prompts, costing, selection and printing steps that the shared recipe report frame
// runs for the verification list. The three prompts store their answers in one IdealCheckAnswers
// kept with the run, and the later steps read them there. For each recipe the costing step leaves
// the unit cost, price and cost percentage in r.recipe; the selection step compares that
// percentage with the recipe's ideal one and the print step shows both. Costing must therefore
// come before selection, and selection before printing, because selection also takes the unit cost
// to cents.
constexpr int kAccessRecord = 42;
constexpr std::string_view kYes = "SI";
constexpr std::string_view kNo = "NO";
constexpr std::string_view kAllTypes = "Todos";
constexpr std::string_view kWithoutIdealType = "Sin margen ideal asignado";
// The length of the longer of the two type texts, so the shorter one, padded to it, overwrites
// what was shown before.
constexpr std::size_t kTypeTextWidth = 25;
constexpr int kAnswerColumn = 16;
constexpr int kMargin1Row = 13;
constexpr int kMargin2Row = 15;
constexpr int kTypeRow = 17;
constexpr std::string_view kMargin1Help =
    " Recetas a verificar de acuerdo al margen de costo ideal 1.  Enter es NO.";
constexpr std::string_view kMargin2Help =
    " Recetas a verificar de acuerdo al margen de costo ideal 2.  Enter es NO.";
constexpr std::string_view kTypeHelp =
    " Tipo:  0=Todos, 1=Solo recetas sin margen ideal asignado. Enter=0. ";
constexpr std::string_view kChooseOne = "Debe seleccionar una opción...";
constexpr int kChooseOneAnswerColumn = 32;
constexpr const char* kAmountMask = "########.##";
constexpr const char* kProfitMask = "#########.##";
constexpr const char* kPctMask = "###.##%";
// The length of kPctMask, so blanks put in place of a percentage take up the same cells.
constexpr std::size_t kPctWidth = 7;

// The answers of the three prompts of its own, cleared at "Desde".
struct IdealCheckAnswers {
  std::string margin1 = "  ";  // "SI" or "NO"
  std::string margin2 = "  ";
  std::string idealType = " ";  // a blank or "0": all; "1": only without an ideal percentage
  std::string idealTypeText = std::string(kTypeTextWidth, ' ');
  // "SI" in "Margen 1" passes over "Margen 2" once; going back from "Tipo" asks it again.
  bool skipMargin2 = false;
};

// Gives a reference to the values held with the run, so what a prompt stores here is what the
// selection, heading and totals steps read later.
IdealCheckAnswers& answers(RecipeReportRun& r) {
  return ownValues<IdealCheckAnswers>(r);
}

void drawIdealCheckLabels(RecipeReportRun& r) {
  drawRangeLabels(r.p);
  setColor(r.p, 0, 7);
  printAt(r.p, kMargin1Row, 2, "Margen 1");
  printAt(r.p, kMargin2Row, 2, "Margen 2");
  printAt(r.p, kTypeRow, 2, "Tipo    ");
}

void showAnswerCell(RecipeReportRun& r, int row, std::string_view answer) {
  setColor(r.p, 16, 15);
  printAt(r.p, row, kAnswerColumn, answer);
}

void clearMargin1Cell(RecipeReportRun& r) {
  showAnswerCell(r, kMargin1Row, "  ");
}

void clearMargin2Cell(RecipeReportRun& r) {
  showAnswerCell(r, kMargin2Row, "  ");
}

// The field has two parts: the one-character answer at column 17 and its explanation at column 20,
// each in its own colours. showIdealTypeField writes to the same two places.
void clearTypeField(RecipeReportRun& r) {
  setColor(r.p, 16, 15);
  printAt(r.p, kTypeRow, 17, " ");
  setColor(r.p, 15, 7);
  printAt(r.p, kTypeRow, 20, std::string(30, ' '));
}

void clearIdealCheckCells(RecipeReportRun& r) {
  clearMargin1Cell(r);
  clearMargin2Cell(r);
  clearTypeField(r);
}

void showIdealTypeField(RecipeReportRun& r) {
  setColor(r.p, 16, 15);
  printAt(r.p, kTypeRow, 17, answers(r).idealType);
  setColor(r.p, 15, 7);
  printAt(r.p, kTypeRow, 20, answers(r).idealTypeText);
}

// A yes-or-no prompt: Enter is "NO"; only the upper-case answers are taken.
enum class YesNo { back, yes, no };

// The editor works on a copy, and `answer` changes only when an entry is accepted. Esc or Up
// therefore shows the former answer again, and an invalid entry starts the question over from it.
YesNo askYesNo(RecipeReportRun& r, std::string_view help, int row, std::string& answer) {
  for (;;) {
    showReportHelp(r, help);
    std::string text = storedAnswer(answer);
    const int exit = editReportAnswer(r, kAnswerColumn, row, 2, FieldType::freeText, text);
    if (isEscOrUp(exit)) {
      showAnswerCell(r, row, answer);
      return YesNo::back;
    }
    if (text.empty()) text = kNo;
    if (text == kYes || text == kNo) {
      answer = text;
      showAnswerCell(r, row, answer);
      return text == kYes ? YesNo::yes : YesNo::no;
    }
    msgInvalid(r.p, r.kit);
  }
}

PromptOutcome promptMargin1Check(RecipeReportRun& r) {
  auto& a = answers(r);
  switch (askYesNo(r, kMargin1Help, kMargin1Row, a.margin1)) {
    case YesNo::back:
      return PromptOutcome::back;
    case YesNo::yes:
      // The list is checked against one ideal percentage, so "SI" here settles "Margen 2" as "NO"
      // and shows it without asking.
      a.margin2 = kNo;
      showAnswerCell(r, kMargin2Row, a.margin2);
      a.skipMargin2 = true;
      return PromptOutcome::next;
    case YesNo::no:
      // "NO" leaves the second answer alone, since promptMargin2Check is about to ask for it.
      break;
  }
  return PromptOutcome::next;
}

PromptOutcome promptMargin2Check(RecipeReportRun& r) {
  auto& a = answers(r);
  if (a.skipMargin2) {
    a.skipMargin2 = false;
    return PromptOutcome::next;
  }
  for (;;) {
    if (askYesNo(r, kMargin2Help, kMargin2Row, a.margin2) == YesNo::back) {
      return PromptOutcome::back;
    }
    // At least one of the two answers must be "SI" to go on. idealPct and the heading depend on
    // this: they look only at margin1 and take anything but "SI" there to mean "Margen 2".
    if (a.margin1 == kYes || a.margin2 == kYes) break;
    r.kit.messageText = dosText(kChooseOne);
    showMessageWaitAt(r.p, r.kit, kChooseOneAnswerColumn);
  }
  showAnswerCell(r, kMargin1Row, a.margin1);
  showAnswerCell(r, kMargin2Row, a.margin2);
  return PromptOutcome::next;
}

PromptOutcome promptIdealType(RecipeReportRun& r) {
  auto& a = answers(r);
  for (;;) {
    showReportHelp(r, kTypeHelp);
    std::string text = storedAnswer(a.idealType);
    const int exit = editReportAnswer(r, 17, kTypeRow, 1, FieldType::freeText, text);
    if (isEscOrUp(exit)) {
      showIdealTypeField(r);
      return PromptOutcome::back;
    }
    // An empty entry is stored as a blank, which selects the same recipes as "0"; the selection
    // step tests for "1" alone.
    if (text.empty()) text = " ";
    if (text == " " || text == "0" || text == "1") {
      a.idealType = text;
      a.idealTypeText = padRight(text == "1" ? kWithoutIdealType : kAllTypes, kTypeTextWidth);
      showIdealTypeField(r);
      return PromptOutcome::next;
    }
    msgInvalid(r.p, r.kit);
  }
}

// The unit cost before cents, the sale price in cents and the cost percentage from them, with no
// cap.
void costIdealCheckRecipe(RecipeReportRun& r) {
  ReportRecipe& recipe = r.recipe;
  double unitCost = recipe.record.unitCost();
  // With "NO" the unit cost saved in the record is used as it stands. Any other value has the
  // totals computed again from the record with the session's rates, and the fresh unit cost
  // replaces the saved one.
  if (r.frame.calculateCost != "NO") {
    CachedCatalogueFiles catalogue(r.p, r.frame.capacities);
    recipe.cost = computeRecipeTotals(catalogue, sessionCostRates(r.frame), recipe.record);
    unitCost = recipe.cost.unitCost;
  }
  recipe.salePrice = roundedToCents(recipe.record.salePrice());
  // Kept unrounded on purpose for the comparison: a cost of 29.996 on a price of 100 gives 29.996
  // %, which stays below an ideal of 30, while 30.00 in cents would reach it.
  recipe.unitCost = unitCost;
  // A recipe without a sale price gets 0 % instead of a division by zero, so it cannot reach an
  // ideal percentage above 0.
  recipe.costPct = recipe.salePrice == 0 ? 0 : unitCost * 100 / recipe.salePrice;
}

double idealPct(RecipeReportRun& r) {
  const RecipeRecord& record = r.recipe.record;
  // Should both answers be "SI", which can happen after going back from "Tipo" to "Margen 2", the
  // first one decides.
  return answers(r).margin1 == kYes ? record.idealCostPctMin() : record.idealCostPctMax();
}

// Type "1": only the recipes without the chosen ideal percentage; otherwise those whose cost
// percentage has reached it. A listed recipe's unit cost goes to cents here, before it is written.
bool idealCheckSelection(RecipeReportRun& r) {
  const double ideal = idealPct(r);
  // With a cost of 35, a price of 100 and an ideal of 30, 35 >= 30 lists the recipe; an ideal of
  // 40 would not. An ideal of 0 is reached by a percentage of 0 or more, so recipes without one
  // also appear when all types are asked for.
  const bool listed = answers(r).idealType == "1" ? ideal == 0 : r.recipe.costPct >= ideal;
  // Rounded only after the comparison, and costPct is not worked out again, so the printed
  // percentage still comes from the unrounded cost.
  if (listed) r.recipe.unitCost = roundedToCents(r.recipe.unitCost);
  return listed;
}

// Without a sale price the column is left blank, whatever `pct` holds; this goes for the ideal
// percentage too, even if the recipe has one.
void addPctColumn(RecipeReportRun& r, PrintedLine& line, int column, double pct) {
  addAt(line, column,
        r.recipe.salePrice == 0 ? std::string(kPctWidth, ' ') : printUsing(kPctMask, {pct}));
}

void printIdealCheckColumns(RecipeReportRun& r, PrintedLine& line) {
  const ReportRecipe& recipe = r.recipe;
  addAt(line, 84, printUsing(kAmountMask, {recipe.unitCost}));
  addAt(line, 95, printUsing(kAmountMask, {recipe.salePrice}));
  // Both amounts are in cents by now, the unit cost since the selection step, so the profit agrees
  // with the two columns before it: 100.00 less 35.00 prints 65.00.
  addAt(line, 106, printUsing(kProfitMask, {recipe.salePrice - recipe.unitCost}));
  addPctColumn(r, line, 118, recipe.costPct);
  addPctColumn(r, line, 125, idealPct(r));
  addText(line, " ");
}

void printIdealCheckLine6(RecipeReportRun& r) {
  PrintedLine line;
  addAt(line, 2, "SISTEMA DE COSTOS");
  addAt(line, 22, "GPO:" + r.request.group);
  // Makes the same test as idealPct, so the heading names the percentage the recipes were really
  // compared with.
  addAt(line, 35, answers(r).margin1 == kYes ? "KEV: 1" : "KEV: 2");
  addAt(line, 58, "RECETAS A VERIFICAR");
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(r.p, line.bytes);
}

void printIdealCheckTotals(RecipeReportRun& r) {
  PrintedLine line;
  addText(line, printUsing(" TOTAL GLOBAL: ####  ", {static_cast<double>(r.pages.printedCount)}));
  addText(line, "CONCEPTOS");
  // The rates come from the session frame and are printed even when the unit costs were taken from
  // the records without being calculated again.
  addAt(line, 36,
        printUsing("UH:###.##%  IND:###.##%  SEL:", {r.frame.toolUsePct, r.frame.indirectPct}) +
            r.request.group);
  addAt(line, 68, printUsing("IVA:###.##% ", {r.frame.vatPct}));
  addAt(line, 80, "  M1:" + answers(r).margin1 + "  M2:" + answers(r).margin2);
  lprintLine(r.p, line.bytes);
}

// A printout without a recipe ends the program, with no done message.
void endIdealCheck(RecipeReportRun& r) {
  if (r.pages.anyPrinted == 0) {
    closeAllFiles(r.p);
    endProgram(r.p);
  }
  endReport(r);
}

}  // namespace

RecipeReportDefinition idealCheckReport() {
  RecipeReportDefinition d;
  d.accessRecord = kAccessRecord;
  d.screenTitle = "Recetas a verificar";
  d.marginFilter = false;
  d.columnHeading = {
      "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤═════"
      "═════╤══════════╤═══════════╤══════╤══════╕",
      "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│S│COSTO "
      "UNIT│PRECIO VTA│  UTILIDAD │%COSTO│%IDEAL│",
      "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴─────"
      "─────┴──────────┴───────────┴──────┴──────┘"};
  d.steps.drawLabels = drawIdealCheckLabels;
  d.steps.clearOwnCells = clearIdealCheckCells;
  // Assigning a fresh object also clears skipMargin2, so a new request starts by asking both
  // margins.
  d.steps.resetOwnAnswers = [](RecipeReportRun& r) { answers(r) = IdealCheckAnswers{}; };
  // The order matters: the first prompt sets the margin2 answer and the skip flag that the second
  // one reads.
  d.steps.ownPrompts = {promptMargin1Check, promptMargin2Check, promptIdealType};
  d.steps.costRecipe = costIdealCheckRecipe;
  // The ideal-percentage test takes the place of the margin filter, so it decides which recipes
  // are printed.
  d.steps.passesMarginFilter = idealCheckSelection;
  d.steps.printRecipeColumns = printIdealCheckColumns;
  d.steps.printHeaderLine6 = printIdealCheckLine6;
  d.steps.printTotalsLine = printIdealCheckTotals;
  d.steps.endReport = endIdealCheck;
  return d;
}

void runIdealCheck(Program& p) {
  runRecipeReport(p, idealCheckReport());
}

}  // namespace costos
