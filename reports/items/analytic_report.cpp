#include "basic/number_format.h"
#include "common/catalogue_cache.h"
#include "common/roundings.h"
#include "platform/printer.h"
#include "reports/items/analytic_reports.h"

namespace costos {

namespace {
constexpr std::string_view kPriceMask = "###,###,###.####";
constexpr std::string_view kDirectCostMask = "#,###,###,###.####";
}  // namespace

void printAnalyticItemLine(ItemReportRun& run, const BasicRecord& item) {
  PrintedLine head;
  addMode(head, PrintMode::italicDoubleStrikeCondensed);
  addText(head, " " + displayItemNumber(item.itemNumber()));
  addAt(head, 14, item.description());
  addAt(head, 68, item.group());
  addAt(head, 79, item.analysisUnit());
  printReportLine(run, head);
}

bool printAnalyticItem(ItemReportRun& run, const BasicRecord& item) {
  printAnalyticItemLine(run, item);
  CachedCatalogueFiles reader(run.p, run.frame.capacities);
  double directCost = 0;
  bool anyLine = false;
  for (const ComponentLine& c :
       componentLines(reader, *run.report.kind, item, IngredientPricing::rounded)) {
    if (c.quantity == 0) continue;
    const double lineCost = static_cast<double>(c.quantity) * c.linePrice;
    PrintedLine line;
    addMode(line, PrintMode::condensed);
    addAt(line, 13, c.shownNumber);
    addAt(line, 23, c.description);
    addAt(line, 69, quantityText(c.quantity));
    addAt(line, 78, c.unit);
    addAt(line, 83, printUsing(kPriceMask, {c.linePrice}));
    addAt(line, 100, printUsing(kPriceMask, {lineCost}));
    printReportLine(run, line);
    directCost = roundedTo4(directCost) + roundedTo4(lineCost);
    anyLine = true;
  }
  if (!anyLine) return true;
  // Counted without a page check: it belongs to the block above it, even as a 51st line.
  PrintedLine total;
  addMode(total, PrintMode::doubleStrikeCondensed);
  addAt(total, 113, printUsing(kDirectCostMask, {directCost}));
  lprintLine(run.p, total.bytes);
  ++run.pages.lineCount;
  return true;
}

void printAnalyticClosing(ItemReportRun& run, std::string_view totalMask,
                          std::string_view kindWord) {
  PrintedLine blank;
  addMode(blank, PrintMode::condensed);
  addText(blank, " ");
  lprintLine(run.p, blank.bytes);
  lprintLine(run.p, printUsing(totalMask, {run.itemCount}) + std::string(kindWord));
  run.pages.lineCount += 2;
}

}  // namespace costos
