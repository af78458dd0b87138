#pragma once

namespace costos {

struct Program;

// NEWBASE: the whole database of the suite, after one confirmation.
void runNewBase(Program& p);

}  // namespace costos
