#include "catalog/programs.h"

#include "catalog/basedit.h"
#include "catalog/costprop.h"
#include "catalog/ingedit.h"
#include "catalog/rcpedit.h"
#include "catalog/rcplines.h"
#include "catalog/supedit.h"

namespace costos {

void registerCatalogPrograms(ProgramTable& table) {
  table.add("RCPEDIT", runRcpEdit, {"\\COSTSYS2"});
  table.add("INGEDIT", runIngEdit, {"\\COSTSYS2"});
  table.add("BASEDIT", runBasEdit, {"\\COSTSYS2"});
  table.add("SUPEDIT", runSupEdit, {"\\COSTSYS2"});
  table.add("RCPLINES", runRcpLines, {"\\COSTSYS2"}, UserStart::asIs);
  // The older generation's, in the older costing directory: reached by CHAIN only.
  table.add("COSTPROP", runCostProp, {"\\COSTSYS"}, UserStart::asIs);
}

}  // namespace costos
