#pragma once
// PLUDUMP, a utility started by hand: the raw 128-byte records of the point-of-sale item file
// "POS-B" on the screen, one record per key, scrolling; "P" stops.

namespace costos {

struct Program;

void runPluDump(Program& p);

}  // namespace costos
