// The steps the two usage reports share.
#include "basic/number_format.h"
#include "basic/text.h"
#include "common/catalogue_cache.h"
#include "common/messages.h"
#include "common/roundings.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "reports/recipes/usage_reports.h"

namespace costos {

namespace {

constexpr int kItemRow = 15;
constexpr int kItemColumn = 11;
constexpr int kItemWidth = 7;
constexpr int kNameColumn = 20;
constexpr int kNameCells = 30;
constexpr int kHeaderNameLength = 20;
constexpr int kF8 = 66;
constexpr const char* kCostMask = "###,###,###.##";
constexpr const char* kUnitCostMask = "#,###,###,###.##";

struct UsageValues {
  std::string answer = std::string(kItemWidth, ' ');
  std::string searchedDescription;
  SearchMark mark;
};

UsageValues& values(RecipeReportRun& r) {
  return ownValues<UsageValues>(r);
}

bool isBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

void showSearchedItem(RecipeReportRun& r) {
  const UsageValues& v = values(r);
  setColor(r.p, 16, 15);
  printAt(r.p, kItemRow, kItemColumn, padRight(v.answer, kItemWidth));
  setColor(r.p, 15, 7);
  printAt(r.p, kItemRow, kNameColumn, padRight(leftText(v.searchedDescription, kNameCells), 30));
}

void clearSearchedItem(RecipeReportRun& r) {
  setColor(r.p, 16, 15);
  printAt(r.p, kItemRow, kItemColumn, std::string(kItemWidth, ' '));
  setColor(r.p, 15, 7);
  printAt(r.p, kItemRow, kNameColumn, std::string(kNameCells, ' '));
}

// The item is required: an empty answer is no valid number.
PromptOutcome promptContainedItem(RecipeReportRun& r, const UsageKind& kind) {
  UsageValues& v = values(r);
  for (;;) {
    showReportHelp(r, kind.help);
    std::string text = isBlank(v.answer) ? std::string() : v.answer;
    const int exit =
        editReportAnswer(r, kItemColumn, kItemRow, kItemWidth, FieldType::digitsOnly, text);
    if (exit == kF8) {
      r.lookUp.lookupRow = kItemRow;
      r.lookUp.lookupColumn = kNameColumn;
      const bool chosen = kind.lookUpByName(r.p, r.kit, r.lookUp, r.frame);
      closeFile(r.p, kind.lookUpIndexFile);
      if (!chosen) continue;
      text = r.lookUp.lookupNumber;
    } else if (exit == exit_key::kEsc || exit == exit_key::kUp) {
      showSearchedItem(r);
      return PromptOutcome::back;
    }
    if (kind.checkNumber(r.p, r.frame.capacities, text) != 0) {
      msgInvalid(r.p, r.kit);
      continue;
    }
    const UsageKind::Found found = kind.read(r.p, r.frame.capacities, text);
    if (!found.inUse) {
      msgNotFound(r.p, r.kit);
      continue;
    }
    v.answer = text;
    v.mark.searchedNumber = found.number;
    v.searchedDescription = found.description;
    showSearchedItem(r);
    return PromptOutcome::next;
  }
}

// The roll-up runs for every recipe, whatever the session says, and marks the recipes that use
// the item; the price is taken to four decimals and the unit cost is kept as computed.
void costAndSearch(RecipeReportRun& r) {
  UsageValues& v = values(r);
  ReportRecipe& recipe = r.recipe;
  recipe.salePrice = roundedTo4(recipe.record.salePrice());
  v.mark.containsSearched = 0;
  CachedCatalogueFiles catalogue(r.p, r.frame.capacities);
  recipe.cost = computeRecipeTotals(catalogue, sessionCostRates(r.frame), recipe.record, v.mark);
  recipe.unitCost = recipe.cost.unitCost;
  recipe.costPct = costPct(recipe.unitCost, recipe.salePrice);
}

void printUsageColumns(RecipeReportRun& r, PrintedLine& line) {
  const RecipeCost& cost = r.recipe.cost;
  addAt(line, 85, printUsing(kCostMask, {cost.directCost}));
  if (cost.indirectCost != 0) addAt(line, 100, printUsing(kCostMask, {cost.indirectCost}));
  addAt(line, 116, printUsing(kUnitCostMask, {r.recipe.unitCost}));
}

void printUsageHeaderLine(RecipeReportRun& r) {
  const UsageValues& v = values(r);
  PrintedLine line;
  addAt(line, 2, "SISTEMA DE COSTOS");
  addAt(line, 22, "GPO:" + r.request.group);
  addAt(line, 31, printUsing("MU:##.##%", {r.request.marginValue}));
  addMode(line, PrintMode::italicDoubleStrikeEmphasized);
  addAt(line, 51, v.mark.searchedNumber + " " + leftText(v.searchedDescription, kHeaderNameLength));
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(r.p, line.bytes);
}

// Two lines: the frame's totals with "SEL: ", and the line naming the item.
void printUsageTotals(RecipeReportRun& r, const UsageKind& kind) {
  const UsageValues& v = values(r);
  printTotalsLineWith(r, "SEL: ", r.frame.vatPct);
  ++r.pages.lineCount;
  PrintedLine line;
  addMode(line, PrintMode::doubleStrikeCondensed);
  addText(line, std::string(kind.closingText) + v.mark.searchedNumber + " " +
                    v.searchedDescription + " ***");
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(r.p, line.bytes);
}

}  // namespace

RecipeReportDefinition usageReport(const UsageKind& kind) {
  RecipeReportDefinition d;
  d.accessRecord = kind.accessRecord;
  d.screenTitle = std::string(kind.screenTitle);
  d.editor = kind.editor;
  d.accessKeyBox = AccessKeyBox::boxRoutines;
  d.columnHeading = {
      "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤═════"
      "═════════╤══════════════╤═════════════════╕",
      "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│" +
          std::string(kind.headingS) + "│ COSTO DIRECTO│  INDIRECTOS  │  COSTO UNITARIO │",
      "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴─────"
      "─────────┴──────────────┴─────────────────┘"};
  d.totalsCountMask = " TOTAL GLOBAL: ####  ";
  d.totalsCountText = "CONCEPTOS";
  d.steps.drawLabels = [label = std::string(kind.label)](RecipeReportRun& r) {
    drawRangeMarginLabels(r);
    setColor(r.p, 0, 7);
    printAt(r.p, kItemRow, 2, dosText(label));
  };
  d.steps.resetOwnAnswers = [](RecipeReportRun& r) {
    values(r).answer = std::string(kItemWidth, ' ');
  };
  d.steps.clearOwnCells = clearSearchedItem;
  d.steps.ownPrompts = {[&kind](RecipeReportRun& r) { return promptContainedItem(r, kind); }};
  d.steps.costRecipe = costAndSearch;
  d.steps.printsRecipe = [](RecipeReportRun& r) { return values(r).mark.containsSearched == 1; };
  d.steps.printRecipeColumns = printUsageColumns;
  d.steps.printHeaderLine6 = printUsageHeaderLine;
  d.steps.printTotalsLine = [&kind](RecipeReportRun& r) { printUsageTotals(r, kind); };
  return d;
}

}  // namespace costos
