#include "common/frames2.h"

#include <string>
#include <string_view>

#include "basic/dates.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr int kFrameBottom = 22;
constexpr int kTitleWidth = 79;

std::string repeatedDos(std::string_view utf8, int count) {
  return repeated(dosText(utf8), count);
}

// The text centred on the row; centring puts the shared position at (1, 1), so it is set again.
void writeCentred(Program& p, ScreenKit2& kit, int row, const std::string& text) {
  int column = centreColumn(kit.field, text, kTitleWidth);
  writeAt(p, kit, row, column, text);
}

}  // namespace

void drawTitledFrame(Program& p, ScreenKit2& kit) {
  const std::string side = dosText("│");
  color15(p);
  color14on0(p);
  writeAt(p, kit, 1, 1, dosText("┌"));
  writeAt(p, kit, 1, 2, repeatedDos("─", 78));
  writeAt(p, kit, 1, 80, dosText("┐"));
  for (int row = 2; row < kFrameBottom; ++row) {
    writeAt(p, kit, row, 1, side);
    writeAt(p, kit, row, 80, side);
  }
  writeAt(p, kit, kFrameBottom, 1, dosText("└"));
  writeAt(p, kit, kFrameBottom, 2, repeatedDos("─", 78));
  writeAt(p, kit, kFrameBottom, 80, dosText("┘"));
  writeAt(p, kit, 4, 2, repeatedDos("─", 78));
  writeAt(p, kit, 4, 1, dosText("├"));
  writeAt(p, kit, 4, 80, dosText("┤"));
  color7(p);
  colorPairBlank(p, kit);
  writeAt(p, kit, 2, 2, repeatedDos("█", 78));
  writeAt(p, kit, 3, 2, repeatedDos("█", 78));
  color15(p);
}

void drawBlockFrame(Program& p, ScreenKit2& kit) {
  const std::string block = dosText("█");
  color1on1(p);
  writeAt(p, kit, 1, 1, block);
  writeAt(p, kit, 1, 2, repeatedDos("▀", 78));
  writeAt(p, kit, 1, 80, block);
  for (int row = 2; row < kFrameBottom; ++row) {
    writeAt(p, kit, row, 1, block);
    writeAt(p, kit, row, 80, block);
  }
  writeAt(p, kit, kFrameBottom, 1, repeatedDos("▀", 80));
}

void drawTitleV2(Program& p, ScreenKit2& kit, TitleYear year) {
  TitleInfo& title = kit.title;
  colorPair1(p, kit);
  if (year == TitleYear::withCentury) title.year = fourDigitYear(title.year);
  writeAt(p, kit, 2, 3, title.day + "-" + title.month + "-" + title.year);
  writeCentred(p, kit, 2, title.systemTitle);
  writeAt(p, kit, 3, 3, title.programTitle);
  writeCentred(p, kit, 3, title.companyName);
  drawRightsNoticeV2(p, kit);
  color7on0(p);
}

void drawRightsNoticeV2(Program& p, ScreenKit2& kit) {
  colorPair1(p, kit);
  writeAt(p, kit, 2, 59, kRightsLine);
  writeAt(p, kit, 3, 61, kMakerName);
  color7on0(p);
}

void shadeRectangle(Program& p, ScreenKit2& kit, const ShadeArea& area) {
  const std::string shade = repeatedDos("░", area.width);
  for (int row = area.firstRow; row <= area.lastRow; ++row) {
    writeAt(p, kit, row, area.leftColumn, shade);
  }
}

}  // namespace costos
