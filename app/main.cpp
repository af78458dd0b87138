// costos: runs one program of the system by its name, on the terminal.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/programs.h"
#include "datafiles/company_check.h"
#include "datafiles/file_enlarger.h"
#include "platform/dos_paths.h"
#include "platform/machine_lock.h"
#include "platform/scripted_console.h"
#include "platform/signals.h"
#include "platform/terminal_console.h"
#include "session/costsys.h"

namespace {

void listPrograms(const costos::ProgramTable& table, std::ostream& out) {
  for (const auto& name : table.names()) out << name << '\n';
}

int usage(const costos::ProgramTable& table) {
  std::cerr << "Uso: costos [--dir DIRECTORIO] PROGRAMA\nProgramas:\n";
  listPrograms(table, std::cerr);
  return 2;
}

// A costing program started by hand finds its company through the login; without one there is
// nothing to log in to, and nothing is opened or written.
bool companyFound(const costos::ProgramTable& table, const std::filesystem::path& root) {
  costos::ScriptedConsole noKeyboard;
  costos::Machine machine(noKeyboard, table, root);
  return costos::companyInstalled(machine);
}

// --has-company: 0 when the machine folder holds a company, 1 when it does not (the start script
// then installs one), 3 when another session holds the folder. Nothing is shown or asked.
int hasCompany(const costos::ProgramTable& table) {
  std::filesystem::path root = costos::defaultMachineRoot();
  costos::MachineLock lock;
  if (!lock.acquire(root)) {
    std::cerr << "La carpeta " << root.string() << " está en uso por otra sesión.\n";
    return 3;
  }
  return companyFound(table, root) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const costos::ProgramTable table = costos::systemPrograms();
  std::string name = std::filesystem::path(argv[0]).filename().string();
  std::string startDir;
  bool named = costos::upperAscii(name) != "COSTOS";
  if (named && !table.find(name)) named = false;
  if (!named) name.clear();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--list") {
      listPrograms(table, std::cout);
      return 0;
    }
    if (arg == "--has-company") return hasCompany(table);
    if (arg == "--dir" && i + 1 < argc) {
      startDir = argv[++i];
    } else if (name.empty()) {
      name = arg;
    } else {
      return usage(table);
    }
  }
  if (name.empty() || !table.find(name)) return usage(table);

  std::filesystem::path root = costos::defaultMachineRoot();
  costos::MachineLock lock;
  if (!lock.acquire(root)) {
    std::cerr << "La carpeta " << root.string() << " está en uso por otra sesión.\n";
    return 1;
  }
  if (costos::startsAfterLogin(table, name) && !companyFound(table, root)) {
    std::cerr << "La carpeta " << root.string()
              << " no tiene ninguna empresa: ./run instala el sistema y crea una.\n";
    return 1;
  }
  std::unique_ptr<costos::TerminalConsole> console;
  try {
    console = std::make_unique<costos::TerminalConsole>();
  } catch (const std::runtime_error& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  costos::Machine machine(*console, table, root);
  // An enlargement stopped half-way is finished before any program sees the company.
  if (!costos::finishPendingEnlargement(machine)) {
    console->present(machine.screen);
    return 1;
  }
  costos::ShellResult result = costos::ShellResult::EndedByError;
  try {
    result = costos::runProgramByUser(machine, name, startDir, costos::loginThenRun);
  } catch (const costos::KeysExhausted&) {
    // The keyboard closed (standard input at its end): no key can ever come.
  }
  console->present(machine.screen);
  return result == costos::ShellResult::Ended ? 0 : 1;
}
