// The lines the composition views list, and their totals: the roll-up's costs of básicos,
// superbásicos and recipe sections, with the components that are free or have no quantity left
// out of the list (they add nothing to the cost either).
#include "common/roundings.h"
#include "lookup/view_frame.h"

namespace costos {

namespace {

constexpr std::string_view kPurchaseUnitsMark = "PROC";

void addLine(ViewLines& out, ViewLine line) {
  const double value = static_cast<double>(line.quantity) * line.cost;
  out.total = roundedTo4(out.total) + roundedTo4(value);
  out.lines.push_back(std::move(line));
}

}  // namespace

ViewLines basicViewLines(CatalogueReader& catalogue, const BasicRecord& basic, bool purchaseUnits) {
  ViewLines out;
  for (const ComponentSlot& slot : basic.components()) {
    const FoundItem<IngredientRecord> found = catalogue.ingredient(slot.number);
    if (found.itemErrorFlag != 0 || slot.quantity == 0) continue;
    const IngredientRecord& r = found.record;
    addLine(out, {slot.number, r.description(), purchaseUnits ? r.purchaseUnit() : r.analysisUnit(),
                  slot.quantity, ingredientPrice(r), 0});
  }
  return out;
}

ViewLines superbasicViewLines(CatalogueReader& catalogue, const BasicRecord& superbasic) {
  ViewLines out;
  for (const ComponentSlot& slot : superbasic.components()) {
    const ItemCost item = slot.number[0] == '4' ? costBasicLinePlain(catalogue, slot.number)
                                                : costIngredientLine(catalogue, slot.number);
    if (item.itemErrorFlag != 0 || slot.quantity == 0) continue;
    addLine(out, {slot.number, item.description, item.unit, slot.quantity, item.cost, 0});
  }
  return out;
}

// Each section's sum as the roll-up forms it, waste included; the three rounded and added.
ViewLines recipeViewLines(CatalogueReader& catalogue, const RecipeRecord& recipe) {
  ViewLines out;
  double direct = 0;
  for (RecipeSection section :
       {RecipeSection::rawMaterial, RecipeSection::labour, RecipeSection::equipment}) {
    const SectionCost cost = costSectionLinesPlain(catalogue, recipe, section);
    for (const CostedLine& line : cost.lines) {
      if (line.item.itemErrorFlag != 0 || line.quantity == 0) continue;
      out.lines.push_back({line.number, line.item.description, line.item.unit, line.quantity,
                           line.item.cost, line.wastePct});
    }
    direct += roundedTo4(cost.total);
  }
  out.total = roundedTo4(direct);
  return out;
}

bool showsPurchaseUnits(std::string_view unit) {
  return unit == kPurchaseUnitsMark;
}

}  // namespace costos
