// QRECIPE: the recipes of a range and group by description, each with the direct cost of the
// recipe editor's roll-up (its own %mando, the session's IVA and tool use) and its counted lines.
#include "basic/text.h"
#include "common/catalogue_cache.h"
#include "common/recipe_editor_cost.h"
#include "datafiles/data_file_names.h"
#include "datafiles/list_index.h"
#include "lookup/queries.h"
#include "platform/sortkit.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 20;

std::optional<std::string> recipeIndexRecord(QueryRun& q, const std::string& bytes) {
  const RecipeRecord recipe(bytes);
  CachedCatalogueFiles catalogue(q.r.p, q.r.frame.capacities);
  const recipe_editor::RecipeCostBreakdown cost = recipe_editor::computeRecipeCost(
      catalogue, sessionCostRates(q.r.frame), recipe, recipe.mandoPct());
  RecipeListEntry out;
  out.setDescription(recipe.descriptionLine(1));
  out.setNumber(recipe.itemNumber());
  out.setUnit(recipe.saleUnit());
  out.setLines(static_cast<std::int16_t>(cost.countedLines));
  out.setCost(cost.directCost);
  out.setGroup(recipe.group());
  out.setKeep(kListIndexKeep);
  return out.bytes();
}

}  // namespace

QueryDefinition recipeQuery() {
  QueryDefinition d;
  d.report.accessRecord = kAccessRecord;
  d.report.screenTitle = "Consulta conceptos";
  d.report.fromHelp = " Número del concepto desde donde se quiere la consulta. F8 para consulta. ";
  d.report.toHelp =
      " Número del concepto hasta donde se quiere la consulta. F8=consulta  F10=mismo";
  d.indexCode = kRecipeListIndexCode;
  d.indexRecordLength = RecipeListEntry::kLength;
  d.sortTail = "\\0\\88\\N\\N\\0\\01\\64\\A\\A\\0\\Y\\D\\87\\2\\I\\E\\0\\0";
  d.catalogueFile = kRecipeFileNumber;
  d.catalogueKind = DataFile::Recipe;
  d.indexRecord = recipeIndexRecord;
  d.groupOf = [](const std::string& bytes) { return RecipeRecord(bytes).group(); };
  d.listTitle = "Catálogo conceptos";
  d.firstHeading = "Concept";
  d.notFound = " No encontró el concepto...";
  d.listEntry = [](const std::string& bytes) {
    const RecipeListEntry r(bytes);
    return CatalogListEntry{r.number(), leftText(r.description(), 37) + r.group(), r.unit(),
                            r.lines(), r.cost()};
  };
  d.viewItem = [](QueryRun& q, const std::string& bytes) {
    const RecipeListEntry r(bytes);
    return ViewItem{r.number(), r.description(),          r.unit(),
                    r.cost(),   q.r.frame.ingredientFile, q.r.frame.capacities};
  };
  d.viewFile = ViewFile::recipe;
  d.viewProgram = "\\COSTSYS2\\VIEWREC";
  d.sort = sortKit;
  return d;
}

void runQRecipe(Program& p) {
  runCatalogQuery(p, recipeQuery());
}

}  // namespace costos
