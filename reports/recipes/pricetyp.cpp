// The price list by type: the sale price of every recipe of a type (food, beverage, not included,
// all, or none of these), with the frame's group and margin filters.
#include <array>

#include "basic/number_format.h"
#include "basic/text.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "reports/recipes/price_reports.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 37;
constexpr int kTypeRow = 15;
constexpr int kTypeColumn = 17;
constexpr int kTypeTextColumn = 20;
constexpr std::string_view kTypeHelp =
    " Tipo: A=alimentos  B=bebidas  N=no incluye  T=todos  Enter=no asignados. ";
constexpr std::string_view kEveryType = "T";
constexpr const char* kPriceMask = "#,###,###,###.##";

struct TypeText {
  std::string_view answer;
  std::string_view text;
};
constexpr std::array<TypeText, 4> kTypeTexts = {
    {{"A", "ALIMENTOS   "}, {"B", "BEBIDAS     "}, {"T", "TODOS       "}, {"N", "NO INCLUIDOS"}}};
constexpr std::string_view kUnassigned = "NO ASIGNADOS";

struct PriceTypValues {
  std::string type = " ";  // a blank: the recipes of no known type
};

PriceTypValues& values(RecipeReportRun& r) {
  return ownValues<PriceTypValues>(r);
}

std::string_view typeText(std::string_view answer) {
  for (const TypeText& t : kTypeTexts) {
    if (t.answer == answer) return t.text;
  }
  return kUnassigned;
}

void drawTypeLabel(RecipeReportRun& r) {
  drawRangeMarginLabels(r);
  setColor(r.p, 0, 7);
  printAt(r.p, kTypeRow, 2, "Tipo   ");
}

void showRecipeTypeField(RecipeReportRun& r) {
  const std::string& type = values(r).type;
  showAnswerCell(r, kTypeRow, kTypeColumn, type, 1);
  setColor(r.p, 15, 7);
  printAt(r.p, kTypeRow, kTypeTextColumn, std::string(typeText(type)));
}

void clearTypeField(RecipeReportRun& r) {
  showAnswerCell(r, kTypeRow, kTypeColumn, "", 1);
  setColor(r.p, 15, 7);
  printAt(r.p, kTypeRow, kTypeTextColumn, std::string(12, ' '));
}

// Every character is taken as typed.
PromptOutcome promptRecipeType(RecipeReportRun& r) {
  std::string& type = values(r).type;
  showReportHelp(r, kTypeHelp);
  std::string text = isBlankAnswer(type) ? std::string() : type;
  const int exit = editReportAnswer(r, kTypeColumn, kTypeRow, 1, FieldType::freeText, text);
  if (exit == exit_key::kEsc || exit == exit_key::kUp) {
    showRecipeTypeField(r);
    return PromptOutcome::back;
  }
  type = text.empty() ? std::string(" ") : text;
  showRecipeTypeField(r);
  return PromptOutcome::next;
}

bool isKnownType(char first) {
  return first == 'A' || first == 'B' || first == 'N';
}

// Title records pass the filter too. One that does not pass drops the title met before it, so
// that a later category's recipes never print under an earlier category's title.
bool passesTypeFilter(RecipeReportRun& r) {
  const std::string& type = values(r).type;
  const char first = r.recipe.record.recipeType()[0];
  const bool passes =
      type == kEveryType || type == std::string(1, first) || (type == " " && !isKnownType(first));
  if (!passes && r.recipe.record.itemNumber().substr(3, 4) == "0001") r.pages.headingPending = 0;
  return passes;
}

void printTypeColumns(RecipeReportRun& r, PrintedLine& line) {
  addAt(line, 87, r.recipe.record.recipeType().substr(0, 1));
  addAt(line, 92, printUsing(kPriceMask, {r.recipe.salePrice}));
}

void printTypeHeaderLine(RecipeReportRun& r) {
  const std::string& type = values(r).type;
  PrintedLine line;
  addAt(line, 2, "SISTEMA DE COSTOS");
  addAt(line, 22, "GPO:" + r.request.group);
  addAt(line, 33, "TIP:" + type);
  addAt(line, 39, typeText(type));
  addAt(line, 61, "PRECIOS DE VENTA");
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(r.p, line.bytes);
}

}  // namespace

RecipeReportDefinition priceTypReport() {
  RecipeReportDefinition d;
  d.accessRecord = kAccessRecord;
  d.screenTitle = "Precios venta/tipo";
  d.toBackKeepsAnswers = true;
  d.columnHeading = {
      "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤═════"
      "═╤═════════════════╤══════════════════════╕",
      "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│ TIPO "
      "│ PRECIO DE VENTA │                      │",
      "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴─────"
      "─┴─────────────────┴──────────────────────┘"};
  d.totalsCountMask = " TOTAL GLOBAL: ####  ";
  d.totalsCountText = "CONCEPTOS";
  d.steps.drawLabels = drawTypeLabel;
  d.steps.resetOwnAnswers = [](RecipeReportRun& r) { values(r).type = " "; };
  d.steps.clearOwnCells = clearTypeField;
  d.steps.ownPrompts = {promptRecipeType};
  d.steps.selectRecord = passesTypeFilter;
  d.steps.printRecipeColumns = printTypeColumns;
  d.steps.printHeaderLine6 = printTypeHeaderLine;
  return d;
}

void runPriceTyp(Program& p) {
  runRecipeReport(p, priceTypReport());
}

}  // namespace costos
