#pragma once
// The two substitutions on the mass-change frame.

namespace costos {

struct Program;

void runIngSwap(Program& p);  // INGSWAP
void runBasSwap(Program& p);  // BASSWAP

}  // namespace costos
