/*
 * Reads one screen field key by key. A key is first mapped to a single character, then tried as an
 * ending key, then as Backspace, and last against the field's length and type. The buffer, the
 * count and the cells on the screen change together, as the count gives the column that Backspace
 * erases.
 */
#include "common/key_field_input.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr char kEnter = 13;
constexpr char kEsc = 27;
constexpr char kBackspace = 8;
constexpr int kF8Scan = 66;
constexpr int kF10Scan = 68;

// One key as the program reads it once the function keys are assigned: F8-F10 as their codes,
// any other extended key as its first character.
char readAssignedKey(Program& p) {
  const Key key = readKey(p);
  if (key.size() == 2 && key[0] == '\0') {
    const int scan = keys::scanOf(key);
    // F8, scan 66, gives 1; F10, scan 68, gives 1 + 68 - 66 = 3.
    if (scan >= kF8Scan && scan <= kF10Scan) return static_cast<char>(kF8Code + scan - kF8Scan);
    return '\0';
  }
  return key.empty() ? '\0' : key[0];
}

bool accepts(int type, char c) {
  const bool digitOrMinus = (c >= '0' && c <= '9') || c == '-';
  if (type == 3) return true;
  if (type == 2) return digitOrMinus || c == '.';
  return digitOrMinus;
}

void ringAtCursor(Program& p) {
  print(p, "\a");
}

}  // namespace

void keyFieldInputV2(Program& p, ScreenKit2& kit) {
  KeyFieldValues& f = kit.keyField;
  f.buffer.clear();
  f.count = 0;
  gotoXY(p, kit);
  while (true) {
    const char c = readAssignedKey(p);
    f.pressed = std::string(1, c);
    if (c == kF8Code || c == kF9Code || c == kF10Code) return;
    if (c == kEnter || c == kEsc) return;
    if (c == kBackspace) {
      if (f.count == 0) {
        f.buffer.clear();
        continue;
      }
      locate(p, kit.field.row, kit.field.column + f.count - 1);
      print(p, " ");
      // Printing the blank moved the cursor on, so it is put back for the next character.
      locate(p, kit.field.row, kit.field.column + f.count - 1);
      --f.count;
      f.buffer.resize(static_cast<std::size_t>(f.count));
      continue;
    }
    // A field that fills returns below, so the count equals the length here only for length 0.
    if (f.count == f.length || !accepts(f.type, c)) {
      ringAtCursor(p);
      continue;
    }
    ++f.count;
    f.buffer += c;
    print(p, f.pressed);
    if (f.count == f.length) return;
  }
}

}  // namespace costos
