#include "basic/text.h"
#include "outside/older_standins.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr std::string_view kNotInstalled =
    "El menú principal de la generación anterior (OLDMAIN) no está instalado aquí.";

}  // namespace

void runOldMain(Program& p) {
  setColor(p, 7, 0);
  printAt(p, 24, 1, dosText(kNotInstalled));
  endProgram(p);
}

}  // namespace costos
