#pragma once
// Stand-ins for the older generation's programs of "\COSTSYS" that this system does not build.

namespace costos {

struct Program;

// OLDMAIN, the older main menu that OLDGATE and FORMPRT chain to: one line saying it is not
// installed here, and the end (the files handed to it are closed with it).
void runOldMain(Program& p);

}  // namespace costos
