#include "reports/recipes/analytic_sheet.h"

#include "basic/number_format.h"
#include "platform/printer.h"

namespace costos {

namespace {

constexpr float kWasteShownLimit = 99.99f;

// The quantity masks from the widest value down.
struct QuantityMask {
  float above;
  const char* mask;
};
constexpr QuantityMask kQuantityMasks[] = {
    {999999, "########"}, {99999, "######.#"}, {9999, "#####.##"}, {999, "####.###"}};
constexpr const char* kSmallQuantityMask = "###.####";

}  // namespace

void handleSheetRecord(RecipeReportRun& r,
                       const std::function<void(RecipeReportRun&)>& printRecipe) {
  // In record order a title record is always the first of its category to pass the filter.
  if (takeCategoryTitle(r)) return;
  printRecipe(r);
}

void printSheetRecipeLines(RecipeReportRun& r) {
  const RecipeRecord& record = r.recipe.record;
  nextReportLine(r);
  PrintedLine line;
  addMode(line, PrintMode::italicDoubleStrikeCondensed);
  addText(line, " ");
  addText(line, r.recipe.printedNumber);
  addAt(line, 14, record.descriptionLine(1));
  addAt(line, 79, record.saleUnit());
  lprintLine(r.p, line.bytes);
  for (int n = 2; n <= 3; ++n) {
    if (record.descriptionLine(n)[0] == ' ') return;
    nextReportLine(r);
    PrintedLine more;
    addMode(more, PrintMode::italicDoubleStrikeCondensed);
    addAt(more, 14, record.descriptionLine(n));
    lprintLine(r.p, more.bytes);
  }
}

std::string sheetQuantityText(float quantity) {
  for (const QuantityMask& m : kQuantityMasks) {
    if (quantity > m.above) return printUsing(m.mask, {quantity});
  }
  return printUsing(kSmallQuantityMask, {quantity});
}

PrintedLine sheetComponentLine(const CostedLine& costed) {
  PrintedLine line;
  addMode(line, PrintMode::condensed);
  addAt(line, 13, costed.item.shownNumber);
  addAt(line, 23, costed.item.description);
  addAt(line, 69, sheetQuantityText(costed.quantity));
  addAt(line, 78, costed.item.unit);
  return line;
}

void addWasteColumn(PrintedLine& line, const CostedLine& costed) {
  const float waste = costed.wastePct > kWasteShownLimit ? kWasteShownLimit : costed.wastePct;
  addAt(line, 96, printUsing("##.##%", {waste}));
}

}  // namespace costos
