#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "platform/program.h"

namespace costos {

namespace fs = std::filesystem;

namespace {

constexpr char kEsc = 27;

// Faults a test asks for: the printer fails with error 27 while `failing`, or for the next
// `failWrites` operations.
int simulatedFault(PrinterSetting& printer) {
  if (printer.failing) return dos_error::kOutOfPaper;
  if (printer.failWrites > 0) {
    --printer.failWrites;
    return dos_error::kOutOfPaper;
  }
  return 0;
}

// A full disk is the spool's out-of-paper; anything else a device fault.
int printerErrorOfErrno(int err) {
  return err == ENOSPC || err == EDQUOT ? dos_error::kOutOfPaper : dos_error::kDeviceFault;
}

// The program's name as it may stand in a file name.
std::string fileNamePart(std::string_view name) {
  std::string out;
  for (char c : name) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-';
    out += plain ? c : '_';
  }
  return out.empty() ? "_" : out;
}

std::string spoolFileName(std::time_t when, std::uint64_t sequence, std::string_view program) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string(stamp) + "-" + std::to_string(sequence) + "-" + fileNamePart(program) + ".prn";
}

// Opens a new spool file for the printout. Another run of the same second may have left a file
// of the same sequence number, so the name is taken only if it is new.
int openSpool(Program& p) {
  Machine& m = p.machine;
  fs::path folder = m.dos.root / "LPT1";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return printerErrorOfErrno(ec.value());
  std::time_t now = clockNow(m);
  for (int tries = 0; tries < 1000; ++tries) {
    fs::path path = folder / spoolFileName(now, ++m.printer.spoolSequence, p.name);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      p.printer.fd = fd;
      p.printer.spoolPath = path;
      return 0;
    }
    if (errno != EEXIST) return printerErrorOfErrno(errno);
  }
  return dos_error::kDeviceFault;
}

