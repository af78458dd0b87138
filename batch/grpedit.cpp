// GRPEDIT: the recipe group, any character of the keyboard, set recipe by recipe.
#include "batch/recipe_field_editor.h"

namespace costos {

namespace {

constexpr RecipeFieldKind kGroupEditor{
    RecipeField::group,
    15,
    "Alta de grupos",
    "Grupo",
    " Se utiliza para agrupar recetas.  Indique cualquier caracter del teclado.",
    {}};

}  // namespace

void runGrpEdit(Program& p) {
  runRecipeFieldEditor(p, kGroupEditor);
}

}  // namespace costos
