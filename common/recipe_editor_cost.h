#pragma once
// The recipe editor's own roll-up of the recipe in memory, with the %mando being edited. Its
// lines, sections and labour total are the library roll-up's (recipe_cost.h); it differs in four
// points, which make the two figures differ in the last bits:
//   - the IVA amount is IVA × T / 100, not IVA / 100 × T;
//   - the direct cost is the sum of the three rounded totals, not rounded again;
//   - the unit cost is the direct cost itself when there is no overhead, otherwise the rounded
//     direct cost plus the rounded overhead taken from the unrounded direct cost;
//   - no item is searched for.
// Nothing is kept from one roll-up to the next: every line reads the current prices.
#include <string>

#include "common/recipe_cost.h"
#include "datafiles/recipe_record.h"

namespace costos::recipe_editor {

struct RecipeCostBreakdown {
  double rawSubtotal = 0;  // T of the raw-material lines, rounded
  double vatAmount = 0;
  double rawTotal = 0;
  double labourSubtotal = 0;  // T of the labour lines, unrounded
  double mandoAmount = 0;
  double toolUseAmount = 0;
  double mandoOnRawAmount = 0;
  double labourTotal = 0;
  double equipmentTotal = 0;
  double directCost = 0;
  double overheadAmount = 0;
  double unitCost = 0;
  int anyCosted = 0;     // 1 when some line of the three sections had a non-zero quantity
  int countedLines = 0;  // the lines with a quantity whose component exists
};

RecipeCostBreakdown computeRecipeCost(CatalogueReader& reader, const CostRates& rates,
                                      const RecipeRecord& recipe, float mandoPct);

// The cost box's cell: the unit cost as "######.####", or 11 blanks when the direct cost is
// above 999999.9999 or is no number at all.
std::string costBoxText(const RecipeCostBreakdown& cost);

}  // namespace costos::recipe_editor
