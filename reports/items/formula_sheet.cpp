#include <optional>

#include "common/catalogue_cache.h"
#include "common/item_numbers.h"
#include "datafiles/data_file_names.h"
#include "datafiles/prep_text_record.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "reports/items/analytic_reports.h"
#include "reports/items/formula_sheets.h"

namespace costos {

namespace {

// The component area counts this many lines, however many of them are printed.
constexpr int kComponentArea = 15;
constexpr int kMostComponentLines = 17;
constexpr int kPhotoMargin = 11;  // empty lines above and below the photograph's caption
constexpr int kTextLines = 10;    // of the preparation text's fifteen
constexpr int kRuleLength = 102;
constexpr char kRuleCharacter = '\xC4';  // "─"
constexpr std::string_view kPhotoCaption = "F O T O   4 x 6";
constexpr std::string_view kPreparationCaption = "PREPARACION:";

void printEmptyLines(ItemReportRun& run, int count) {
  for (int i = 0; i < count; ++i) lprintLine(run.p, "");
}

int printComponentLines(ItemReportRun& run, const BasicRecord& item) {
  CachedCatalogueFiles reader(run.p, run.frame.capacities);
  int printed = 0;
  for (const ComponentLine& c :
       componentLines(reader, *run.report.kind, item, IngredientPricing::rounded)) {
    if (c.quantity == 0) continue;
    if (printed == kMostComponentLines) break;
    ++printed;
    PrintedLine line;
    addMode(line, PrintMode::condensed);
    addAt(line, 13, c.shownNumber);
    addAt(line, 23, c.description);
    addAt(line, 69, quantityText(c.quantity));
    addAt(line, 78, c.unit);
    printReportLine(run, line);
  }
  return printed;
}

void printRule(ItemReportRun& run, bool condensed) {
  PrintedLine rule;
  if (condensed) addMode(rule, PrintMode::condensed);
  addAt(rule, 13, std::string(kRuleLength, kRuleCharacter));
  lprintLine(run.p, rule.bytes);
}

void printCaption(ItemReportRun& run, int column, std::string_view caption) {
  PrintedLine line;
  addMode(line, PrintMode::emphasized);
  addAt(line, column, caption);
  addMode(line, PrintMode::condensed);
  lprintLine(run.p, line.bytes);
}

// The item's text record has its record number in the catalogue; one past the end of the file
// reads blank.
PrepTextRecord prepTextOf(ItemReportRun& run, const BasicRecord& item) {
  const std::optional<ItemNumber> number = parseItemNumber(item.itemNumber());
  if (!number) return PrepTextRecord{};
  return PrepTextRecord(
      getRecord(run.p, kPrepTextFileNumber, recordNumberOf(run.frame.capacities, *number)));
}

}  // namespace

void openPrepTextFile(ItemReportRun& run, std::string_view companionKind) {
  openRandom(run.p, kPrepTextFileNumber, companionName(run.frame.ingredientFile, companionKind),
             static_cast<int>(PrepTextRecord::kLength));
}

bool printFormulaSheet(ItemReportRun& run, const BasicRecord& item) {
  ReportPages& pages = run.pages;
  printAnalyticItemLine(run, item);
  const int printed = printComponentLines(run, item);
  // Sixteen or seventeen lines take the sheet past its usual length: the count goes down by as
  // much, so every sheet counts the same.
  printEmptyLines(run, kComponentArea - printed);
  pages.lineCount += kComponentArea - printed;

  printRule(run, true);
  printEmptyLines(run, kPhotoMargin);
  printCaption(run, 31, kPhotoCaption);
  printEmptyLines(run, kPhotoMargin);
  printRule(run, false);
  printCaption(run, 14, kPreparationCaption);
  const PrepTextRecord text = prepTextOf(run, item);
  for (int k = 1; k <= kTextLines; ++k) {
    PrintedLine line;
    addAt(line, 23, text.line(k));
    lprintLine(run.p, line.bytes);
  }
  pages.lineCount += 1 + kPhotoMargin + 1 + kPhotoMargin + 1 + 1 + kTextLines;
  return true;
}

}  // namespace costos
