#include "common/recipe_editor_cost.h"

#include <cmath>

#include "basic/number_format.h"
#include "common/roundings.h"

namespace costos::recipe_editor {

namespace {

constexpr double kLargestShownCost = 999999.9999;

}  // namespace

RecipeCostBreakdown computeRecipeCost(CatalogueReader& reader, const CostRates& rates,
                                      const RecipeRecord& recipe, float mandoPct) {
  RecipeCostBreakdown cost;
  SectionCost raw = costSectionTotal(reader, recipe, RecipeSection::rawMaterial);
  if (raw.anyLine) {
    cost.anyCosted = 1;
    // IVA × T first, then divided by 100: this order is the editor's own.
    if (rates.vatPct != 0) cost.vatAmount = static_cast<double>(rates.vatPct) * raw.total / 100.0;
    cost.rawSubtotal = roundedTo4(raw.total);
    cost.vatAmount = roundedTo4(cost.vatAmount);
    cost.rawTotal = cost.rawSubtotal + cost.vatAmount;
  }

  SectionCost labourLines = costSectionTotal(reader, recipe, RecipeSection::labour);
  if (labourLines.anyLine) cost.anyCosted = 1;
  LabourCost labour = labourSectionCost(labourLines, mandoPct, rates.toolUsePct,
                                        supervisesMaterial(recipe), cost.rawTotal);
  cost.labourSubtotal = labourLines.total;
  cost.mandoAmount = labour.supervisionAmount;
  cost.toolUseAmount = labour.toolUseAmount;
  cost.mandoOnRawAmount = labour.supervisionOnMaterial;
  cost.labourTotal = labour.labourCost;

  SectionCost equipment = costSectionTotal(reader, recipe, RecipeSection::equipment);
  if (equipment.anyLine) cost.anyCosted = 1;
  cost.equipmentTotal = equipment.total;

  if (cost.anyCosted == 0) return RecipeCostBreakdown{};
  cost.countedLines = raw.countedLines + labourLines.countedLines + equipment.countedLines;
  cost.directCost =
      roundedTo4(cost.rawTotal) + roundedTo4(cost.labourTotal) + roundedTo4(cost.equipmentTotal);
  if (rates.indirectPct == 0) {
    cost.unitCost = cost.directCost;
  } else {
    cost.overheadAmount = static_cast<double>(rates.indirectPct) / 100.0 * cost.directCost;
    cost.unitCost = roundedTo4(cost.directCost) + roundedTo4(cost.overheadAmount);
  }
  return cost;
}

std::string costBoxText(const RecipeCostBreakdown& cost) {
  if (!(cost.directCost <= kLargestShownCost)) return std::string(11, ' ');
  return printUsingCell("######.####", {cost.unitCost});
}

}  // namespace costos::recipe_editor
