// The recipes that use an ingredient: on one of their own lines, or inside a básico or
// superbásico they use, at any depth. Every prompt takes only the characters of its field type.
#include "common/item_numbers.h"
#include "common/name_lookup.h"
#include "datafiles/name_index.h"
#include "reports/recipes/usage_reports.h"

namespace costos {

namespace {

UsageKind::Found readIngredient(Program& p, const CapacityTable& capacities,
                                std::string_view number) {
  const FoundItem<IngredientRecord> found = getIngredientByNumber(p, capacities, number);
  return {found.itemErrorFlag == 0, found.record.itemNumber(), found.record.description()};
}

constexpr UsageKind kIngredientUsage{
    40,
    "Conceptos por insumo",
    "Insumo ",
    " Insumo que contienen las recetas.  F8 para consulta.",
    "G",
    "*** ESTOS CONCEPTOS CONTIENEN EL INSUMO ",
    editFieldFiltered,
    lookUpIngredientByName,
    kIngredientNameIndex.fileNumber,
    checkIngredientNumber,
    readIngredient,
};

}  // namespace

RecipeReportDefinition ingUsageReport() {
  return usageReport(kIngredientUsage);
}

void runIngUsage(Program& p) {
  runRecipeReport(p, ingUsageReport());
}

}  // namespace costos
