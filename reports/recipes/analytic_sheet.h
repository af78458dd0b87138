#pragma once
// What the analytic cost sheet and the recipe sheets print alike: the group filter before the
// category test (a title record of another group is passed over too), the recipe line in ESC ! 84
// with its description lines whatever DL says, and a component line's number, name, quantity,
// unit and waste.
#include <functional>

#include "common/recipe_cost.h"
#include "common/recipe_report.h"

namespace costos {

// The walk's step for both sheets after selectRecord's group filter: a category title (heading
// pending) or a recipe handed to `printRecipe`.
void handleSheetRecord(RecipeReportRun& r,
                       const std::function<void(RecipeReportRun&)>& printRecipe);

// The recipe line and description lines 2 and 3, each through nextReportLine, in ESC ! 84.
void printSheetRecipeLines(RecipeReportRun& r);

// ESC ! 4, the number at 13, the name at 23, the quantity at 69 and the unit at 78.
PrintedLine sheetComponentLine(const CostedLine& costed);
// A raw-material line's waste at 96, shown as 99.99 above it.
void addWasteColumn(PrintedLine& line, const CostedLine& costed);

// The quantity in the widest mask it fits: fewer decimals the larger it is.
std::string sheetQuantityText(float quantity);

}  // namespace costos
