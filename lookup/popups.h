#pragma once
// The two reference boxes the ingredient editor shows while it asks for a value: IVAPOP the IVA
// rates of the inventory system's three tables, at the position of the caller's PickExchange
// record, and SUBPOP the names of the twenty selection groups. Both draw over the caller's
// screen and end at once: nothing is saved, restored, waited for or written.

namespace costos {

struct Program;

void runIvaPop(Program& p);
void runSubPop(Program& p);

}  // namespace costos
