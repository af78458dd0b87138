#include "tests/support/scripted_run.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/programs.h"
#include "platform/dos_paths.h"
#include "platform/signals.h"
#include "session/costsys.h"

namespace costos::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string base = (fs::temp_directory_path() / "costos-test-XXXXXX").string();
  if (!::mkdtemp(base.data())) throw std::runtime_error("mkdtemp failed");
  path_ = base;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

ScriptedMachine::ScriptedMachine() : ScriptedMachine(systemPrograms()) {}

ScriptedMachine::ScriptedMachine(ProgramTable t)
    : table(std::move(t)), machine(console, table, folder.path()) {
  machine.printer.command.clear();
  makeDirectory(machine.dos, "C:\\POS");
  changeDirectory(machine.dos, "C:\\POS");
}

namespace {

RunOutcome runTyping(ScriptedMachine& m, std::string_view program, std::string_view keys,
                     std::string_view directory, LoginGate gate) {
  m.console.type(keys);
  RunOutcome outcome;
  try {
    outcome.result = runProgramByUser(m.machine, program, directory, gate);
  } catch (const KeysExhausted&) {
    outcome.keysExhausted = true;
  }
  return outcome;
}

}  // namespace

RunOutcome ScriptedMachine::run(std::string_view program, std::string_view keys,
                                std::string_view directory) {
  return runTyping(*this, program, keys, directory, nullptr);
}

RunOutcome ScriptedMachine::runByHand(std::string_view program, std::string_view keys) {
  return runTyping(*this, program, keys, {}, loginThenRun);
}

fs::path ScriptedMachine::host(std::string_view dosPath) const {
  int error = 0;
  auto path = resolveDosPath(machine.dos, dosPath, error);
  if (!path) throw std::runtime_error("bad DOS path in test: " + std::string(dosPath));
  return *path;
}

void ScriptedMachine::writeFile(std::string_view dosPath, std::string_view bytes) const {
  fs::path path = host(dosPath);
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScriptedMachine::readFile(std::string_view dosPath) const {
  std::ifstream in(host(dosPath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace costos::testing
