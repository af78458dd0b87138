#include "common/catalogue_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/recipe_cost_walk.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/record_cache.h"

namespace costos {

// A file's records beyond this many are looked up the plain way: a table of entries for them
// would cost more memory than the file is worth.
constexpr long kMostDecodedRecords = 1L << 20;

// Seven characters of an item number as one value, to compare a record's own number with the
// number looked up at the cost of one comparison.
std::uint64_t numberKey(std::string_view number) {
  return number.size() == 7 ? sevenCharactersAnd(number.data(), '\0') : 0;
}

struct DecodedIngredient {
  std::uint64_t number = 0;  // bytes 1-7 as read
  double price = 0;
  std::uint32_t epoch = 0;  // the table's epoch when it was read; any other is not read yet
  bool free = false;
};

struct DecodedComposition {
  std::uint32_t epoch = 0;
  std::uint64_t number = 0;
  bool free = false;
  BasicRecord record{std::string()};
  std::uint32_t costEpoch = 0;  // the cost's epoch when it was summed
  double cost = 0;
};

// One catalogue file as it was decoded: the version of the handle it was read through and its
// length then, and its records by record number, read as they are first looked up.
template <class Entry>
struct DecodedFile {
  std::optional<FileVersion> version;
  std::uint32_t epoch = 0;
  long records = 0;
  std::vector<Entry> entries;

