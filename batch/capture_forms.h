#pragma once
// The blank capture forms of the catalogues, painted over whatever the screen holds: labels in
// 0 on 7, then frames that look raised (top and left edges light, right and bottom dark) with
// their insides untouched. They open nothing, wait for nothing and end at once.
#include <span>
#include <string_view>

namespace costos {

struct Program;

struct FormLabel {
  int row;
  int column;
  std::string_view text;  // UTF-8
};

// A frame by its outer rectangle: "┌", "─" and "┐" across the top and "│" down the left in
// 15 on 7, "│" down the right and, after a light "└", the bottom "─" and "┘" in 0 on 7.
struct FormFrame {
  int top;
  int left;
  int bottom;
  int right;
};

void printFormLabels(Program& p, std::span<const FormLabel> labels);
void drawFormFrame(Program& p, const FormFrame& frame);
// One piece of a light line (15 on 7) or of a dark one (0 on 7).
void drawLightText(Program& p, int row, int column, std::string_view utf8);
void drawDarkText(Program& p, int row, int column, std::string_view utf8);

// A grid of one frame split by vertical lines at `splits`: the light top row as the caller
// drew it, "│" at the left edge and at every split in 15 on 7 and at the right edge in 0 on 7 on
// every row between, and the bottom row as a frame's.
void drawGridSides(Program& p, const FormFrame& frame, std::span<const int> splits);

void runIngForm(Program& p);  // INGFORM
void runRcpForm(Program& p);  // RCPFORM
void runBasForm(Program& p);  // BASFORM

}  // namespace costos
