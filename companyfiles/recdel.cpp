// RECDEL: a programmer's tool that gives one recipe record, chosen by its record number, back to
// the free slots and unlinks its PLU. There is no confirmation: the summary shown is the only
// trace of what was deleted.
#include "companyfiles/record_utilities.h"
#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/line_input.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

void runRecDel(Program& p) {
  const UtilityFiles files = openUtilityFiles(p, UtilityLinks::recipeLinks);
  const long records = files.capacities.records(item_kind::kRecipe);
  while (true) {
    clearScreen(p);
    printLine(p, "BAJA DE REGISTRO RECETA");
    const TypedRecordNumber typed = typedRecordNumber(inputLine(p), records);
    if (typed.kind == TypedRecord::end) break;
    if (typed.kind == TypedRecord::none) continue;
    setColor(p, 7, 0);
    setColor(p, 15, 0);
    showRecipeSummary(p, typed.record);
    if (freeRecipeRecord(p, files.capacities, typed.record)) bell(p);
    readKey(p);
  }
  closeAllFiles(p);
}

}  // namespace costos
