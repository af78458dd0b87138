// DISKDONE: the installation has ended and the diskette can be removed.
#include "common/screen_kit2.h"
#include "session/install_screens.h"

namespace costos {

namespace {

constexpr std::string_view kDone[] = {
    "┌─────────────────────────┐", "│ La instalación terminó. │", "│ Retire el diskette de   │",
    "│ la computadora.         │", "│ Fin de proceso Vireo.   │", "└─────────────────────────┘",
};

constexpr InstallBox kBoxes[] = {{25, 9, kDone, color14on4}};

}  // namespace

void runDiskDone(Program& p) {
  showInstallScreen(p, InstallScreen{kBoxes, 23, true});
}

}  // namespace costos
