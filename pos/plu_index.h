#pragma once
// The PLU-to-recipe index: one entry for every recipe in use whose link record carries a PLU,
// sorted by PLU, so that a point-of-sale item finds the recipes linked to it by a binary search.
// Each program that searches it builds it again first; it is never trusted from an earlier run.
//
//   PluIndex index = buildPluIndex(p, frame.capacities, frame.recipeFile, messages);
//   if (auto hit = findPluInIndex(p, index, code)) {
//     for (const PluHit& entry : pluRun(p, index, *hit)) ... entry.record.recipeNumber() ...
//   }
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/capacity_table.h"
#include "datafiles/plu_index_record.h"

namespace costos {

struct Program;

// The recipe link file is open under this number while the index is built.
constexpr int kRecipeLinkFileNumber = 9;
// How far on each side of a hit the duplicate window looks.
constexpr long kPluDuplicateWindow = 10;

struct PluIndex {
  std::string fileName;    // drive and name, as the sort kit is given it
  long count = 0;          // the entries written, the search range
  bool cancelled = false;  // stopped by the user: unsorted, not to be searched
};

// An entry of the index and its position (1 to count).
struct PluHit {
  long position = 0;
  PluIndexRecord record;
};

// What the program shows while the index is built, each in its own place.
struct PluIndexMessages {
  std::function<void(Program&)> creating;
  std::function<void(Program&, float percent)> recipeRead;  // of the recipe records read
  std::function<void(Program&, long count)> entryWritten;   // entries so far
  std::function<void(Program&)> sorting;
  // Asked after each recipe record read; true stops the build there, before any sort.
  std::function<bool(Program&)> cancelled;
};

// Opens the index file under its number with its 14-byte records.
void openPluIndex(Program& p, std::string_view fileName);

// The kit's parameters for the index: 14-byte records, bytes 1-5 ascending by character code,
// records whose bytes 13-14 hold 0 dropped.
std::string pluIndexSortParameters(std::string_view fileName);

// Deletes the index and writes it again from the open recipe file (#4) and link file (#9), a title
// record carrying a PLU like any recipe and a free record not at all, then sorts it (equal PLUs
// keep their recipe order) and opens it again. A failed sort ends the program. A build the
// messages' `cancelled` stops is closed as far as it was written, unsorted, and comes back
// marked cancelled.
PluIndex buildPluIndex(Program& p, const CapacityTable& capacities, std::string_view recipeFileName,
                       const PluIndexMessages& messages);

// The sort error and the kit's code below the cursor; all files closed and the end of the program,
// without a key.
[[noreturn]] void endWithPluIndexSortError(Program& p, int returnCode);

// A binary search for an entry whose PLU is exactly the five characters of `code` (character
// codes compared from the left); among equal PLUs, whichever the search meets.
std::optional<PluHit> findPluInIndex(Program& p, const PluIndex& index, std::string_view code);

// The other entries with the hit's PLU within `width` positions on each side, in index order.
std::vector<PluHit> pluDuplicateWindow(Program& p, const PluIndex& index, const PluHit& hit,
                                       long width = kPluDuplicateWindow);

// Every entry with the hit's PLU, the hit included, in index order: equal PLUs are adjacent, so
// they are the run around the hit, however long.
std::vector<PluHit> pluRun(Program& p, const PluIndex& index, const PluHit& hit);

}  // namespace costos
