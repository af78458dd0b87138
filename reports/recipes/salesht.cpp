// The sales capture sheet: each recipe of the range with blank underlined columns for the units
// and the sales written by hand. The cost is rolled up and written back as in the cost lists,
// although no amount is printed.
#include "reports/recipes/recipe_reports.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 39;
constexpr int kUnitsRuleWidth = 31;
constexpr int kSalesRuleWidth = 6;

// The recipe's number is printed again as stored, seven digits without dashes, beside the sales.
void printCaptureColumns(RecipeReportRun& r, PrintedLine& line) {
  addAt(line, 85, std::string(kUnitsRuleWidth, '_'));
  addAt(line, 118, r.recipe.record.itemNumber());
  addAt(line, 126, std::string(kSalesRuleWidth, '_'));
}

}  // namespace

RecipeReportDefinition salesSheetReport() {
  RecipeReportDefinition d;
  d.accessRecord = kAccessRecord;
  d.screenTitle = "Captura ventas";
  d.headerTitle = "CAPTURA DE VENTAS";
  d.headerTitleColumn = 60;
  d.columnHeading = {
      "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤═════"
      "══════════════════════════╤════════╤══════╕",
      "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│      "
      "  U N I D A D E S        │CONCEPTO│VENTAS│",
      "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴─────"
      "──────────────────────────┴────────┴──────┘"};
  d.totalsCountMask = " TOTAL GLOBAL: ####  ";
  d.totalsCountText = "CONCEPTOS";
  d.steps.printRecipeColumns = printCaptureColumns;
  d.steps.printTotalsLine = [](RecipeReportRun& r) {
    printTotalsLineWith(r, "SEL: ", r.frame.vatPct);
  };
  return d;
}

void runSalesSheet(Program& p) {
  runRecipeReport(p, salesSheetReport());
}

}  // namespace costos
