#pragma once
// CAPUSAGE: the capacities of the six catalogue kinds beside how many records of each are in use.
// It only reads.
#include <array>
#include <string_view>

#include "common/screen_kit.h"
#include "datafiles/capacity_table.h"
#include "datafiles/record.h"

namespace costos {

struct Program;

// Its record in the access-key file.
constexpr int kCapUsageAccessRecord = 21;

// A record is in use unless it is free or a category's title (item 0001).
bool countsAsInUse(const RecordBytes& record);

// What one pass over a block of a catalogue file found in use: in all, and in each of the
// standard categories the screen splits it by (none, or "101" to "103", or "601" and "602").
struct UsageCount {
  long inUse = 0;
  std::array<long, 3> byCategory{};
};

// Draws the two boxes with the capacities, counts every block of the catalogue files open under
// the costing programs' numbers (1, 3, 4 and 7), showing each pass's progress and result, and
// waits for one key. Records past the end of a file shorter than its capacity are not counted.
void showCapacityUsage(Program& p, ScreenKit& kit, const CapacityTable& capacities);

void runCapUsage(Program& p);

}  // namespace costos
