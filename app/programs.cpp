#include "app/programs.h"

#include "batch/programs.h"
#include "catalog/programs.h"
#include "companyfiles/programs.h"
#include "lookup/programs.h"
#include "outside/programs.h"
#include "pos/programs.h"
#include "reports/items/programs.h"
#include "reports/recipes/programs.h"
#include "session/programs.h"

namespace costos {

ProgramTable systemPrograms() {
  ProgramTable table;
  registerDataFilePrograms(table);
  registerSessionPrograms(table);
  registerCatalogPrograms(table);
  registerLookupPrograms(table);
  registerRecipeReportPrograms(table);
  registerItemReportPrograms(table);
  registerPosPrograms(table);
  registerBatchPrograms(table);
  registerOutsidePrograms(table);
  return table;
}

}  // namespace costos
