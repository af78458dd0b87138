/*
 * Runs a recipe report from the screen prompts to the printed totals, with the definition's step
 * functions supplying what differs between reports. The prompts fill the request, and the last of
 * them prints and then restarts the dialogue. Printing walks the record range; visitRecipeRecord
 * reads and screens each record, and the handling step filters, costs and prints it. All steps
 * share one RecipeReportRun: the request must be complete before the walk, and the page state
 * carries line count, pending heading and printed count from record to record.
 */
#include "common/recipe_report.h"

#include <cmath>
#include <limits>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/catalogue_cache.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/roundings.h"
#include "datafiles/data_file_names.h"
#include "datafiles/name_index.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr std::string_view kSystemTitle = "SISTEMA DE COSTOS";
constexpr std::string_view kFirstName = "PRIMERO";
constexpr std::string_view kLastName = "ULTIMO";
constexpr std::string_view kKindWord = "CONCEPTOS";
constexpr int kKindWordColumn = 17;
constexpr int kNameWidth = 30;
constexpr double kCostPctLimit = 9999;
constexpr double kCostPctShownAbove = 9999.99;

bool isBackKey(int exitKey) {
  return exitKey == exit_key::kEsc || exitKey == exit_key::kUp;
}
constexpr int kF8 = 66;

// An empty text counts as blank too, because no character other than a space is found in it.
bool isBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The rounding works in whole cents, so the division turns its result back into currency units:
// 1235 gives 12.35.
double cents(double value) {
  return roundToCents(value) / 100;
}

// What "Desde" and "Hasta" hold once a number was accepted.
struct RangeEnd {
  std::string number;
  std::string name;
  // The walk and the order check of the range go by this record number; the number and name are
  // what the screen shows.
  long record = 0;
};

// F8's look-up on the name cell of `row`: the chosen number, or none.
bool lookUpNumber(RecipeReportRun& r, int row, std::string& text) {
  r.lookUp.lookupRow = row;
  r.lookUp.lookupColumn = 20;
  const bool chosen = lookUpByName(r.p, r.kit, r.lookUp, r.def.rangeKind, r.frame);
  // Closed whether or not a name was chosen, so the next F8 does not meet an index file left open
  // by this one.
  closeFile(r.p, nameIndexFormOf(r.def.rangeKind).fileNumber);
  if (chosen) text = r.lookUp.lookupNumber;
  return chosen;
}

// A typed recipe number, checked against the capacities and read; the record's status does not
// matter, so a free slot may bound the range.
bool readRangeEnd(RecipeReportRun& r, const std::string& text, RangeEnd& end) {
  const CapacityTable& c = r.frame.capacities;
  // Filled before the checks, so after a false return the contents of `end` must not be used; the
  // prompts ask again instead.
  end.number = text;
  if (r.def.rangeKind == NameLookUpKind::superbasic) {
    if (checkSuperbasicNumber(r.p, c, text) != 0) return false;
    FoundItem<BasicRecord> found = getSuperbasicByNumber(r.p, c, text);
    end.name = found.record.descriptionField();
    end.record = found.recordNumber;
    return true;
  }
  if (checkConceptNumber(r.p, c, text) != 0) return false;
  FoundItem<RecipeRecord> found = getConceptByNumber(r.p, c, text);
  end.name = found.record.description();
  end.record = found.recordNumber;
  return true;
}

// The item kind of the range prompts.
int rangeItemKind(const RecipeReportRun& r) {
  return r.def.rangeKind == NameLookUpKind::superbasic ? item_kind::kSuperBasic
                                                       : item_kind::kRecipe;
}

}  // namespace

// The heading texts are converted once here, because they are printed again on every page.
RecipeReportRun::RecipeReportRun(Program& program, const RecipeReportDefinition& definition)
    : p(program), def(definition), headerTitleBytes(dosText(definition.headerTitle)) {
  for (std::size_t i = 0; i < columnHeadingBytes.size(); ++i) {
    columnHeadingBytes[i] = dosText(definition.columnHeading[i]);
  }
}

namespace {

constexpr std::size_t kItemNumberLength = 7;

// The record's stored number, bytes 1-7 as they lie (a zero byte stays one: it is no digit
// either way).
std::string_view storedItemNumber(const RecipeRecord& record) {
  // The substring is a view and copies nothing, so it must not be kept beyond the record or across
  // a refill of its bytes.
  return std::string_view(record.bytes()).substr(0, kItemNumberLength);
}

}  // namespace

