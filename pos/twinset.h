#pragma once

namespace costos {

struct Program;

// TWINSET: whether the alternate recipes are in force, and the point-of-sale location they
// apply to.
void runTwinSet(Program& p);

}  // namespace costos
