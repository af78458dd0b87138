// SETUPEND: the end of the installation, with the capacities the database generator creates and
// those of the sibling systems' files, as fixed text.
#include <string_view>
#include <vector>

#include "common/database_generator.h"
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

constexpr std::string_view kCapacityHeading = "│ Se creó una capacidad para almacenar:      │";

}  // namespace

void runSetupEnd(Program& p) {
  const std::vector<std::string_view> capacities = standardCapacityBox(kCapacityHeading);
  const InstallBox boxes[] = {
      {30, 1, kHeading, color14on1},
      {18, 6, capacities, color14on4},
  };
  showInstallScreen(p, InstallScreen{boxes, 23, true});
}

}  // namespace costos
