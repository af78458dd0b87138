#pragma once
// The skeleton of the printed recipe reports: the request screen ("Desde", "Hasta", "Grupo" and,
// in most of them, "Margen"), the printer box, the walk over the recipe records of the range in
// record order with category headings, the group and margin filters, the unit cost written back
// rounded to cents, one block per recipe under a page header, and a totals line.
//
// Every step is a member of RecipeReportSteps that starts as the frame's own; a report replaces
// the ones it does differently and leaves the rest:
//
//   RecipeReportDefinition d;
//   d.accessRecord = 36;
//   d.screenTitle = "Costos unitarios";
//   d.headerTitle = "COSTOS UNITARIOS";
//   d.headerTitleColumn = 61;
//   d.columnHeading = {...};
//   d.steps.printRecipeColumns = [](RecipeReportRun& r, PrintedLine& line) { ... };
//   runRecipeReport(p, d);
//
// A report's own answers and values live in the run (ownValues<T>), and "Desde" clears them
// with the frame's through steps.resetOwnAnswers.
#include <any>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/name_lookup.h"
#include "common/program_frame.h"
#include "common/recipe_cost.h"
#include "common/report_frame.h"
#include "common/report_pages.h"
#include "common/screen_kit.h"
#include "datafiles/recipe_record.h"

