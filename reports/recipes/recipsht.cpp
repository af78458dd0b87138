// The recipe sheets: one sheet per recipe of the range and group with its component lines
// without costs, a framed space for a photograph and the recipe's preparation text. The sheet
// stores no cost: the recipe file is left as it was.
#include "basic/number_format.h"
#include "common/catalogue_cache.h"
#include "datafiles/data_file_names.h"
#include "datafiles/prep_text_record.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "reports/recipes/analytic_sheet.h"
#include "reports/recipes/recipe_reports.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 31;
constexpr int kPrepTextFileNumber = 11;
constexpr int kPrepTextRecordLength = 1170;
// Up to this many component lines the block below them is padded to the same height.
constexpr int kBlockComponentLines = 9;
constexpr int kRuleColumn = 13;
constexpr int kRuleWidth = 102;
constexpr char kSingleRule = '\xC4';  // "─"
constexpr int kPhotoSpaceLines = 11;
constexpr int kPrepTextIndent = 22;

// The component lines printed for the recipe, and the line count as the last block left it.
struct SheetCounters {
  int componentLines = 0;
  int lineCountAfterBlock = 0;
};

SheetCounters& counters(RecipeReportRun& r) {
  return ownValues<SheetCounters>(r);
}

void openPrepTextFile(RecipeReportRun& r) {
  openRandom(r.p, kPrepTextFileNumber,
             companionName(r.frame.ingredientFile, companion_kind::kRecipePrep),
             kPrepTextRecordLength);
}

// The lines of the three grids with their quantities and units, an empty line after each grid
// that printed one (after labour also for a sale unit with "*") and one more at the end.
void printSheetComponents(RecipeReportRun& r) {
  CachedCatalogueFiles catalogue(r.p, r.frame.capacities);
  const RecipeRecord& record = r.recipe.record;
  bool anyLine = false;
  for (RecipeSection section :
       {RecipeSection::rawMaterial, RecipeSection::labour, RecipeSection::equipment}) {
    bool sectionLine = false;
    for (const CostedLine& costed : costSectionLinesPlain(catalogue, record, section).lines) {
      if (costed.quantity == 0) continue;
      nextReportLine(r);
      ++counters(r).componentLines;
      PrintedLine line = sheetComponentLine(costed);
      if (section == RecipeSection::rawMaterial) {
        addWasteColumn(line, costed);
      } else {
        addText(line, " ");
      }
      lprintLine(r.p, line.bytes);
      sectionLine = true;
    }
    anyLine = anyLine || sectionLine;
    const bool emptyLine = section == RecipeSection::rawMaterial ? sectionLine
                           : section == RecipeSection::labour
                               ? sectionLine || supervisesMaterial(record)
                               : anyLine;
    if (emptyLine) {
      nextReportLine(r);
      lprintLine(r.p, "");
    }
  }
}

// The block's lines, gathered and sent to the printer at once: none of them opens a page.
struct BlockLines {
  std::string bytes;
  int count = 0;

  void line(std::string_view text) {
    bytes += text;
    bytes += "\r\n";
    ++count;
  }
  void emptyLines(int n) {
    for (int k = 0; k < n; ++k) line("");
  }
  void rule() {
    PrintedLine rule;
    addAt(rule, kRuleColumn, std::string(kRuleWidth, kSingleRule));
    line(rule.bytes);
  }
  void emphasizedTitle(int column, std::string_view title) {
    PrintedLine text;
    addMode(text, PrintMode::emphasized);
    addAt(text, column, title);
    addMode(text, PrintMode::condensed);
    line(text.bytes);
  }
};

// The block stays on the page of the component lines. Up to 9 component lines it is padded to
// one height; past 9 the line count falls by what they exceed.
void printPhotoAndPreparation(RecipeReportRun& r) {
  SheetCounters& count = counters(r);
  BlockLines block;
  block.emptyLines(kBlockComponentLines - count.componentLines);
  block.rule();
  block.emptyLines(kPhotoSpaceLines);
  block.emphasizedTitle(31, "F O T O   4 x 6");
  block.emptyLines(kPhotoSpaceLines);
  block.rule();
  block.emphasizedTitle(14, "PREPARACION:");
  // A recipe without a preparation record reads zero bytes: fifteen lines of blanks.
  const PrepTextRecord text(getRecord(r.p, kPrepTextFileNumber, r.recipe.recordNumber));
  for (int n = 1; n <= PrepTextRecord::kLines; ++n) {
    block.line(std::string(kPrepTextIndent, ' ') + text.line(n));
  }
  lprint(r.p, block.bytes);
  const int padding = kBlockComponentLines - count.componentLines;
  r.pages.lineCount += block.count + (padding < 0 ? padding : 0);
  count.componentLines = 0;
}

// A title record leaves a heading pending, but the sheets print none.
void printRecipeSheet(RecipeReportRun& r) {
  r.pages.headingPending = 0;
  printSheetRecipeLines(r);
  printSheetComponents(r);
  countPrintedRecipe(r);
  printPhotoAndPreparation(r);
  counters(r).lineCountAfterBlock = r.pages.lineCount;
  if (r.pages.printedCount > 1) r.pages.lineCount = kReportPageLines + 1;
}

// No totals: the last sheet is filled to its end. An empty range sends the fill of a page that
// never began. A cancelled printout ends the same way.
void endRecipeSheets(RecipeReportRun& r) {
  ReportPageState& pages = r.pages;
  if (pages.anyPrinted != 0) {
    pages.anyPrinted = 0;
    pages.lineCount = counters(r).lineCountAfterBlock;
  }
  padToPageEnd(r.p, pages);
  printDoneRestart(r.p, r.kit);
}

}  // namespace

RecipeReportDefinition recipeSheetsReport() {
  RecipeReportDefinition d;
  d.accessRecord = kAccessRecord;
  d.screenTitle = "Conceptos recetas";
  d.marginFilter = false;
  d.headerTitle = "RECETA/FORMULA";
  d.headerTitleColumn = 63;
  d.columnHeading = {
      "╒═════════╤═════════╤═════════════════════════════════════════════╤════════╤════╤══════"
      "══════╤══════╤═════════════════════════════╕",
      "│ CONCEPTO│  INSUMO │            D E S C R I P C I O N            │ VOLUMEN│UNID│      "
      "      │%DESP │                             │",
      "└─────────┴─────────┴─────────────────────────────────────────────┴────────┴────┴──────"
      "──────┴──────┴─────────────────────────────┘"};
  d.steps.openOwnFiles = openPrepTextFile;
  d.steps.resetOwnAnswers = [](RecipeReportRun& r) { counters(r) = SheetCounters{}; };
  d.steps.drawLabels = drawRangeOnlyLabels;
  d.steps.selectRecord = passesGroupFilter;
  d.steps.handleRecord = [](RecipeReportRun& r) { handleSheetRecord(r, printRecipeSheet); };
  d.steps.printHeaderLine6 = printHeaderLine6WithoutMargin;
  d.steps.endReport = endRecipeSheets;
  return d;
}

void runRecipeSheets(Program& p) {
  runRecipeReport(p, recipeSheetsReport());
}

}  // namespace costos
