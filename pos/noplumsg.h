#pragma once
// NOPLUMSG: over the caller's screen, the box that says the point-of-sale item file does not
// exist; one key, and the screen as the caller left it. The PLU pick window starts it.

namespace costos {

struct Program;

void runNoPluMessage(Program& p);

}  // namespace costos
