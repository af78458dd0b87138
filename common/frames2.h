#pragma once
// The frames, title and shading of the second screen generation. Everything is written through
// the shared cursor, each text followed by a line end.
#include "common/screen_kit2.h"

namespace costos {

struct Program;

// The full frame of rows 1-22 in 14 on 0, a separator on row 4, and rows 2-3 a solid band in pair
// 1's background. Leaves the foreground at 15 on the band's background.
void drawTitledFrame(Program& p, ScreenKit2& kit);

// A border of solid blue blocks around rows 1-22. The colour stays 1 on 1.
void drawBlockFrame(Program& p, ScreenKit2& kit);

// Rows 2 and 3 of the title from kit.title in colour pair 1, with the rights notice; the year gets
// its century here once, as in the first generation, unless a program shows it as it was handed
// over. Ends in 7 on 0.
enum class TitleYear { withCentury, asHanded };
void drawTitleV2(Program& p, ScreenKit2& kit, TitleYear year = TitleYear::withCentury);

// The two lines of the rights notice in colour pair 1. Ends in 7 on 0.
void drawRightsNoticeV2(Program& p, ScreenKit2& kit);

// Fills the area with the light shade character in the caller's colours; nothing when lastRow is
// above firstRow.
void shadeRectangle(Program& p, ScreenKit2& kit, const ShadeArea& area);

}  // namespace costos
