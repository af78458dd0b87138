#pragma once
// The recipe reports on the recipe report frame beside the two cost lists: the sales capture
// sheet, the analytic cost sheet, the recipe sheets with their preparation text and the recipes
// to verify.
#include "common/recipe_report.h"

namespace costos {

struct Program;

RecipeReportDefinition salesSheetReport();
RecipeReportDefinition costDetailReport();
RecipeReportDefinition recipeSheetsReport();
RecipeReportDefinition idealCheckReport();

void runSalesSheet(Program& p);
void runCostDetail(Program& p);
void runRecipeSheets(Program& p);
void runIdealCheck(Program& p);

}  // namespace costos
