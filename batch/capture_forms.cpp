/*
 * Paints form labels, frames and grid sides piece by piece. Each light or dark piece sets its own
 * colours before printing, so pieces can be drawn in any order without inheriting a colour.
 */
#include "batch/capture_forms.h"

#include <string>

#include "basic/text.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

// "─" is three bytes in UTF-8, so the result matches its width in screen columns only after
// dosText.
std::string repeatedLine(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "─";
  return out;
}

void drawBottom(Program& p, const FormFrame& f) {
  drawLightText(p, f.bottom, f.left, "└");
  // With left 5 and right 76, 70 dashes fill columns 6 to 75 and the corner lands on 76.
  drawDarkText(p, f.bottom, f.left + 1, repeatedLine(f.right - f.left - 1) + "┘");
}

}  // namespace

void printFormLabels(Program& p, std::span<const FormLabel> labels) {
  setColor(p, 0, 7);
  for (const FormLabel& l : labels) printAt(p, l.row, l.column, dosText(l.text));
}

void drawLightText(Program& p, int row, int column, std::string_view utf8) {
  setColor(p, 15, 7);
  printAt(p, row, column, dosText(utf8));
}

void drawDarkText(Program& p, int row, int column, std::string_view utf8) {
  setColor(p, 0, 7);
  printAt(p, row, column, dosText(utf8));
}

void drawFormFrame(Program& p, const FormFrame& f) {
  drawLightText(p, f.top, f.left, "┌" + repeatedLine(f.right - f.left - 1) + "┐");
  for (int row = f.top + 1; row < f.bottom; ++row) {
    drawLightText(p, row, f.left, "│");
    drawDarkText(p, row, f.right, "│");
  }
  drawBottom(p, f);
}

void drawGridSides(Program& p, const FormFrame& f, std::span<const int> splits) {
  for (int row = f.top + 1; row < f.bottom; ++row) {
    drawLightText(p, row, f.left, "│");
    for (int column : splits) drawLightText(p, row, column, "│");
    drawDarkText(p, row, f.right, "│");
  }
  drawBottom(p, f);
}

}  // namespace costos
