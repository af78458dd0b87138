#pragma once
// The roll-up's walk as templates over the reader. recipe_cost.cpp instantiates them for any
// CatalogueReader; catalogue_cache.cpp for its own final reader, whose look-ups are then plain
// calls the compiler may inline, not virtual ones: the walk every recipe of a re-cost takes.
// There is one walk, so both give the same figures bit for bit.
#include <array>
#include <string_view>
#include <type_traits>
#include <variant>

#include "common/recipe_cost.h"
#include "common/roundings.h"

namespace costos::roll_up {

// Plain variants pass no mark: nothing is compared.
inline void compareWithSearched(SearchMark* mark, std::string_view number) {
  if (mark && number == mark->searchedNumber) mark->containsSearched = 1;
}

// Quantity and unit cost of a component slot, both 0 when its item is missing or free.
struct SlotValues {
  double quantity = 0;
  double price = 0;
};

inline SlotValues slotValues(const SlotInPlace& slot, const ItemValue& item) {
  if (item.itemErrorFlag != 0) return {};
  return {static_cast<double>(slot.quantity), item.cost};
}

// The running sum of a composition: every slot is added, quantity 0 too.
inline double addSlot(double sum, const SlotValues& v) {
  double line = v.quantity * v.price;
  return roundedTo4(sum) + roundedTo4(line);
}

template <class Reader>
double sumBasic(Reader& reader, const BasicRecord& basic, SearchMark* mark) {
  double cost = 0;
  const SlotRun run = basic.componentRun();
  std::array<char, 7> blanked{};
  for (int s = 1; s <= run.slots; ++s) {
    const SlotInPlace slot = run.slot(s, blanked);
    if (slot.empty()) break;
    cost = addSlot(cost, slotValues(slot, reader.ingredientValue(slot.number)));
    compareWithSearched(mark, slot.number);
  }
  return cost;
}

template <class Reader>
double sumSuperbasic(Reader& reader, const BasicRecord& superbasic, SearchMark* mark) {
  double cost = 0;
  const SlotRun run = superbasic.componentRun();
  std::array<char, 7> blanked{};
  for (int s = 1; s <= run.slots; ++s) {
    const SlotInPlace slot = run.slot(s, blanked);
    if (slot.empty()) break;
    const std::string_view number = slot.number;
    ItemValue item =
        number[0] == '4' ? reader.basicValue(number, mark) : reader.ingredientValue(number);
    cost = addSlot(cost, slotValues(slot, item));
    compareWithSearched(mark, number);
  }
  return cost;
}

inline SlotRun sectionRun(const RecipeRecord& recipe, RecipeSection section) {
  switch (section) {
    case RecipeSection::rawMaterial:
      return recipe.rawMaterialRun();
    case RecipeSection::labour:
      return recipe.labourRun();
    case RecipeSection::equipment:
      break;
  }
  return recipe.equipmentRun();
}

// A grid line's item by the first digit of its number, with the texts a printed line shows.
ItemCost printedLineItem(CatalogueReader& reader, std::string_view number, SearchMark* mark);

// The same item's value alone.
template <class Reader>
ItemValue lineItemValue(Reader& reader, std::string_view number, SearchMark* mark) {
  const char kind = number[0];
  if (kind < '4') return reader.ingredientValue(number);
  if (kind == '4') return reader.basicValue(number, mark);
  if (kind == '5') return reader.superbasicValue(number, mark);
  return {};
}

// One walk for both: with `kPrinted` every line is kept with its item's texts; without, each line
// is one look-up of a value and one product added, and nothing is allocated.
template <bool kPrinted, class Reader>
SectionCost sectionLines(Reader& reader, const RecipeRecord& recipe, RecipeSection section,
                         SearchMark* mark) {
  SectionCost result;
  const SlotRun run = sectionRun(recipe, section);
  std::array<char, 7> blanked{};
  for (int line = 1; line <= run.slots; ++line) {
    const SlotInPlace slot = run.slot(line, blanked);
    if (slot.empty()) break;
    const std::string_view number = slot.number;
    // The item's texts only where a line keeps them.
    std::conditional_t<kPrinted, ItemCost, std::monostate> item;
    ItemValue value;
    if constexpr (kPrinted) {
      item = printedLineItem(reader, number, mark);
      value = {item.itemErrorFlag, item.cost};
    } else {
      value = lineItemValue(reader, number, mark);
    }
    float quantity = 0;  // 0 for a missing item
    if (value.itemErrorFlag == 0) quantity = slot.quantity;
    float wastePct = 0;
    if (section == RecipeSection::rawMaterial) wastePct = recipe.wastePct(line);
    // In this order: quantity × (100 + waste), times the unit cost, divided by 100.
    double withWaste = static_cast<double>(quantity) * (100.0 + static_cast<double>(wastePct));
    const double lineCost = withWaste * value.cost / 100.0;
    if (quantity != 0) {
      result.anyLine = 1;
      ++result.countedLines;
      result.total = roundedTo4(result.total) + roundedTo4(lineCost);
    }
    compareWithSearched(mark, number);
    if constexpr (kPrinted) {
      result.lines.push_back(
          CostedLine{std::string(number), std::move(item), quantity, wastePct, lineCost});
    }
  }
  return result;
}

// p % of an amount, 0 when p is 0.
inline double percentOf(float pct, double amount) {
  if (pct == 0) return 0;
  return static_cast<double>(pct) / 100.0 * amount;
}

template <bool kPrinted, class Reader>
RecipeCost rollUp(Reader& reader, const CostRates& rates, const RecipeRecord& recipe,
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

}  // namespace costos::roll_up
