#include "reports/items/programs.h"

#include "reports/items/analytic_reports.h"
#include "reports/items/basic_lists.h"
#include "reports/items/formula_sheets.h"
#include "reports/items/ingredient_listing.h"
#include "reports/items/ingredient_lists.h"
#include "reports/items/query_forms.h"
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
  table.add("INGBYNUM", runIngByNum, {"\\COSTSYS2"});
  table.add("INGBYNAM", runIngByNam, {"\\COSTSYS2"});
  table.add("PRICEREQ", runPriceReq, {"\\COSTSYS2"});

  table.add("QBASANL", runQBasAnl, {"\\COSTSYS2"});
  table.add("QBASSUM", runQBasSum, {"\\COSTSYS2"});
  table.add("QBASING", runQBasIng, {"\\COSTSYS2"});
  table.add("QBASFRM", runQBasFrm, {"\\COSTSYS2"});
  table.add("QBASCAT", runQBasCat, {"\\COSTSYS2"});
  table.add("QINGNAM", runQIngNam, {"\\COSTSYS2"});
  table.add("QINGNUM", runQIngNum, {"\\COSTSYS2"});
  table.add("QPRICREQ", runQPricReq, {"\\COSTSYS2"});
  table.add("QINGCAT", runQIngCat, {"\\COSTSYS2"});

  table.add("SBASANL", runSBasAnl, {"\\COSTSYS2"});
  table.add("SBASSUM", runSBasSum, {"\\COSTSYS2"});
  table.add("SBASING", runSBasIng, {"\\COSTSYS2"});
  table.add("SBASFRM", runSBasFrm, {"\\COSTSYS2"});
  table.add("SBASCAT", runSBasCat, {"\\COSTSYS2"});
  table.add("SINGNUM", runSIngNum, {"\\COSTSYS2"});
  table.add("SINGNAM", runSIngNam, {"\\COSTSYS2"});
  table.add("SPRICREQ", runSPricReq, {"\\COSTSYS2"});
}

}  // namespace costos
