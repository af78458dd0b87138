// BASSWAP: one básico replaced by another in the recipes of a range and in the superbásicos they
// use; no básico record is written and no ingredient line is looked at.
#include "batch/mass_change.h"
#include "batch/swaps.h"

namespace costos {

void runBasSwap(Program& p) {
  runMassChange(p, kBasSwapForm, {clearNewItem, promptNewItem});
}

}  // namespace costos
