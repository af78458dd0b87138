#include "reports/items/programs.h"

#include "reports/items/analytic_reports.h"
#include "reports/items/formula_sheets.h"
#include "reports/items/summary_reports.h"

namespace costos {

void registerItemReportPrograms(ProgramTable& table) {
  table.add("BASANLYT", runBasAnlyt, {"\\COSTSYS2"});
  table.add("SUPANLYT", runSupAnlyt, {"\\COSTSYS2"});
  table.add("BASSUMRY", runBasSumry, {"\\COSTSYS2"});
  table.add("SUPSUMRY", runSupSumry, {"\\COSTSYS2"});
  table.add("BASRECIP", runBasRecip, {"\\COSTSYS2"});
  table.add("SUPRECIP", runSupRecip, {"\\COSTSYS2"});
  table.add("BASBYING", runBasByIng, {"\\COSTSYS2"});
}

}  // namespace costos
