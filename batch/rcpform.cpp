// RCPFORM: the blank capture form of a recipe, its three component sections in one grid whose
// top row leaves room for the section titles.
#include "batch/capture_forms.h"

namespace costos {

namespace {

constexpr FormLabel kLabels[] = {
    {6, 4, "Concepto"},      {6, 25, "Plu"},      {6, 36, "Tipo"},       {6, 44, "Grupo"},
    {6, 53, "Unidad"},       {6, 66, "%Mando"},   {8, 4, "Descripción"}, {9, 14, "Materia prima"},
    {9, 39, "Mano de obra"}, {9, 64, "Equipo"},   {10, 4, "No"},         {10, 7, "Insumo"},
    {10, 35, "Insumo"},      {10, 57, "Insumo"},  {10, 15, "Unid"},      {10, 43, "Unid"},
    {10, 65, "Unid"},        {10, 21, "Volúmen"}, {10, 49, "Volúmen"},   {10, 71, "Volúmen"},
    {10, 29, "%Desp"},
};

// The top row in pieces, so that the section titles stand inside it.
constexpr FormLabel kTopPieces[] = {
    {9, 3, "┌──"},   {9, 6, "┬──────"},  {9, 28, "──────"},  {9, 34, "┬───"},
    {9, 52, "────"}, {9, 56, "┬──────"}, {9, 71, "───────"}, {9, 78, "┐"},
};

constexpr FormFrame kGrid{9, 3, 21, 78};
constexpr int kSplits[] = {6, 34, 56};

}  // namespace

void runRcpForm(Program& p) {
  printFormLabels(p, kLabels);
  for (const FormLabel& piece : kTopPieces) drawLightText(p, piece.row, piece.column, piece.text);
  drawGridSides(p, kGrid, kSplits);
}

}  // namespace costos
