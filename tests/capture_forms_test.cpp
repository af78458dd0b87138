// The blank capture forms painted over a screen of text, every cell of the rows they touch.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/screen_checks_test.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::ScriptedMachine;

// H 15 on 7 (light edges)   D 0 on 7 (labels, dark edges)   x the screen before (2 on 0)
char letter(std::uint8_t attr) {
  // An attribute outside the three known ones becomes a question mark. The expected strings hold
  // only H, D and x, so a stray colour shows up as a mismatch at its column.
  if (attr == attributeOf(15, 7)) return 'H';
  if (attr == attributeOf(0, 7)) return 'D';
  if (attr == attributeOf(2, 0)) return 'x';
  return '?';
}

// Gives one letter per screen column, so the letter at index c - 1 belongs to column c and an
// expected string must be exactly as long as the row is wide.
std::string colours(const ScriptedMachine& m, int row) {
  std::string out;
  for (int c = 1; c <= kScreenCols; ++c) out += letter(m.attr(row, c));
  return out;
}

// One expected screen row, counted from 1. The text holds box characters that take several bytes
// in UTF-8 while colours has one byte per column, so one offset cannot index both.
struct Row {
  int row;
  std::string text;
  std::string colours;
};

// Runs the form program without keys over a screen already filled, then compares text and colour
// for the listed rows.
void expectForm(const char* program, const std::vector<Row>& rows) {
  ScriptedMachine m;
  // The fill must come before the run. A cell the form skips keeps its x in both strings, while a
  // blank the form writes shows as a space, so the two cases stay apart.
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) m.machine.screen.put(r, c, 'x', attributeOf(2, 0));
  }
  const auto outcome = m.run(program);
  EXPECT_FALSE(outcome.keysExhausted) << program << ": no key is awaited";
  // The listed forms lie between rows 6 and 21. These sampled rows lie outside that span and must
  // keep the fill, which would fail if the program cleared the screen.
  for (int r : {1, 5, 22, 25}) {
    EXPECT_EQ(m.row(r), std::string(80, 'x')) << program << " row " << r;
  }
  for (const Row& row : rows) {
    EXPECT_EQ(m.row(row.row), row.text) << program << " row " << row.row;
    EXPECT_EQ(colours(m, row.row), row.colours) << program << " row " << row.row;
  }
}

