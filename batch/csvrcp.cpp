#include "batch/csvrcp.h"

#include <string>
#include <string_view>

#include "basic/text.h"
#include "common/catalogue_cache.h"
#include "common/item_numbers.h"
#include "common/recipe_cost.h"
#include "common/report_frame.h"
#include "common/roundings.h"
#include "platform/files.h"

namespace costos {

namespace {

constexpr int kRecipeColumns = 6;

ExportBound readConceptBound(Program& p, const CapacityTable& capacities, std::string_view number) {
  FoundItem<RecipeRecord> found = getConceptByNumber(p, capacities, number);
  return {std::string(number), found.record.description(), static_cast<float>(found.recordNumber)};
}

ExportBound lastConceptSlot(const CapacityTable& capacities) {
  const int categories = capacities.categories(item_kind::kRecipe);
  const int items = capacities.itemsPerCategory(item_kind::kRecipe);
  const ItemNumber last{item_kind::kRecipe, categories, items};
  return {last.text(), std::string(), static_cast<float>(capacities.records(item_kind::kRecipe))};
}

constexpr CsvExportKind kConceptExport{
    kCsvRcpAccessRecord,
    "Enviar conceptos",
    "CONeee.CSV",
    "CON",
    "Grupo  ",
    " Número del concepto desde donde se quiere enviar. F8=consulta.  ESC=terminar.",
    " Número del concepto hasta donde se quiere enviar. F8=consulta  F10=mismo",
    NameLookUpKind::recipe,
    checkConceptNumber,
    readConceptBound,
    "6010001",
    lastConceptSlot,
    "Creando archivo de conceptos ",
    "###.#%",
};

constexpr std::string_view kConceptHeaders[] = {"CONCEPTO", "DESCRIPCION", "UNIDAD",
                                                "IS",       " COSTO_UNIT", "PRECIO_VTA"};

struct CsvRcpContext {
  CsvExport e{kConceptExport};
};

// One record of the range: a title is kept for the next exported recipe; a recipe of the group
// gets its cost stored back and its row.
void exportConcept(Program& p, CsvExport& e, CatalogueReader& reader, long record) {
  RecipeRecord recipe(getRecord(p, kRecipeFileNumber, record));
  showExportProgress(p, e, record);
  if (!holdsExportableItem(e.frame.capacities, DataFile::Recipe, record, recipe.itemNumber(),
                           recipe.status())) {
    return;
  }
  const std::string number = recipe.itemNumber();
  if (midText(number, 4, 4) == "0001") {
    keepCategoryTitle(e.heading, number, recipe.descriptionLine(1));
    return;
  }
  if (e.groupFilter != " " && e.groupFilter != recipe.group()) return;
  const double unitCost = exportedUnitCost(reader, e.frame, recipe);
  recipe.setUnitCost(unitCost);
  putRecord(p, kRecipeFileNumber, record, recipe.bytes());
  writePendingHeading(p, e.heading, number, kRecipeColumns);
  writeCsvRow(p, recipeRow(recipe, unitCost));
}

}  // namespace

double exportedUnitCost(CatalogueReader& reader, const CostingFrame& frame,
                        const RecipeRecord& recipe) {
  const double cost = frame.calculateCost == "NO"
                          ? recipe.unitCost()
                          : computeRecipeTotals(reader, sessionCostRates(frame), recipe).unitCost;
  return roundedToCents(cost);
}

std::vector<std::string> recipeRow(const RecipeRecord& recipe, double unitCost) {
  return {csvText(displayItemNumber(recipe.itemNumber())),
          csvText(recipe.descriptionLine(1)),
          csvText(recipe.saleUnit()),
          csvText(recipe.group()),
          csvNumber(unitCost),
          csvNumber(roundedToCents(recipe.salePrice()))};
}

void runCsvRcp(Program& p) {
  CsvRcpContext c;
  CachedCatalogueFiles reader(p, c.e.frame.capacities);
  CsvExportSteps steps;
  steps.clearThirdField = [&] { clearGroupField(p); };
  steps.thirdPrompt = [&] { return promptGroup(p, c.e.kit, c.e.groupFilter, GroupHelp::query); };
  steps.headers.assign(std::begin(kConceptHeaders), std::end(kConceptHeaders));
  steps.exportRecord = [&](long record) { exportConcept(p, c.e, reader, record); };
  runCsvExport(p, c.e, steps);
}

}  // namespace costos
