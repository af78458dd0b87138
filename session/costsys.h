#pragma once
#include <string_view>

namespace costos {

struct Program;

// COSTSYS: the entry into the costing system. It refreshes the point-of-sale item text, opens the
// session (its own login, or the one the suite menu opened), writes the session parameters every
// costing program starts from, and gives its place to the costing menu.
void runCostSys(Program& p);

// All COSTSYS does before the costing menu: a refused login ends the program; otherwise the
// session parameters are written, the flag is "0" and every file is closed.
void openCostingSession(Program& p);

// The gate of a costing program the user starts by its name: the costing entry's login, then
// the program in the entry's place, as if the costing menu had started it.
void loginThenRun(Program& p, std::string_view program);

}  // namespace costos