// Stands for n untouched columns, in the text and in the colour string alike. A negative n would
// turn into a huge size in the cast, so the widths must add up without one.
std::string x(int n) {
  return std::string(static_cast<std::size_t>(n), 'x');
}
// Repeats a whole string because a box character is several bytes and does not fit the single-char
// fill constructor. Thus nine repeats of the line piece cover nine columns.
std::string rep(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// Widths must total 80: row 6 is 14 + 1 + 9 + 1 + 55. The top and left edges are light and the
// right and bottom ones dark, the top right and bottom left corners counting as light. Row 13 is
// one written run of 31 columns, its inner blanks included.
TEST(CaptureForms, IngredientForm) {
  expectForm(
      "INGFORM",
      {
          {6, x(14) + "┌" + rep("─", 9) + "┐" + x(55), x(14) + rep("H", 11) + x(55)},
          {7, x(2) + "Clave" + x(7) + "│" + x(9) + "│" + x(55),
           x(2) + rep("D", 5) + x(7) + "H" + x(9) + "D" + x(55)},
          {8, x(14) + "└" + rep("─", 9) + "┘" + x(55), x(14) + "H" + rep("D", 10) + x(55)},
          {13, x(14) + " Unidad    Factor        Precio" + x(35), x(14) + rep("D", 31) + x(35)},
          {15,
           x(2) + "Compra" + x(6) + "│" + x(34) + "│" + x(4) + "Iva" + x(1) + "│" + x(3) + "│" +
               x(17),
           x(2) + rep("D", 6) + x(6) + "H" + x(34) + "D" + x(4) + "DDD" + x(1) + "H" + x(3) + "D" +
               x(17)},
          {19,
           x(14) + "┌" + rep("─", 18) + "┐" + x(17) + "┌────┐" + x(1) + "12345678901234567890" +
               x(2),
           x(14) + rep("H", 20) + x(17) + rep("H", 6) + x(1) + rep("D", 20) + x(2)},
          {20,
           x(2) + "Fecha" + x(7) + "│" + x(18) + "│" + x(7) + "Selección" + x(1) + "│" + x(4) +
               "│" + x(23),
           x(2) + rep("D", 5) + x(7) + "H" + x(18) + "D" + x(7) + rep("D", 9) + x(1) + "H" + x(4) +
               "D" + x(23)},
      });
}

// Headings here are separate pieces, so the x between Insumo, Unid and Volúmen marks cells left
// alone. Inner dividers are light like the left edge, and just the last one in rows 10 and 11 is
// dark.
TEST(CaptureForms, RecipeForm) {
  expectForm(
      "RCPFORM",
      {
          {6,
           x(3) + "Concepto" + x(13) + "Plu" + x(8) + "Tipo" + x(4) + "Grupo" + x(4) + "Unidad" +
               x(7) + "%Mando" + x(9),
           x(3) + rep("D", 8) + x(13) + "DDD" + x(8) + "DDDD" + x(4) + rep("D", 5) + x(4) +
               rep("D", 6) + x(7) + rep("D", 6) + x(9)},
          // Columns 13, 27, 38, 51, 63 and 70 of the top row are never written.
          {9,
           x(2) + "┌──┬──────x" + "Materia prima" + "x──────┬───x" + "Mano de obra" +
               "x────┬──────x" + "Equipo" + "x───────┐" + x(2),
           x(2) + "HHHHHHHHHHx" + rep("D", 13) + "xHHHHHHHHHHx" + rep("D", 12) + "xHHHHHHHHHHHx" +
               rep("D", 6) + "xHHHHHHHH" + x(2)},
          {10,
           x(2) + "│No│InsumoxxUnidxxVolúmenx%Desp│InsumoxxUnidxxVolúmen│InsumoxxUnidxxVolúmen│" +
               x(2),
           x(2) + "HDDHDDDDDDxxDDDDxxDDDDDDDxDDDDDHDDDDDDxxDDDDxxDDDDDDDHDDDDDDxxDDDDxxDDDDDDDD" +
               x(2)},
          {11, x(2) + "│xx│" + x(27) + "│" + x(21) + "│" + x(21) + "│" + x(2),
           x(2) + "Hxx" + "H" + x(27) + "H" + x(21) + "H" + x(21) + "D" + x(2)},
          {21, x(2) + "└" + rep("─", 74) + "┘" + x(2), x(2) + "H" + rep("D", 75) + x(2)},
      });
}

// Unlike the recipe form, the heading row is written across its full width, blanks included, so
// each column has an unbroken run of D. Row 15 leaves the cell interiors untouched and writes just
// the dividers.
TEST(CaptureForms, BasicForm) {
  expectForm(
      "BASFORM",
      {
          {6, x(5) + "Clave del básico " + x(22) + "Unidad" + x(8) + "Grupo" + x(17),
           x(5) + rep("D", 17) + x(22) + rep("D", 6) + x(8) + rep("D", 5) + x(17)},
          {9, x(4) + "┌──┬───────┬" + rep("─", 45) + "┬────┬────────┐" + x(4),
           x(4) + rep("H", 72) + x(4)},
          {10,
           x(4) + "│No│ Clave │           Descripción del insumo            │Unid│ Volumen│" + x(4),
           x(4) + "HDDH" + rep("D", 7) + "H" + rep("D", 45) + "H" + rep("D", 4) + "H" +
               rep("D", 8) + "D" + x(4)},
          {15, x(4) + "│xx│" + x(7) + "│" + x(45) + "│xxxx│" + x(8) + "│" + x(4),
           x(4) + "Hxx" + "H" + x(7) + "H" + x(45) + "Hxxxx" + "H" + x(8) + "D" + x(4)},
          {21, x(4) + "└" + rep("─", 70) + "┘" + x(4), x(4) + "H" + rep("D", 71) + x(4)},
      });
}

}  // namespace
}  // namespace costos
