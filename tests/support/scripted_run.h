#pragma once
// Runs a program of the system in-process on a temporary machine folder with a script of keys,
// and gives back the screen as it stood when the keys ran out or the program ended.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/runner.h"
#include "platform/scripted_console.h"

namespace costos::testing {

// A fresh machine folder under the system's temporary directory, removed at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct RunOutcome {
  ShellResult result = ShellResult::Ended;
  bool keysExhausted = false;  // the program was waiting for a key when the script ran out
};

class ScriptedMachine {
 public:
  // With the system's program table, or with a table of the test's own.
  ScriptedMachine();
  explicit ScriptedMachine(ProgramTable table);

  // Runs the program as the user would start it, typing `keys` (parseKeyScript's notation).
  RunOutcome run(std::string_view program, std::string_view keys = {},
                 std::string_view directory = {});

  // The same as the costos command starts it: a costing program passes the login first.
  RunOutcome runByHand(std::string_view program, std::string_view keys = {});

  std::string row(int r) const { return rowText(machine.screen, r); }
  std::string screen() const { return screenText(machine.screen); }
  std::uint8_t attr(int r, int c) const { return machine.screen.attrAt(r, c); }
  std::uint64_t bells() const { return machine.screen.bells; }
  // The host path of a DOS file name (for fixtures and checks).
  std::filesystem::path host(std::string_view dosPath) const;
  void writeFile(std::string_view dosPath, std::string_view bytes) const;
  std::string readFile(std::string_view dosPath) const;

  TempFolder folder;
  ProgramTable table;
  ScriptedConsole console;
  Machine machine;
};

}  // namespace costos::testing
