#include "pos/programs.h"

#include "pos/idealpct.h"
#include "pos/noplumsg.h"
#include "pos/plualtrp.h"
#include "pos/plucatlg.h"
#include "pos/plucncpt.h"
#include "pos/pludump.h"
#include "pos/plulist.h"
#include "pos/plutwin.h"
#include "pos/posprice.h"
#include "pos/pricedit.h"
#include "pos/twinset.h"

namespace costos {

void registerPosPrograms(ProgramTable& table) {
  table.add("IDEALPCT", runIdealPct, {"\\COSTSYS2"});
  table.add("NOPLUMSG", runNoPluMessage, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("PLUALTRP", runPluAltRecipes, {"\\COSTSYS2"});
  table.add("PLUCATLG", runPluCatalogue, {"\\COSTSYS2"});
  table.add("PLUCNCPT", runPluConcept, {"\\COSTSYS2"});
  table.add("PLULIST", runPluList, {"\\COSTSYS2"});
  table.add("PLUDUMP", runPluDump, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("PLUTWIN", runPluTwin, {"\\COSTSYS2"});
  table.add("POSPRICE", runPosPrice, {"\\COSTSYS2"});
  table.add("PRICEDIT", runPriceEdit, {"\\COSTSYS2"});
  table.add("TWINSET", runTwinSet, {"\\COSTSYS2"});
}

}  // namespace costos
