#pragma once
// The cost propagation routine of the older generation: for one recipe handed over by its
// caller, the cost build-up of the recipe editor's roll-up with the handed percentages, and at
// the same time one item number replaced by another in every component slot the walk visits,
// each changed recipe, básico or superbásico record written back at once. No cost is written
// into any record: the figures go back to the caller.
//
//   CostPropagationValues& v = common.propagation;  // numbers, recipe fields, percentages
//   propagateCost(p, common.legacy.capacities, v);  // #1, #3, #4 and #7 open
//   ... v.unitCost, v.oldNumberMet, v.recipeFields (the lists as changed) ...
//
// Every slot is priced before it is replaced, so a básico met again is priced with the new
// number; a list ends at its first blank slot, and no slot past it changes. A record is written
// only over one that carries its own number.
#include "datafiles/capacity_table.h"
#include "datafiles/chain_common.h"

namespace costos {

struct Program;

void propagateCost(Program& p, const CapacityTable& capacities, CostPropagationValues& values);

}  // namespace costos
