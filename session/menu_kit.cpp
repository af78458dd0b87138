#include "session/menu_kit.h"

#include "basic/text.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr int kLight = 15;
constexpr int kDark = 0;
constexpr int kGrey = 7;
constexpr int kHighlight = 1;
constexpr int kParkRow = 25;
constexpr int kParkColumn = 79;
constexpr int kBarCells = 8;

// Item i of the caller's list, or nothing when the caller filled fewer.
const std::string& item(const MenuItems& items, int i) {
  static const std::string kNone;
  return i >= 1 && i <= static_cast<int>(items.size()) ? items[i - 1] : kNone;
}

void writeItem(Program& p, int top, int left, const MenuItems& items, int i, int background) {
  setColor(p, kLight, background);
  printAt(p, top + i, left + 1, item(items, i));
}

// The current item back to normal, `next` highlighted; the colour stays 15 on 7.
void moveHighlight(Program& p, int top, int left, const MenuItems& items, int& selection,
                   int next) {
  writeItem(p, top, left, items, selection, kGrey);
  selection = next;
  writeItem(p, top, left, items, selection, kHighlight);
  setColor(p, kLight, kGrey);
}

void parkCursor(Program& p) {
  locate(p, kParkRow, kParkColumn);
  setCursorShown(p, false);
}

// A label's one or two lines: split at its last comma when it has one.
std::pair<std::string, std::string> labelLines(std::string_view label) {
  std::size_t comma = label.rfind(',');
  if (comma == std::string_view::npos) return {std::string(label), std::string()};
  return {std::string(label.substr(0, comma)), std::string(label.substr(comma + 1))};
}

}  // namespace

void drawMenuScreenFrame(Program& p) {
  const std::string line = repeated(dosText("─"), 78);
  clearScreen(p);
  setColor(p, kGrey, kGrey);
  for (int row = 2; row <= 21; ++row) {
    if (row != 4) printAt(p, row, 2, std::string(78, ' '));
  }
  for (int row = 2; row <= 21; ++row) {
    setColor(p, kLight, kGrey);
    printAt(p, row, 1, dosText("│"));
    setColor(p, kDark, kGrey);
    printAt(p, row, 80, dosText("│"));
  }
  for (int topRow : {1, 5}) {
    setColor(p, kLight, kGrey);
    printAt(p, topRow, 1, dosText("┌") + line + dosText("┐"));
  }
  for (int bottomRow : {4, 21}) {
    setColor(p, kLight, kGrey);
    printAt(p, bottomRow, 1, dosText("└"));
    setColor(p, kDark, kGrey);
    printAt(p, bottomRow, 2, line + dosText("┘"));
  }
}

void printAt(Program& p, int row, int column, std::string_view text, int style) {
  (void)style;  // both styles print alike
  setColor(p, kLight, kGrey);
  printAt(p, row, column, text);
  setColor(p, kGrey, 0);
}

int menuBarLabelColumn(int x, std::string_view line) {
  // x + (9 - length) / 2 in halves, a half going to the even neighbour.
  int halves = 2 * x + 9 - static_cast<int>(line.size());
  int whole = halves >= 0 ? halves / 2 : -((1 - halves) / 2);
  if (halves % 2 != 0 && whole % 2 != 0) ++whole;
  return whole;
}

void drawMenuBar(Program& p, int row, const MenuBarLabels& labels) {
  const std::string dash = dosText("─");
  const std::string wall = dosText("│");
  std::string top = dosText("┌") + repeated(dash, 8);
  std::string middle = wall + std::string(8, ' ');
  for (int cell = 2; cell <= kBarCells; ++cell) {
    top += dosText("┬") + repeated(dash, 9);
    middle += wall + std::string(9, ' ');
  }
  top += dosText("┐");
  middle += wall;
  printAt(p, row, 1, top, 1);
  printAt(p, row + 1, 1, middle, 1);
  printAt(p, row + 2, 1, middle, 1);
  printAt(p, row + 3, 1, dosText("└") + repeated(dash, 78) + dosText("┘"), 1);

  for (int cell = 1; cell <= kBarCells; ++cell) {
    int x = 10 * cell - 9;
    printAt(p, row + 1, x, std::string(9, ' '), 2);
    printAt(p, row + 2, x, std::string(9, ' '), 2);
    // The blanks of the first cell cover the bar's left edge: draw it again.
    printAt(p, row, 1, dosText("┌"), 1);
    printAt(p, row + 1, 1, wall, 1);
    printAt(p, row + 2, 1, wall, 1);
    printAt(p, row + 3, 1, dosText("└"), 1);

    auto [first, second] = labelLines(labels[cell - 1]);
    printAt(p, row + 1, menuBarLabelColumn(x, first), first, 2);
    if (!second.empty()) printAt(p, row + 2, menuBarLabelColumn(x, second), second, 2);
    printAt(p, row, x + 3, "F" + std::to_string(cell), 1);
  }
}

