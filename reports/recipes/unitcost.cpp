// The unit-cost list: the direct cost, the indirect cost and the unit cost written back.
#include "basic/number_format.h"
#include "reports/recipes/cost_lists.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 36;
constexpr const char* kCostMask = "###,###,###.##";
constexpr const char* kUnitCostMask = "##,###,###,###.##";

// The unit cost is the one rounded to cents and written back, so it may be a cent away from the
// two amounts before it as they are shown.
void printUnitCostColumns(RecipeReportRun& r, PrintedLine& line) {
  const RecipeCost& cost = r.recipe.cost;
  addAt(line, 85, printUsing(kCostMask, {cost.directCost}));
  if (cost.indirectCost != 0) addAt(line, 100, printUsing(kCostMask, {cost.indirectCost}));
  addAt(line, 115, printUsing(kUnitCostMask, {r.recipe.unitCost}));
}

}  // namespace

RecipeReportDefinition unitCostReport() {
  RecipeReportDefinition d;
  d.accessRecord = kAccessRecord;
  d.screenTitle = "Costos unitarios";
  d.headerTitle = "COSTOS UNITARIOS";
  d.headerTitleColumn = 61;
  d.columnHeading = {
      "╒═════════╤════════════════════════════════════════════════════════════════╤════╤═╤═════"
      "═════════╤══════════════╤═════════════════╕",
      "│ CONCEPTO│                     D E S C R I P C I O N                      │UNID│G│ COSTO "
      "DIRECTO│  INDIRECTOS  │  COSTO UNITARIO │",
      "└─────────┴────────────────────────────────────────────────────────────────┴────┴─┴─────"
      "─────────┴──────────────┴─────────────────┘"};
  d.totalsCountMask = " TOTAL GLOBAL: ####  ";
  d.totalsCountText = "CONCEPTOS";
  d.steps.printRecipeColumns = printUnitCostColumns;
  d.steps.clearRecipeAccumulators = [](RecipeReportRun& r) { r.recipe.cost.directCost = 0; };
  return d;
}

void runUnitCost(Program& p) {
  runRecipeReport(p, unitCostReport());
}

}  // namespace costos
