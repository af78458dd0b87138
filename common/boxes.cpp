#include "common/boxes.h"

#include <string>

#include "basic/dates.h"
#include "basic/text.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr int kLight = 15;
constexpr int kDark = 0;
constexpr int kBoxBackground = 7;
constexpr int kTitleWidth = 79;

// One box; `topLeftShade` is the shade of the top and left edges, the other edges take the other.
void drawBox(Program& p, const BoxGeometry& box, int topLeftShade) {
  int otherShade = topLeftShade == kLight ? kDark : kLight;
  const std::string horizontal = dosText("─");
  const std::string vertical = dosText("│");
  int right = box.left + box.innerWidth + 1;
  int bottom = box.top + box.innerHeight + 1;

  setColor(p, topLeftShade, kBoxBackground);
  printAt(p, box.top, box.left, dosText("┌") + repeated(horizontal, box.innerWidth) + dosText("┐"));
  for (int row = box.top + 1; row < bottom; ++row) {
    setColor(p, topLeftShade, kBoxBackground);
    printAt(p, row, box.left, vertical);
    setColor(p, kLight, kBoxBackground);
    printAt(p, row, box.left + 1, std::string(box.innerWidth > 0 ? box.innerWidth : 0, ' '));
    setColor(p, otherShade, kBoxBackground);
    printAt(p, row, right, vertical);
  }
  setColor(p, topLeftShade, kBoxBackground);
  printAt(p, bottom, box.left, dosText("└"));
  setColor(p, otherShade, kBoxBackground);
  printAt(p, bottom, box.left + 1, repeated(horizontal, box.innerWidth) + dosText("┘"));
}

}  // namespace

void saveScreen(Program& p, ScreenBuffer& buffer) {
  buffer = p.machine.screen.cells;
}

void restoreScreen(Program& p, const ScreenBuffer& buffer) {
  p.machine.screen.restore(buffer);
}

void drawRaisedBox(Program& p, const BoxGeometry& box) {
  drawBox(p, box, kLight);
}

void drawSunkenBox(Program& p, const BoxGeometry& box) {
  drawBox(p, box, kDark);
}

void drawEditorFrame(Program& p) {
  clearScreen(p);
  drawRaisedBox(p, BoxGeometry{1, 1, 2, 78});
  drawRaisedBox(p, BoxGeometry{5, 1, 17, 78});
  setColor(p, kLight, kBoxBackground);
  printAt(p, 25, 1, std::string(80, ' '));
}

int centreColumn(EditFieldState& field, std::string_view text, int width) {
  field.column = 1;
  field.row = 1;
  int column = (width - static_cast<int>(text.size())) / 2 + 1;
  // A text wider than the width starts at the left edge rather than off the screen.
  return column < 1 ? 1 : column;
}

void drawTitle(Program& p, ScreenKit& kit) {
  TitleInfo& title = kit.title;
  title.year = fourDigitYear(title.year);
  setColor(p, kLight, kBoxBackground);
  printAt(p, 2, 3, title.day + "-" + title.month + "-" + title.year);
  printAt(p, 2, centreColumn(kit.field, title.systemTitle, kTitleWidth), title.systemTitle);
  printAt(p, 3, 3, title.programTitle);
  printAt(p, 3, centreColumn(kit.field, title.companyName, kTitleWidth), title.companyName);
  drawRightsNotice(p);
  setColor(p, 7, 0);
}

void drawRightsNotice(Program& p) {
  setColor(p, kLight, kBoxBackground);
  printAt(p, 2, 59, kRightsLine);
  printAt(p, 3, 61, kMakerName);
  setColor(p, 7, 0);
}

void drawTextBox(Program& p, int top, int left, std::span<const std::string_view> lines) {
  setColor(p, 15, 7);
  int row = top;
  for (std::string_view line : lines) printAt(p, row++, left, dosText(line));
}

void shadeBoxEdges(Program& p, int top, int left, int rows, std::string_view bottomLine) {
  const std::string bottom = dosText(bottomLine);
  const int bottomRow = top + rows - 1;
  const int right = left + static_cast<int>(bottom.size()) - 1;
  setColor(p, 0, 7);
  for (int row = top + 1; row < bottomRow; ++row) printAt(p, row, right, dosText("│"));
  printAt(p, bottomRow, left + 1, bottom.substr(1));
}

void shadeBoxEdges(Program& p, int top, int left, std::span<const std::string_view> lines) {
  shadeBoxEdges(p, top, left, static_cast<int>(lines.size()), lines.back());
}

}  // namespace costos
