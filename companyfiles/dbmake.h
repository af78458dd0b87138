#pragma once
// The costing system's database generators: one source, three sets of built-in capacities.
#include "datafiles/capacity_table.h"

namespace costos {

struct Program;

// 3 × 500 raw material, 100 labour, 100 equipment, 100 básicos, 2 × 1000 recipes, 100
// superbásicos.
CapacityTable standardCapacities();
// One raw-material category of 5000 items and one slot of every other kind.
CapacityTable capacities5K();
// Five raw-material categories of 1000 items; the rest standard.
CapacityTable capacities5C();

void runDbMake(Program& p);
void runDbMake5K(Program& p);
void runDbMake5C(Program& p);
// DBMAKEP: the capacities of the capacity file "PARAMETR.CST", no preparation texts.
void runDbMakeP(Program& p);
// CHKPARM: the capacities read off the catalogue files' own records into the configuration.
void runChkParm(Program& p);

}  // namespace costos
