/*
 * Takes a printed report from its request screen to its last page. runItemReport gathers
 * everything in one ItemReportRun and wraps the steps in lambdas over it: the prompts fill
 * run.range, and printItemReport reads it back while it walks the records. Body lines go through
 * printReportLine, which consults run.pages and prints the page header when a new page is due. A
 * report's own step is taken before the frame's. componentLines stands apart: it works on a
 * catalogue reader and needs no run.
 */
#include "reports/items/item_report.h"

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/runner.h"

namespace costos {

namespace {

const ItemKind kBasicKind{
    .kind = item_kind::kBasic,
    .fileNumber = kBasicFileNumber,
    .range = &basicRange(),
    .kindWord = "BASICOS",
    .kindWordColumn = 18,
};

const ItemKind kSuperbasicKind{
    .kind = item_kind::kSuperBasic,
    .fileNumber = kSuperBasicFileNumber,
    .range = &superbasicRange(),
    .kindWord = "SUPERBASICOS",
    .kindWordColumn = 16,
};

// The number a record of the catalogue must carry to be the item of its slot.
std::string ownNumberOf(const ItemKind& kind, const CapacityTable& capacities, long record) {
  // Counting from zero keeps a category's last slot inside it: with 100 items per category, record
  // 100 is category 1, item 100, and record 250 of kind 4 gives "4030050". Without slots there is
  // nothing to divide by, and the empty text matches no seven-character number.
  const long items = capacities.itemsPerCategory(kind.kind);
  if (items <= 0) return {};
  const int category = static_cast<int>((record - 1) / items + 1);
  const int item = static_cast<int>((record - 1) % items + 1);
  return std::to_string(kind.kind) + padNumber(category, 2) + padNumber(item, 4);
}

RangeRequest rangeRequestOf(ItemReportRun& run) {
  return RangeRequest{run.p, run.kit, run.frame, run.lookUp, run.range, *run.report.kind->range};
}

// The share is of the last record's number, not of the range's length: a range from record 51 to
// 100 starts at 51.00%. A last record of 0 is replaced by 1 to avoid dividing by zero.
void showProgress(ItemReportRun& run, long record) {
  const float whole = run.range.toRecord == 0 ? 1.0f : static_cast<float>(run.range.toRecord);
  const float percent = static_cast<float>(record) * 100.0f / whole;
  setColor(run.p, 15, 7);
  printAt(run.p, 19, 70, printUsingCell("###.##%", {percent}));
}

void printPendingTitle(ItemReportRun& run) {
  ReportPages& pages = run.pages;
  // The blank line, the title and one line after it must fit; with less room the count is pushed
  // past the page end, so that the blank line opens a new page. The title itself bypasses
  // printReportLine, hence the count raised by hand.
  if (pages.lineCount + 3 > kReportPageLines) pages.lineCount = kReportPageLines + 1;
  printReportLine(run, PrintedLine{});
  ++pages.lineCount;
  PrintedLine title;
  addMode(title, PrintMode::emphasized);
  addAt(title, 8, run.pendingTitle);
  lprintLine(run.p, title.bytes);
}

// One run can serve several printouts, so the state of the former one is reset, while the range
// stays as the prompts filled it. Categories start at 01, so "00" makes the first item found count
// as a new category.
void startPrintout(ItemReportRun& run) {
  run.pages = ReportPages{};
  run.itemCount = 0;
  run.anyItem = false;
  run.lastCategory = "00";
  run.titlePending = false;
  run.pendingTitle.clear();
}

PromptOutcome stepOr(const ItemReportStep& own, PromptOutcome (*frame)(ItemReportRun&),
                     ItemReportRun& run) {
  return own ? own(run) : frame(run);
}

}  // namespace

const ItemKind& basicReportKind() {
  return kBasicKind;
}

const ItemKind& superbasicReportKind() {
  return kSuperbasicKind;
}

PromptOutcome promptFromItem(ItemReportRun& run) {
  return promptRangeFrom(rangeRequestOf(run));
}

PromptOutcome promptToItem(ItemReportRun& run) {
  return promptRangeTo(rangeRequestOf(run));
}

PromptOutcome promptItemGroup(ItemReportRun& run) {
  return promptGroup(run.p, run.kit, run.range.group);
}

PromptOutcome checkItemPrinter(ItemReportRun& run) {
  return printerAnswerLoop(run.p, run.kit);
}

namespace {

void printHeaderLine6(Program& p, std::string_view group, std::string_view word, int column) {
  PrintedLine words;
  addAt(words, 2, "SISTEMA DE COSTOS");
  addAt(words, 25, "GPO: " + std::string(group));
  addAt(words, column, word);
  // The mode follows the words, so it takes effect for what comes next: the column headings, which
  // carry no mode of their own.
  addMode(words, PrintMode::condensed);
  addText(words, " ");
  lprintLine(p, words.bytes);
}

void printHeaderTopLines(Program& p, const TitleInfo& title, int pageNumber, const ItemKind& kind) {
  printHeaderTop(p, title, pageNumber);
  printKindLine(p, kind.kindWord, kind.kindWordColumn);
  printCompanyLine(p, title.companyName);
}

// Sent straight to the printer: printReportLine would run the page check that is printing this
// very header.
void printHeadings(Program& p, const std::array<std::string_view, 3>& headings) {
  for (std::string_view heading : headings) lprintLine(p, dosText(heading));
}

}  // namespace

void printItemHeaderLine6(ItemReportRun& run) {
  const ItemReport& report = run.report;
  printHeaderLine6(run.p, run.range.group, report.reportWord, report.reportWordColumn);
}

void printItemReportHeader(ItemReportRun& run) {
  const ItemReport& report = run.report;
  printHeaderTopLines(run.p, run.kit.title, run.pages.pageNumber, *report.kind);
  if (report.printHeaderLine6) {
    report.printHeaderLine6(run);
  } else {
    printItemHeaderLine6(run);
  }
  printHeadings(run.p, report.headings);
}

void printItemHeader(Program& p, const TitleInfo& title, int pageNumber, const ItemHeader& h) {
  printHeaderTopLines(p, title, pageNumber, *h.kind);
  printHeaderLine6(p, h.group, h.reportWord, h.reportWordColumn);
  printHeadings(p, h.headings);
}

void printReportLine(ItemReportRun& run, const PrintedLine& line) {
  nextReportLine(run.p, run.pages, [&] { printItemReportHeader(run); });
  lprintLine(run.p, line.bytes);
}

PromptOutcome printItemReport(ItemReportRun& run) {
  const ItemKind& kind = *run.report.kind;
  startPrintout(run);
  setProgressPosition(run.p);
  for (long record = run.range.fromRecord; record <= run.range.toRecord; ++record) {
    const BasicRecord item(getRecord(run.p, kind.fileNumber, record));
    if (pausePrint(run.p, run.kit) == PauseState::cancelled) break;
    showProgress(run, record);
    // A record past the end of the file, or one that does not carry its slot's number, holds no
    // item: it is walked as a free slot.
    if (item.isFree() || item.itemNumber() != ownNumberOf(kind, run.frame.capacities, record)) {
      continue;
    }
    const std::string number = item.itemNumber();
    const std::string category = number.substr(1, 2);
    // Slot 0001 holds the category's title, which is kept and not printed as an item: 4010001 sets
    // it, and 4010002 brings it out. A range starting at 4020005 gets no title for category 02,
    // since its slot 0001 is not read.
    if (category != run.lastCategory) {
      run.lastCategory = category;
      if (number.substr(3, 4) == "0001") {
        run.titlePending = true;
        run.pendingTitle = item.descriptionField();
        continue;
      }
      // The category's title record is free: the title of the category before must not head
      // this one's items.
      run.titlePending = false;
    }
    // Tested after the title step, so a title is kept whatever its own group. It stays pending
    // past items of other groups until the first match; a category without a match prints none.
    if (run.range.group != " " && item.group() != run.range.group) continue;
    if (run.titlePending && run.report.printsTitles) printPendingTitle(run);
    run.titlePending = false;
    if (!run.report.printItem(run, item)) continue;
    ++run.itemCount;
    run.anyItem = true;
  }
  // Reached after a cancelled pause too: what was printed still gets its closing lines and page
  // fill.
  if (run.anyItem) {
    if (run.report.printClosing) run.report.printClosing(run);
    padToPageEnd(run.p, run.pages);
  }
  return printDoneRestart(run.p, run.kit);
}

void runItemReport(Program& p, const ItemReport& report) {
  ItemReportRun run(p, report);
  startCostingProgram(p, run.frame, run.kit, handleRuntimeError(run.kit), report.accessRecord);
  if (report.openOwnFiles) report.openOwnFiles(run);
  runStockAux(p);
  run.kit.title.programTitle = dosText(report.title);
  drawTitle(p, run.kit);
  setColor(p, 7, 0);
  drawRangeLabels(p);
  if (report.drawOwnLabels) report.drawOwnLabels(run);

  ReportRequest request;
  request.clearingSteps = {[&] { clearFromField(p); }, [&] { clearToField(p); },
                           [&] { clearGroupField(p); }};
  // The name refers to the element in the report's vector, not to a copy, so the captured
  // reference still holds when the step runs after the loop. The prompts below rely on the same.
  for (const auto& clear : report.ownClearingSteps) {
    request.clearingSteps.push_back([&] { clear(run); });
  }
  request.prompts = {
      [&] { return stepOr(report.promptFrom, promptFromItem, run); },
      [&] { return stepOr(report.promptTo, promptToItem, run); },
      [&] { return stepOr(report.promptGroup, promptItemGroup, run); },
  };
  for (const ItemReportStep& prompt : report.ownPrompts) {
    request.prompts.push_back([&] { return prompt(run); });
  }
  request.prompts.push_back([&] { return stepOr(report.printerCheck, checkItemPrinter, run); });
  request.prompts.push_back([&] { return stepOr(report.printout, printItemReport, run); });
  restartPrompts(request);
  runReportRequest(request);

  if (report.closeOwnFiles) report.closeOwnFiles(run);
  closeAllFiles(p);
}

std::vector<ComponentLine> componentLines(CatalogueReader& reader, const ItemKind& kind,
                                          const BasicRecord& item, IngredientPricing pricing) {
  std::vector<ComponentLine> lines;
  for (const ComponentSlot& slot : item.components()) {
    ComponentLine line;
    const bool basicLine = kind.kind == item_kind::kSuperBasic && slot.number[0] == '4';
    const ItemCost cost = basicLine ? costBasicLinePlain(reader, slot.number)
                                    : costIngredientLine(reader, slot.number);
    line.shownNumber = cost.shownNumber;
    line.description = cost.description;
    line.unit = cost.unit;
    line.linePrice = cost.cost;
    line.number = slot.number;
    // A free or missing component keeps its line, with quantity 0 and the slot's number.
    line.quantity = cost.itemErrorFlag == 0 ? slot.quantity : 0.0f;
    // The costing rounds the price, so the stored one is read again: 1.23456 in place of 1.2346. A
    // básico's line keeps its computed cost under either pricing. The price is per unit, not
    // multiplied by the quantity.
    if (!basicLine && pricing == IngredientPricing::asStored && cost.itemErrorFlag == 0) {
      line.linePrice = reader.ingredient(slot.number).record.analysisPrice();
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace costos
