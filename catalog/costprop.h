#pragma once

namespace costos {

struct Program;

// COSTPROP, reached by CHAIN with the cost propagation values in ChainCommon.
void runCostProp(Program& p);

}  // namespace costos
