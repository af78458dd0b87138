// SAVESTRT: the instructions before the backup procedure copies the operation files to
// diskettes. The copy is the procedure's; this screen only tells the user.
#include <string_view>

#include "session/install_screens.h"

namespace costos {

namespace {

constexpr std::string_view kStartLines[] = {
    "┌──────────────────────────────────────┐", "│  RESPALDO DE ARCHIVOS DE OPERACION   │",
    "│ Este proceso respalda en diskettes   │", "│ los archivos de Costos, Inventarios, │",
    "│ Compras e Interfase Vireo.           │", "│ Inserte diskettes preformateados.    │",
    "│ Quite el seguro de protección.       │", "└──────────────────────────────────────┘",
};

}  // namespace

void runSaveStrt(Program& p) {
  showBackupScreen(p, BackupScreen{7, 20, kStartLines, 8, 23, "RESPALDO DE ARCHIVOS DE OPERACION",
                                   "Enter para continuar "});
}

}  // namespace costos
