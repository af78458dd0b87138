// RECSTEPS, SUPSTEPS and BASSTEPS: the preparation-text editor over recipes, superbásicos and
// básicos. BASSTEPS shares RECSTEPS's access key.
#include "batch/prep_text_editor.h"
#include "common/item_numbers.h"
#include "datafiles/basic_record.h"
#include "datafiles/recipe_record.h"

namespace costos {

namespace {

PrepItem recipeItem(Program& p, const CapacityTable& capacities, std::string_view number) {
  const FoundItem<RecipeRecord> found = getConceptByNumber(p, capacities, number);
  return {found.itemErrorFlag, found.recordNumber, found.record.description(),
          found.record.saleUnit(), found.record.group()};
}

PrepItem compositionItem(const FoundItem<BasicRecord>& found) {
  return {found.itemErrorFlag, found.recordNumber, found.record.description(),
          found.record.analysisUnit(), found.record.group()};
}

PrepItem superbasicItem(Program& p, const CapacityTable& capacities, std::string_view number) {
  return compositionItem(getSuperbasicByNumber(p, capacities, number));
}

PrepItem basicItem(Program& p, const CapacityTable& capacities, std::string_view number) {
  return compositionItem(getBasicByNumber(p, capacities, number));
}

constexpr PrepTextKind kRecipeSteps{
    56,         "Prep recetas",     "PRP",      "Número de receta.   Inicia con 6.   F8=insertar.",
    {38, "F8"}, checkConceptNumber, recipeItem, "\\COSTSYS2\\PICKREC",
};

constexpr PrepTextKind kSuperbasicSteps{
    57,
    "Prep superbásicos",
    "PRS",
    "Número de SuperBásico.   Inicia con 5.   F8=insertar.",
    {43, "F8"},
    checkSuperbasicNumber,
    superbasicItem,
    "\\COSTSYS2\\PICKSUP",
};

constexpr PrepTextKind kBasicSteps{
    56,         "Prep básicos",   "PRB",     "Clave del básico.   Inicia con 4.   F8=insertar",
    {38, "F8"}, checkBasicNumber, basicItem, "\\COSTSYS2\\PICKBAS",
};

}  // namespace

void runRecSteps(Program& p) {
  runPrepTextEditor(p, kRecipeSteps);
}

void runSupSteps(Program& p) {
  runPrepTextEditor(p, kSuperbasicSteps);
}

void runBasSteps(Program& p) {
  runPrepTextEditor(p, kBasicSteps);
}

}  // namespace costos
