#pragma once
// The three catalogue exports on the export kit: ingredients (with the inventory system's
// selection groups), básicos and superbásicos (with their group and their cost from the
// component slots). None writes anything back into the catalogues.

namespace costos {

struct Program;

void runCsvIng(Program& p);  // CSVING
void runCsvBas(Program& p);  // CSVBAS
void runCsvSup(Program& p);  // CSVSUP

}  // namespace costos
