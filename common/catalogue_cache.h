#pragma once
// The roll-up's look-ups through the program's open catalogue files, with what is decoded and
// computed from them kept for the whole run: each ingredient's rounded analysis price, each
// básico's and superbásico's record and cost, decoded or summed once after every change of the
// files they come from, and shared by every program of the run.
//
//   CachedCatalogueFiles catalogue(p, frame.capacities);
//   RecipeCost cost = computeRecipeTotals(catalogue, rates, recipe);
//
// The promise: every value is the one OpenCatalogueFiles (the plain path, which reads every
// record again at each look-up) gives at that moment, bit for bit. What is kept is keyed by the
// identity and generation of the file it came from (platform/record_cache.h), so a write by any
// program of the run, a rename, a replace or an enlargement is seen by the next look-up with no
// step of the caller's; a básico's cost also keeps the ingredient file's version, a
// superbásico's the básico file's as well, and both the capacities they were found with (the
// capacities are compared with the kept ones at the reader's first look-up and after any file is
// opened, closed or written: a company's capacities change only with its files). A reader is
// made where a roll-up or a walk begins and lives no longer, so the capacities it checks
// numbers against are the ones it found there.
#include <cstdint>
#include <string_view>

#include "common/recipe_cost.h"

namespace costos {

struct CatalogueMemory;
struct DecodedIngredient;
struct DecodedComposition;

class CachedCatalogueFiles final : public CatalogueReader {
 public:
  CachedCatalogueFiles(Program& p, const CapacityTable& capacities);

  // The records themselves, through the runtime (and so through its cache of bytes).
  FoundItem<IngredientRecord> ingredient(std::string_view number) override;
  FoundItem<BasicRecord> basic(std::string_view number) override;
  FoundItem<BasicRecord> superbasic(std::string_view number) override;

  ItemValue ingredientValue(std::string_view number) override;
  ItemValue basicValue(std::string_view number, SearchMark* mark) override;
  ItemValue superbasicValue(std::string_view number, SearchMark* mark) override;

 private:
  // Checks, when any file was opened, closed or written since the last look-up, that what is
  // kept belongs to the files open now and to the capacities; forgets what does not.
  bool upToDate() const;
  void bringUpToDate();
  void checkFiles();
  template <class Table>
  void checkTable(Table& table, int fileNumber, bool& usable);
  ItemValue compositionValue(std::string_view number, bool superbasic, SearchMark* mark);
  // The same look-ups with every check and the first reading of an item.
  [[gnu::noinline]] ItemValue ingredientValueWholeWay(std::string_view number);
  [[gnu::noinline]] ItemValue compositionValueWholeWay(std::string_view number, bool superbasic,
                                                       SearchMark* mark);
  // The first look-up of an item since its file changed, out of the look-ups' way.
  [[gnu::noinline]] void decodeIngredient(DecodedIngredient& entry, long record);
  [[gnu::noinline]] void decodeComposition(DecodedComposition& entry, int fileNumber,
                                           std::uint32_t epoch, long record);
  [[gnu::noinline]] void sumComposition(DecodedComposition& entry, bool superbasic,
                                        std::uint32_t costEpoch);
  [[gnu::noinline]] void markComposition(const DecodedComposition& entry, bool superbasic,
                                         SearchMark* mark);

  Program& p_;
  const CapacityTable& capacities_;
  CatalogueMemory& memory_;
  std::uint64_t seenChanges_ = 0;
  std::uint64_t seenResets_ = 0;
  bool ingredientsUsable_ = false;
  bool basicsUsable_ = false;
  bool superbasicsUsable_ = false;
};

// The roll-up's totals through this reader: the same walk as through any reader, with every
// look-up called directly.
RecipeCost computeRecipeTotals(CachedCatalogueFiles& reader, const CostRates& rates,
                               const RecipeRecord& recipe, SearchMark& mark);
RecipeCost computeRecipeTotals(CachedCatalogueFiles& reader, const CostRates& rates,
                               const RecipeRecord& recipe);

}  // namespace costos
