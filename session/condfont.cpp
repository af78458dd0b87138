// CONDFONT: ESC ! 4, the printer's condensed pitch. No handler: a printer fault ends the program
// with the standard report.
#include <string_view>

#include "session/install_screens.h"

namespace costos {

void runCondFont(Program& p) {
  sendPrinterCommand(p, std::string_view("\x1b!\x04", 3));
}

}  // namespace costos
