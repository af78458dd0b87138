// INSLIST: the keys of every ingredient record, raw material, labour and equipment one after the
// other as the ingredient file holds them.
#include "companyfiles/record_utilities.h"
#include "datafiles/data_file_names.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

void runInsList(Program& p) {
  const UtilityFiles files = openUtilityFiles(p, UtilityLinks::none);
  clearScreen(p);
  setColor(p, 7, 0);
  setColor(p, 15, 0);
  const CapacityTable& c = files.capacities;
  listRecordKeys(p, kIngredientFileNumber,
                 c.records(item_kind::kRawMaterial) + c.records(item_kind::kLabour) +
                     c.records(item_kind::kEquipment));
}

}  // namespace costos
