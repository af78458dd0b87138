// RCLEAN: every free record of the recipe file written again as the free slot of its own key, and
// its PLU unlinked; records in use are not touched. It asks nothing and only shows its progress.
#include "basic/number_format.h"
#include "companyfiles/record_utilities.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

void runRClean(Program& p) {
  const UtilityFiles files = openUtilityFiles(p, UtilityLinks::recipeLinks);
  const long total = files.capacities.records(item_kind::kRecipe);
  for (long r = 1; r <= total; ++r) {
    const RecipeRecord recipe(getRecord(p, kRecipeFileNumber, r));
    locate(p, 23, 1);
    printLine(p, printUsing("###.##%", {static_cast<float>(r) / static_cast<float>(total) * 100}));
    if (recipe.isFree()) freeRecipeRecord(p, files.capacities, r);
  }
  bell(p);
  closeAllFiles(p);
}

}  // namespace costos
