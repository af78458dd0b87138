// NORMFONT: ESC ! 0, the printer's normal pitch. No handler: a printer fault ends the program
// with the standard report.
#include <string_view>

#include "session/install_screens.h"

namespace costos {

void runNormFont(Program& p) {
  sendPrinterCommand(p, std::string_view("\x1b!\x00", 3));
}

}  // namespace costos
