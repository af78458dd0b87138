#pragma once
// Control signals between a program and its runner. None derives from std::exception, so no
// catch of the standard hierarchy swallows them; program code never catches (...).
#include <string>

namespace costos {

struct ProgramInfo;

// END (or the end of a program's code): the runner closes the program's files.
struct ProgramEnd {};

// RUN (chain = false) or CHAIN (chain = true) of a program the runner has found.
struct ProgramReplace {
  const ProgramInfo* program = nullptr;  // the entry found, of the directory the path named
  bool chain = false;
};

// The scripted console has no key left for a program that waits: every nested program unwinds
// and the test reads the screen as it stood at that wait.
struct KeysExhausted {};

}  // namespace costos
