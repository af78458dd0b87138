#pragma once
// RCPLINES, the recipe editor's description box on its own: three lines typed over the screen and
// forgotten when the box closes. It opens no file.

namespace costos {

struct Program;

void runRcpLines(Program& p);

}  // namespace costos
