/*
 * Puts the public costing functions on top of the summing templates of recipe_cost_walk.h. A
 * CatalogueReader finds each record, the templates walk its components through that same reader,
 * and the results come back as a bare value, a printable line or a whole section or recipe. The
 * variants differ only in the arguments they fix: a SearchMark pointer that is null when nothing
 * is searched, and a template flag that says whether the costed lines are kept. The labour step is
 * the one calculation written out here in full.
 */
#include "common/recipe_cost.h"

#include "common/program_frame.h"
#include "common/recipe_cost_walk.h"
#include "common/roundings.h"

namespace costos {

namespace {

using roll_up::percentOf;
using roll_up::rollUp;
using roll_up::sectionLines;
using roll_up::sumBasic;
using roll_up::sumSuperbasic;

constexpr std::string_view kMissingDescription = "NO EXISTE";
constexpr std::string_view kMissingUnit = "    ";

// The error flag of 1 and the cost of 0 are the defaults of ItemCost. The number is still shown,
// so a printed line tells which item was not found.
ItemCost missingItem(std::string_view number) {
  ItemCost item;
  item.shownNumber = displayItemNumber(number);
  item.description = kMissingDescription;
  item.unit = kMissingUnit;
  return item;
}

// A composition's value from the record found: nothing inside a missing one is compared.
template <class Sum>
ItemValue compositionValue(const FoundItem<BasicRecord>& found, Sum sum) {
  // Returning before sum runs matters for the search as well as for the cost: sum is what carries
  // the mark into the components. The empty value means flag 1 and cost 0.
  if (found.itemErrorFlag != 0) return {};
  return {0, sum(found.record)};
}

// A básico or superbásico line: the record read, its description field, unit and cost.
template <class Sum>
ItemCost compositionLine(const FoundItem<BasicRecord>& found, std::string_view number, Sum sum) {
  if (found.itemErrorFlag != 0) return missingItem(number);
  ItemCost item;
  // ItemCost starts out as missing, so an item that was found has to clear the flag explicitly.
  item.itemErrorFlag = 0;
  item.shownNumber = displayItemNumber(number);
  item.description = found.record.descriptionField();
  item.unit = found.record.analysisUnit();
  item.cost = sum(found.record);
  return item;
}

// A null mark means that nothing is searched. The mark travels inside the lambda, which runs only
// when the básico is in use.
ItemCost basicLine(CatalogueReader& reader, std::string_view number, SearchMark* mark) {
  return compositionLine(reader.basic(number), number,
                         [&](const BasicRecord& basic) { return sumBasic(reader, basic, mark); });
}

ItemCost superbasicLine(CatalogueReader& reader, std::string_view number, SearchMark* mark) {
  return compositionLine(reader.superbasic(number), number, [&](const BasicRecord& superbasic) {
    return sumSuperbasic(reader, superbasic, mark);
  });
}

}  // namespace

// The number must not be empty, because its first character is read unconditionally.
ItemCost roll_up::printedLineItem(CatalogueReader& reader, std::string_view number,
                                  SearchMark* mark) {
  const char kind = number[0];
  // Characters are compared, not values: "1", "2" and "3" go to the ingredients, and so does a
  // leading blank, which sorts below "4". A number starting with "6" falls through to the missing
  // item. No mark is passed for an ingredient, so its own number is not compared with the searched
  // one on this path.
  if (kind < '4') return costIngredientLine(reader, number);
  if (kind == '4') return basicLine(reader, number, mark);
  if (kind == '5') return superbasicLine(reader, number, mark);
  return missingItem(number);
}

ItemValue CatalogueReader::ingredientValue(std::string_view number) {
  FoundItem<IngredientRecord> found = ingredient(number);
  if (found.itemErrorFlag != 0) return {};
  return {0, ingredientPrice(found.record)};
}

ItemValue CatalogueReader::basicValue(std::string_view number, SearchMark* mark) {
  // Passing *this keeps the component look-ups on the same reader, so a derived class's overrides
  // also apply inside the composition.
  return compositionValue(basic(number),
                          [&](const BasicRecord& basic) { return sumBasic(*this, basic, mark); });
}

ItemValue CatalogueReader::superbasicValue(std::string_view number, SearchMark* mark) {
  return compositionValue(superbasic(number), [&](const BasicRecord& superbasic) {
    return sumSuperbasic(*this, superbasic, mark);
  });
}

// The program and the capacities are held by reference, so both must outlive the reader.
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
  // The values are matched to the fields by position and all three are floats, so a swapped pair
  // would still compile. Keep the order of the CostRates declaration.
  return CostRates{frame.vatPct, frame.toolUsePct, frame.indirectPct};
}

