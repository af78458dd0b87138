// RCPLIST (and RCPLIST2, the same program under a second name): the keys of every recipe record.
#include "companyfiles/record_utilities.h"
#include "datafiles/data_file_names.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

void runRcpList(Program& p) {
  const UtilityFiles files = openUtilityFiles(p, UtilityLinks::none);
  clearScreen(p);
  setColor(p, 7, 0);
  setColor(p, 15, 0);
  listRecordKeys(p, kRecipeFileNumber, files.capacities.records(item_kind::kRecipe));
}

}  // namespace costos
