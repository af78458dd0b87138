#include "batch/programs.h"

#include "batch/capture_forms.h"
#include "batch/csv_catalogues.h"
#include "batch/csvrcp.h"
#include "batch/prep_text_editor.h"
#include "batch/recipe_field_editor.h"
#include "batch/swaps.h"
#include "batch/volchg.h"

namespace costos {

void registerBatchPrograms(ProgramTable& table) {
  table.add("CSVRCP", runCsvRcp, {"\\COSTSYS2"});
  table.add("CSVING", runCsvIng, {"\\COSTSYS2"});
  table.add("CSVBAS", runCsvBas, {"\\COSTSYS2"});
  table.add("CSVSUP", runCsvSup, {"\\COSTSYS2"});
  table.add("VOLCHG", runVolChg, {"\\COSTSYS2"});
  table.add("INGSWAP", runIngSwap, {"\\COSTSYS2"});
  table.add("BASSWAP", runBasSwap, {"\\COSTSYS2"});
  table.add("TYPEDIT", runTypEdit, {"\\COSTSYS2"});
  table.add("GRPEDIT", runGrpEdit, {"\\COSTSYS2"});
  table.add("RECSTEPS", runRecSteps, {"\\COSTSYS2"});
  table.add("SUPSTEPS", runSupSteps, {"\\COSTSYS2"});
  table.add("BASSTEPS", runBasSteps, {"\\COSTSYS2"});
  // Run by themselves; they read nothing.
  table.add("INGFORM", runIngForm, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("RCPFORM", runRcpForm, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("BASFORM", runBasForm, {"\\COSTSYS2"}, UserStart::asIs);
}

}  // namespace costos