  Entry& at(long record) {
    const auto index = static_cast<std::size_t>(record - 1);
    if (entries.size() <= index) entries.resize(index + 1);
    return entries[index];
  }
};

// What the run keeps: the three files' decoded records and the compositions' costs, each cost
// under the epoch of the files and capacities it was summed with.
struct CatalogueMemory : RecordCache::Derived {
  // Epochs are counted for the run; four thousand million changes of the catalogue files are
  // more than a run makes.
  std::uint32_t epochs = 0;
  // Moves whenever a reader made what is kept belong to other files or capacities: every other
  // reader then checks its own files again.
  std::uint64_t resets = 0;
  CapacityTable capacities;
  // The capacities as every look-up checks a number against them.
  ItemNumberLayout layout = itemNumberLayout(capacities);
  std::uint32_t basicCostEpoch = 0;
  std::uint32_t superbasicCostEpoch = 0;
  DecodedFile<DecodedIngredient> ingredients;
  DecodedFile<DecodedComposition> basics;
  DecodedFile<DecodedComposition> superbasics;
};

namespace {

// Whether a walk inside a composition could still set the mark: the roll-up only ever sets it,
// and a stored number is seven characters.
bool canMark(const SearchMark* mark) {
  return mark && mark->containsSearched == 0 && mark->searchedNumber.size() == 7;
}

}  // namespace

CachedCatalogueFiles::CachedCatalogueFiles(Program& p, const CapacityTable& capacities)
    : p_(p), capacities_(capacities), memory_(p.machine.records.derived<CatalogueMemory>()) {
  seenChanges_ = p.machine.records.changes() - 1;
}

FoundItem<IngredientRecord> CachedCatalogueFiles::ingredient(std::string_view number) {
  return getIngredientByNumber(p_, capacities_, number);
}

FoundItem<BasicRecord> CachedCatalogueFiles::basic(std::string_view number) {
  return getBasicByNumber(p_, capacities_, number);
}

FoundItem<BasicRecord> CachedCatalogueFiles::superbasic(std::string_view number) {
  return getSuperbasicByNumber(p_, capacities_, number);
}

template <class Table>
void CachedCatalogueFiles::checkTable(Table& table, int fileNumber, bool& usable) {
  const std::optional<FileVersion> version = openFileVersion(p_, fileNumber);
  usable = version.has_value();
  if (table.version == version) return;
  table.version = version;
  table.epoch = ++memory_.epochs;
  table.records = version ? recordCount(p_, fileNumber) : 0;
  ++memory_.resets;
}

bool CachedCatalogueFiles::upToDate() const {
  return p_.machine.records.changes() == seenChanges_ && memory_.resets == seenResets_;
}

void CachedCatalogueFiles::bringUpToDate() {
  if (!upToDate()) checkFiles();
}

void CachedCatalogueFiles::checkFiles() {
  const std::uint64_t changes = p_.machine.records.changes();
  const std::uint64_t resetsBefore = memory_.resets;
  const std::uint32_t ingredientsEpoch = memory_.ingredients.epoch;
  const std::uint32_t basicsEpoch = memory_.basics.epoch;
  checkTable(memory_.ingredients, kIngredientFileNumber, ingredientsUsable_);
  checkTable(memory_.basics, kBasicFileNumber, basicsUsable_);
  checkTable(memory_.superbasics, kSuperBasicFileNumber, superbasicsUsable_);
  const bool otherCapacities = !(memory_.capacities == capacities_);
  if (otherCapacities) {
    memory_.capacities = capacities_;
    memory_.layout = itemNumberLayout(capacities_);
    ++memory_.resets;
  }
  // A básico's cost comes from the ingredient file too, a superbásico's from all three.
  if (otherCapacities || memory_.ingredients.epoch != ingredientsEpoch ||
      memory_.basics.epoch != basicsEpoch) {
    memory_.basicCostEpoch = ++memory_.epochs;
  }
  if (memory_.resets != resetsBefore) memory_.superbasicCostEpoch = ++memory_.epochs;
  seenChanges_ = changes;
  seenResets_ = memory_.resets;
}

// The look-up of an item read already since the files were last checked makes no call on its
// way, so nothing has to be kept safe around one: that is all but the first look-up of each item.
// Anything else takes the whole way.
ItemValue CachedCatalogueFiles::ingredientValue(std::string_view number) {
  if (!upToDate() || !ingredientsUsable_) return ingredientValueWholeWay(number);
  const long record =
      recordOfValidNumber(memory_.layout, number, item_kind::kRawMaterial, item_kind::kEquipment);
  const DecodedFile<DecodedIngredient>& table = memory_.ingredients;
  if (record == 0 || record > table.records) return {};
  // No entry is made past the decoded records.
  const auto index = static_cast<std::size_t>(record - 1);
  if (index >= table.entries.size() || table.entries[index].epoch != table.epoch) {
    return ingredientValueWholeWay(number);
  }
  const DecodedIngredient& entry = table.entries[index];
  if (entry.free || entry.number != numberKey(number)) return {};
  return {0, entry.price};
}

ItemValue CachedCatalogueFiles::ingredientValueWholeWay(std::string_view number) {
  bringUpToDate();
  if (!ingredientsUsable_) return CatalogueReader::ingredientValue(number);
  const long record =
      recordOfValidNumber(memory_.layout, number, item_kind::kRawMaterial, item_kind::kEquipment);
  DecodedFile<DecodedIngredient>& table = memory_.ingredients;
  // A record past the end of the file reads as zero bytes: no item.
  if (record == 0 || record > table.records) return {};
  if (record > kMostDecodedRecords) return CatalogueReader::ingredientValue(number);
  DecodedIngredient& entry = table.at(record);
  if (entry.epoch != table.epoch) decodeIngredient(entry, record);
  // A valid number is seven digits: the key holds all of it.
  if (entry.free || entry.number != numberKey(number)) return {};
  return {0, entry.price};
}

void CachedCatalogueFiles::decodeIngredient(DecodedIngredient& entry, long record) {
  const IngredientRecord read(getRecord(p_, kIngredientFileNumber, record));
  entry = {numberKey(read.itemNumber()), ingredientPrice(read), memory_.ingredients.epoch,
           read.isFree()};
}

// As ingredientValue: a composition read and summed already, with no mark to set, costs a few
// comparisons.
ItemValue CachedCatalogueFiles::compositionValue(std::string_view number, bool superbasic,
                                                 SearchMark* mark) {
  if (!upToDate() || !(superbasic ? superbasicsUsable_ : basicsUsable_) || canMark(mark)) {
    return compositionValueWholeWay(number, superbasic, mark);
  }
  const int kind = superbasic ? item_kind::kSuperBasic : item_kind::kBasic;
  const long record = recordOfValidNumber(memory_.layout, number, kind, kind);
  const DecodedFile<DecodedComposition>& table = superbasic ? memory_.superbasics : memory_.basics;
  if (record == 0 || record > table.records) return {};
  const auto index = static_cast<std::size_t>(record - 1);
  const std::uint32_t costEpoch = superbasic ? memory_.superbasicCostEpoch : memory_.basicCostEpoch;
  // A free or missing entry is never summed: it goes the whole way too.
  if (index >= table.entries.size() || table.entries[index].epoch != table.epoch ||
      table.entries[index].costEpoch != costEpoch) {
    return compositionValueWholeWay(number, superbasic, mark);
  }
  const DecodedComposition& entry = table.entries[index];
  if (entry.free || entry.number != numberKey(number)) return {};
  return {0, entry.cost};
}

ItemValue CachedCatalogueFiles::compositionValueWholeWay(std::string_view number, bool superbasic,
                                                         SearchMark* mark) {
  bringUpToDate();
  auto plain = [&] {
    return superbasic ? CatalogueReader::superbasicValue(number, mark)
                      : CatalogueReader::basicValue(number, mark);
  };
  if (!(superbasic ? superbasicsUsable_ : basicsUsable_)) return plain();
  const int kind = superbasic ? item_kind::kSuperBasic : item_kind::kBasic;
  const int fileNumber = superbasic ? kSuperBasicFileNumber : kBasicFileNumber;
  const long record = recordOfValidNumber(memory_.layout, number, kind, kind);
  DecodedFile<DecodedComposition>& table = superbasic ? memory_.superbasics : memory_.basics;
  if (record == 0 || record > table.records) return {};
  if (record > kMostDecodedRecords) return plain();
  DecodedComposition& entry = table.at(record);
  if (entry.epoch != table.epoch) decodeComposition(entry, fileNumber, table.epoch, record);
  if (entry.free || entry.number != numberKey(number)) return {};
  const std::uint32_t costEpoch = superbasic ? memory_.superbasicCostEpoch : memory_.basicCostEpoch;
  if (entry.costEpoch != costEpoch) sumComposition(entry, superbasic, costEpoch);
  if (canMark(mark)) markComposition(entry, superbasic, mark);
  return {0, entry.cost};
}

void CachedCatalogueFiles::decodeComposition(DecodedComposition& entry, int fileNumber,
                                             std::uint32_t epoch, long record) {
  BasicRecord read(getRecord(p_, fileNumber, record));
  entry.epoch = epoch;
  entry.number = numberKey(read.itemNumber());
  entry.free = read.isFree();
  entry.record = std::move(read);
  entry.costEpoch = 0;
}

// The sums look further items up, in the other tables only: the entry stays where it is.
void CachedCatalogueFiles::sumComposition(DecodedComposition& entry, bool superbasic,
                                          std::uint32_t costEpoch) {
  entry.cost = superbasic ? roll_up::sumSuperbasic(*this, entry.record, nullptr)
                          : roll_up::sumBasic(*this, entry.record, nullptr);
  entry.costEpoch = costEpoch;
}

// Only the mark is wanted: the sum gives the cost already kept.
void CachedCatalogueFiles::markComposition(const DecodedComposition& entry, bool superbasic,
                                           SearchMark* mark) {
  if (superbasic) {
    roll_up::sumSuperbasic(*this, entry.record, mark);
  } else {
    roll_up::sumBasic(*this, entry.record, mark);
  }
}

ItemValue CachedCatalogueFiles::basicValue(std::string_view number, SearchMark* mark) {
  return compositionValue(number, false, mark);
}

ItemValue CachedCatalogueFiles::superbasicValue(std::string_view number, SearchMark* mark) {
  return compositionValue(number, true, mark);
}

RecipeCost computeRecipeTotals(CachedCatalogueFiles& reader, const CostRates& rates,
                               const RecipeRecord& recipe, SearchMark& mark) {
  return roll_up::rollUp<false>(reader, rates, recipe, mark);
}

RecipeCost computeRecipeTotals(CachedCatalogueFiles& reader, const CostRates& rates,
                               const RecipeRecord& recipe) {
  SearchMark none;
  return computeRecipeTotals(reader, rates, recipe, none);
}

}  // namespace costos
