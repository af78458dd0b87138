#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "reports/items/formula_sheets.h"

namespace costos {

namespace {
constexpr int kSupRecipAccessRecord = 60;
}  // namespace

void runSupRecip(Program& p) {
  ItemReport report;
  report.kind = &superbasicReportKind();
  report.accessRecord = kSupRecipAccessRecord;
  report.title = "Superbás recetas";
  report.reportWord = "RECETA/FORMULA";
  report.reportWordColumn = 63;
  report.headings = {
      "╒═════════╤═════════╤═════════════════════════════════════════════╤════════╤════╤══════"
      "══════════╤════════════════╤═══════════════╕",
      "│SUPERBASC│  INSUMO │            D E S C R I P C I O N            │ VOLUMEN│UNID│      "
      "          │                │               │",
      "└─────────┴─────────┴─────────────────────────────────────────────┴────────┴────┴──────"
      "──────────┴────────────────┴───────────────┘"};
  report.printsTitles = false;
  report.openOwnFiles = [](ItemReportRun& run) {
    openPrepTextFile(run, companion_kind::kSuperBasicPrep);
  };
  report.closeOwnFiles = [](ItemReportRun& run) { closeFile(run.p, kPrepTextFileNumber); };
  report.printItem = printFormulaSheet;
  runItemReport(p, report);
}

}  // namespace costos
