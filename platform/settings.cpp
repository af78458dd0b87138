#include "platform/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <source_location>
#include <stdexcept>
#include <system_error>

#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr std::string_view kSettingsName = "settings.conf";
constexpr std::string_view kTemporaryName = "settings.conf.new";
// The quiet retries of a busy file, as for the data files: about three seconds.
constexpr long kBusyRetrySteps = 200;
constexpr int kBusyRetries = 60;

using Settings = std::map<std::string, std::string, std::less<>>;

bool validName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool validValue(std::string_view value) {
  return value.find_first_of("\r\n") == std::string_view::npos;
}

// Lines "name=value"; anything else in the file is ignored.
Settings parseSettings(std::string_view text) {
  Settings settings;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // A file written on another system may end its lines with CR LF.
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || !validName(line.substr(0, eq))) continue;
    settings.insert_or_assign(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
  }
  return settings;
}

std::string formatSettings(const Settings& settings) {
  std::string text;
  for (const auto& [name, value] : settings) text += name + "=" + value + "\n";
  return text;
}

// The file's text; an empty text when there is no file yet, none after a failure (errno set).
std::optional<std::string> readWhole(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::string();
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      errno = err;
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Temporary file, fsync, rename over the old file, fsync of the folder. False with errno set.
bool replaceDurably(const std::filesystem::path& folder, std::string_view text) {
  std::filesystem::path temporary = folder / kTemporaryName;
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  int err = errno;
  ::close(fd);
  if (ok && ::rename(temporary.c_str(), (folder / kSettingsName).c_str()) == 0) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    return true;
  }
  if (ok) err = errno;
  ::unlink(temporary.c_str());
  errno = err;
  return false;
}

// A settings file another process holds (error 70) usually lets go soon: it is retried quietly
// for a few seconds, as a data file is. One that stays refused (a file of mode 000) is the
// standard error report and the end: a program's handler would retry it for ever behind a
// blank screen. Any other failure goes to the program's handler; true when it is to be tried
// again.
bool retryAfterFailure(Program& p, std::source_location where, long attempt, int& busy) {
  const int error = dosErrorOfErrno(errno);
  if (error == dos_error::kPermissionDenied) {
    if (busy++ < kBusyRetries) {
      p.machine.console.delay(kBusyRetrySteps);
      return true;
    }
    standardErrorReport(p, error);
  }
  return reportError(p, error, where, attempt);
}

}  // namespace

std::filesystem::path settingsPath(const Machine& m) {
  return m.dos.root / kSettingsName;
}

std::optional<std::string> readSetting(Program& p, std::string_view name) {
  auto where = std::source_location::current();
  int busy = 0;
  for (long attempt = 0;; ++attempt) {
    std::optional<std::string> text = readWhole(settingsPath(p.machine));
    if (text) {
      Settings settings = parseSettings(*text);
      auto found = settings.find(name);
      if (found == settings.end()) return std::nullopt;
      return found->second;
    }
    if (!retryAfterFailure(p, where, attempt, busy)) return std::nullopt;
  }
}

void writeSetting(Program& p, std::string_view name, std::string_view value) {
  if (!validName(name) || !validValue(value)) {
    throw std::invalid_argument("a setting's name or value it cannot hold");
  }
  auto where = std::source_location::current();
  int busy = 0;
  for (long attempt = 0;; ++attempt) {
    std::error_code ignored;  // a folder that cannot be made fails the write below
    std::filesystem::create_directories(p.machine.dos.root, ignored);
    std::optional<std::string> text = readWhole(settingsPath(p.machine));
    if (text) {
      Settings settings = parseSettings(*text);
      settings.insert_or_assign(std::string(name), std::string(value));
      if (replaceDurably(p.machine.dos.root, formatSettings(settings))) return;
    }
    if (!retryAfterFailure(p, where, attempt, busy)) return;
  }
}

}  // namespace costos
