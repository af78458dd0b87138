// BASFORM: the blank capture form of a básico, its component lines in one grid.
#include "batch/capture_forms.h"

namespace costos {

namespace {

constexpr FormLabel kLabels[] = {
    {6, 6, "Clave del básico "},
    {6, 45, "Unidad"},
    {6, 59, "Grupo"},
    {8, 6, "Descripción"},
    {10, 6, "No"},
    {10, 9, " Clave "},
    {10, 17, "           Descripción del insumo            "},
    {10, 63, "Unid"},
    {10, 68, " Volumen"},
};

constexpr FormFrame kGrid{9, 5, 21, 76};
constexpr int kSplits[] = {8, 16, 62, 67};

}  // namespace

void runBasForm(Program& p) {
  printFormLabels(p, kLabels);
  drawLightText(p, 9, 6, "──────────────────────────────────────────────────────────────────────");
  drawLightText(p, 9, 5, "┌");
  for (int column : kSplits) drawLightText(p, 9, column, "┬");
  drawLightText(p, 9, 76, "┐");
  drawGridSides(p, kGrid, kSplits);
}

}  // namespace costos