void drawPullDownFrame(Program& p, int top, int left, int bottom, int right,
                       FrameStyle frameStyle) {
  (void)frameStyle;  // single lines are the only style
  const int width = right - left - 1;
  const std::string line = repeated(dosText("─"), width > 0 ? width : 0);
  const std::string wall = dosText("│");
  setColor(p, kLight, kGrey);
  printAt(p, top, left, dosText("┌") + line + dosText("┐"));
  for (int row = top + 1; row <= bottom - 1; ++row) {
    setColor(p, kLight, kGrey);
    printAt(p, row, left, wall + std::string(width > 0 ? width : 0, ' '));
    setColor(p, kDark, kGrey);
    print(p, wall);
  }
  setColor(p, kLight, kGrey);
  printAt(p, bottom, left, dosText("└"));
  setColor(p, kDark, kGrey);
  print(p, line + dosText("┘"));

  // The bar below the menus keeps its dark right and bottom edges.
  printAt(p, 23, 80, wall);
  printAt(p, 24, 80, wall);
  printAt(p, 25, 2, repeated(dosText("─"), 78) + dosText("┘"));
}

void listMenuItems(Program& p, int top, int left, int count, const MenuItems& menuItems) {
  for (int i = 1; i <= count; ++i) writeItem(p, top, left, menuItems, i, kGrey);
}

void menuMoveDown(Program& p, int currentRow, int left, int top, int count,
                  const MenuItems& menuItems, int& selection) {
  (void)currentRow;  // the row of `selection`
  moveHighlight(p, top, left, menuItems, selection, selection >= count ? 1 : selection + 1);
}

void menuMoveUp(Program& p, int currentRow, int left, int top, int count,
                const MenuItems& menuItems, int& selection) {
  (void)currentRow;
  moveHighlight(p, top, left, menuItems, selection, selection <= 1 ? count : selection - 1);
}

void pullDownMenu(Program& p, int top, int left, int bottom, int right, int count,
                  MenuItems& menuItems, FrameStyle frameStyle, int& selection, int drawn,
                  int& escKey) {
  parkCursor(p);
  escKey = 0;
  if (static_cast<int>(menuItems.size()) < count) menuItems.resize(count);
  const std::size_t width = right - left - 1 > 0 ? right - left - 1 : 0;
  for (int i = 1; i <= count; ++i) {
    std::string& text = menuItems[i - 1];
    text = " " + text;
    if (text.size() < width) text.resize(width, ' ');
  }
  if (drawn == 0) {
    drawPullDownFrame(p, top, left, bottom, right, frameStyle);
    listMenuItems(p, top, left, count, menuItems);
  }
  writeItem(p, top, left, menuItems, selection, kHighlight);
  setColor(p, kLight, kGrey);

  while (true) {
    parkCursor(p);
    Key key = upperText(inkey(p));
    if (key.empty()) continue;
    if (key == keys::plain(keys::kEnter)) break;
    if (key == keys::plain(keys::kEsc)) {
      escKey = kEscKeyCode;
      break;
    }
    const int scan = keys::scanOf(key);
    if (scan == keys::kUp) {
      menuMoveUp(p, top + selection, left, top, count, menuItems, selection);
    } else if (scan == keys::kDown) {
      menuMoveDown(p, top + selection, left, top, count, menuItems, selection);
    } else if (scan == keys::kHome) {
      moveHighlight(p, top, left, menuItems, selection, 1);
    } else if (scan == keys::kEnd) {
      moveHighlight(p, top, left, menuItems, selection, count);
    } else if (scan >= keys::kF1 && scan < keys::kF1 + kBarCells) {
      selection = kFunctionKeyBase + scan - keys::kF1 + 1;
      break;
    } else if (key.size() == 1 && key[0] >= '1' && key[0] - '0' <= count) {
      moveHighlight(p, top, left, menuItems, selection, key[0] - '0');
      break;
    }
  }
}

}  // namespace costos
