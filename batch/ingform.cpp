// INGFORM: the blank capture form of an ingredient.
#include "batch/capture_forms.h"

namespace costos {

namespace {

constexpr FormLabel kLabels[] = {
    {7, 3, "Clave"},
    {10, 3, "Descripción"},
    {13, 15, " Unidad    Factor        Precio"},
    {15, 3, "Compra"},
    {15, 55, "Iva"},
    {17, 3, "Análisis"},
    {19, 59, "12345678901234567890"},
    {20, 3, "Fecha"},
    {20, 42, "Selección"},
};

constexpr FormFrame kFrames[] = {
    {6, 15, 8, 25},   {9, 15, 11, 63},  {14, 15, 18, 50},
    {14, 59, 16, 63}, {19, 15, 21, 34}, {19, 52, 21, 57},
};

}  // namespace

void runIngForm(Program& p) {
  printFormLabels(p, kLabels);
  for (const FormFrame& f : kFrames) drawFormFrame(p, f);
}

}  // namespace costos
