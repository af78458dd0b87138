// SAVEDONE: the backup procedure has copied the operation files.
#include <string_view>

#include "session/install_screens.h"

namespace costos {

namespace {

constexpr std::string_view kDoneLines[] = {
    "┌──────────────────────┐", "│ El respaldo terminó. │", "│ Retire el diskette y │",
    "│ pegue una etiqueta.  │", "│ Fin de proceso Vireo.│", "└──────────────────────┘",
};

}  // namespace

void runSaveDone(Program& p) {
  showBackupScreen(
      p, BackupScreen{9, 26, kDoneLines, 13, 28, "Fin de proceso", " Enter para continuar "});
}

}  // namespace costos
