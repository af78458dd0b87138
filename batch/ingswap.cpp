// INGSWAP: one ingredient replaced by another, of any kind, in the recipes of a range and in the
// básicos and superbásicos they use; each changed line keeps its quantity and its list.
#include "batch/mass_change.h"
#include "batch/swaps.h"

namespace costos {

void runIngSwap(Program& p) {
  runMassChange(p, kIngSwapForm, {clearNewItem, promptNewItem});
}

}  // namespace costos
