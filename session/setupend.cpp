// SETUPEND: the end of the installation, with the capacities the database generator creates and
// those of the sibling systems' files, as fixed text.
#include "common/screen_kit2.h"
#include "session/install_screens.h"

namespace costos {

namespace {

constexpr std::string_view kHeading[] = {
    "┌───────────────────┐",
    "│    INSTALACION    │",
    "│     COMPLETA      │",
    "└───────────────────┘",
};

constexpr std::string_view kCapacities[] = {
    "┌────────────────────────────────────────────┐",
    "│ Se creó una capacidad para almacenar:      │",
    "│  500 insumos de alimentos         101      │",
    "│  500 insumos de bebidas           102      │",
    "│  500 insumos de suministros       103      │",
    "│  100 básicos (guarniciones)       401      │",
    "│  100 superbásicos (guarniciones)  501      │",
    "│ 1000 recetas de alimentos         601      │",
    "│ 1000 recetas de bebidas           602      │",
    "│ 2500 documentos de salida                  │",
    "│ 5000 documentos de entrada                 │",
    "│  500 clientes y/o conceptos de salida      │",
    "│  100 agentes                               │",
    "│  500 proveedores y/o conceptos de entrada  │",
    "│ 7000 ordenes de compra                     │",
    "└────────────────────────────────────────────┘",
};

constexpr InstallBox kBoxes[] = {
    {30, 1, kHeading, color14on1},
    {18, 6, kCapacities, color14on4},
};

}  // namespace

void runSetupEnd(Program& p) {
  showInstallScreen(p, InstallScreen{kBoxes, 23, true});
}

}  // namespace costos
