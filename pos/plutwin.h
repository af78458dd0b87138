#pragma once
#include "platform/sortkit.h"

namespace costos {

struct Program;

// PLUTWIN: a recipe's point-of-sale item (PLU) and its alternate recipe, saved together.
void runPluTwin(Program& p);
// The same with the pick windows sorting through `sort` (a test's kit).
void runPluTwinSortingWith(Program& p, SortKitRoutine sort);

}  // namespace costos
