#include "lookup/programs.h"

#include "lookup/optfind.h"
#include "lookup/pick_windows.h"
#include "lookup/popups.h"
#include "lookup/queries.h"
#include "lookup/views.h"

namespace costos {

void registerLookupPrograms(ProgramTable& table) {
  table.add("PICKREC", runPickRec, {"\\COSTSYS2"});
  table.add("PICKBAS", runPickBas, {"\\COSTSYS2"});
  table.add("PICKSUP", runPickSup, {"\\COSTSYS2"});
  table.add("PICKINS", runPickIns, {"\\COSTSYS2"});
  table.add("PICKINS2", runPickIns2, {"\\COSTSYS2"});
  table.add("PICKPLU", runPickPlu, {"\\COSTSYS2"});
  table.add("VIEWBAS", runViewBas, {"\\COSTSYS2"});
  table.add("VIEWSUP", runViewSup, {"\\COSTSYS2"});
  table.add("VIEWREC", runViewRec, {"\\COSTSYS2"});
  table.add("QRECIPE", runQRecipe, {"\\COSTSYS2"});
  table.add("QSUPER", runQSuper, {"\\COSTSYS2"});
  table.add("OPTFIND", runOptFind, {"\\COSTSYS2"});
  table.add("IVAPOP", runIvaPop, {"\\COSTSYS2"});
  table.add("SUBPOP", runSubPop, {"\\COSTSYS2"});
}

}  // namespace costos
