#pragma once
// Programs by name, and how they start one another: SHELL (run and come back), RUN (replace),
// CHAIN (replace, handing on the open files) and END.
#include <deque>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/program.h"

namespace costos {

using ProgramEntry = void (*)(Program&);

// How a program begins when the user starts it (by name or through a link named after it) rather
// than another program of the same run: after the costing login, as every program that reads
// the company's data files and has no gate of its own does; or as it is (the installation, the
// suite menu, the costing entry, the administration programs behind their own passwords and
// the sibling systems' stand-ins).
enum class UserStart { afterLogin, asIs };

struct ProgramInfo {
  std::string name;
  ProgramEntry entry = nullptr;
  // Directories the program is installed in ("\COSTSYS2"); a path naming another finds nothing.
  std::vector<std::string> directories;
  UserStart userStart = UserStart::afterLogin;
};

// The login a program started by the user passes first: it ends the run when refused, and
// otherwise ends by RUN of `program`.
using LoginGate = void (*)(Program& p, std::string_view program);

// One name may be installed in several directories, a program of its own in each (the older
// costing directory's recipe query is not this system's).
class ProgramTable {
 public:
  // Installs the program in these directories; a directory that already held a program of the
  // name now holds this one, the others keep theirs.
  void add(std::string name, ProgramEntry entry, std::vector<std::string> directories,
           UserStart userStart = UserStart::afterLogin);
  // A program path as the programs write it: "\COSTSYS2\RCPEDIT", "C:\POS\MAINMENU.EXE",
  // "MAINMENU", "POSBATCH.BAT". Names match without regard to case. A path with a directory finds
  // that directory's program; a bare name the one of `currentDirectory` ("\COSTSYS"), else this
  // system's ("\COSTSYS2"), else the first installed.
  const ProgramInfo* find(std::string_view path, std::string_view currentDirectory = {}) const;
  std::vector<std::string> names() const;

 private:
  // A deque, so that an entry found stays where it is while programs are added.
  std::map<std::string, std::deque<ProgramInfo>> programs_;
};

enum class ShellResult { Ended, EndedByError, NotFound };

// SHELL command: runs a program (or a command of the command processor) to its end with a fresh
// context and comes back; the caller's open files stay open.
ShellResult shell(Program& caller, std::string_view command);
// RUN name: the named program takes the place of the current one. A name that names no program
// is error 53 in the caller: this returns only when its handler chose to go on.
void runProgram(Program& p, std::string_view name,
                std::source_location where = std::source_location::current());
// CHAIN name: as RUN, but the open files and the chained record pass to the new program.
void chain(Program& p, std::string_view name,
           std::source_location where = std::source_location::current());
// END
[[noreturn]] void endProgram(Program& p);

// Runs a program as the user started it, with whatever replaces it, until the last one ends. The
// machine starts on C: in "\POS", or in `directory` when one is given (for the programs run by
// hand in the older costing directory). With a `gate`, a program that starts after the login
// passes it first.
ShellResult runProgramByUser(Machine& m, std::string_view name, std::string_view directory = {},
                             LoginGate gate = nullptr);
// Whether the named program passes the login when the user starts it.
bool startsAfterLogin(const ProgramTable& table, std::string_view name);

}  // namespace costos