namespace costos {

struct Program;

// The answers of the request screen, kept until "Desde" is entered again.
struct RecipeReportRequest {
  std::string fromNumber = std::string(7, ' ');
  std::string toNumber = std::string(7, ' ');
  long fromRecord = 0;
  long toRecord = 0;
  std::string fromName;
  std::string toName;
  std::string group = " ";  // a blank: every group
  std::string marginText = std::string(5, ' ');
  float marginValue = 0;  // of the margin text; 0 keeps every recipe
  // Set by a back step that keeps every answer: "Desde" starts with its stored number once.
  bool answersKept = false;
};

// The page bookkeeping of one printout.
struct ReportPageState : ReportPages {
  int headingPending = 0;
  std::string categoryTitle;  // the first 64 characters of the last title record met
  long printedCount = 0;
  int anyPrinted = 0;
};

// What the walk works out for the recipe it holds, made afresh for every record.
struct ReportRecipeValues {
  long recordNumber = 0;
  std::string printedNumber;  // K-CC-IIII
  double salePrice = 0;       // rounded to cents
  double unitCost = 0;        // rounded to cents, as written back
  double costPct = 0;
  RecipeCost cost;  // the roll-up's parts; all 0 when the stored cost is taken
};

// The recipe the walk holds. Every record of the walk is read into the same record, which keeps
// its room from one to the next.
struct ReportRecipe : ReportRecipeValues {
  RecipeRecord record{std::string()};
};

struct RecipeReportRun;
using ReportStep = std::function<void(RecipeReportRun&)>;
using ReportTest = std::function<bool(RecipeReportRun&)>;
using ReportPrompt = std::function<PromptOutcome(RecipeReportRun&)>;
// Visits record numbers in the report's order; the visit answers false to stop the walk.
using ReportWalk = std::function<void(RecipeReportRun&, const std::function<bool(long)>& visit)>;

// The frame's own steps, each one replaceable.
void drawReportScreen(RecipeReportRun& r);
void drawRangeMarginLabels(RecipeReportRun& r);
void drawRangeOnlyLabels(RecipeReportRun& r);
void restartPrompts(RecipeReportRun& r);
std::vector<ReportPrompt> standardRequestPrompts(RecipeReportRun& r);
PromptOutcome promptFromConcept(RecipeReportRun& r);
PromptOutcome promptToConcept(RecipeReportRun& r);
PromptOutcome promptReportGroup(RecipeReportRun& r);
PromptOutcome promptMarginFilter(RecipeReportRun& r);
PromptOutcome promptPrinter(RecipeReportRun& r);
PromptOutcome printReportAndRestart(RecipeReportRun& r);
void showMarginField(RecipeReportRun& r);
// The help line of a prompt (UTF-8), and the editing of an answer cell in 15 on 1 with the
// report's editor and `type`; the exit key.
void showReportHelp(RecipeReportRun& r, std::string_view utf8);
// What an answer's field starts with: nothing for a blank answer, else the answer.
std::string storedAnswer(std::string_view text);
int editReportAnswer(RecipeReportRun& r, int column, int row, int length, FieldType type,
                     std::string& text);

void printReport(RecipeReportRun& r);
void walkRecordRange(RecipeReportRun& r, const std::function<bool(long)>& visit);
// One record of the walk, every step from the read to the counters; false when cancelled.
bool visitRecipeRecord(RecipeReportRun& r, long recordNumber);
// What the frame does with a recipe record of the range that is in use, carries its own number
// and passed selectRecord: the title test, the group filter, the selection, the cost and the
// margin filter, the write-back and the printed lines.
void handleRecipeRecord(RecipeReportRun& r);
// The group answer lets the record through: a blank lets every group through.
bool passesGroupFilter(RecipeReportRun& r);
// A category title record: its title becomes the pending heading; true for such a record.
bool takeCategoryTitle(RecipeReportRun& r);
// The percentage of the range done: the record number against the "Hasta" record.
void showRecordProgress(RecipeReportRun& r, long recordNumber);
// `done` × 100 / `total` (a total of 0 counts as 1) at the progress box's place.
void showProgressPercent(RecipeReportRun& r, long done, long total);
bool selectEveryRecipe(RecipeReportRun& r);
void costRecipe(RecipeReportRun& r);
// The recipe's unit cost before any rounding: the stored one when the session says not to
// calculate, else the roll-up's, whose parts stay in r.recipe.cost.
double recipeUnitCost(RecipeReportRun& r);
bool passesMarginFilter(RecipeReportRun& r);
void writeBackUnitCost(RecipeReportRun& r);
void printCategoryHeading(RecipeReportRun& r);
void printRecipeLine(RecipeReportRun& r);
void printNoColumns(RecipeReportRun& r, PrintedLine& line);
void printDescriptionLines(RecipeReportRun& r);
void countPrintedRecipe(RecipeReportRun& r);
void clearNothing(RecipeReportRun& r);
void nextReportLine(RecipeReportRun& r);
void printPageHeader(RecipeReportRun& r);
void printHeaderLine6(RecipeReportRun& r);
// Line 6 of the reports without a margin: "GPO: " and the group at 25, no margin.
void printHeaderLine6WithoutMargin(RecipeReportRun& r);
void printColumnHeading(RecipeReportRun& r);
void printTotalsLine(RecipeReportRun& r);
// The totals line with the group labelled `groupLabel` and `vatPct` as its IVA.
void printTotalsLineWith(RecipeReportRun& r, std::string_view groupLabel, double vatPct);
// Only the count literal and the text after it.
void printCountTotalsLine(RecipeReportRun& r);
void endReport(RecipeReportRun& r);
// The frame's end, with `afterDone` run between the done message and the erasing of the
// progress box.
void endReportThen(RecipeReportRun& r, const std::function<void()>& afterDone);

struct RecipeReportSteps {
  ReportStep openOwnFiles = clearNothing;
  ReportStep drawReportScreen = costos::drawReportScreen;
  ReportStep drawLabels = drawRangeMarginLabels;
  ReportStep resetOwnAnswers = clearNothing;  // with the frame's, at every pass through "Desde"
  ReportStep restartPrompts =                 // clears the cells
      static_cast<void (*)(RecipeReportRun&)>(costos::restartPrompts);
  ReportStep clearOwnCells = clearNothing;
  std::function<std::vector<ReportPrompt>(RecipeReportRun&)> requestPrompts =
      standardRequestPrompts;
  std::vector<ReportPrompt> ownPrompts;  // after "Grupo" or "Margen", before the printer box
  // The work between the printer box's "1" and the printing message.
  ReportStep beforePrinting = clearNothing;

