#pragma once
// PLULIST, "Reporte de PLUs": the older form of the PLU catalogue, on the second screen
// generation. It prints every heading and item of the "ASC-B" that is there, with or without
// modifiers, and ends by handing over to the older costing menu.

namespace costos {

struct Program;

constexpr int kPluListAccessRecord = 55;

void runPluList(Program& p);

}  // namespace costos
