#include "common/catalogue_cache.h"
#include "reports/items/summary_reports.h"

namespace costos {

namespace {
constexpr int kSupSumryAccessRecord = 29;
}  // namespace

void runSupSumry(Program& p) {
  ItemReport report;
  report.kind = &superbasicReportKind();
  report.accessRecord = kSupSumryAccessRecord;
  report.title = "Superbás resúmen";
  report.reportWord = "RESUMEN";
  report.reportWordColumn = 70;
  report.headings = {
      "╒═════════╤═════════════════════════════════════════╤═════╤════════╤════════════════"
      "════╤═════════════════════════════════════════╕",
      "│SUPERBASC│          D E S C R I P C I O N          │ GPO │ UNIDAD │    COSTO DIRECTO"
      "   │                                         │",
      "└─────────┴─────────────────────────────────────────┴─────┴────────┴────────────────"
      "────┴─────────────────────────────────────────┘"};
  report.printItem = [](ItemReportRun& run, const BasicRecord& item) {
    CachedCatalogueFiles reader(run.p, run.frame.capacities);
    printSummaryLine(run, item,
                     summaryDirectCost(componentLines(reader, *run.report.kind, item,
                                                      IngredientPricing::rounded)));
    return true;
  };
  report.printClosing = [](ItemReportRun& run) { printSummaryClosing(run, "SUPERBASICOS"); };
  runItemReport(p, report);
}

}  // namespace costos
