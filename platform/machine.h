#pragma once
// The PC: what every program shares (the screen, the keyboard, the drives and their current
// directories, the clock, the installed programs).
#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/console.h"
#include "platform/record_cache.h"
#include "platform/screen.h"

namespace costos {

class ProgramTable;

struct DosState {
  std::filesystem::path root;  // the machine folder: one folder per drive letter
  char currentDrive = 'C';
  // Each drive's current directory, "\" or "\POS" (no trailing backslash but the root's).
  std::array<std::string, 26> currentDir;
  DosState() { currentDir.fill("\\"); }
};

struct ClockSetting {
  // Seconds added to the real clock; a test sets the date and time through it.
  std::int64_t offsetSeconds = 0;
  // When set, the clock stands still at this moment (tests).
  std::optional<std::time_t> fixed;
};

struct PrinterSetting {
  std::string command;   // COSTOS_PRINTER: takes each finished spool file
  bool failing = false;  // tests: every printer operation fails with error 27
  int failWrites = 0;    // tests: the next n printer operations fail, then it recovers
  std::uint64_t spoolSequence = 0;
};

struct Machine {
  Machine(Console& console, const ProgramTable& programs, std::filesystem::path root);

  Console& console;
  const ProgramTable& programs;
  Screen screen;
  DosState dos;
  ClockSetting clock;
  PrinterSetting printer;
  // Programs a test marks as not installed: starting them is as if the file were missing.
  std::set<std::string> notInstalled;
  // Keyboard, file and printer operations so far; with the screen's changes, what tells a
  // polling loop that idles from one that works.
  std::uint64_t work = 0;
  std::uint64_t workAtLastEmptyPoll = UINT64_MAX;
  // A password was accepted during this run. A PC that was switched off forgot its session, so an
  // open-session mark left on disk by a run that died must not let the next run skip the login.
  bool loginAccepted = false;
  // The random files' bytes and generations, shared by every handle of every program of the run.
  RecordCache records;
  // Tests: called after each record write that reached the file in full, with its byte offset
  // and length, so that a test can stop the process between two writes. Empty in a real run.
  std::function<void(std::int64_t offset, std::size_t length)> afterRecordWrite;
};

// The machine folder of this user: $COSTOS_ROOT, else $XDG_DATA_HOME/costos, else
// ~/.local/share/costos.
std::filesystem::path defaultMachineRoot();

}  // namespace costos
