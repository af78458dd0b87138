#include "reports/recipes/programs.h"

#include "reports/recipes/anacost.h"
#include "reports/recipes/cost_lists.h"
#include "reports/recipes/margin_reports.h"
#include "reports/recipes/price_reports.h"
#include "reports/recipes/recipe_reports.h"
#include "reports/recipes/usage_reports.h"

namespace costos {

void registerRecipeReportPrograms(ProgramTable& table) {
  table.add("DIRCOST", runDirCost, {"\\COSTSYS2"});
  table.add("UNITCOST", runUnitCost, {"\\COSTSYS2"});
  table.add("PRICESIM", runPriceSim, {"\\COSTSYS2"});
  table.add("PRICEPCT", runPricePct, {"\\COSTSYS2"});
  table.add("PRICETYP", runPriceTyp, {"\\COSTSYS2"});
  table.add("MGNBYNUM", runMgnByNum, {"\\COSTSYS2"});
  table.add("MGNBYNAM", runMgnByNam, {"\\COSTSYS2"});
  table.add("INGUSAGE", runIngUsage, {"\\COSTSYS2"});
  table.add("BASUSAGE", runBasUsage, {"\\COSTSYS2"});
  table.add("SALESHT", runSalesSheet, {"\\COSTSYS2"});
  table.add("COSTDETL", runCostDetail, {"\\COSTSYS2"});
  table.add("RECIPSHT", runRecipeSheets, {"\\COSTSYS2"});
  table.add("IDEALCHK", runIdealCheck, {"\\COSTSYS2"});
  // The older generation's, in the older costing directory.
  table.add("ANACOST", runAnaCost, {"\\COSTSYS"}, UserStart::asIs);
}

}  // namespace costos
