/*
 * Finds programs by name and runs them, one inside another or one after the other. A start by the
 * user or by SHELL goes through the loop in runInPlace, which builds a new Program on each round
 * and learns from the exception that leaves it whether to stop or to go round again. RUN and CHAIN
 * never call the next program: they look it up and throw, and the nearest loop on the stack starts
 * it once the thrower has unwound. SHELL nests a second loop inside the caller's on the same
 * Machine, so drives and directories are shared.
 */
#include "platform/runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/beneath.h"
#include "platform/dos_paths.h"
#include "platform/signals.h"

namespace costos {

namespace {

constexpr std::string_view kStartDirectory = "C:\\POS";
// Written without a drive, because find drops the drive before it compares directories.
constexpr std::string_view kSystemDirectory = "\\COSTSYS2";

// Expects upper case and takes off one extension at most: "PING.EXE" gives "PING", "A.BAT.EXE"
// gives "A.BAT", and a bare ".EXE" stays whole.
std::string stripExtension(std::string name) {
  for (std::string_view ext : {".EXE", ".COM", ".BAT"}) {
    if (name.size() > ext.size() && name.ends_with(ext)) {
      name.resize(name.size() - ext.size());
      return name;
    }
  }
  return name;
}

std::string trimBlanks(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(begin, end - begin + 1));
}

// The current directory is that of the current drive, indexed by its upper-case letter ('C' is 2).
// A name in notInstalled is hidden in whichever directory it was found, with no second choice
// tried.
const ProgramInfo* findInstalled(const Machine& m, std::string_view path) {
  const ProgramInfo* info =
      m.programs.find(path, m.dos.currentDir[static_cast<std::size_t>(m.dos.currentDrive - 'A')]);
  if (!info || m.notInstalled.contains(info->name)) return nullptr;
  return info;
}

// Runs a program and whatever RUN or CHAIN puts in its place, one after the other, so a user
// who goes round the menus a thousand times never grows the stack.
ShellResult runInPlace(Machine& m, const ProgramInfo* info, StartedBy by,
                       std::shared_ptr<std::string> input, LoginGate gate = nullptr) {
  // Kept outside the loop, since the Program they are taken from is destroyed before the next one
  // is built.
  FileTable handedFiles;
  std::string handedRecord;
  while (true) {
    Program p(m, info->name, by);
    p.redirectedInput = input;
    p.files = std::move(handedFiles);
    p.chainCommon = std::move(handedRecord);
    // A moved-from value promises no particular content, so both are emptied here: if A chains to
    // B and B then runs C, C must start with no files and an empty record.
    handedFiles = FileTable{};
    handedRecord.clear();
    try {
      // The gate is cleared before it is called, because the call may leave by an exception and
      // the next round would otherwise log in again. A gate that simply returns ends the run
      // without starting the program.
      if (gate) {
        // The login runs in the program's place and ends by RUN of the program itself.
        std::exchange(gate, nullptr)(p, info->name);
      } else {
        info->entry(p);
      }
      return ShellResult::Ended;
    } catch (const ProgramEnd&) {
      return p.endedByError ? ShellResult::EndedByError : ShellResult::Ended;
    } catch (const ProgramReplace& replace) {
      // A program reached by the login's RUN therefore has Run as its start, not User.
      info = replace.program;
      by = replace.chain ? StartedBy::Chain : StartedBy::Run;
      if (replace.chain) {
        handedFiles = std::move(p.files);
        handedRecord = std::move(p.chainCommon);
      }
    }
  }
}

// Null means the file could not be opened; an empty file gives an empty string, which still counts
// as redirected input.
std::shared_ptr<std::string> readRedirection(Machine& m, std::string_view name) {
  int error = 0;
  auto host = resolveDosPath(m.dos, trimBlanks(name), error);
  if (!host) return nullptr;
  int fd = openBeneath(m.dos.root, *host, O_RDONLY);
  if (fd < 0) return nullptr;
  auto content = std::make_shared<std::string>();
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) content->append(buffer, n);
  ::close(fd);
  return content;
}

// Leaves by the throw when the name is found. Otherwise it returns only when reportError answers
// false; true looks the name up again, with attempt counting up from 0.
void replaceBy(Program& p, std::string_view name, bool isChain, std::source_location where) {
  for (long attempt = 0;; ++attempt) {
    if (const ProgramInfo* info = findInstalled(p.machine, name)) {
      throw ProgramReplace{info, isChain};
    }
    if (!reportError(p, 53, where, attempt)) return;
  }
}

}  // namespace

void ProgramTable::add(std::string name, ProgramEntry entry, std::vector<std::string> dirs,
                       UserStart userStart) {
  for (auto& d : dirs) {
    // Stored in the form find compares: "\pos\" becomes "\POS", while the root "\" keeps its
    // single character.
    d = upperAscii(d);
    while (d.size() > 1 && d.back() == '\\') d.pop_back();
  }
  std::string key = upperAscii(name);
  std::deque<ProgramInfo>& entries = programs_[key];
  // Older entries give up the directories named here, so no directory belongs to two entries of
  // one name.
  for (auto it = entries.begin(); it != entries.end();) {
    std::vector<std::string>& held = it->directories;
    std::erase_if(held, [&dirs](const std::string& d) {
      return std::find(dirs.begin(), dirs.end(), d) != dirs.end();
    });
    // An entry of no directory is replaced by another of none.
    it = held.empty() ? entries.erase(it) : it + 1;
  }
  entries.push_back(ProgramInfo{key, entry, std::move(dirs), userStart});
}

