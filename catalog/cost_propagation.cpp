#include "catalog/cost_propagation.h"

#include <string>
#include <string_view>

#include "common/item_numbers.h"
#include "common/recipe_cost.h"
#include "common/recipe_editor_cost.h"
#include "datafiles/basic_record.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"

namespace costos {

namespace {

constexpr int kNumberWidth = 7;
constexpr int kSlotWidth = 11;
constexpr int kBasicSlotsAt = 51;
// The handed recipe fields are bytes 201-578 of the recipe: sale unit, the three lists, the
// waste percentages and the supervision percentage.
constexpr int kRecipeFieldsAt = 201;
constexpr int kRecipeFieldsLength = 378;

struct Section {
  int position;  // of the first slot in the recipe record
};
constexpr Section kSections[] = {{205}, {315}, {425}};
constexpr int kSectionLength = RecipeRecord::kLineSlots * kSlotWidth;

bool isBlankSlot(const RecordBytes& record, int position) {
  return record.text(position, 1) == " ";
}

// Bytes `position` to `position + length - 1` of `record`, as stored: the lists hold singles.
std::string storedBytes(const RecordBytes& record, int position, int length) {
  return record.bytes().substr(static_cast<std::size_t>(position - 1),
                               static_cast<std::size_t>(length));
}

std::string withBytes(std::string record, int position, std::string_view bytes) {
  record.replace(static_cast<std::size_t>(position - 1), bytes.size(), bytes);
  return record;
}

// A recipe record holding the handed fields in their places, blanks where none was handed.
RecipeRecord recipeOfFields(std::string fields) {
  fields.resize(static_cast<std::size_t>(kRecipeFieldsLength), ' ');
  return RecipeRecord(withBytes(RecipeRecord().bytes(), kRecipeFieldsAt, fields));
}

// The catalogue the roll-up reads through: each básico and superbásico it hands out is walked
// first, slot by slot up to its first blank one, and written back with the old number replaced;
// the roll-up prices the record as it was read.
class ReplacingCatalogue final : public CatalogueReader {
 public:
  ReplacingCatalogue(Program& p, const CapacityTable& capacities, CostPropagationValues& values)
      : p_(p), capacities_(capacities), values_(values) {}

  FoundItem<IngredientRecord> ingredient(std::string_view number) override {
    return getIngredientByNumber(p_, capacities_, number);
  }
  FoundItem<BasicRecord> basic(std::string_view number) override {
    return replaced(getBasicByNumber(p_, capacities_, number), kBasicFileNumber);
  }
  FoundItem<BasicRecord> superbasic(std::string_view number) override {
    return replaced(getSuperbasicByNumber(p_, capacities_, number), kSuperBasicFileNumber);
  }

 private:
  FoundItem<BasicRecord> replaced(FoundItem<BasicRecord> found, int fileNumber) {
    if (found.itemErrorFlag != 0) return found;
    BasicRecord changed = found.record;
    bool any = false;
    for (int s = 0; s < BasicRecord::kComponentSlots; ++s) {
      const int position = kBasicSlotsAt + s * kSlotWidth;
      if (isBlankSlot(changed.raw, position)) break;
      if (changed.raw.text(position, kNumberWidth) != values_.oldNumber) continue;
      changed.raw.setText(position, kNumberWidth, values_.newNumber);
      values_.oldNumberMet = 1;
      any = true;
    }
    if (any) putRecord(p_, fileNumber, found.recordNumber, changed.bytes());
    return found;
  }

  Program& p_;
  const CapacityTable& capacities_;
  CostPropagationValues& values_;
};

// The recipe as the file holds it with one list replaced, written over its own record only.
void writeRecipeList(Program& p, const CapacityTable& capacities, long recordNumber, int position,
                     const RecipeRecord& lists) {
  const auto own = itemNumberOfRecord(capacities, DataFile::Recipe, recordNumber);
  if (!own) return;
  RecipeRecord stored(getRecord(p, kRecipeFileNumber, recordNumber));
  if (stored.itemNumber() != own->text()) return;
  putRecord(p, kRecipeFileNumber, recordNumber,
            withBytes(stored.bytes(), position, storedBytes(lists.raw, position, kSectionLength)));
}

// The recipe's own slots, each after it was priced. A changed list goes back into the field of
// the section walked, written when the old number is an ingredient's (kind 1 to 3); a básico's or
// superbásico's changes only the handed copy.
void replaceInRecipe(Program& p, const CapacityTable& capacities, CostPropagationValues& values,
                     RecipeRecord& lists) {
  const bool written =
      !values.oldNumber.empty() && values.oldNumber[0] >= '1' && values.oldNumber[0] <= '3';
  for (const Section& section : kSections) {
    for (int n = 0; n < RecipeRecord::kLineSlots; ++n) {
      const int position = section.position + n * kSlotWidth;
      if (isBlankSlot(lists.raw, position)) break;
      if (lists.raw.text(position, kNumberWidth) != values.oldNumber) continue;
      lists.raw.setText(position, kNumberWidth, values.newNumber);
      values.oldNumberMet = 1;
      if (written) writeRecipeList(p, capacities, values.recipeRecord, section.position, lists);
    }
  }
}

}  // namespace

void propagateCost(Program& p, const CapacityTable& capacities, CostPropagationValues& values) {
  RecipeRecord lists = recipeOfFields(values.recipeFields);
  values.oldNumberMet = 0;

  ReplacingCatalogue catalogue(p, capacities, values);
  const CostRates rates{values.vatPct, values.toolUsePct, values.indirectPct};
  const recipe_editor::RecipeCostBreakdown cost =
      recipe_editor::computeRecipeCost(catalogue, rates, lists, lists.mandoPct());
  replaceInRecipe(p, capacities, values, lists);

  values.rawMaterialTotal = cost.rawTotal;
  values.labourTotal = cost.labourTotal;
  values.equipmentTotal = cost.equipmentTotal;
  values.directCost = cost.directCost;
  values.overheadAmount = cost.overheadAmount;
  values.unitCost = cost.unitCost;
  values.anyCosted = cost.anyCosted;
  values.recipeFields = storedBytes(lists.raw, kRecipeFieldsAt, kRecipeFieldsLength);
}

}  // namespace costos
