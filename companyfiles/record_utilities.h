#pragma once
// What the programmer utilities of the recipe and ingredient files share: their files found
// through the file-name table of the current directory, the short display of one recipe, the
// free slot a record goes back to, the keys of the recipe file rewritten from their positions, and
// the key list paged one key at a time. They read no session parameters and check no access key.
//
//   UtilityFiles files = openUtilityFiles(p, UtilityLinks::recipeLinks);
//   showRecipeSummary(p, r);
//   listRecordKeys(p, kRecipeFileNumber, files.capacities.records(item_kind::kRecipe));
#include <optional>
#include <string>

#include "datafiles/capacity_table.h"

namespace costos {

struct Program;

inline constexpr int kRecipeLinkFileNumber = 9;

enum class UtilityLinks { none, recipeLinks };

struct UtilityFiles {
  CapacityTable capacities;  // record 1 of the company configuration
};

// The six data files under the table's names, the company configuration's counts read, the table
// closed again; with `recipeLinks` also the recipe link file (the recipe file's name with "LCC"
// for its kind) as file 9.
UtilityFiles openUtilityFiles(Program& p, UtilityLinks links);

// The recipe record a number typed at a utility's line names: none for 9999 (the utility ends)
// and for a number that rounds outside 1 to `records` or text that is no number (nothing is shown
// or written and the line is asked again), else the record number.
enum class TypedRecord { end, none, record };
struct TypedRecordNumber {
  TypedRecord kind = TypedRecord::none;
  long record = 0;
};
TypedRecordNumber typedRecordNumber(std::string_view line, long records);

// The key of recipe record r: 6 CC IIII with r = (CC - 1) × S6 + IIII.
std::string recipeKeyOf(const CapacityTable& capacities, long record);

// Record r of the recipe file as one line of its key, "-" and the first 30 characters of its
// description, then the keys of its ten raw-material slots a line each.
void showRecipeSummary(Program& p, long record);

// Record r of the recipe file back to the free slot of its own key, and its link record's PLU
// blanked. A record past the end of a short file is left alone (it would fill the gap with records
// of zero bytes): false then.
bool freeRecipeRecord(Program& p, const CapacityTable& capacities, long record);

// Bytes 1-7 of every recipe record within the file written with the key of its position, the key
// shown at (23, 2) in 14 on 4 as it goes.
void writeRecipeKeys(Program& p, const CapacityTable& capacities);

// "I:#### " and the key of records 1 to n, a line each, one key after each line: "C" or "c" ends
// the list. Either way the program then ends with its files closed.
[[noreturn]] void listRecordKeys(Program& p, int fileNumber, long records);

void runRecDel(Program& p);   // RECDEL: one recipe record back to the free slots
void runRClean(Program& p);   // RCLEAN: every free recipe record written again as a free slot
void runRCodGen(Program& p);  // RCODGEN, RCODGEN2: every recipe record keyed from its position
void runRcpShow(Program& p);  // RCPSHOW: one recipe record in short
void runRcpList(Program& p);  // RCPLIST, RCPLIST2: the keys of the recipe file
void runInsList(Program& p);  // INSLIST: the keys of the ingredient file

}  // namespace costos