  ReportWalk walkRecords = walkRecordRange;
  std::function<void(RecipeReportRun&, long)> showProgress = showRecordProgress;
  // A record in use, title records included, before the category title is taken from it.
  ReportTest selectRecord = selectEveryRecipe;
  ReportStep handleRecord = handleRecipeRecord;  // every step after selectRecord
  ReportTest selectRecipe = selectEveryRecipe;
  ReportStep costRecipe = costos::costRecipe;
  ReportTest passesMarginFilter = costos::passesMarginFilter;
  ReportStep writeBack = writeBackUnitCost;
  // After the write-back: whether the recipe is printed and counted.
  ReportTest printsRecipe = selectEveryRecipe;
  ReportStep printCategoryHeading = costos::printCategoryHeading;
  ReportStep printRecipeLine = costos::printRecipeLine;
  std::function<void(RecipeReportRun&, PrintedLine&)> printRecipeColumns = printNoColumns;
  ReportStep printDescriptionLines = costos::printDescriptionLines;
  ReportStep countPrintedRecipe = costos::countPrintedRecipe;
  ReportStep clearRecipeAccumulators = clearNothing;

  ReportStep printPageHeader = costos::printPageHeader;
  ReportStep printHeaderLine6 = costos::printHeaderLine6;
  ReportStep printColumnHeading = costos::printColumnHeading;
  ReportStep printTotalsLine = costos::printTotalsLine;
  ReportStep endReport = costos::endReport;
};

// What one report is. Texts are written in UTF-8 and shown and printed in CP437.
struct RecipeReportDefinition {
  int accessRecord = 0;
  std::string screenTitle;
  bool marginFilter = true;
  FieldEditor editor = editField;
  AccessKeyBox accessKeyBox = AccessKeyBox::lineCharacters;
  // Esc or Up on "Hasta": every answer cleared, or all kept and "Desde" asked with its number.
  bool toBackKeepsAnswers = false;
  // The kind of items "Desde" and "Hasta" name: recipes, or superbásicos in their query.
  NameLookUpKind rangeKind = NameLookUpKind::recipe;
  std::string fromHelp =
      " Número del concepto desde donde se quiere el reporte. F8 para consulta. ";
  std::string toHelp =
      " Número del concepto hasta donde se quiere el reporte. F8=consulta  F10=mismo";
  GroupHelp groupHelp = GroupHelp::printing;
  std::string marginHelp =
      " Solo recetas con margen costo: +nnnn=mayor que  -nnnn=menor que  Enter=todos";
  std::string headerTitle;  // page header line 6
  int headerTitleColumn = 62;
  int categoryTitleColumn = 8;
  std::array<std::string, 3> columnHeading;  // lines 7-9, 131 positions each
  // The totals line's count literal and the text after it.
  std::string totalsCountMask = "TOTAL GLOBAL: ####  ";
  std::string totalsCountText = " CONCEPTOS";
  bool emptyLineBeforeTotals = true;
  RecipeReportSteps steps;
};

struct RecipeReportRun {
  RecipeReportRun(Program& program, const RecipeReportDefinition& definition);
  Program& p;
  const RecipeReportDefinition& def;
  // The column heading and the title of line 6 in the printer's characters, converted once:
  // every page prints them.
  std::array<std::string, 3> columnHeadingBytes;
  std::string headerTitleBytes;
  CostingFrame frame;
  ScreenKit kit;
  NameLookUp lookUp;
  RecipeReportRequest request;
  ReportPageState pages;
  ReportRecipe recipe;
  // The recipe line being built: one for the whole walk, which keeps its room.
  PrintedLine recipeLine;
  std::any own;  // the report's own answers and values
};

// The report's own values of the run, made empty at their first use.
template <class T>
T& ownValues(RecipeReportRun& r) {
  if (!r.own.has_value()) r.own.emplace<T>();
  return std::any_cast<T&>(r.own);
}

// The program: the frame, its access key, the request screen until Esc on "Desde", all files
// closed.
void runRecipeReport(Program& p, const RecipeReportDefinition& definition);

// The record numbers of the range are those of their own items; anything else there (a record
// past the end of a short file reads as zero bytes) is no recipe of the file.
bool isOwnRecipeRecord(const RecipeRecord& record, const CapacityTable& capacities,
                       long recordNumber);
// The cost percentage of a unit cost on a sale price, both in cents: 0 without a price, 9999.99
// above 9999.
double costPct(double unitCost, double salePrice);
// A number typed into a single: beyond its range it is an infinity, never undefined.
float toSingle(double value);

}  // namespace costos
