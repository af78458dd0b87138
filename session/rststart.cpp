// RSTSTART: the warning before the restore procedure replaces the operation files with those of
// the backup diskette. The restore itself is the procedure's.
#include "common/screen_kit2.h"
#include "session/install_screens.h"

namespace costos {

namespace {

constexpr std::string_view kWarning[] = {
    "┌────────────────────────────────────────────┐",
    "│ INSTALAR RESPALDO DE ARCHIVOS DE OPERACION │",
    "│ Este proceso reemplazará los archivos      │",
    "│ actuales de Costos, Inventarios, Compras   │",
    "│ e Interfase Vireo por los del diskette.    │",
    "│ Verifique que sea el respaldo correcto     │",
    "│ porque puede destruir información.         │",
    "└────────────────────────────────────────────┘",
};

constexpr InstallBox kBoxes[] = {{19, 3, kWarning, color14on4}};

}  // namespace

void runRstStart(Program& p) {
  showInstallScreen(p, InstallScreen{kBoxes, 12, false});
}

}  // namespace costos