bool isOwnRecipeRecord(const RecipeRecord& record, const CapacityTable& capacities,
                       long recordNumber) {
  return carriesOwnNumber(capacities, DataFile::Recipe, recordNumber, storedItemNumber(record));
}

// A price of 0 gives 0 instead of a division by zero, and a result above 9999 is replaced by
// 9999.99. A cost of 30 at a price of 120 gives 25; a cost of 500 at a price of 1 would be 50000
// and becomes 9999.99.
double costPct(double unitCost, double salePrice) {
  if (salePrice == 0) return 0;
  const double pct = unitCost * 100 / salePrice;
  return pct > kCostPctLimit ? kCostPctShownAbove : pct;
}

// Casting a double beyond float's range is undefined in C++, so such values become the infinity of
// their sign before the cast is reached: 1e39 gives infinity.
float toSingle(double value) {
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// Unanswered fields are stored as spaces. Turning those into an empty string opens an empty field
// and lets the prompts recognise a missing answer with text.empty().
std::string storedAnswer(std::string_view text) {
  return isBlank(text) ? std::string() : std::string(text);
}

void showReportHelp(RecipeReportRun& r, std::string_view utf8) {
  r.kit.helpText = dosText(utf8);
  showHelpLine(r.p, r.kit);
}

int editReportAnswer(RecipeReportRun& r, int column, int row, int length, FieldType type,
                     std::string& text) {
  setColor(r.p, 15, 1);
  r.kit.field.fieldType = type;
  // The editor takes the column before the row, the reverse of printAt.
  return r.kit.editor(r.p, r.kit.field, column, row, length, text);
}

// The percentage is measured against the last record number, not the length of the range: a range
// of 101 to 200 begins at 50.5%.
void showRecordProgress(RecipeReportRun& r, long recordNumber) {
  showProgressPercent(r, recordNumber, r.request.toRecord);
}

void showProgressPercent(RecipeReportRun& r, long done, long total) {
  // A total of 0 is replaced by 1 to keep the division defined. With 50 done of 200 the result is
  // 25%.
  const float to = total == 0 ? 1.0f : static_cast<float>(total);
  const float percent = static_cast<float>(done) * 100.0f / to;
  setColor(r.p, 15, 7);
  printAt(r.p, 19, 70, printUsingCell("###.##%", {percent}));
}

void runRecipeReport(Program& p, const RecipeReportDefinition& definition) {
  RecipeReportRun r(p, definition);
  r.kit.editor = definition.editor;
  startCostingProgram(p, r.frame, r.kit, handleRuntimeError(r.kit), definition.accessRecord,
                      definition.accessKeyBox);
  definition.steps.openOwnFiles(r);
  // Comes back when the prompt dialogue has ended, so the files stay open through every report
  // printed from it.
  definition.steps.drawReportScreen(r);
  closeAllFiles(p);
}

void drawReportScreen(RecipeReportRun& r) {
  runStockAux(r.p);
  r.kit.title.systemTitle = std::string(kSystemTitle);
  r.kit.title.programTitle = dosText(r.def.screenTitle);
  drawTitle(r.p, r.kit);
  setColor(r.p, 7, 0);
  r.def.steps.drawLabels(r);
  r.def.steps.restartPrompts(r);

  ReportRequest request;
  request.clearingSteps = {[&r] { r.def.steps.restartPrompts(r); }};
  for (const ReportPrompt& prompt : r.def.steps.requestPrompts(r)) {
    // The prompt is captured by value because a vector returned by value, as from
    // standardRequestPrompts, is gone once this loop ends. The run is captured by reference and
    // outlives the request.
    request.prompts.push_back([&r, prompt] { return prompt(r); });
  }
  runReportRequest(request);
}

void drawRangeMarginLabels(RecipeReportRun& r) {
  drawRangeLabels(r.p);
  setColor(r.p, 0, 7);
  printAt(r.p, 13, 2, "Margen ");
}

void drawRangeOnlyLabels(RecipeReportRun& r) {
  drawRangeLabels(r.p);
}

// Clears the screen cells but not the answers of the range, group and margin; promptFromConcept
// resets those when it is entered again.
void restartPrompts(RecipeReportRun& r) {
  clearFromField(r.p);
  clearToField(r.p);
  clearGroupField(r.p);
  if (r.def.marginFilter) {
    setColor(r.p, 16, 15);
    printAt(r.p, 13, 13, std::string(5, ' '));
    setColor(r.p, 15, 7);
    printAt(r.p, 13, 18, "%");
  }
  r.def.steps.clearOwnCells(r);
}

// The order is the order of asking. Printing stands last because it needs all the answers, and a
// report's own prompts come after the shared filters and before the printer.
std::vector<ReportPrompt> standardRequestPrompts(RecipeReportRun& r) {
  std::vector<ReportPrompt> prompts = {promptFromConcept, promptToConcept, promptReportGroup};
  if (r.def.marginFilter) prompts.push_back(promptMarginFilter);
  for (const ReportPrompt& own : r.def.steps.ownPrompts) prompts.push_back(own);
  prompts.push_back(promptPrinter);
  prompts.push_back(printReportAndRestart);
  return prompts;
}

PromptOutcome promptFromConcept(RecipeReportRun& r) {
  RecipeReportRequest& q = r.request;
  // The answers survive when promptToConcept has stepped back with this flag set; any other entry
  // starts from blank answers.
  if (!q.answersKept) {
    q.fromNumber = std::string(7, ' ');
    q.toNumber = std::string(7, ' ');
    q.group = " ";
    q.marginText = std::string(5, ' ');
    q.marginValue = 0;
    r.def.steps.resetOwnAnswers(r);
  }
  // The flag serves one entry, so a later restart begins blank again.
  q.answersKept = false;
  for (;;) {
    showReportHelp(r, r.def.fromHelp);
    std::string text = storedAnswer(q.fromNumber);
    const int exit = editReportAnswer(r, 11, 7, 7, FieldType::digitsOnly, text);
    if (exit == kF8) {
      // Without a choice the field reopens from the stored answer, and digits typed before F8 are
      // dropped.
      if (!lookUpNumber(r, 7, text)) continue;
    } else if (isBackKey(exit)) {
      return PromptOutcome::leave;
    }
    RangeEnd from;
    if (text.empty()) {
      // No answer means the first item of the first category at record 1. It is set directly,
      // without reading a record for its name.
      from = {ItemNumber{rangeItemKind(r), 1, 1}.text(), padRight(kFirstName, kNameWidth), 1};
    } else if (!readRangeEnd(r, text, from)) {
      msgInvalid(r.p, r.kit);
      continue;
    }
    // The request changes after acceptance, so a refused number leaves the previous answer in
    // place.
    q.fromNumber = from.number;
    q.fromName = from.name;
    q.fromRecord = from.record;
    showFromField(r.p, q.fromNumber, q.fromName);
    return PromptOutcome::next;
  }
}

PromptOutcome promptToConcept(RecipeReportRun& r) {
  RecipeReportRequest& q = r.request;
  const CapacityTable& c = r.frame.capacities;
  for (;;) {
    showReportHelp(r, r.def.toHelp);
    std::string text = storedAnswer(q.toNumber);
    const int exit = editReportAnswer(r, 11, 9, 7, FieldType::digitsOnly, text);
    if (exit == kF8) {
      if (!lookUpNumber(r, 9, text)) continue;
    } else if (exit == exit_key::kF10) {
      // F10 makes the range a single record by reusing its start; the number is then checked and
      // read as if typed.
      text = q.fromNumber;
    } else if (isBackKey(exit)) {
      if (!r.def.toBackKeepsAnswers) return PromptOutcome::restart;
      setColor(r.p, 16, 15);
      // Puts the stored answer back in the cell, since the text being edited was not accepted.
      printAt(r.p, 9, 11, padRight(q.toNumber, 7));
      q.answersKept = true;
      return PromptOutcome::back;
    }
    RangeEnd to;
    if (text.empty()) {
      const int kind = rangeItemKind(r);
      // No answer means the last item of the last category, at the highest record number. This
      // branch bypasses the order check below.
      to = {ItemNumber{kind, c.categories(kind), c.itemsPerCategory(kind)}.text(),
            padRight(kLastName, kNameWidth), c.records(kind)};
    } else if (!readRangeEnd(r, text, to) || to.record < q.fromRecord) {
      // Reached for a refused number and for an end that lies before the start. With a start at
      // record 20, record 19 is refused and record 20 is accepted.
      msgInvalid(r.p, r.kit);
      continue;
    }
    q.toNumber = to.number;
    q.toName = to.name;
    q.toRecord = to.record;
    showToField(r.p, q.toNumber, q.toName);
    return PromptOutcome::next;
  }
}

PromptOutcome promptReportGroup(RecipeReportRun& r) {
  return promptGroup(r.p, r.kit, r.request.group, r.def.groupHelp);
}

void showMarginField(RecipeReportRun& r) {
  setColor(r.p, 16, 15);
  printAt(r.p, 13, 13, printUsingCell("#####", {r.request.marginValue}));
}

PromptOutcome promptMarginFilter(RecipeReportRun& r) {
  RecipeReportRequest& q = r.request;
  showReportHelp(r, r.def.marginHelp);
  std::string text = storedAnswer(q.marginText);
  const int exit = editReportAnswer(r, 13, 13, 5, FieldType::decimalNumber, text);
  if (isBackKey(exit)) {
    // Shows the stored value again, so an edit abandoned by going back leaves no trace on the
    // screen.
    showMarginField(r);
    return PromptOutcome::back;
  }
  if (text.empty()) {
    q.marginText = std::string(5, ' ');
    // Zero switches the filter off in passesMarginFilter.
    q.marginValue = 0;
  } else {
    q.marginText = text;
    q.marginValue = toSingle(basicVal(text));
  }
  showMarginField(r);
  return PromptOutcome::next;
}

PromptOutcome promptPrinter(RecipeReportRun& r) {
  return printerAnswerLoop(r.p, r.kit, [&r] { r.def.steps.beforePrinting(r); });
}

PromptOutcome printReportAndRestart(RecipeReportRun& r) {
  printReport(r);
  return PromptOutcome::restart;
}

void printReport(RecipeReportRun& r) {
  // Each printout starts with fresh counts and no title from the previous one, while the request
  // stays for the filters and headings.
  r.pages = ReportPageState{};
  setProgressPosition(r.p);
  r.def.steps.walkRecords(r, [&r](long record) { return visitRecipeRecord(r, record); });
  r.def.steps.endReport(r);
}

// Both ends are included, so equal ends visit one record. A false from the visitor stops the walk.
void walkRecordRange(RecipeReportRun& r, const std::function<bool(long)>& visit) {
  for (long record = r.request.fromRecord; record <= r.request.toRecord; ++record) {
    if (!visit(record)) return;
  }
}

// False means the user cancelled; a record that is skipped returns true so that the walk goes on.
bool visitRecipeRecord(RecipeReportRun& r, long recordNumber) {
  const RecipeReportSteps& steps = r.def.steps;
  // Assigning through the base type clears the previous recipe's values, while members outside
  // that base, such as a reusable buffer, are left alone.
  static_cast<ReportRecipeValues&>(r.recipe) = ReportRecipeValues{};
  r.recipe.recordNumber = recordNumber;
  r.recipe.record.raw.refill(
      [&](std::string& bytes) { getRecordInto(r.p, kRecipeFileNumber, recordNumber, bytes); });
  // Asked before the record is screened, so a cancel also works within a long run of free slots.
  // The report's ending step still runs afterwards.
  if (pausePrint(r.p, r.kit) == PauseState::cancelled) return false;
  steps.showProgress(r, recordNumber);
  const RecipeRecord& record = r.recipe.record;
  if (record.isFree() || !isOwnRecipeRecord(record, r.frame.capacities, recordNumber)) return true;
  if (!steps.selectRecord(r)) return true;
  // Its own number: seven digits, with no zero byte to show as a blank.
  r.recipe.printedNumber = displayItemNumber(storedItemNumber(record));
  steps.handleRecord(r);
  return true;
}

void handleRecipeRecord(RecipeReportRun& r) {
  const RecipeReportSteps& steps = r.def.steps;
  // Comes before the filters, so a category's title is remembered even when the title record's own
  // group is not wanted.
  if (takeCategoryTitle(r)) return;
  if (!passesGroupFilter(r)) return;
  if (!steps.selectRecipe(r)) return;
  // The margin filter compares the cost percentage, so costing has to come first.
  steps.costRecipe(r);
  if (!steps.passesMarginFilter(r)) return;
  // Placed between the two tests: recipes refused by the margin filter are not written, but those
  // that are merely not printed are.
  steps.writeBack(r);
  if (!steps.printsRecipe(r)) return;
  // The heading waits until a recipe is really printed, so a category with none gets no heading.
  steps.printCategoryHeading(r);
  steps.printRecipeLine(r);
  steps.printDescriptionLines(r);
  steps.countPrintedRecipe(r);
}

bool passesGroupFilter(RecipeReportRun& r) {
  // A single space stands for every group; otherwise the group must match exactly.
  return r.request.group == " " || r.request.group == r.recipe.record.group();
}

// A number whose last four digits are 0001 carries a category title: 6010001 is a title, 6010002 a
// recipe. A later title replaces one still pending, and a range that starts inside a category does
// not meet that category's title.
bool takeCategoryTitle(RecipeReportRun& r) {
  const RecipeRecord& record = r.recipe.record;
  if (storedItemNumber(record).substr(3, 4) != "0001") return false;
  r.pages.categoryTitle = leftText(record.description(), RecipeRecord::kDescriptionLineWidth);
  r.pages.headingPending = 1;
  return true;
}

bool selectEveryRecipe(RecipeReportRun&) {
  return true;
}

void costRecipe(RecipeReportRun& r) {
  ReportRecipe& recipe = r.recipe;
  recipe.salePrice = cents(recipe.record.salePrice());
  // Price and cost are rounded before the percentage is taken, so it agrees with the rounded
  // amounts.
  recipe.unitCost = cents(recipeUnitCost(r));
  recipe.costPct = costPct(recipe.unitCost, recipe.salePrice);
}

double recipeUnitCost(RecipeReportRun& r) {
  ReportRecipe& recipe = r.recipe;
  // With "NO" the stored cost is used and recipe.cost is not filled, so steps that need its
  // details depend on a calculated cost.
  if (r.frame.calculateCost == "NO") return recipe.record.unitCost();
  CachedCatalogueFiles catalogue(r.p, r.frame.capacities);
  recipe.cost = computeRecipeTotals(catalogue, sessionCostRates(r.frame), recipe.record);
  return recipe.cost.unitCost;
}

// The sign selects the direction: 35 keeps recipes at 35% or more, -35 keeps those at 35% or less.
bool passesMarginFilter(RecipeReportRun& r) {
  const float margin = r.request.marginValue;
  if (margin == 0) return true;
  if (margin > 0) return r.recipe.costPct >= margin;
  return r.recipe.costPct <= -static_cast<double>(margin);
}

void writeBackUnitCost(RecipeReportRun& r) {
  // Stores the cost rounded by costRecipe, which must have run first, and rewrites the whole
  // record from the buffer.
  r.recipe.record.setUnitCost(r.recipe.unitCost);
  putRecord(r.p, kRecipeFileNumber, r.recipe.recordNumber, r.recipe.record.bytes());
}

void printCategoryHeading(RecipeReportRun& r) {
  ReportPageState& pages = r.pages;
  if (pages.headingPending != 1) return;
  // Keeps room for the empty line, the title and one recipe line, so a heading is not left alone
  // at the foot of a page. Otherwise the count is pushed past the limit to force a new page. If
  // the limit were 60, a count of 58 would become 61 and 57 would stay.
  if (pages.lineCount + 3 > kReportPageLines) pages.lineCount = kReportPageLines + 1;
  nextReportLine(r);
  lprintLine(r.p, "");
  // nextReportLine is called once for two printed lines, so the other one is counted here.
  ++pages.lineCount;
  PrintedLine line;
  addMode(line, PrintMode::emphasized);
  addAt(line, r.def.categoryTitleColumn, pages.categoryTitle);
  lprintLine(r.p, line.bytes);
  pages.headingPending = 0;
}

void printRecipeLine(RecipeReportRun& r) {
  const RecipeRecord& record = r.recipe.record;
  nextReportLine(r);
  PrintedLine& line = r.recipeLine;
  // The line buffer is shared by all recipes and must be emptied before new text is added.
  restartLine(line);
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  addText(line, r.recipe.printedNumber);
  addAt(line, 13, record.descriptionLine(1));
  addAt(line, 78, record.saleUnit());
  addAt(line, 83, record.group());
  r.def.steps.printRecipeColumns(r, line);
  lprintLine(r.p, line.bytes);
}

void printNoColumns(RecipeReportRun&, PrintedLine&) {}

void printDescriptionLines(RecipeReportRun& r) {
  if (r.frame.oneLineDescription == "SI") return;
  for (int n = 2; n <= 3; ++n) {
    // A blank line ends the description: when the second is blank, the third is not printed even
    // if it has text.
    if (r.recipe.record.descriptionLineBeginsBlank(n)) return;
    // Counted directly instead of through nextReportLine, so no page break separates a recipe from
    // its description.
    ++r.pages.lineCount;
    PrintedLine line;
    addAt(line, 13, r.recipe.record.descriptionLine(n));
    lprintLine(r.p, line.bytes);
  }
}

void countPrintedRecipe(RecipeReportRun& r) {
  ++r.pages.printedCount;
  r.pages.anyPrinted = 1;
  // Runs after the recipe is printed and counted, so its columns can still use the accumulated
  // values.
  r.def.steps.clearRecipeAccumulators(r);
}

void clearNothing(RecipeReportRun&) {}

void nextReportLine(RecipeReportRun& r) {
  nextReportLine(r.p, r.pages, [&r] { r.def.steps.printPageHeader(r); });
}

void printPageHeader(RecipeReportRun& r) {
  printHeaderTop(r.p, r.kit.title, r.pages.pageNumber);
  printKindLine(r.p, kKindWord, kKindWordColumn);
  printCompanyLine(r.p, r.frame.companyName);
  r.def.steps.printHeaderLine6(r);
  r.def.steps.printColumnHeading(r);
}

void printHeaderLine6(RecipeReportRun& r) {
  PrintedLine line;
  addAt(line, 2, kSystemTitle);
  addAt(line, 22, "GPO:" + r.request.group);
  addAt(line, 31, printUsing("MU:##.##%", {r.request.marginValue}));
  addAt(line, r.def.headerTitleColumn, r.headerTitleBytes);
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(r.p, line.bytes);
}

void printHeaderLine6WithoutMargin(RecipeReportRun& r) {
  PrintedLine line;
  addAt(line, 2, kSystemTitle);
  addAt(line, 25, "GPO: " + r.request.group);
  addAt(line, r.def.headerTitleColumn, r.headerTitleBytes);
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(r.p, line.bytes);
}

void printColumnHeading(RecipeReportRun& r) {
  for (const std::string& heading : r.columnHeadingBytes) lprintLine(r.p, heading);
}

namespace {

// The totals line's count literal with the printed count and the text after it.
PrintedLine countTotals(RecipeReportRun& r) {
  PrintedLine line;
  addText(line, printUsing(r.def.totalsCountMask, {static_cast<double>(r.pages.printedCount)}));
  addText(line, r.def.totalsCountText);
  return line;
}

}  // namespace

// Uses the session's tax rate and the usual label; a report that needs others calls
// printTotalsLineWith.
void printTotalsLine(RecipeReportRun& r) {
  printTotalsLineWith(r, "GPO: ", r.frame.vatPct);
}

void printCountTotalsLine(RecipeReportRun& r) {
  lprintLine(r.p, countTotals(r).bytes);
}

void printTotalsLineWith(RecipeReportRun& r, std::string_view groupLabel, double vatPct) {
  PrintedLine line = countTotals(r);
  addAt(line, 40,
        printUsing("UH:###.##%   IND:###.##%   ", {r.frame.toolUsePct, r.frame.indirectPct}) +
            std::string(groupLabel) + r.request.group);
  addAt(line, 76, printUsing("MU:###%   IVA:###.##", {r.request.marginValue, vatPct}));
  lprintLine(r.p, line.bytes);
}

void endReport(RecipeReportRun& r) {
  endReportThen(r, [] {});
}

// The extra step runs after the done message and before the progress box is erased, on both paths.
void endReportThen(RecipeReportRun& r, const std::function<void()>& afterDone) {
  ReportPageState& pages = r.pages;
  // With nothing printed there are no totals, no padding and no closing of the printout.
  if (pages.anyPrinted == 0) {
    msgPrintDone(r.p, r.kit);
    afterDone();
    eraseProgressBox(r.p);
    return;
  }
  if (r.def.emptyLineBeforeTotals) {
    lprintLine(r.p, "");
    ++pages.lineCount;
  }
  r.def.steps.printTotalsLine(r);
  // The totals line must be in the count before the padding, which works from it to reach the end
  // of the page.
  ++pages.lineCount;
  padToPageEnd(r.p, pages);
  endPrintout(r.p);
  msgPrintDone(r.p, r.kit);
  afterDone();
  eraseProgressBox(r.p);
}

}  // namespace costos
