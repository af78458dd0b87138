#pragma once
// For the tests of the screen library: a program of the test's own on a scripted machine, and the
// cells of a row as text and as colour letters.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/program.h"
#include "platform/signals.h"
#include "tests/support/scripted_run.h"

namespace costos::testing {

// The colours the library draws in, one letter each; any other attribute reads "?".
//   . 7 on 0    H 15 on 7 (light)   D 0 on 7 (dark)   I 15 on 1 (input cell)
//   M 16 on 15 and 0 on 15 (messages, the reverse editor; the same byte)   R 15 on 0
inline char colourLetter(std::uint8_t attr) {
  switch (attr) {
    case 0x07:
      return '.';
    case 0x7F:
      return 'H';
    case 0x70:
      return 'D';
    case 0x1F:
      return 'I';
    case 0xF0:
      return 'M';
    case 0x0F:
      return 'R';
    default:
      return '?';
  }
}

// Columns first..last of the row: the characters in UTF-8, and the colour letters.
inline std::string cellText(const Screen& s, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) appendUtf8(out, cp437ToUnicode(s.charAt(row, c)));
  return out;
}
// The characters a text takes on the screen: one per character, not per UTF-8 byte.
inline int screenColumns(std::string_view utf8) {
  int columns = 0;
  for (char c : utf8) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return columns;
}
// The cells from `first` on, as many as `expected` takes, to compare with it.
inline std::string cellsUnder(const Screen& s, int row, int first, std::string_view expected) {
  return cellText(s, row, first, first + screenColumns(expected) - 1);
}
inline std::string cellColours(const Screen& s, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) out += colourLetter(s.attrAt(row, c));
  return out;
}

// A program context on a scripted machine, for calling the library's routines directly.
struct ProgramFixture {
  ScriptedMachine m{ProgramTable{}};
  Program p{m.machine, "TEST", StartedBy::User};
  const Screen& screen() const { return m.machine.screen; }

  // Types `keys` and runs `step`; true when it stopped at a wait the script had no key for.
  template <class Step>
  bool typing(std::string_view keys, Step step) {
    m.console.type(keys);
    try {
      step();
    } catch (const KeysExhausted&) {
      return true;
    }
    return false;
  }
};

}  // namespace costos::testing
