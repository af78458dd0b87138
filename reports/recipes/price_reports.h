#pragma once
// PRICESIM, PRICEPCT and PRICETYP: sale prices worked from each recipe's unit cost, on the recipe
// report frame, and the two answers the price reports share: a yes/no cell and the rounding of a
// price up to a whole number.
#include <string>
#include <string_view>

#include "common/recipe_report.h"

namespace costos {

struct Program;

RecipeReportDefinition priceSimReport();
RecipeReportDefinition pricePctReport();
RecipeReportDefinition priceTypReport();

void runPriceSim(Program& p);
void runPricePct(Program& p);
void runPriceTyp(Program& p);

// A two-cell answer: Enter is "NO"; only "SI" and "NO" in capitals pass, anything else is
// "Invalido..." and the cell again. Esc or Up shows the stored answer again and goes back.
struct YesNoCell {
  int row;
  int column;
  std::string_view help;  // UTF-8
};
PromptOutcome promptYesNo(RecipeReportRun& r, const YesNoCell& cell, std::string& answer);
void showAnswerCell(RecipeReportRun& r, int row, int column, std::string_view text, int width);
bool isBlankAnswer(std::string_view text);

// The integer part of the price plus one: a price with cents goes up to the next whole number,
// a whole price gains 1.
double roundUpToWhole(double price);

}  // namespace costos
