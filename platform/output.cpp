#include "platform/output.h"

#include "platform/program.h"

namespace costos {

void locate(Program& p, int row, int col) {
  Cursor& c = p.machine.screen.cursor;
  if (row >= 1 && row <= kScreenRows) c.row = row;
  if (col >= 1 && col <= kScreenCols) c.col = col;
}

void setCursorShown(Program& p, bool shown) {
  p.machine.screen.cursor.shown = shown;
}
void setCursorBlock(Program& p, bool block) {
  p.machine.screen.cursor.block = block;
}

void setColor(Program& p, int foreground, int background) {
  p.foreground = foreground;
  p.background = background;
}

void print(Program& p, std::string_view text) {
  Screen& s = p.machine.screen;
  int col = writeText(s, s.cursor.row, s.cursor.col, text, p.attribute());
  s.cursor.col = col > kScreenCols ? kScreenCols : col;
}

void printLine(Program& p, std::string_view text) {
  Screen& s = p.machine.screen;
  writeText(s, s.cursor.row, s.cursor.col, text, p.attribute());
  s.cursor.col = 1;
  if (s.cursor.row == kScreenRows) {
    scrollUp(s, p.attribute());
  } else {
    ++s.cursor.row;
  }
}

void printLineWrapped(Program& p, std::string_view text) {
  std::size_t room = static_cast<std::size_t>(kScreenCols - p.machine.screen.cursor.col + 1);
  while (text.size() > room) {
    printLine(p, text.substr(0, room));
    text.remove_prefix(room);
    room = kScreenCols;
  }
  printLine(p, text);
}

// A place off the screen draws only the part of the text that falls on it, so a box placed
// partly outside never lands on another row.
void printAt(Program& p, int row, int col, std::string_view text) {
  if (row < 1 || row > kScreenRows || col > kScreenCols) return;
  if (col < 1) {
    const auto offScreen = static_cast<std::size_t>(1 - static_cast<long>(col));
    if (offScreen >= text.size()) return;
    text.remove_prefix(offScreen);
    col = 1;
  }
  locate(p, row, col);
  print(p, text);
}

void clearScreen(Program& p) {
  costos::clearScreen(p.machine.screen, p.attribute());
  p.machine.screen.cursor.row = 1;
  p.machine.screen.cursor.col = 1;
}

void bell(Program& p) {
  ++p.machine.screen.bells;
}

}  // namespace costos