// Gives the spool file to the printer command: 0, or error 27 when the command cannot be started
// or does not end with status 0. The path goes to the shell as an argument, never as shell text;
// the command reads nothing and writes nowhere the screen could show.
int runPrinterCommand(const std::string& command, const fs::path& spool) {
  std::string script = command + " \"$1\"";
  std::string file = spool.string();
  char sh[] = "sh", dashC[] = "-c";
  char* argv[] = {sh, dashC, script.data(), sh, file.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // Whatever a library left open without close-on-exec (the machine folder's lock above all)
  // stays out of the command.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  int spawned = posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return dos_error::kOutOfPaper;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return dos_error::kOutOfPaper;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : dos_error::kOutOfPaper;
}

// Whether any of eight bytes is a control character (below 32, or 127), tested as one word: a
// byte below 32 without its high bit borrows into it after subtracting 32, a byte of 127 does
// the same once turned to zero. The lowest such byte always shows; none shows where there is
// none.
bool hasControlByte(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const std::uint64_t below32 = (word - 32 * kOnes) & ~word & kHighBits;
  const std::uint64_t deletes = word ^ (127 * kOnes);
  const std::uint64_t is127 = (deletes - kOnes) & ~deletes & kHighBits;
  return (below32 | is127) != 0;
}

// wrapForPrinter's bytes, put after what `out` holds.
void appendForPrinter(std::string& out, std::string_view text, int width, PrinterColumn& head) {
  const bool endless = width < 1 || width >= kEndlessPrinterWidth;
  std::size_t i = 0;
  while (i < text.size()) {
    // Printable text that cannot reach the width goes out as it is, in one piece: a whole line
    // after its print mode, not one character at a time.
    if (head.escape == PrinterColumn::Escape::None) {
      const std::size_t room =
          endless ? text.size() - i : static_cast<std::size_t>(std::max(0, width - head.column));
      const std::size_t limit = std::min(room, text.size() - i);
      std::size_t plain = 0;
      while (plain + 8 <= limit && !hasControlByte(text.data() + i + plain)) plain += 8;
      while (plain < limit) {
        const auto c = static_cast<unsigned char>(text[i + plain]);
        if (c < 32 || c == 127) break;
        ++plain;
      }
      if (plain > 0) {
        out.append(text.substr(i, plain));
        head.column += static_cast<int>(plain);
        i += plain;
        continue;
      }
    }
    const char ch = text[i++];
    const auto c = static_cast<unsigned char>(ch);
    if (head.escape == PrinterColumn::Escape::AfterEsc) {
      head.escape = ch == '!' ? PrinterColumn::Escape::AfterEscBang : PrinterColumn::Escape::None;
    } else if (head.escape == PrinterColumn::Escape::AfterEscBang) {
      head.escape = PrinterColumn::Escape::None;  // n, the print mode
    } else if (ch == kEsc) {
      head.escape = PrinterColumn::Escape::AfterEsc;
    } else if (ch == '\r') {
      head.column = 0;
    } else if (c >= 32 && c != 127) {
      // The line breaks when one more character would not fit, so a line of exactly the width
      // followed by its own CR LF gives no empty line.
      if (!endless && head.column >= width) {
        out += "\r\n";
        head.column = 0;
      }
      ++head.column;
    }
    out += ch;
  }
}

constexpr std::string_view kLineEnd = "\r\n";

// The ending of an LPRINT after its text. A CR LF outside an ESC ! n sequence, as every line
// ends, takes the head back to the line's start, as the wrap does with it, without its steps;
// inside one, the CR is the sequence's byte and the wrap says so.
void appendEnding(std::string& out, std::string_view ending, int width, PrinterColumn& head) {
  if (ending == kLineEnd && head.escape == PrinterColumn::Escape::None) {
    out += kLineEnd;
    head.column = 0;
    return;
  }
  appendForPrinter(out, ending, width, head);
}

// Pending bytes beyond this many go to the spool at once.
constexpr std::size_t kSpoolBufferBytes = 64 * 1024;

// Puts the pending bytes on the spool: 0, or the printer error (what was written is no longer
// pending, so a retry goes on where the failure stopped).
int writePending(PrinterJob& job) {
  std::size_t written = 0;
  int error = 0;
  while (written < job.pending.size()) {
    ssize_t n = ::write(job.fd, job.pending.data() + written, job.pending.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? printerErrorOfErrno(errno) : dos_error::kDeviceFault;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  job.pending.erase(0, written);
  return error;
}

// The text, then `ending` (the CR LF of a whole line), as one LPRINT: the wrap goes on from the
// text into the ending as it would over the two joined. The wrapped bytes are put straight
// after the pending ones: a line is copied once on its way to the spool.
void printBytes(Program& p, std::string_view text, std::source_location where,
                std::string_view ending = {}) {
  Machine& m = p.machine;
  PrinterJob& job = p.printer;
  ++m.work;
  if (text.empty() && ending.empty()) return;
  // The head moves only when the bytes are taken: a skipped LPRINT printed nothing. The wrap
  // is the one of the head and width the LPRINT began with, whatever a handler did meanwhile.
  PrinterColumn head = job.head;
  const int width = job.width;
  bool taken = false;
  for (long attempt = 0;; ++attempt) {
    int error = simulatedFault(m.printer);
    if (error == 0 && job.fd < 0) error = openSpool(p);
    if (error == 0 && !taken) {
      appendForPrinter(job.pending, text, width, head);
      appendEnding(job.pending, ending, width, head);
      taken = true;
    }
    if (error == 0 && job.pending.size() >= kSpoolBufferBytes) error = writePending(job);
    if (error == 0) {
      job.head = head;
      return;
    }
    if (!reportError(p, error, where, attempt)) {
      // Going on without the printer: what could not be written is dropped with this LPRINT.
      if (taken) job.pending.clear();
      return;
    }
  }
}

void forgetPrintout(PrinterJob& job) {
  job.spoolPath.clear();
  job.head = PrinterColumn{};
  job.pending.clear();
}

}  // namespace

PrinterJob::~PrinterJob() {
  if (fd >= 0) {
    writePending(*this);
    ::close(fd);
  }
}

std::string wrapForPrinter(std::string_view text, int width, PrinterColumn& head) {
  std::string out;
  out.reserve(text.size() + 8);
  appendForPrinter(out, text, width, head);
  return out;
}

void lprint(Program& p, std::string_view text, std::source_location where) {
  printBytes(p, text, where);
}

void lprintLine(Program& p, std::string_view text, std::source_location where) {
  printBytes(p, text, where, kLineEnd);
}

void setPrinterWidth(Program& p, int width) {
  if (width >= 1 && width <= kEndlessPrinterWidth) p.printer.width = width;
}

void endPrintout(Program& p, std::source_location where) {
  Machine& m = p.machine;
  PrinterJob& job = p.printer;
  if (job.fd < 0 && job.spoolPath.empty()) return;  // nothing was printed
  ++m.work;
  for (long attempt = 0;; ++attempt) {
    int error = simulatedFault(m.printer);
    if (error == 0 && job.fd >= 0) error = writePending(job);
    if (error == 0 && job.fd >= 0) {
      int fd = job.fd;
      job.fd = -1;
      if (::close(fd) != 0) error = printerErrorOfErrno(errno);
    }
    if (error == 0 && !m.printer.command.empty()) {
      error = runPrinterCommand(m.printer.command, job.spoolPath);
    }
    if (error == 0 || !reportError(p, error, where, attempt)) break;
  }
  forgetPrintout(job);
}

void finishPrintout(Program& p) noexcept {
  PrinterJob& job = p.printer;
  if (job.fd < 0 && job.spoolPath.empty()) return;
  ++p.machine.work;
  if (job.fd >= 0) {
    writePending(job);
    ::close(job.fd);
    job.fd = -1;
  }
  if (!p.machine.printer.command.empty())
    runPrinterCommand(p.machine.printer.command, job.spoolPath);
  forgetPrintout(job);
}

}  // namespace costos
