/*
 * Asks for a range of ingredients, for the purchase price where the listing wants it, and for a
 * selection group, then prints the matching ingredients with category titles, kind totals and a
 * global total. runIngredientListing builds the prompts, whose steps work on one ListingRun. In
 * number order the records are read straight from the range; in name order the printer step first
 * builds and sorts an index file, which the printing step then walks. Both walks feed
 * listIngredient, which relies on the records of a kind, and of a category, coming together with
 * the title first.
 */
#include "reports/items/ingredient_listing.h"

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/name_lookup.h"
#include "common/program_frame.h"
#include "common/report_frame.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_report_index.h"
#include "datafiles/selection_group_record.h"
#include "datafiles/stock_item_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/sortkit.h"
#include "reports/items/item_range.h"

namespace costos {

namespace {

constexpr int kStockItemFileNumber = 9;
constexpr int kPurchaseRow = 11;
constexpr int kAnswerColumn = 16;
constexpr int kNameColumn = 20;
constexpr int kListingSelectionRow = 13;
constexpr int kFormSelectionRow = 11;
// The listing's own selection cell shows 30 characters of the name; the library's 10.
constexpr int kListingSelectionName = 30;
constexpr int kPurchaseBlanks = 10;

constexpr std::string_view kPurchaseLabel = "Precio compra";
constexpr std::string_view kSelectionLabel = "Selección  ? ";
constexpr std::string_view kPurchaseHelp =
    " Reporte con precio de compra, o únicamente precio de análisis.  Enter=SI.";
constexpr std::string_view kSelectionHelp =
    " (01-18) Imprime únicamente los asignados a la selección.  Enter=todas ";
constexpr std::string_view kAllSelections = "Todos  ";
// Both messages have the same length, so the second covers the first without blanking the row.
constexpr std::string_view kCreatingIndex = "Creando   indice, favor de esperar...";
constexpr std::string_view kSortingIndex = "Ordenando indice, favor de esperar...";
constexpr std::string_view kKindTotalMask = "TOTAL       : ####  ";
constexpr std::string_view kGlobalTotalMask = "TOTAL GLOBAL: ####  ";
constexpr std::string_view kGlobalWord = "INSUMOS";
constexpr std::string_view kTitleItem = "0001";

struct ListingRun {
  ListingRun(Program& program, const IngredientListing& l) : p(program), listing(l) {}
  Program& p;
  const IngredientListing& listing;
  CostingFrame frame;
  ScreenKit kit;
  NameLookUp lookUp;
  ItemRange range;
  std::string purchaseAnswer;  // "SI" or "NO" once accepted
  int selection = 0;           // 0: every ingredient
  std::string selectionName;   // 15 characters
  long indexCount = 0;

