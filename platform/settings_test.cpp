#include "platform/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/program.h"
#include "platform/runner.h"
#include "platform/scripted_console.h"
#include "platform/signals.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

struct SettingsFixture : ::testing::Test {
  testing::TempFolder folder;
  ProgramTable table;
  ScriptedConsole console;
  Machine machine{console, table, folder.path()};
  Program p{machine, "TEST", StartedBy::User};

  std::string fileText() const {
    std::ifstream in(settingsPath(machine));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SettingsFixture, ASettingNeverWrittenReadsAsNone) {
  EXPECT_FALSE(readSetting(p, "adminPassword"));
  EXPECT_FALSE(std::filesystem::exists(settingsPath(machine)));
}

TEST_F(SettingsFixture, WritesKeepTheOtherSettingsAndReplaceTheirOwn) {
  writeSetting(p, "adminPassword", "one");
  writeSetting(p, "managerPassword", "two");
  writeSetting(p, "adminPassword", "three$y$/.");
  EXPECT_EQ(readSetting(p, "adminPassword"), "three$y$/.");
  EXPECT_EQ(readSetting(p, "managerPassword"), "two");
  EXPECT_EQ(fileText(), "adminPassword=three$y$/.\nmanagerPassword=two\n");
  // The file lies outside every drive, readable by its owner only, with no temporary left over.
  EXPECT_EQ(settingsPath(machine).parent_path(), folder.path());
  struct stat st {};
  ASSERT_EQ(::stat(settingsPath(machine).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.conf.new"));
}

TEST_F(SettingsFixture, LinesItDoesNotKnowAreIgnored) {
  std::ofstream(settingsPath(machine)) << "garbage\n=x\nbad name=1\nadminPassword=abc\n";
  EXPECT_EQ(readSetting(p, "adminPassword"), "abc");
  EXPECT_FALSE(readSetting(p, "bad name"));
}

TEST_F(SettingsFixture, NamesAndValuesItCannotHoldAreRefused) {
  EXPECT_THROW(writeSetting(p, "a=b", "x"), std::invalid_argument);
  EXPECT_THROW(writeSetting(p, "", "x"), std::invalid_argument);
  EXPECT_THROW(writeSetting(p, "name", "x\ny=z"), std::invalid_argument);
}

TEST_F(SettingsFixture, AFailedWriteGoesToTheHandlerAndLeavesTheOldFile) {
  writeSetting(p, "adminPassword", "old");
  // A folder in the temporary file's place makes the write fail.
  std::filesystem::create_directory(folder.path() / "settings.conf.new");
  std::filesystem::create_directory(folder.path() / "settings.conf.new" / "x");
  int reported = 0;
  p.onError = [&](Program&, int, int) {
    ++reported;
    return ErrorAnswer::Continue;
  };
  writeSetting(p, "adminPassword", "new");
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(readSetting(p, "adminPassword"), "old");
}

TEST_F(SettingsFixture, LinesEndingInCrLfReadAsWithLf) {
  std::ofstream(settingsPath(machine), std::ios::binary)
      << "adminPassword=abc\r\nmanagerPassword=xyz\r\n";
  EXPECT_EQ(readSetting(p, "adminPassword"), "abc");
  EXPECT_EQ(readSetting(p, "managerPassword"), "xyz");
  writeSetting(p, "adminPassword", "new");
  EXPECT_EQ(fileText(), "adminPassword=new\nmanagerPassword=xyz\n");
}

// What a read of a settings file of mode 000 ends in, as a user who is not root meets it (the
// check runs in a child that gives up root's rights when it has them): 0 when the program ended
// with the standard error report of error 70 on row 25 although its handler retries every error.
int readOfAnUnreadableFile(const std::filesystem::path& folder) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    ProgramTable table;
    ScriptedConsole console("x");
    Machine machine(console, table, folder);
    Program p(machine, "TEST", StartedBy::User);
    p.onError = [](Program&, int, int) { return ErrorAnswer::Retry; };
    try {
      readSetting(p, "adminPassword");
    } catch (const ProgramEnd&) {
      ::_exit(rowText(machine.screen, 25).starts_with("Error 70: ") ? 0 : 11);
    } catch (const KeysExhausted&) {
      ::_exit(12);
    }
    ::_exit(13);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SettingsFixture, AFileThatStaysUnreadableEndsTheProgramWithTheStandardReport) {
  std::ofstream(settingsPath(machine)) << "adminPassword=abc\n";
  ::chmod(settingsPath(machine).c_str(), 0);
  // The folder is open to the child, the file itself to nobody.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all |
                                                  std::filesystem::perms::group_exec |
                                                  std::filesystem::perms::others_exec);
  EXPECT_EQ(readOfAnUnreadableFile(folder.path()), 0);
}

}  // namespace
}  // namespace costos
