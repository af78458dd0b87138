#pragma once
// The library's name look-ups: F8 in a number field of a report, mass change, export or query.
// The user types part of a name (or nothing, for all); the matching items of the catalogue go
// into a name index on drive C:, the sort kit sorts it by name, and a 14-line pick list shows
// it. Enter takes the highlighted item's number.
//
//   lookUp.lookupRow = 9;
//   lookUp.lookupColumn = 20;
//   if (lookUpConceptByName(p, kit, lookUp, frame)) {
//     toNumber = lookUp.lookupNumber;
//   }
//   closeFile(p, kConceptNameIndex.fileNumber);
//
// The index file is left open for the caller to close. An index built for an empty fragment is
// reused by the next empty-fragment look-up of the same kind in the same run; a look-up with a
// fragment always builds it again. A failed sort shows the kit's code and ends the program.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "datafiles/capacity_table.h"
#include "datafiles/name_index.h"

namespace costos {

struct Program;

enum class NameLookUpKind { recipe, ingredient, basic, superbasic };

// The look-up values of one program.
struct NameLookUp {
  // Where the fragment is typed: the name cell beside the caller's number field.
  int lookupRow = 0;
  int lookupColumn = 0;
  std::string nameFragment = std::string(32, ' ');  // 32 blanks: all items
  // Per kind: the kind's index on drive C: holds every item, from an empty-fragment look-up.
  std::array<int, 4> indexValid{};
  long indexCount = 0;
  // The list: first and last index record shown, and the screen row (7-20) of the bar.
  long listTop = 0;
  long listBottom = 0;
  int barRow = 7;
  int lookupChosen = 0;
  std::string lookupNumber;
};

// The whole look-up of one kind; true (lookupChosen 1) when an item was chosen, its number in
// lookupNumber. The catalogue file of the kind must be open under its usual number.
// The capacities and the ingredient file name (which names the index) come from the session.
bool lookUpConceptByName(Program& p, ScreenKit& kit, NameLookUp& lookUp, const CostingFrame& frame);
bool lookUpIngredientByName(Program& p, ScreenKit& kit, NameLookUp& lookUp,
                            const CostingFrame& frame);
bool lookUpBasicByName(Program& p, ScreenKit& kit, NameLookUp& lookUp, const CostingFrame& frame);
bool lookUpSuperbasicByName(Program& p, ScreenKit& kit, NameLookUp& lookUp,
                            const CostingFrame& frame);
bool lookUpByName(Program& p, ScreenKit& kit, NameLookUp& lookUp, NameLookUpKind kind,
                  const CostingFrame& frame);

// The steps, for the programs that build or show an index of their own kind the same way.
const NameIndexForm& nameIndexFormOf(NameLookUpKind kind);
// Opens the kind's index file under its number with its record length.
void openNameIndex(Program& p, NameLookUpKind kind, std::string_view ingredientFileName);
// Empties the index and writes one record per matching item in use (not free, not a category
// title), showing the progress on row 23. Returns the records written.
long buildNameIndex(Program& p, NameLookUpKind kind, const std::string& nameFragment,
                    const CapacityTable& capacities, std::string_view ingredientFileName);
// The same into an index of another form and place, showing `progress` for each record read
// (record r of total) instead of the look-up's own.
using NameIndexProgress = std::function<void(Program&, long record, long total)>;
long buildNameIndexAs(Program& p, NameLookUpKind kind, const NameIndexForm& form,
                      std::string_view indexFile, const std::string& nameFragment,
                      const CapacityTable& capacities, const NameIndexProgress& progress);
// Closes, sorts and reopens the index; lookUp.indexCount is the count the kit kept. A failed
// sort shows the error with the kit's code and ends the program.
void sortNameIndex(Program& p, NameLookUpKind kind, NameLookUp& lookUp,
                   std::string_view ingredientFileName);
// The sort error on the line below the cursor, with the kit's code (and for básicos the count),
// a key waited for unless the index is the ingredients', then all files closed and the end.
[[noreturn]] void endWithNameIndexSortError(Program& p, NameLookUpKind kind, int returnCode,
                                            long count);
// The same error of another work index, with the kit's code alone and no key waited for.
[[noreturn]] void endWithSortError(Program& p, int returnCode);
// The 14 lines of the list from listTop to listBottom and the bar on barRow.
void drawNameLookUpList(Program& p, NameLookUpKind kind, const NameLookUp& lookUp);

// Whether the fragment lies wholly inside the first `width` characters of the description (exact
// comparison, capitals and small letters differ).
bool nameFragmentMatches(std::string_view description, std::string_view fragment, int width = 32);

}  // namespace costos