  ReportPages pages;  // pageCounter: the pages of the current kind's section
  int kindCount = 0;
  int globalCount = 0;
  bool printed = false;
  std::string previousKind = "0";
  std::string previousCategory = "00";
  bool titlePending = false;
  std::string pendingTitle;
  std::string headedNumber;  // the ingredient being handled, whose kind a new page names
};

// Without the purchase question the selection moves up to row 11, the row that question would
// take.
int selectionRow(const ListingRun& run) {
  return run.listing.asksPurchasePrice ? kListingSelectionRow : kFormSelectionRow;
}

// Ties the library's range prompts to this run: the accepted limits land in run.range, which the
// index build and the walk by number read.
RangeRequest rangeRequestOf(ListingRun& run) {
  return RangeRequest{run.p, run.kit, run.frame, run.lookUp, run.range, ingredientRange()};
}

// ---------------------------------------------------------------------------------------------
// The request screen.

void drawListingLabels(ListingRun& run) {
  Program& p = run.p;
  setColor(p, 0, 7);
  printAt(p, 7, 2, "Desde  ");
  printAt(p, 9, 2, "Hasta  ");
  if (run.listing.asksPurchasePrice) printAt(p, kPurchaseRow, 2, kPurchaseLabel);
  printAt(p, selectionRow(run), 2, dosText(kSelectionLabel));
}

void showPurchaseCell(ListingRun& run) {
  setColor(run.p, 16, 15);
  printAt(run.p, kPurchaseRow, kAnswerColumn, padRight(run.purchaseAnswer, 2));
  setColor(run.p, 15, 7);
  printAt(run.p, kPurchaseRow, kNameColumn, std::string(kPurchaseBlanks, ' '));
}

// Clears only the screen; purchaseAnswer keeps its value until another answer is accepted.
void clearPurchaseCell(ListingRun& run) {
  setColor(run.p, 16, 15);
  printAt(run.p, kPurchaseRow, kAnswerColumn, "  ");
  setColor(run.p, 15, 7);
  printAt(run.p, kPurchaseRow, kNameColumn, std::string(kPurchaseBlanks, ' '));
}

// A listing with the purchase question draws its own cell on row 13; otherwise the library's field
// is used. clearSelectionCell makes the same choice, so it clears the cell that was drawn here.
void showSelectionCell(ListingRun& run) {
  if (!run.listing.asksPurchasePrice) {
    showSelectionField(run.p, run.selection, run.selectionName);
    return;
  }
  setColor(run.p, 16, 15);
  printAt(run.p, kListingSelectionRow, kAnswerColumn, printUsingCell("##", {run.selection}));
  setColor(run.p, 15, 7);
  printAt(run.p, kListingSelectionRow, kNameColumn,
          padRight(run.selectionName, kListingSelectionName));
}

void clearSelectionCell(ListingRun& run) {
  if (!run.listing.asksPurchasePrice) {
    clearSelectionField(run.p);
    return;
  }
  setColor(run.p, 16, 15);
  printAt(run.p, kListingSelectionRow, kAnswerColumn, "  ");
  setColor(run.p, 15, 7);
  printAt(run.p, kListingSelectionRow, kNameColumn, std::string(kListingSelectionName, ' '));
}

int editAnswer(ListingRun& run, std::string_view help, int row, FieldType type,
               std::string& typed) {
  run.kit.helpText = dosText(help);
  showHelpLine(run.p, run.kit);
  setColor(run.p, 15, 1);
  run.kit.field.fieldType = type;
  return run.kit.editor(run.p, run.kit.field, kAnswerColumn, row, 2, typed);
}

// "SI" or "NO", exactly; nothing typed is "SI".
PromptOutcome promptPurchasePrice(ListingRun& run) {
  std::string typed;
  for (;;) {
    const int exit = editAnswer(run, kPurchaseHelp, kPurchaseRow, FieldType::freeText, typed);
    // Going back redraws the last accepted answer over whatever was typed.
    if (isEscOrUp(exit)) {
      showPurchaseCell(run);
      return PromptOutcome::back;
    }
    if (typed.empty()) typed = "SI";
    if (typed == "SI" || typed == "NO") {
      run.purchaseAnswer = typed;
      showPurchaseCell(run);
      return PromptOutcome::next;
    }
    msgInvalid(run.p, run.kit);
  }
}

// The group's number, 1 to 20 (the help names 18), or nothing for every ingredient; the twenty
// names stand beside the field while it is typed.
PromptOutcome promptSelection(ListingRun& run) {
  Program& p = run.p;
  std::string typed;
  for (;;) {
    run.kit.helpText = dosText(kSelectionHelp);
    showHelpLine(p, run.kit);
    showSelectionGroupsBox(p, run.kit);
    setColor(p, 15, 1);
    run.kit.field.fieldType = FieldType::digitsOnly;
    const int exit = run.kit.editor(p, run.kit.field, kAnswerColumn, selectionRow(run), 2, typed);
    // The names box is removed before anything else is drawn, since restoring the buffer
    // afterwards would wipe out the cell or message.
    restoreScreen(p, run.kit.buffers[0]);
    if (isEscOrUp(exit)) {
      showSelectionCell(run);
      return PromptOutcome::back;
    }
    if (typed.empty()) {
      // Selection 0 turns the filter off in passesSelection.
      run.selection = 0;
      run.selectionName = padRight(kAllSelections, 15);
      showSelectionCell(run);
      return PromptOutcome::next;
    }
    const double value = basicVal(typed);
    if (!(value >= 1 && value <= kSelectionGroups)) {
      msgInvalid(p, run.kit);
      continue;
    }
    run.selection = static_cast<int>(value);
    // The names stand ten records further on: group 1 is read from record 11 and group 20 from
    // record 30.
    run.selectionName =
        SelectionGroupRecord(getRecord(p, kSelectionGroupFileNumber, run.selection + 10))
            .groupName();
    showSelectionCell(run);
    return PromptOutcome::next;
  }
}

// ---------------------------------------------------------------------------------------------
// Which records are listed.

bool isTitleRecord(std::string_view itemNumber) {
  return midText(itemNumber, 4, 4) == kTitleItem;
}

// A free slot, one past the end of the file (zero bytes, which read as in use) and one that
// carries another slot's number hold no ingredient.
bool holdsItsIngredient(ListingRun& run, long record, const IngredientRecord& ingredient) {
  if (ingredient.isFree()) return false;
  return carriesOwnNumber(run.frame.capacities, DataFile::Ingredient, record,
                          ingredient.itemNumber());
}

// Title records always pass; an ingredient with a selection must carry its group's flag.
bool passesSelection(ListingRun& run, long record, const IngredientRecord& ingredient) {
  if (run.selection == 0 || isTitleRecord(ingredient.itemNumber())) return true;
  // The stock file runs parallel to the catalogue, with one record number for both. Its flags are
  // indexed from 0, so group 3 looks at index 2.
  const StockItemRecord stock(getRecord(run.p, kStockItemFileNumber, record));
  return stock.selectionFlags()[static_cast<std::size_t>(run.selection - 1)] == '1';
}

void showPercent(Program& p, int row, float percent) {
  printAt(p, row, 70, printUsingCell("###.##%", {percent}));
}

// A whole of 0 counts as 1 to avoid dividing by zero. The callers that go by range pass the record
// number itself, so a range of records 101 to 200 starts at 50.5%.
float percentOf(long done, long whole) {
  return static_cast<float>(done) * 100.0f / static_cast<float>(whole == 0 ? 1 : whole);
}

// ---------------------------------------------------------------------------------------------
// The name index of INGBYNAM.

std::string indexFileName(const ListingRun& run) {
  return workFileName(kIngredientReportIndexCode, run.frame.ingredientFile);
}

void openIngredientReportIndex(ListingRun& run) {
  openRandom(run.p, kIngredientReportIndexFileNumber, indexFileName(run),
             static_cast<int>(IngredientReportIndexRecord::kLength));
}

// False when the user cancelled in a pause.
bool buildIngredientReportIndex(ListingRun& run) {
  Program& p = run.p;
  // Opening creates the file when it is missing, so the delete has a file to remove; the second
  // open then starts from an empty one and no old entries remain to be sorted.
  openIngredientReportIndex(run);
  closeFile(p, kIngredientReportIndexFileNumber);
  deleteFile(p, indexFileName(run));
  openIngredientReportIndex(run);
  long written = 0;
  for (long r = run.range.fromRecord; r <= run.range.toRecord; ++r) {
    const IngredientRecord ingredient(getRecord(p, kIngredientFileNumber, r));
    setColor(p, 16, 15);
    showPercent(p, 23, percentOf(r, run.range.toRecord));
    if (pausePrint(p, run.kit) == PauseState::cancelled) {
      // The half-built index is closed so that its number can be opened again on the next attempt.
      closeFile(p, kIngredientReportIndexFileNumber);
      return false;
    }
    if (!holdsItsIngredient(run, r, ingredient)) continue;
    // Filtering happens here, so walkByName does not need to test the selection again.
    if (!passesSelection(run, r, ingredient)) continue;
    const std::string number = ingredient.itemNumber();
    IngredientReportIndexRecord entry;
    // Names are ordered within a category, not across the whole range: for 1020001 the leading key
    // is 102.
    entry.setKindAndCategory(leftText(number, 3));
    // Blank for a title, which so sorts ahead of its category's ingredients; a blank description
    // ties with it and stays behind it, the kit keeping the order of equal keys.
    entry.setNameKey(isTitleRecord(number) ? std::string() : ingredient.description());
    entry.setItemNumber(number);
    entry.setKeep(1);
    putRecord(p, kIngredientReportIndexFileNumber, ++written, entry.bytes());
  }
  return true;
}

void sortIngredientReportIndex(ListingRun& run) {
  Program& p = run.p;
  // The sort works on the file by name, so the index is closed before it and opened again after
  // it.
  closeFile(p, kIngredientReportIndexFileNumber);
  int returnCode = 0;
  long count = 0;
  sortKit(p, ingredientReportSortParameters(indexFileName(run)), returnCode, count);
  if (returnCode != sortkit_code::kSorted) {
    endWithNameIndexSortError(p, NameLookUpKind::ingredient, returnCode, count);
  }
  // The sorted count is the number of entries walkByName reads.
  run.indexCount = count;
  openIngredientReportIndex(run);
}

// The printer box; then, in name order, the index built and sorted before the printing message
// and the progress box show. A cancel while it is built prints nothing.
PromptOutcome checkListingPrinter(ListingRun& run) {
  Program& p = run.p;
  // Number order needs no index, so the library's loop handles the whole step.
  if (run.listing.order == ListingOrder::byNumber) return printerAnswerLoop(p, run.kit);
  const PromptOutcome answer = printerAnswer(p, run.kit);
  if (answer != PromptOutcome::next) return answer;
  blankRow23(p, 16, 15);
  printAt(p, 23, 2, kCreatingIndex);
  // A cancel ends the step through printDoneRestart, as a finished printout does, and the sort is
  // not reached.
  if (!buildIngredientReportIndex(run)) return printDoneRestart(p, run.kit);
  setColor(p, 16, 15);
  printAt(p, 23, 2, kSortingIndex);
  sortIngredientReportIndex(run);
  blankRow23(p, 15, 7);
  msgPrinting(p, run.kit);
  drawProgressBox(p);
  return PromptOutcome::next;
}

// ---------------------------------------------------------------------------------------------
// The printout.

void printPageHeader(ListingRun& run) {
  printListingHeader(run.p, run.kit.title, run.pages.pageNumber, *run.listing.header, run.selection,
                     run.selectionName, kindLabel(run.headedNumber));
}

// Called before a line is printed: it opens a new page with its header when the page is full, and
// counts the line.
void checkListingPage(ListingRun& run) {
  nextReportLine(run.p, run.pages, [&] { printPageHeader(run); });
}

// An empty line and the total, counted without a page check.
void printTotalLine(ListingRun& run, std::string_view mask, int count, std::string_view word) {
  lprintLine(run.p, "");
  lprintLine(run.p, printUsing(mask, {count}) + std::string(word));
  run.pages.lineCount += 2;
}

// Uses previousKind, because at a kind break headedNumber already belongs to the new kind.
void printKindTotal(ListingRun& run) {
  printTotalLine(run, kKindTotalMask, run.kindCount, kindLabel(run.previousKind));
}

void startSectionPage(ListingRun& run) {
  run.pages.pageCounter = 0;
  // A full page makes the next counted line open a new one: the form feed, the header, and the
  // count at 1 before anything stands on it.
  run.pages.lineCount = kReportPageLines;
  checkListingPage(run);
}

void printCategoryTitle(ListingRun& run) {
  ReportPages& pages = run.pages;
  // The empty line, the title and the first ingredient stay together. With two lines left on the
  // page the sum is one over the limit and the title moves to a new page; with three left it
  // stays.
  if (pages.lineCount + 3 > kReportPageLines) pages.lineCount = kReportPageLines + 1;
  checkListingPage(run);
  lprintLine(run.p, "");
  // checkListingPage counted one of the two lines; this counts the other.
  ++pages.lineCount;
  PrintedLine title;
  addMode(title, PrintMode::emphasized);
  addAt(title, 8, run.pendingTitle);
  lprintLine(run.p, title.bytes);
  run.titlePending = false;
}

// One ingredient (or category title) that passed the filters: the kind break, the category, and
// its line.
void listIngredient(ListingRun& run, const IngredientRecord& ingredient) {
  const std::string number = ingredient.itemNumber();
  const std::string kind = leftText(number, 1);
  const std::string category = midText(number, 2, 2);
  // Set before any page check, because a new page's header names the kind of this ingredient.
  run.headedNumber = number;
  if (kind != run.previousKind) {
    // The first kind has no section before it, so there is no total to print.
    if (run.printed) {
      printKindTotal(run);
      run.kindCount = 0;
      if (run.frame.pageBreak == "SI") startSectionPage(run);
    }
    run.previousKind = kind;
    // Also before anything is printed: the new kind's first title, of the same two digits as
    // the last category of the kind before, must still open its category.
    run.previousCategory = "00";
  }
  if (category != run.previousCategory) {
    run.previousCategory = category;
    // A title is only held here. After 1020001 the next listed ingredient, say 1020002, prints it
    // and clears the flag, and 1020003 prints just its line; a title with no ingredient listed
    // under it stays unprinted.
    if (isTitleRecord(number)) {
      run.titlePending = true;
      run.pendingTitle = ingredient.description();
      return;
    }
    // The category's title record is free or outside the range: the title of another category
    // must not head this one's ingredients.
    run.titlePending = false;
  }
  if (run.titlePending) printCategoryTitle(run);
  checkListingPage(run);
  // A listing that does not ask for the purchase price leaves purchaseAnswer empty, which passes
  // false here.
  lprintLine(run.p, run.listing.ingredientLine(ingredient, run.purchaseAnswer == "SI").bytes);
  run.printed = true;
  ++run.kindCount;
  ++run.globalCount;
}

void startListing(ListingRun& run) {
  // The same run can serve several printouts, so counts and breaks left from the last one must be
  // reset before walking.
  run.pages = ReportPages{};
  run.kindCount = 0;
  run.globalCount = 0;
  run.printed = false;
  run.previousKind = "0";
  run.previousCategory = "00";
  run.titlePending = false;
  run.pendingTitle.clear();
}

void walkByNumber(ListingRun& run) {
  Program& p = run.p;
  for (long r = run.range.fromRecord; r <= run.range.toRecord; ++r) {
    const IngredientRecord ingredient(getRecord(p, kIngredientFileNumber, r));
    // A cancel ends only the walk: printListingTotals still follows with the totals of what was
    // printed so far.
    if (pausePrint(p, run.kit) == PauseState::cancelled) return;
    setColor(p, 15, 7);
    showPercent(p, 19, percentOf(r, run.range.toRecord));
    if (!holdsItsIngredient(run, r, ingredient)) continue;
    if (!passesSelection(run, r, ingredient)) continue;
    listIngredient(run, ingredient);
  }
}

void walkByName(ListingRun& run) {
  Program& p = run.p;
  for (long i = 1; i <= run.indexCount; ++i) {
    const IngredientReportIndexRecord entry(getRecord(p, kIngredientReportIndexFileNumber, i));
    if (pausePrint(p, run.kit) == PauseState::cancelled) return;
    setColor(p, 15, 7);
    showPercent(p, 19, percentOf(i, run.indexCount));
    // Only the number is taken from the entry; the record itself is read again from the catalogue,
    // and passed over when the number is invalid or not found.
    const std::string number = entry.itemNumber();
    if (checkIngredientNumber(p, run.frame.capacities, number) != 0) continue;
    const FoundItem<IngredientRecord> found =
        getIngredientByNumber(p, run.frame.capacities, number);
    if (found.itemErrorFlag != 0) continue;
    listIngredient(run, found.record);
  }
}

void printListingTotals(ListingRun& run) {
  // With nothing printed there is no page to total or to fill.
  if (!run.printed) return;
  printKindTotal(run);
  printTotalLine(run, kGlobalTotalMask, run.globalCount, kGlobalWord);
  padToPageEnd(run.p, run.pages);
}

PromptOutcome printIngredientListing(ListingRun& run) {
  startListing(run);
  setProgressPosition(run.p);
  if (run.listing.order == ListingOrder::byNumber) {
    walkByNumber(run);
  } else {
    walkByName(run);
  }
  printListingTotals(run);
  // In name order the index has been open since the sort; closing it here frees its number for the
  // next request.
  if (run.listing.order == ListingOrder::byName) {
    closeFile(run.p, kIngredientReportIndexFileNumber);
  }
  return printDoneRestart(run.p, run.kit);
}

}  // namespace

void runIngredientListing(Program& p, const IngredientListing& listing) {
  ListingRun run(p, listing);
  // This fills the frame, whose ingredientFile the file names below are derived from, so it comes
  // before they are opened.
  startCostingProgram(p, run.frame, run.kit, handleRuntimeError(run.kit), listing.accessRecord);
  // The inventory system's files on the data drive; a missing one is created empty.
  openRandom(p, kStockItemFileNumber,
             inventoryFileName(run.frame.ingredientFile, inventory_kind::kStockItem),
             static_cast<int>(StockItemRecord::kLength));
  openRandom(p, kSelectionGroupFileNumber,
             inventoryFileName(run.frame.ingredientFile, inventory_kind::kSelectionGroup),
             static_cast<int>(SelectionGroupRecord::kLength));
  runStockAux(p);
  run.kit.title.programTitle = dosText(listing.title);
  drawTitle(p, run.kit);
  setColor(p, 7, 0);
  drawListingLabels(run);

  // The prompts hold references to range and run, which both live until runReportRequest has
  // returned.
  const RangeRequest range = rangeRequestOf(run);
  ReportRequest request;
  request.clearingSteps = {[&] { clearFromField(p); }, [&] { clearToField(p); }};
  if (listing.asksPurchasePrice) request.clearingSteps.push_back([&] { clearPurchaseCell(run); });
  request.clearingSteps.push_back([&] { clearSelectionCell(run); });
  // The order matters: the printer step builds the index from the accepted range and selection,
  // and the printing step walks that index, so both come after the questions.
  request.prompts = {[&] { return promptRangeFrom(range); }, [&] { return promptRangeTo(range); }};
  if (listing.asksPurchasePrice)
    request.prompts.push_back([&] { return promptPurchasePrice(run); });
  request.prompts.push_back([&] { return promptSelection(run); });
  request.prompts.push_back([&] { return checkListingPrinter(run); });
  request.prompts.push_back([&] { return printIngredientListing(run); });
  restartPrompts(request);
  runReportRequest(request);

  closeAllFiles(p);
}

}  // namespace costos
