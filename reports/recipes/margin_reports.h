#pragma once
// MGNBYNUM and MGNBYNAM: the margin analysis of a range of recipes (unit cost, the sale price with
// a typed VAT added, profit, cost percentage and margin on the price), in record order and in
// name order within each category, on the recipe report frame.
#include "common/recipe_report.h"

namespace costos {

struct Program;

// The request's VAT answer and the recipe's margin figures; the name order's index position.
struct MarginValues {
  std::string vatText = std::string(5, ' ');
  float vatPct = 0;  // added to the printed price only
  double profit = 0;
  double saleMargin = 0;
  double shownPrice = 0;  // the sale price with the VAT
  long indexPosition = 0;
  long sortedCount = 0;
};
MarginValues& marginValues(RecipeReportRun& r);

// What the two analyses share: the VAT prompt, the margin figures, the line, line 6 and the
// totals with the typed VAT.
RecipeReportDefinition marginReport(int accessRecord, std::string screenTitle);

RecipeReportDefinition mgnByNumReport();
RecipeReportDefinition mgnByNamReport();

void runMgnByNum(Program& p);
void runMgnByNam(Program& p);

}  // namespace costos