// Splits the path into directory and name: "c:/costsys2/ping.exe" becomes "\COSTSYS2" and "PING".
const ProgramInfo* ProgramTable::find(std::string_view rawPath,
                                      std::string_view currentDirectory) const {
  std::string path = upperAscii(trimBlanks(rawPath));
  if (path.size() >= 2 && path[1] == ':') path.erase(0, 2);
  std::replace(path.begin(), path.end(), '/', '\\');
  std::size_t cut = path.find_last_of('\\');
  std::string name = stripExtension(cut == std::string::npos ? path : path.substr(cut + 1));
  std::string dir;
  // "\PING" names the root; without this case its directory would be empty and it would pass for a
  // bare name.
  if (cut == 0) {
    dir.push_back('\\');
  } else if (cut != std::string::npos) {
    dir = path.substr(0, cut);
  }
  auto it = programs_.find(name);
  // The last fallback takes the front entry, so there must be at least one.
  if (it == programs_.end() || it->second.empty()) return nullptr;
  auto installedIn = [&it](std::string_view directory) -> const ProgramInfo* {
    for (const ProgramInfo& info : it->second) {
      if (std::find(info.directories.begin(), info.directories.end(), directory) !=
          info.directories.end()) {
        return &info;
      }
    }
    return nullptr;
  };
  if (!dir.empty()) return installedIn(dir);
  if (const ProgramInfo* here = installedIn(upperAscii(currentDirectory))) return here;
  if (const ProgramInfo* system = installedIn(kSystemDirectory)) return system;
  return &it->second.front();
}

std::vector<std::string> ProgramTable::names() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : programs_) out.push_back(name);
  return out;
}

ShellResult shell(Program& caller, std::string_view rawCommand) {
  Machine& m = caller.machine;
  ++m.work;
  std::string command = trimBlanks(rawCommand);
  std::string upper = upperAscii(command);
  // The third character is checked so that a name such as CDPLAY is still looked up as a program.
  // Matching uses the upper-case copy, while the argument is taken from the command as typed.
  if (upper.starts_with("CD") &&
      (upper.size() == 2 || upper[2] == '\\' || upper[2] == ' ' || upper[2] == '.')) {
    std::string target = trimBlanks(command.substr(2));
    if (!target.empty()) changeDirectory(m.dos, target);
    return ShellResult::Ended;
  }
  // The blank belongs to the verb, so "DELETE" or a lone "DEL" goes on to the program lookup.
  for (std::string_view verb : {"DEL ", "ERASE "}) {
    if (upper.starts_with(verb)) {
      deleteMatching(caller, trimBlanks(command.substr(verb.size())));
      return ShellResult::Ended;
    }
  }
  std::shared_ptr<std::string> input;
  std::string programPath = command;
  // "MENU < KEYS.TXT" runs MENU with the file's content as input. A file that cannot be opened
  // gives NotFound before the program is looked up.
  if (std::size_t lt = command.find('<'); lt != std::string::npos) {
    programPath = trimBlanks(command.substr(0, lt));
    input = readRedirection(m, command.substr(lt + 1));
    if (!input) return ShellResult::NotFound;
  }
  const ProgramInfo* info = findInstalled(m, programPath);
  if (!info) return ShellResult::NotFound;
  return runInPlace(m, info, StartedBy::Shell, input);
}

void runProgram(Program& p, std::string_view name, std::source_location where) {
  replaceBy(p, name, false, where);
}

void chain(Program& p, std::string_view name, std::source_location where) {
  replaceBy(p, name, true, where);
}

void endProgram(Program&) {
  throw ProgramEnd{};
}

// Asks the table alone, without notInstalled or a current directory; an unknown name gives false.
bool startsAfterLogin(const ProgramTable& table, std::string_view name) {
  const ProgramInfo* info = table.find(name);
  return info && info->userStart == UserStart::afterLogin;
}

ShellResult runProgramByUser(Machine& m, std::string_view name, std::string_view directory,
                             LoginGate gate) {
  std::string start = directory.empty() ? std::string(kStartDirectory) : std::string(directory);
  makeDirectory(m.dos, start);
  changeDirectory(m.dos, start);
  int error = 0;
  // The lookup below reads the current drive's directory, so the drive must be set first.
  if (auto parsed = parseDosPath(m.dos, start, error)) m.dos.currentDrive = parsed->drive;
  // Looked up from the directory it starts in, so that a name found there is that directory's.
  const ProgramInfo* info = findInstalled(m, name);
  if (!info) return ShellResult::NotFound;
  // What was written to the folder before the user started this program was written behind the
  // runtime: the run starts with nothing cached.
  m.records.clear();
  // runInPlace runs whatever gate it is given, so the choice is made here.
  if (info->userStart != UserStart::afterLogin) gate = nullptr;
  return runInPlace(m, info, StartedBy::User, nullptr, gate);
}

}  // namespace costos
