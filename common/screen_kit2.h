#pragma once
// The second screen generation: the administration programs, the installation screens and a few
// point-of-sale programs. Their output is never placed with explicit row and column arguments:
// a routine sets the shared cursor row and column (the field editor block's `row` and `column`)
// and calls gotoXY, and colours are set by one small routine per combination, six of them taken
// from the installation's colour set.
//
//   ScreenKit2 kit;
//   kit.colorSetText = readColorSet(p).text();
//   kit.field.row = 5;
//   kit.field.column = 10;
//   gotoXY(p, kit);
//   colorPair3(p, kit);
//   printLine(p, "Clave:");
//
// The message, prompt and help lines of the generation are in common/messages2.h, its frames and
// title in common/frames2.h.
#include <source_location>
#include <string>
#include <string_view>

#include "common/screen_kit.h"

namespace costos {

struct Program;

// The rectangle shadeRectangle fills: rows firstRow .. lastRow, `width` columns from leftColumn.
struct ShadeArea {
  int firstRow = 1;
  int lastRow = 0;
  int leftColumn = 1;
  int width = 0;
};

// What printing does after pausePrintV2 looked at the keyboard.
enum class PauseState {
  cancelled = 1,  // the report stops printing
  goesOn = 2,     // a pause was asked and printing goes on
  noPause = 3     // no "P" was typed
};

// The values of the installation screens' key-by-key field (common/key_field_input.h).
struct KeyFieldValues {
  int length = 1;  // characters after which the input ends by itself
  int type = 3;    // 1 digits and "-"; 2 digits, "." and "-"; 3 any character
  std::string buffer;
  int count = 0;
  std::string pressed;  // the last key read, one character
};

// The first generation's kit plus what only this generation keeps. kit.field.row and
// kit.field.column are the generation's cursorRow and cursorColumn.
struct ScreenKit2 : ScreenKit {
  // The program's copy of the 40-character colour set, read at its start; the pair routines read
  // it at every call, so a change shows in the next pair set.
  std::string colorSetText = std::string(40, ' ');
  PauseState pauseState = PauseState::noPause;
  ShadeArea shade;
  KeyFieldValues keyField;
};

// A kit whose program edits with the given variant of the field editor.
inline ScreenKit2 screenKit2With(FieldEditor editor) {
  ScreenKit2 kit;
  kit.editor = editor;
  return kit;
}

// The cursor to (kit.field.row, kit.field.column), shown.
void gotoXY(Program& p, ScreenKit& kit);
// The position, gotoXY, the text and a line end (the cursor goes to the start of the next row).
void writeAt(Program& p, ScreenKit& kit, int row, int column, std::string_view text);
// The same without the line end: the cursor stays right after the text.
void writeAtAndStay(Program& p, ScreenKit& kit, int row, int column, std::string_view text);

// The bell, written at (2, 2) with a line end: the shared position is left at (2, 2) and the
// cursor at the start of row 3, so a caller sets its position again before writing.
void ringBell(Program& p, ScreenKit& kit);
// A form feed and a line end to the printer.
void printerFormFeed(Program& p, std::source_location where = std::source_location::current());
// The generation's screen clear is the platform's clearScreen(p): the whole screen in the current
// colours.

// Colour pairs of the colour set: pair k is the numeric value of characters 4k-3..4k-2 on that
// of characters 4k-1..4k (blanks ignored, no number read as 0), each rounded to a whole number.
void colorPair1(Program& p, const ScreenKit2& kit);  // the title rows and the rights notice
void colorPair2(Program& p, const ScreenKit2& kit);  // the stop-printing hint
void colorPair3(Program& p, const ScreenKit2& kit);
void colorPair4(Program& p, const ScreenKit2& kit);
void colorPair5(Program& p, const ScreenKit2& kit);  // messages, prompts and help
void colorPair6(Program& p, const ScreenKit2& kit);
// Pair 1's background as both foreground and background: solid bands in the title's colour.
void colorPairBlank(Program& p, const ScreenKit2& kit);

// Fixed colours. The one-number routines set the foreground and keep the background.
void color14on4(Program& p);
void color14on1(Program& p);
void color14on0(Program& p);
void color0on7(Program& p);
void color7on0(Program& p);  // the generation's reset colour
void color1on1(Program& p);
void color15on7(Program& p);
void color4on4(Program& p);
void color7(Program& p);
void color15(Program& p);
void color30(Program& p);          // blinking yellow
void setNormalColour(Program& p);  // color15
void setDimColour(Program& p);     // color7

}  // namespace costos
