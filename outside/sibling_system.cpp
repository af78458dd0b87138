#include "outside/sibling_system.h"

#include <string>

#include "basic/text.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr std::string_view kNotInstalled =
    ": no forma parte de esta instalación. Oprima una tecla.";
constexpr int kRow = 12;

}  // namespace

void siblingSystemNotInstalled(Program& p, std::string_view systemName) {
  setColor(p, 7, 0);
  clearScreen(p);
  std::string line = std::string(systemName) + dosText(kNotInstalled);
  int column = (80 - static_cast<int>(line.size())) / 2 + 1;
  printAt(p, kRow, column < 1 ? 1 : column, line);
  readKey(p);
  // Started from the command line there is no session to hand back: a suite menu reached from
  // here would believe whatever flag an earlier run left.
  if (!p.reachedByReplace()) endProgram(p);
  runProgram(p, "MAINMENU");
  endProgram(p);
}

}  // namespace costos
