#pragma once
// The frame of the printed reports of básicos and superbásicos: the program's start, the request
// screen ("Desde", "Hasta", "Grupo", the printer box), one pass over the records of the range in
// record order with category titles, the group filter and the page frame, and the end of the
// printout; then the request again, until Esc at "Desde" ends the program.
//
// A report states only what differs: its kind (básicos or superbásicos), access record, title,
// report word, column headings, what it prints for an item and its closing lines.
//
//   ItemReport report{.kind = basicReportKind(), .accessRecord = 25, ...};
//   report.printItem = [](ItemReportRun& run, const BasicRecord& item) { ... };
//   runItemReport(p, report);
//
// Every step of the request and of the printout can be replaced by a report that departs further
// from the frame; an empty step is the frame's own.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/item_numbers.h"
#include "common/name_lookup.h"
#include "common/program_frame.h"
#include "common/recipe_cost.h"
#include "common/report_frame.h"
#include "common/report_pages.h"
#include "common/screen_kit.h"
#include "datafiles/basic_record.h"
#include "datafiles/capacity_table.h"
#include "reports/items/item_range.h"

namespace costos {

struct Program;

// Everything that differs between the reports of básicos and those of superbásicos. Texts are
// written as UTF-8 here and converted once where they are shown or printed.
struct ItemKind {
  int kind = 0;        // the first digit of the kind's item numbers
  int fileNumber = 0;  // its catalogue, opened with the data files
  const RangeKind* range = nullptr;
  std::string_view kindWord;  // page header line 4
  int kindWordColumn = 0;
};
const ItemKind& basicReportKind();
const ItemKind& superbasicReportKind();

struct ItemReport;

// One run of a report program: its session, screen, look-up and request, and the state of the
// printout under way.
struct ItemReportRun {
  ItemReportRun(Program& program, const ItemReport& r) : p(program), report(r) {}
  Program& p;
  const ItemReport& report;
  CostingFrame frame;
  ScreenKit kit;
  NameLookUp lookUp;
  ItemRange range;

  ReportPages pages;
  int itemCount = 0;
  bool anyItem = false;
  std::string lastCategory = "00";
  bool titlePending = false;
  std::string pendingTitle;
};

using ItemReportStep = std::function<PromptOutcome(ItemReportRun&)>;

struct ItemReport {
  const ItemKind* kind = nullptr;
  int accessRecord = 0;
  std::string_view title;  // on the screen's title block
  std::string_view reportWord;
  int reportWordColumn = 0;
  std::array<std::string_view, 3> headings;  // 131 characters each, condensed
  // The analytic and summary reports print category titles; the formula sheets drop them.
  bool printsTitles = true;
  // Prints one item that passed the filters, after its category's pending title; the frame counts
  // it when the answer is true (a report that looks for something counts only what it found).
  std::function<bool(ItemReportRun&, const BasicRecord&)> printItem;
  // After the last item, when one was printed; the page fill follows.
  std::function<void(ItemReportRun&)> printClosing;
  // Entry step 4 and its counterpart before the program closes its files.
  std::function<void(ItemReportRun&)> openOwnFiles;
  std::function<void(ItemReportRun&)> closeOwnFiles;
  // A report's own prompts after "Grupo", before the printer box (whose Esc goes back to the
  // last of them), with their labels, drawn with the frame's, and the steps that clear their
  // cells, run after the frame's.
  std::vector<ItemReportStep> ownPrompts;
  std::function<void(ItemReportRun&)> drawOwnLabels;
  std::vector<std::function<void(ItemReportRun&)>> ownClearingSteps;
  // Page header line 6; the frame's names the group and the report word.
  std::function<void(ItemReportRun&)> printHeaderLine6;
  // Replacements of the frame's steps.
  ItemReportStep promptFrom;
  ItemReportStep promptTo;
  ItemReportStep promptGroup;
  ItemReportStep printerCheck;
  ItemReportStep printout;
};

// The whole program.
void runItemReport(Program& p, const ItemReport& report);

// The frame's steps, for a report that composes its own.
PromptOutcome promptFromItem(ItemReportRun& run);
PromptOutcome promptToItem(ItemReportRun& run);
PromptOutcome promptItemGroup(ItemReportRun& run);
PromptOutcome checkItemPrinter(ItemReportRun& run);
// The walk of the range and the end of the printout.
PromptOutcome printItemReport(ItemReportRun& run);

// The nine header lines of a page, and the frame's line 6 of them.
void printItemReportHeader(ItemReportRun& run);
void printItemHeaderLine6(ItemReportRun& run);

// The same nine lines for a printout that is no report of the frame (the básico list screens):
// the date as the title holds it, the kind's word, the company, line 6 with the group and the
// printout's word at its position, and the column box.
struct ItemHeader {
  const ItemKind* kind = nullptr;
  std::string_view group;
  std::string_view reportWord;
  int reportWordColumn = 0;
  std::array<std::string_view, 3> headings;
};
void printItemHeader(Program& p, const TitleInfo& title, int pageNumber, const ItemHeader& h);
// A counted body line: the page check first.
void printReportLine(ItemReportRun& run, const PrintedLine& line);

// One component line of an item as the reports show it.
struct ComponentLine {
  std::string shownNumber;  // K-CC-IIII
  std::string description;  // an ingredient's 45 characters, a básico's 38-character field
  std::string unit;
  float quantity = 0;  // 0 for a free or missing component
  double linePrice = 0;
  std::string number;  // the slot's seven characters, as stored
};

// How an ingredient's price is taken: rounded to four decimals, or as stored.
enum class IngredientPricing { rounded, asStored };

// The item's slots up to the first blank one. In a superbásico a number beginning with "4" is a
// básico, costed from its own slots; every other number is an ingredient.
std::vector<ComponentLine> componentLines(CatalogueReader& reader, const ItemKind& kind,
                                          const BasicRecord& item, IngredientPricing pricing);

}  // namespace costos
