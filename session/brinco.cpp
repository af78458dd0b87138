// BRINCO: a form feed. No handler: a printer fault ends the program
// with the standard report.
#include <string_view>

#include "session/install_screens.h"

namespace costos {

void runBrinco(Program& p) {
  sendPrinterCommand(p, "\f");
}

}  // namespace costos
