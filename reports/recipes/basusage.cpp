// The recipes that use a básico: on one of their lines, or inside a superbásico on one of them.
// The básico's description is its whole 38-character field, group character included.
#include "common/item_numbers.h"
#include "common/name_lookup.h"
#include "datafiles/name_index.h"
#include "reports/recipes/usage_reports.h"

namespace costos {

namespace {

UsageKind::Found readBasic(Program& p, const CapacityTable& capacities, std::string_view number) {
  const FoundItem<BasicRecord> found = getBasicByNumber(p, capacities, number);
  return {found.itemErrorFlag == 0, found.record.itemNumber(), found.record.descriptionField()};
}

// The roll-up's search finds a básico wherever the básico's own search would: on a line of any
// section or in a superbásico's slot, for a básico in use, the only kind the prompt accepts. Like
// the ingredient report it always costs, whatever the session's switch says, so that the search
// has something to look at.
constexpr UsageKind kBasicUsage{
    41,
    "Conceptos por básico",
    "Básico ",
    " Básico que contienen las recetas. F8 para consulta.",
    "S",
    "*** ESTOS CONCEPTOS CONTIENEN EL BASICO ",
    editField,
    lookUpBasicByName,
    kBasicNameIndex.fileNumber,
    checkBasicNumber,
    readBasic,
};

}  // namespace

RecipeReportDefinition basUsageReport() {
  return usageReport(kBasicUsage);
}

void runBasUsage(Program& p) {
  runRecipeReport(p, basUsageReport());
}

}  // namespace costos
