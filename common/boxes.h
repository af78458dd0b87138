#pragma once
// The drawing primitives of every screen: the save and restore of the whole screen, the two
// three-dimensional boxes, the frame of the editors' screens and the title box.
#include <span>
#include <string_view>

#include "common/screen_kit.h"

namespace costos {

struct Program;

// The whole screen, every cell with its colour, into the buffer and back. Restoring leaves the
// buffer as it was, so one save can be put back more than once.
void saveScreen(Program& p, ScreenBuffer& buffer);
void restoreScreen(Program& p, const ScreenBuffer& buffer);

// Boxes in background 7, edges light (15) or dark (0): the raised box is light at its top and left
// edges, the sunken box dark there. The inside is blank in 15 on 7. The colour of the last edge
// drawn stays set, as it did on DOS.
void drawRaisedBox(Program& p, const BoxGeometry& box);
void drawSunkenBox(Program& p, const BoxGeometry& box);

// A box of fixed lines (UTF-8) over the screen in 15 on 7, one a row from (top, left).
void drawTextBox(Program& p, int top, int left, std::span<const std::string_view> lines);
// The right edge of a box of `rows` rows (below its top row) and its bottom line right of the
// first column drawn again in 0 on 7, so that the box stands out of the screen. Callers write the
// box's own texts before it.
void shadeBoxEdges(Program& p, int top, int left, int rows, std::string_view bottomLine);
void shadeBoxEdges(Program& p, int top, int left, std::span<const std::string_view> lines);

// Clears the screen (in the current colour) and draws the title box (rows 1-4), the work box
// (rows 5-23) and a blank row 25 in 15 on 7, which stays the colour.
void drawEditorFrame(Program& p);

// The column at which `text` stands centred in `width` columns (never left of column 1). It also
// puts the editor block's row and column (the second generation's cursor) at 1.
int centreColumn(EditFieldState& field, std::string_view text, int width);

// Rows 2 and 3 of the title box from kit.title, in 15 on 7, with the rights notice; the year gets
// its century here (below "80" is 20xx) once. Ends in 7 on 0.
void drawTitle(Program& p, ScreenKit& kit);

// The two lines of the rights notice in the top right corner of the title box. Ends in 7 on 0.
void drawRightsNotice(Program& p);

// The rights notice's two short lines, the same in every screen generation: the owner's from
// column 59 of row 2 (it fits to 79), the maker's name from column 61 of row 3.
inline constexpr std::string_view kRightsLine = "Derechos reservados";
inline constexpr std::string_view kMakerName = "CORVAL";

}  // namespace costos
