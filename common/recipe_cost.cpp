#include "common/recipe_cost.h"

#include "common/program_frame.h"
#include "common/roundings.h"

namespace costos {

namespace {

constexpr std::string_view kMissingDescription = "NO EXISTE";
constexpr std::string_view kMissingUnit = "    ";

// Plain variants pass no mark: nothing is compared.
void compareWithSearched(SearchMark* mark, std::string_view number) {
  if (mark && number == mark->searchedNumber) mark->containsSearched = 1;
}

ItemCost missingItem(std::string_view number) {
  ItemCost item;
  item.shownNumber = displayItemNumber(number);
  item.description = kMissingDescription;
  item.unit = kMissingUnit;
  return item;
}

// Quantity and unit cost of a component slot, both 0 when its item is missing or free.
struct SlotValues {
  double quantity = 0;
  double price = 0;
};

SlotValues slotValues(const ComponentSlotView& slot, const ItemValue& item) {
  if (item.itemErrorFlag != 0) return {};
  return {static_cast<double>(slot.quantity), item.cost};
}

// The running sum of a composition: every slot is added, quantity 0 too.
double addSlot(double sum, const SlotValues& v) {
  double line = v.quantity * v.price;
  return roundedTo4(sum) + roundedTo4(line);
}

double sumBasic(CatalogueReader& reader, const BasicRecord& basic, SearchMark* mark) {
  double cost = 0;
  for (int s = 1; s <= BasicRecord::kComponentSlots; ++s) {
    const ComponentSlotView slot = basic.componentView(s);
    if (slot.empty()) break;
    cost = addSlot(cost, slotValues(slot, reader.ingredientValue(slot.number())));
    compareWithSearched(mark, slot.number());
  }
  return cost;
}

double sumSuperbasic(CatalogueReader& reader, const BasicRecord& superbasic, SearchMark* mark) {
  double cost = 0;
  for (int s = 1; s <= BasicRecord::kComponentSlots; ++s) {
    const ComponentSlotView slot = superbasic.componentView(s);
    if (slot.empty()) break;
    const std::string_view number = slot.number();
    ItemValue item =
        number[0] == '4' ? reader.basicValue(number, mark) : reader.ingredientValue(number);
    cost = addSlot(cost, slotValues(slot, item));
    compareWithSearched(mark, number);
  }
  return cost;
}

// A composition's value from the record found: nothing inside a missing one is compared.
template <class Sum>
ItemValue compositionValue(const FoundItem<BasicRecord>& found, Sum sum) {
  if (found.itemErrorFlag != 0) return {};
  return {0, sum(found.record)};
}

// A básico or superbásico line: the record read, its description field, unit and cost.
template <class Sum>
ItemCost compositionLine(const FoundItem<BasicRecord>& found, std::string_view number, Sum sum) {
  if (found.itemErrorFlag != 0) return missingItem(number);
  ItemCost item;
  item.itemErrorFlag = 0;
  item.shownNumber = displayItemNumber(number);
  item.description = found.record.descriptionField();
  item.unit = found.record.analysisUnit();
  item.cost = sum(found.record);
  return item;
}

ItemCost basicLine(CatalogueReader& reader, std::string_view number, SearchMark* mark) {
  return compositionLine(reader.basic(number), number,
                         [&](const BasicRecord& basic) { return sumBasic(reader, basic, mark); });
}

ItemCost superbasicLine(CatalogueReader& reader, std::string_view number, SearchMark* mark) {
  return compositionLine(reader.superbasic(number), number, [&](const BasicRecord& superbasic) {
    return sumSuperbasic(reader, superbasic, mark);
  });
}

ComponentSlotView sectionLine(const RecipeRecord& recipe, RecipeSection section, int line) {
  switch (section) {
    case RecipeSection::rawMaterial:
      return recipe.rawMaterialLineView(line);
    case RecipeSection::labour:
      return recipe.labourLineView(line);
    case RecipeSection::equipment:
      break;
  }
  return recipe.equipmentLineView(line);
}

// A grid line's item by the first digit of its number, with the texts a printed line shows.
ItemCost printedLineItem(CatalogueReader& reader, std::string_view number, SearchMark* mark) {
  const char kind = number[0];
  if (kind < '4') return costIngredientLine(reader, number);
  if (kind == '4') return basicLine(reader, number, mark);
  if (kind == '5') return superbasicLine(reader, number, mark);
  return missingItem(number);
}

// The same item's value alone.
ItemValue lineItemValue(CatalogueReader& reader, std::string_view number, SearchMark* mark) {
  const char kind = number[0];
  if (kind < '4') return reader.ingredientValue(number);
  if (kind == '4') return reader.basicValue(number, mark);
  if (kind == '5') return reader.superbasicValue(number, mark);
  return {};
}

// One walk for both: with `kPrinted` every line is kept with its item's texts; without, each line
// is one look-up of a value and one product added, and nothing is allocated.
template <bool kPrinted>
SectionCost sectionLines(CatalogueReader& reader, const RecipeRecord& recipe, RecipeSection section,
                         SearchMark* mark) {
  SectionCost result;
  for (int line = 1; line <= RecipeRecord::kLineSlots; ++line) {
    const ComponentSlotView slot = sectionLine(recipe, section, line);
    if (slot.empty()) break;
    const std::string_view number = slot.number();
    CostedLine costed;
    ItemValue value;
    if constexpr (kPrinted) {
      costed.number = number;
      costed.item = printedLineItem(reader, number, mark);
      value = {costed.item.itemErrorFlag, costed.item.cost};
    } else {
      value = lineItemValue(reader, number, mark);
    }
    if (value.itemErrorFlag == 0) costed.quantity = slot.quantity;
    if (section == RecipeSection::rawMaterial) costed.wastePct = recipe.wastePct(line);
    // In this order: quantity × (100 + waste), times the unit cost, divided by 100.
    double withWaste =
        static_cast<double>(costed.quantity) * (100.0 + static_cast<double>(costed.wastePct));
    costed.lineCost = withWaste * value.cost / 100.0;
    if (costed.quantity != 0) {
      result.anyLine = 1;
      ++result.countedLines;
      result.total = roundedTo4(result.total) + roundedTo4(costed.lineCost);
    }
    compareWithSearched(mark, number);
    if constexpr (kPrinted) result.lines.push_back(std::move(costed));
  }
  return result;
}

// p % of an amount, 0 when p is 0.
double percentOf(float pct, double amount) {
  if (pct == 0) return 0;
  return static_cast<double>(pct) / 100.0 * amount;
}

}  // namespace

ItemValue CatalogueReader::ingredientValue(std::string_view number) {
  FoundItem<IngredientRecord> found = ingredient(number);
  if (found.itemErrorFlag != 0) return {};
  return {0, ingredientPrice(found.record)};
}

ItemValue CatalogueReader::basicValue(std::string_view number, SearchMark* mark) {
  return compositionValue(basic(number),
                          [&](const BasicRecord& basic) { return sumBasic(*this, basic, mark); });
}

ItemValue CatalogueReader::superbasicValue(std::string_view number, SearchMark* mark) {
  return compositionValue(superbasic(number), [&](const BasicRecord& superbasic) {
    return sumSuperbasic(*this, superbasic, mark);
  });
}

FoundItem<IngredientRecord> OpenCatalogueFiles::ingredient(std::string_view number) {
  return getIngredientByNumber(p_, capacities_, number);
}

FoundItem<BasicRecord> OpenCatalogueFiles::basic(std::string_view number) {
  return getBasicByNumber(p_, capacities_, number);
}

FoundItem<BasicRecord> OpenCatalogueFiles::superbasic(std::string_view number) {
  return getSuperbasicByNumber(p_, capacities_, number);
}

CostRates sessionCostRates(const CostingFrame& frame) {
  return CostRates{frame.vatPct, frame.toolUsePct, frame.indirectPct};
}

double ingredientPrice(const IngredientRecord& record) {
  return roundedTo4(record.analysisPrice());
}

bool supervisesMaterial(const RecipeRecord& recipe) {
  return recipe.saleUnit()[0] == '*';
}

ItemCost costIngredientLine(CatalogueReader& reader, std::string_view number) {
  FoundItem<IngredientRecord> found = reader.ingredient(number);
  if (found.itemErrorFlag != 0) return missingItem(number);
  ItemCost item;
  item.itemErrorFlag = 0;
  item.shownNumber = displayItemNumber(number);
  item.description = found.record.description();
  item.unit = found.record.analysisUnit();
  item.cost = ingredientPrice(found.record);
  return item;
}

double sumBasicComponents(CatalogueReader& reader, const BasicRecord& basic, SearchMark& mark) {
  return sumBasic(reader, basic, &mark);
}

double sumBasicComponentsPlain(CatalogueReader& reader, const BasicRecord& basic) {
  return sumBasic(reader, basic, nullptr);
}

ItemCost costBasicLine(CatalogueReader& reader, std::string_view number, SearchMark& mark) {
  return basicLine(reader, number, &mark);
}

ItemCost costBasicLinePlain(CatalogueReader& reader, std::string_view number) {
  return basicLine(reader, number, nullptr);
}

double sumSuperbasicComponents(CatalogueReader& reader, const BasicRecord& superbasic,
                               SearchMark& mark) {
  return sumSuperbasic(reader, superbasic, &mark);
}

double sumSuperbasicComponentsPlain(CatalogueReader& reader, const BasicRecord& superbasic) {
  return sumSuperbasic(reader, superbasic, nullptr);
}

ItemCost costSuperbasicLine(CatalogueReader& reader, std::string_view number, SearchMark& mark) {
  return superbasicLine(reader, number, &mark);
}

ItemCost costSuperbasicLinePlain(CatalogueReader& reader, std::string_view number) {
  return superbasicLine(reader, number, nullptr);
}

SectionCost costSectionLines(CatalogueReader& reader, const RecipeRecord& recipe,
                             RecipeSection section, SearchMark& mark) {
  return sectionLines<true>(reader, recipe, section, &mark);
}

SectionCost costSectionLinesPlain(CatalogueReader& reader, const RecipeRecord& recipe,
                                  RecipeSection section) {
  return sectionLines<true>(reader, recipe, section, nullptr);
}

SectionCost costSectionTotal(CatalogueReader& reader, const RecipeRecord& recipe,
                             RecipeSection section) {
  return sectionLines<false>(reader, recipe, section, nullptr);
}

LabourCost labourSectionCost(const SectionCost& labour, float mandoPct, float toolUsePct,
                             bool supervisesMaterial, double rawMaterialCost) {
  LabourCost cost;
  const double t = labour.total;
  if (labour.anyLine && !(mandoPct == 0 && toolUsePct == 0)) {
    if (!supervisesMaterial) cost.supervisionAmount = percentOf(mandoPct, t);
    cost.toolUseAmount = percentOf(toolUsePct, t);
  }
  if (!labour.anyLine && !supervisesMaterial) return cost;
  cost.labourCost =
      roundedTo4(t) + roundedTo4(cost.supervisionAmount) + roundedTo4(cost.toolUseAmount);
  if (supervisesMaterial && mandoPct != 0) {
    cost.supervisionOnMaterial = percentOf(mandoPct, rawMaterialCost);
    cost.labourCost += roundedTo4(cost.supervisionOnMaterial);
  }
  return cost;
}

namespace {

template <bool kPrinted>
RecipeCost rollUp(CatalogueReader& reader, const CostRates& rates, const RecipeRecord& recipe,
                  SearchMark& mark) {
  RecipeCost cost;
  cost.rawMaterial = sectionLines<kPrinted>(reader, recipe, RecipeSection::rawMaterial, &mark);
  if (cost.rawMaterial.anyLine) {
    cost.anyCosted = 1;
    cost.vatAmount = percentOf(rates.vatPct, cost.rawMaterial.total);
    cost.rawMaterialCost = roundedTo4(cost.rawMaterial.total) + roundedTo4(cost.vatAmount);
  }

  cost.labour = sectionLines<kPrinted>(reader, recipe, RecipeSection::labour, &mark);
  if (cost.labour.anyLine) cost.anyCosted = 1;
  LabourCost labour = labourSectionCost(cost.labour, recipe.mandoPct(), rates.toolUsePct,
                                        supervisesMaterial(recipe), cost.rawMaterialCost);
  cost.supervisionAmount = labour.supervisionAmount;
  cost.toolUseAmount = labour.toolUseAmount;
  cost.supervisionOnMaterial = labour.supervisionOnMaterial;
  cost.labourCost = labour.labourCost;

  cost.equipment = sectionLines<kPrinted>(reader, recipe, RecipeSection::equipment, &mark);
  if (cost.equipment.anyLine) {
    cost.anyCosted = 1;
    cost.equipmentCost = cost.equipment.total;
  }

  if (cost.anyCosted == 0) {
    RecipeCost none;
    none.rawMaterial = std::move(cost.rawMaterial);
    none.labour = std::move(cost.labour);
    none.equipment = std::move(cost.equipment);
    return none;
  }
  cost.directCost = roundedTo4(roundedTo4(cost.rawMaterialCost) + roundedTo4(cost.labourCost) +
                               roundedTo4(cost.equipmentCost));
  cost.indirectCost = roundedTo4(percentOf(rates.indirectPct, cost.directCost));
  cost.unitCost = cost.directCost + cost.indirectCost;
  return cost;
}

}  // namespace

RecipeCost computeRecipeCost(CatalogueReader& reader, const CostRates& rates,
                             const RecipeRecord& recipe, SearchMark& mark) {
  return rollUp<true>(reader, rates, recipe, mark);
}

RecipeCost computeRecipeCost(CatalogueReader& reader, const CostRates& rates,
                             const RecipeRecord& recipe) {
  SearchMark none;
  return computeRecipeCost(reader, rates, recipe, none);
}

RecipeCost computeRecipeTotals(CatalogueReader& reader, const CostRates& rates,
                               const RecipeRecord& recipe, SearchMark& mark) {
  return rollUp<false>(reader, rates, recipe, mark);
}

RecipeCost computeRecipeTotals(CatalogueReader& reader, const CostRates& rates,
                               const RecipeRecord& recipe) {
  SearchMark none;
  return computeRecipeTotals(reader, rates, recipe, none);
}

}  // namespace costos
