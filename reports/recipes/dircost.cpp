// The direct-cost list: the raw-material, labour and equipment totals and the direct cost.
#include "basic/number_format.h"
#include "reports/recipes/cost_lists.h"

namespace costos {

namespace {

// Fills the shared recipe report definition with the titles, column headings and print step of the
// direct-cost list and hands it to runRecipeReport. The print step reads the amounts from the
// current recipe's cost record, so they must have been worked out before a line is printed.
constexpr int kAccessRecord = 35;
constexpr const char* kSectionMask = "########.##";
constexpr const char* kDirectCostMask = "###,###,###.##";

// A zero amount leaves its cells blank. The mask is 11 characters wide, so an amount placed at
// column 84 fills up to 94 and the next one can start at 95.
void printSectionAmount(PrintedLine& line, int column, double amount) {
  if (amount != 0) addAt(line, column, printUsing(kSectionMask, {amount}));
}

void printDirectCostColumns(RecipeReportRun& r, PrintedLine& line) {
  const RecipeCost& cost = r.recipe.cost;
  printSectionAmount(line, 84, cost.rawMaterialCost);
  printSectionAmount(line, 95, cost.labourCost);
  printSectionAmount(line, 106, cost.equipmentCost);
  // Unlike the three sections, a direct cost of zero is still printed.
  addAt(line, 118, printUsing(kDirectCostMask, {cost.directCost}));
}

}  // namespace

RecipeReportDefinition dirCostReport() {
  RecipeReportDefinition d;
  d.accessRecord = kAccessRecord;
  d.screenTitle = "Costos directos";
  d.headerTitle = "COSTOS DIRECTOS";
  d.headerTitleColumn = 62;
  d.columnHeading = {
      "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤═════"
      "═════╤══════════╤══════════╤══════════════╕",
      "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│ MAT "
      "PRIMA│ MANO OBRA│  EQUIPO  │     TOTAL    │",
      "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴─────"
      "─────┴──────────┴──────────┴──────────────┘"};
  d.totalsCountMask = "TOTAL GLOBAL: ####  ";
  d.totalsCountText = " CONCEPTOS";
  d.steps.printRecipeColumns = printDirectCostColumns;
  d.steps.clearRecipeAccumulators = [](RecipeReportRun& r) { r.recipe.cost.directCost = 0; };
  return d;
}

void runDirCost(Program& p) {
  runRecipeReport(p, dirCostReport());
}

}  // namespace costos
