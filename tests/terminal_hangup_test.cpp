// A terminal that goes away under a running program, with the hang-up signal ignored (as nohup
// leaves it): the end of the terminal's input ends the run, so the machine folder is free for the
// next start instead of held by a program polling a closed terminal for ever.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Starts `program` on a new pseudo-terminal, SIGHUP ignored; gives the master side.
pid_t startOnTerminal(const fs::path& root, const char* program, int& master) {
  master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  ::ioctl(master, TIOCSWINSZ, &size);
  std::string slave = ::ptsname(master);
  pid_t child = ::fork();
  if (child == 0) {
    ::setsid();
    int fd = ::open(slave.c_str(), O_RDWR);
    if (fd < 0) ::_exit(126);
    ::dup2(fd, 0);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::close(master);
    ::signal(SIGHUP, SIG_IGN);
    ::setenv("COSTOS_ROOT", root.c_str(), 1);
    ::setenv("TERM", "xterm-256color", 1);
    ::execl(COSTOS_BINARY, COSTOS_BINARY, program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

// What the terminal shows until `text` appears or the patience runs out.
bool readUntil(int master, std::string_view text, std::chrono::seconds patience) {
  std::string seen;
  auto end = Clock::now() + patience;
  while (Clock::now() < end) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 100) > 0) {
      char buffer[4096];
      ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n <= 0) return false;
      seen.append(buffer, static_cast<std::size_t>(n));
      if (seen.find(text) != std::string::npos) return true;
    }
  }
  return false;
}

bool endsWithin(pid_t child, std::chrono::seconds patience, int& status) {
  auto end = Clock::now() + patience;
  while (Clock::now() < end) {
    if (::waitpid(child, &status, WNOHANG) == child) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST(TerminalHangup, AClosedTerminalEndsTheRunAndFreesTheFolder) {
  testing::TempFolder folder;
  testing::installTestCompanyOnHost(folder.path());
  int master = -1;
  pid_t child = startOnTerminal(folder.path(), "MAINMENU", master);
  ASSERT_GT(child, 0);
  // Whatever fails below, the program does not outlive the test.
  struct Reaper {
    pid_t pid;
    ~Reaper() {
      if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
      }
    }
  } reaper{child};
  // Through the rights notice, the password and the date into the suite menu, which polls the
  // keyboard while it waits for an option.
  ASSERT_TRUE(readUntil(master, "AVISO DE DERECHOS RESERVADOS", std::chrono::seconds(15)));
  ASSERT_EQ(::write(master, "\r", 1), 1);
  ASSERT_TRUE(readUntil(master, "Clave del sistema", std::chrono::seconds(15)));
  const std::string password = std::string(testing::kTestPassword) + "\r";
  ASSERT_EQ(::write(master, password.data(), password.size()),
            static_cast<ssize_t>(password.size()));
  ASSERT_TRUE(readUntil(master, "SISTEMAS DE OPERACION", std::chrono::seconds(15)));
  ::close(master);
  int status = 0;
  bool ended = endsWithin(child, std::chrono::seconds(10), status);
  if (ended) reaper.pid = 0;
  ASSERT_TRUE(ended) << "the program went on polling a terminal that is gone";
  EXPECT_TRUE(WIFEXITED(status)) << "it ended by itself, not by a signal";
  // The folder is free: the next start is not told that another session holds it.
  const std::string command =
      "COSTOS_ROOT='" + folder.path().string() + "' '" COSTOS_BINARY "' --has-company";
  const int next = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(next) && WEXITSTATUS(next) == 0) << WEXITSTATUS(next);
}

}  // namespace
}  // namespace costos