double ingredientPrice(const IngredientRecord& record) {
  // A price of 1.23456 enters every later product as 1.2346.
  return roundedTo4(record.analysisPrice());
}

bool supervisesMaterial(const RecipeRecord& recipe) {
  return recipe.saleUnitStarred();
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
  // The public function takes a reference, so callers cannot pass a null mark by accident; the
  // Plain variants are the ones that pass null.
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
  // With the flag false and no mark, the walk gives only the total and its counters, and the line
  // list stays empty.
  return sectionLines<false>(reader, recipe, section, nullptr);
}

// With T = 200, mandoPct 10 and tool use 5, a sale unit without "*" gives 200 + 20 + 10 = 230.
// With "*" and a raw-material cost of 500, the 10 percent moves to the material: 200 + 0 + 10 + 50
// = 260.
LabourCost labourSectionCost(const SectionCost& labour, float mandoPct, float toolUsePct,
                             bool supervisesMaterial, double rawMaterialCost) {
  LabourCost cost;
  const double t = labour.total;
  if (labour.anyLine && !(mandoPct == 0 && toolUsePct == 0)) {
    if (!supervisesMaterial) cost.supervisionAmount = percentOf(mandoPct, t);
    cost.toolUseAmount = percentOf(toolUsePct, t);
  }
  // With "*" the step goes on even without labour lines, because the supervision on material is
  // still due: T is 0 and a material cost of 500 at 10 percent gives a labour cost of 50.
  if (!labour.anyLine && !supervisesMaterial) return cost;
  // Each part is rounded before it is added, so rounding the finished sum instead could change the
  // last decimal. The amount fields keep what percentOf returned.
  cost.labourCost =
      roundedTo4(t) + roundedTo4(cost.supervisionAmount) + roundedTo4(cost.toolUseAmount);
  if (supervisesMaterial && mandoPct != 0) {
    cost.supervisionOnMaterial = percentOf(mandoPct, rawMaterialCost);
    cost.labourCost += roundedTo4(cost.supervisionOnMaterial);
  }
  return cost;
}

RecipeCost computeRecipeCost(CatalogueReader& reader, const CostRates& rates,
                             const RecipeRecord& recipe, SearchMark& mark) {
  return rollUp<true>(reader, rates, recipe, mark);
}

RecipeCost computeRecipeCost(CatalogueReader& reader, const CostRates& rates,
                             const RecipeRecord& recipe) {
  // The roll-up takes its mark by reference, so a local one stands in and is dropped afterwards.
  SearchMark none;
  return computeRecipeCost(reader, rates, recipe, none);
}

RecipeCost computeRecipeTotals(CatalogueReader& reader, const CostRates& rates,
                               const RecipeRecord& recipe, SearchMark& mark) {
  // The same walk as computeRecipeCost with the line lists left out. The mark is still passed on,
  // so a usage search works without keeping any line.
  return rollUp<false>(reader, rates, recipe, mark);
}

RecipeCost computeRecipeTotals(CatalogueReader& reader, const CostRates& rates,
                               const RecipeRecord& recipe) {
  SearchMark none;
  return computeRecipeTotals(reader, rates, recipe, none);
}

}  // namespace costos
