#include "datafiles/alt_recipe.h"

#include "datafiles/data_file_names.h"

namespace costos {

std::string altRecipeFileName(std::string_view recipeFileName) {
  return pointOfSaleFileName(recipeFileName, kAltRecipeKind);
}

std::string_view AltRecipeSwitch::statusWord() const {
  return isActive() ? kAltActiveWord : kAltInactiveWord;
}

}  // namespace costos
