// RCODGEN (and RCODGEN2, the same program under a second name): the key of its own position
// written into every recipe record, in use or free, then the keys paged one by one.
#include "companyfiles/record_utilities.h"
#include "datafiles/data_file_names.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

void runRCodGen(Program& p) {
  const UtilityFiles files = openUtilityFiles(p, UtilityLinks::none);
  writeRecipeKeys(p, files.capacities);
  setColor(p, 7, 0);
  setColor(p, 15, 0);
  clearScreen(p);
  listRecordKeys(p, kRecipeFileNumber, files.capacities.records(item_kind::kRecipe));
}

}  // namespace costos
