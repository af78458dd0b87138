#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/program.h"
#include "session/install_screens.h"

namespace costos {

namespace {

constexpr int kCommandWidth = 150;

}  // namespace

void sendPrinterCommand(Program& p, std::string_view command) {
  setPrinterWidth(p, kCommandWidth);
  lprintLine(p, command);
  endPrintout(p);
}

}  // namespace costos
