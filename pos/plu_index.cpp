/*
 * Builds a file that leads from a PLU to the recipes linked to it, and searches it. buildPluIndex
 * walks the recipe and link files together, writes an entry for each recipe in use that has a PLU,
 * lets the sort kit order the file and opens it again. The searches read that open file, so they
 * need a build that was not cancelled. A hit from findPluInIndex is the starting point for
 * pluDuplicateWindow and pluRun, and the index's count bounds their reads.
 */
#include "pos/plu_index.h"

#include <algorithm>

#include "basic/number_format.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_link_record.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/sortkit.h"

namespace costos {

namespace {

constexpr std::string_view kSortError =
    "*** ERROR AL ORDENAR ARCHIVO INDICE PLU/CONCEPTO...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";
constexpr std::string_view kNoPlu = "     ";

PluIndexRecord readEntry(Program& p, long position) {
  return PluIndexRecord(getRecord(p, kPluIndexFileNumber, position));
}

// Character codes as unsigned bytes, the shorter text first when it is the other's beginning.
bool sortsBefore(std::string_view a, std::string_view b) {
  // A plain char may be signed, which would put bytes above 127 before the digits. The search must
  // follow the same order as the sort, or it turns the wrong way at such a byte.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

// False when the user stopped it.
bool writeEntries(Program& p, const CapacityTable& capacities, const PluIndexMessages& messages,
                  PluIndex& index) {
  const long total = capacities.records(item_kind::kRecipe);
  for (long r = 1; r <= total; ++r) {
    const RecipeRecord recipe(getRecord(p, kRecipeFileNumber, r));
    if (messages.recipeRead) {
      messages.recipeRead(p, static_cast<float>(static_cast<double>(r) * 100 / total));
    }
    // Asked before the record is judged, so a long stretch of free records can be stopped too.
    if (messages.cancelled && messages.cancelled(p)) return false;
    if (recipe.isFree()) continue;
    // The link record has the same number as its recipe, so one counter serves both files.
    const RecipeLinkRecord link(getRecord(p, kRecipeLinkFileNumber, r));
    if (link.plu() == kNoPlu) continue;
    // Positions start at 1, so the raised count is also the new entry's position.
    ++index.count;
    if (messages.entryWritten) messages.entryWritten(p, index.count);
    PluIndexRecord entry;
    entry.setPlu(link.plu());
    entry.setRecipeNumber(recipe.itemNumber());
    entry.setRecipeRecordNumber(r);
    putRecord(p, kPluIndexFileNumber, index.count, entry.bytes());
  }
  return true;
}

}  // namespace

void openPluIndex(Program& p, std::string_view fileName) {
  openRandom(p, kPluIndexFileNumber, fileName, static_cast<int>(PluIndexRecord::kLength));
}

std::string pluIndexSortParameters(std::string_view fileName) {
  const std::string f(fileName);
  return "2\\1\\0\\0\\" + f + "\\" + f + "\\0\\14\\N\\N\\0\\1\\5\\A\\H\\0\\Y\\D\\13\\2\\I\\E\\0\\0";
}

PluIndex buildPluIndex(Program& p, const CapacityTable& capacities, std::string_view recipeFileName,
                       const PluIndexMessages& messages) {
  if (messages.creating) messages.creating(p);
  PluIndex index{pluIndexFileName(recipeFileName), 0};
  // An earlier build leaves the index open, so it is closed before the file is deleted. Without
  // the deletion, a shorter index written over a longer one would keep old entries at its end.
  closeFile(p, kPluIndexFileNumber);
  if (fileExists(p, index.fileName)) deleteFile(p, index.fileName);
  openPluIndex(p, index.fileName);
  if (!writeEntries(p, capacities, messages, index)) {
    closeFile(p, kPluIndexFileNumber);
    index.cancelled = true;
    return index;
  }

  if (messages.sorting) messages.sorting(p);
  // The kit is given the file by name, so the file number is released before the sort and opened
  // again after it.
  closeFile(p, kPluIndexFileNumber);
  int returnCode = 0;
  long kept = 0;  // every entry is kept: none holds 0 in bytes 13-14
  sortKit(p, pluIndexSortParameters(index.fileName), returnCode, kept);
  if (returnCode != sortkit_code::kSorted) endWithPluIndexSortError(p, returnCode);
  openPluIndex(p, index.fileName);
  return index;
}

void endWithPluIndexSortError(Program& p, int returnCode) {
  printLine(p);
  // basicStr puts a blank before a positive number, so code 5 ends the message with "SUFICIENTE 5
  // ".
  printLineWrapped(p, std::string(kSortError) + basicStr(returnCode) + " ");
  closeAllFiles(p);
  endProgram(p);
}

std::optional<PluHit> findPluInIndex(Program& p, const PluIndex& index, std::string_view code) {
  // With 26 entries the first probe is (1 + 26) / 2 = 13. An empty index makes hi 0, and nothing
  // is read.
  long lo = 1;
  long hi = index.count;
  while (lo <= hi) {
    const long mid = (lo + hi) / 2;
    PluIndexRecord entry = readEntry(p, mid);
    const std::string plu = entry.plu();
    if (code == plu) return PluHit{mid, std::move(entry)};
    if (sortsBefore(code, plu)) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return std::nullopt;
}

std::vector<PluHit> pluDuplicateWindow(Program& p, const PluIndex& index, const PluHit& hit,
                                       long width) {
  const std::string plu = hit.record.plu();
  std::vector<PluHit> found;
  // Both ends are held within 1 and count: a hit at 4 with width 10 looks at positions 1 to 14 at
  // most.
  const long last = std::min(index.count, hit.position + width);
  for (long position = std::max(1L, hit.position - width); position <= last; ++position) {
    if (position == hit.position) continue;
    PluIndexRecord entry = readEntry(p, position);
    if (entry.plu() == plu) found.push_back(PluHit{position, std::move(entry)});
  }
  return found;
}

std::vector<PluHit> pluRun(Program& p, const PluIndex& index, const PluHit& hit) {
  const std::string plu = hit.record.plu();
  // The search may land anywhere among equal PLUs, so step back to the first before collecting
  // forwards.
  long first = hit.position;
  while (first > 1 && readEntry(p, first - 1).plu() == plu) --first;
  std::vector<PluHit> run;
  for (long position = first; position <= index.count; ++position) {
    PluIndexRecord entry = position == hit.position ? hit.record : readEntry(p, position);
    if (entry.plu() != plu) break;
    run.push_back(PluHit{position, std::move(entry)});
  }
  return run;
}

}  // namespace costos
