#pragma once
// The key-by-key field of the installation screens: one key at a time, echoed when the field's
// type accepts it, Backspace erasing, the input ending by itself when the field is full.
//
//   ScreenKit2 kit;
//   kit.field.row = 23;
//   kit.field.column = 23;
//   kit.keyField.length = 1;
//   kit.keyField.type = 3;
//   keyFieldInputV2(p, kit);  // kit.keyField.pressed, .buffer, .count
#include <string>

#include "common/screen_kit2.h"

namespace costos {

struct Program;

// The codes F8, F9 and F10 arrive as once the routine has run in a program.
inline constexpr char kF8Code = 1;
inline constexpr char kF9Code = 2;
inline constexpr char kF10Code = 3;

// Reads into kit.keyField from (kit.field.row, kit.field.column). Ends on Enter or Esc (nothing
// written), on F8-F10 (pressed is character 1, 2 or 3) or when the field is full (pressed is the
// last character typed). An extended key is its first character, code 0; the rest of it is
// dropped, so nothing of it waits for the next read. A key past the field's length or refused by
// its type rings the bell at the cursor.
void keyFieldInputV2(Program& p, ScreenKit2& kit);

}  // namespace costos
