/*
 * Sets up the formula sheets of básicos: it fills an ItemReport whose printItem hook prints one
 * sheet per básico and whose file hooks open and close the preparation texts around the run, then
 * hands it to runItemReport.
 */
#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "reports/items/formula_sheets.h"

namespace costos {

namespace {
constexpr int kBasRecipAccessRecord = 59;
}  // namespace

void runBasRecip(Program& p) {
  ItemReport report;
  report.kind = &basicReportKind();
  report.accessRecord = kBasRecipAccessRecord;
  report.title = "Básicos recetas";
  report.reportWord = "RECETA/FORMULA";
  report.reportWordColumn = 63;
  report.headings = {
      "╒═════════╤═════════╤═════════════════════════════════════════════╤════════╤════╤══════"
      "══════════╤════════════════╤═══════════════╕",
      "│  BASICO │  INSUMO │            D E S C R I P C I O N            │ VOLUMEN│UNID│      "
      "          │                │               │",
      "└─────────┴─────────┴─────────────────────────────────────────────┴────────┴────┴──────"
      "──────────┴────────────────┴───────────────┘"};
  report.printsTitles = false;
  // The text file must be open before the first sheet, because printFormulaSheet reads it under
  // kPrepTextFileNumber.
  report.openOwnFiles = [](ItemReportRun& run) {
    openPrepTextFile(run, companion_kind::kBasicPrep);
  };
  report.closeOwnFiles = [](ItemReportRun& run) { closeFile(run.p, kPrepTextFileNumber); };
  report.printItem = printFormulaSheet;
  runItemReport(p, report);
}

}  // namespace costos
