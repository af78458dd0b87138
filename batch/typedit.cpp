// TYPEDIT: the recipe type, "A" food, "B" beverage or "N" not counted by the inventories, set
// recipe by recipe; only the first of the type's eight bytes changes.
#include "batch/recipe_field_editor.h"

namespace costos {

namespace {

constexpr HelpKey kTypeKeys[] = {{2, "A"}, {16, "B"}, {28, "N"}};

constexpr RecipeFieldKind kTypeEditor{RecipeField::type,
                                      16,
                                      "Alta de tipos",
                                      "Tipo",
                                      "A=alimentos,  B=bebidas,  N=no considerar para inventarios.",
                                      kTypeKeys};

}  // namespace

void runTypEdit(Program& p) {
  runRecipeFieldEditor(p, kTypeEditor);
}

}  // namespace costos
