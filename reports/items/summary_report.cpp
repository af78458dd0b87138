#include "basic/number_format.h"
#include "common/roundings.h"
#include "platform/printer.h"
#include "reports/items/summary_reports.h"

namespace costos {

namespace {
constexpr std::string_view kDirectCostMask = "#,###,###,###.####";
constexpr std::string_view kTotalMask = " TOTAL GLOBAL: ####  ";
}  // namespace

std::optional<double> summaryDirectCost(const std::vector<ComponentLine>& lines) {
  std::optional<double> cost;
  for (const ComponentLine& c : lines) {
    if (c.quantity == 0) continue;
    const double lineCost = static_cast<double>(c.quantity) * c.linePrice;
    cost = roundedTo4(cost.value_or(0)) + roundedTo4(lineCost);
  }
  return cost;
}

void printSummaryLine(ItemReportRun& run, const BasicRecord& item, std::optional<double> cost) {
  PrintedLine line;
  addMode(line, PrintMode::condensed);
  addText(line, " " + displayItemNumber(item.itemNumber()));
  addAt(line, 14, item.description());
  addAt(line, 57, item.group());
  addAt(line, 63, item.analysisUnit());
  if (cost) addAt(line, 71, printUsing(kDirectCostMask, {*cost}));
  printReportLine(run, line);
}

void printSummaryClosing(ItemReportRun& run, std::string_view kindWord) {
  lprintLine(run.p, "");
  lprintLine(run.p, printUsing(kTotalMask, {run.itemCount}) + std::string(kindWord));
  run.pages.lineCount += 2;
}

}  // namespace costos
