#include "common/catalogue_cache.h"
#include "reports/items/summary_reports.h"

namespace costos {

namespace {
constexpr int kBasSumryAccessRecord = 26;
}  // namespace

void runBasSumry(Program& p) {
  ItemReport report;
  report.kind = &basicReportKind();
  report.accessRecord = kBasSumryAccessRecord;
  report.title = "Básicos resúmen";
  report.reportWord = "RESUMEN";
  report.reportWordColumn = 70;
  report.headings = kBasicSummaryHeadings;
  // The analysis price as stored: the cost can differ in the fourth decimal from the analytic
  // report's, which rounds every price first.
  report.printItem = [](ItemReportRun& run, const BasicRecord& item) {
    CachedCatalogueFiles reader(run.p, run.frame.capacities);
    printSummaryLine(run, item,
                     summaryDirectCost(componentLines(reader, *run.report.kind, item,
                                                      IngredientPricing::asStored)));
    return true;
  };
  report.printClosing = [](ItemReportRun& run) { printSummaryClosing(run, "BASICOS"); };
  runItemReport(p, report);
}

}  // namespace costos
