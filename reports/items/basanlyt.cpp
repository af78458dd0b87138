/*
 * Sets up the analytic report of básicos by filling an ItemReport and handing it to runItemReport,
 * with printAnalyticItem and printAnalyticClosing supplying the item and closing lines of the
 * printout.
 */
#include "reports/items/analytic_reports.h"

namespace costos {

namespace {
constexpr int kBasAnlytAccessRecord = 25;
}  // namespace

void runBasAnlyt(Program& p) {
  ItemReport report;
  report.kind = &basicReportKind();
  report.accessRecord = kBasAnlytAccessRecord;
  report.title = "Básicos analítico";
  report.reportWord = "ANALITICO";
  report.reportWordColumn = 68;
  report.headings = kBasicAnalyticHeadings;
  report.printItem = printAnalyticItem;
  report.printClosing = [](ItemReportRun& run) {
    printAnalyticClosing(run, " TOTAL GLOBAL: ####  ", "BASICOS");
  };
  runItemReport(p, report);
}

}  // namespace costos
