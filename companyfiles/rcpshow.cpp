// RCPSHOW: one recipe record, chosen by its record number, shown in short; nothing is written.
#include "companyfiles/record_utilities.h"
#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/line_input.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

void runRcpShow(Program& p) {
  const UtilityFiles files = openUtilityFiles(p, UtilityLinks::none);
  const long records = files.capacities.records(item_kind::kRecipe);
  while (true) {
    clearScreen(p);
    const TypedRecordNumber typed = typedRecordNumber(inputLine(p), records);
    if (typed.kind == TypedRecord::end) break;
    if (typed.kind == TypedRecord::none) continue;
    setColor(p, 7, 0);
    setColor(p, 15, 0);
    showRecipeSummary(p, typed.record);
    readKey(p);
  }
  closeAllFiles(p);
}

}  // namespace costos
