/*
 * Runs small programs on a scripted machine and checks how they find, replace and call one
 * another. Each program reports what it saw by printing on a fixed screen row, which the test
 * reads back after the run, when the Program itself is gone. A row number is thus shared between a
 * program and its test, and both must change together. The table tests skip the machine and
 * compare the entries that find returns.
 */
#include "platform/runner.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/keyboard.h"
#include "platform/output.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::RunOutcome;
using testing::ScriptedMachine;

// Returns the count before adding one, so the first call gives 0: a record past the end of a new
// file reads as zero bytes. The count lives in a file because each RUN starts a fresh Program. It
// is stored lowest byte first: 2000 is 208 and 7, read back as 7 * 256 + 208.
long readCounter(Program& p) {
  openRandom(p, 9, "C:\\COUNT.DAT", 8);
  std::string bytes = getRecord(p, 9, 1);
  long n = 0;
  // The cast keeps a byte such as 208 from turning into -48 where char is signed.
  for (int i = 7; i >= 0; --i) n = n * 256 + static_cast<std::uint8_t>(bytes[i]);
  std::string out(8, '\0');
  long next = n + 1;
  for (int i = 0; i < 8; ++i) out[i] = static_cast<char>((next >> (8 * i)) & 0xFF);
  putRecord(p, 9, 1, out);
  closeFile(p, 9);
  return n;
}

// The frame's address stands for the depth of the stack: it repeats only if both calls are made
// from the same depth.
void recordFrame(Program& p, int row) {
  auto address = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  printAt(p, row, 1, std::to_string(address));
}

// The count is 0 on the start by the user, so row 1 comes from the second PING, the first one
// reached by RUN, and row 2 from the one that reads 2000.
void runPing(Program& p) {
  long n = readCounter(p);
  if (n == 1) recordFrame(p, 1);
  if (n >= 2000) {
    recordFrame(p, 2);
    endProgram(p);
  }
  runProgram(p, "PONG");
}
// Returns by full path where PING used a bare name, so the loop goes through both kinds of lookup.
void runPong(Program& p) {
  runProgram(p, "\\COSTSYS2\\PING");
}

void runCaller(Program& p) {
  openRandom(p, 1, "C:\\KEEP.DAT", 4);
  putRecord(p, 1, 1, "ABCD");
  ShellResult r = shell(p, "CALLEE");
  printAt(p, 3, 1, r == ShellResult::Ended ? "ended" : "other");
  putRecord(p, 1, 2, "EFGH");  // the caller's file is still open
  printAt(p, 4, 1, getRecord(p, 1, 1) + getRecord(p, 1, 2));
  ShellResult missing = shell(p, "\\COSTSYS2\\NOSUCH");
  printAt(p, 5, 1, missing == ShellResult::NotFound ? "notfound" : "found");
  // CALLEE exists, but only in \COSTSYS2: a path that names another directory must not fall back
  // to it.
  ShellResult wrongDir = shell(p, "\\ELSEWHERE\\CALLEE");
  printAt(p, 6, 1, wrongDir == ShellResult::NotFound ? "notfound" : "found");
  printAt(p, 7, 1, p.files.find(1) ? "open" : "closed");
}
// Handle 1 is open in the caller at this moment, so finding it here would mean the two share a
// file table.
void runCallee(Program& p) {
  printAt(p, 2, 1, p.files.find(1) ? "sees caller file" : "fresh context");
  setColor(p, 15, 1);
  endProgram(p);
}

// File 3 is left open on purpose of the chain: CHAINED reads it without opening it.
void runChainer(Program& p) {
  openRandom(p, 3, "C:\\CHAIN.DAT", 2);
  putRecord(p, 3, 1, "ok");
  p.chainCommon = "handed";
  chain(p, "CHAINED");
}
void runChained(Program& p) {
  printAt(p, 1, 1, p.chainCommon + " " + getRecord(p, 3, 1));
  printAt(p, 2, 1, p.startedBy == StartedBy::Chain ? "chain" : "other");
}

// The Continue answer makes runProgram return, which is the only way the second row gets written.
void runBadReplace(Program& p) {
  p.onError = [](Program& q, int error, int) {
    printAt(q, 1, 1, "error " + std::to_string(error));
    return ErrorAnswer::Continue;
  };
  runProgram(p, "NOSUCH");
  printAt(p, 2, 1, "went on");
}

// With no key left to read, the run ends inside readKey and row 2 stays blank.
void runWaiter(Program& p) {
  printAt(p, 1, 1, "waiting");
  Key k = readKey(p);
  printAt(p, 2, 1, k);
}

void runShellOfWaiter(Program& p) {
  shell(p, "WAITER");
  printAt(p, 3, 1, "back");
}

ProgramTable testTable() {
  ProgramTable t;
  t.add("PING", runPing, {"\\COSTSYS2"});
  t.add("PONG", runPong, {"\\COSTSYS2"});
  t.add("CALLER", runCaller, {"\\COSTSYS2"});
  t.add("CALLEE", runCallee, {"\\COSTSYS2"});
  t.add("CHAINER", runChainer, {"\\COSTSYS"});
  t.add("CHAINED", runChained, {"\\COSTSYS"});
  // Programs with no directory can be found only by a bare name, through the last fallback to the
  // first installed.
  t.add("BADRUN", runBadReplace, {});
  t.add("WAITER", runWaiter, {});
  t.add("SHELLW", runShellOfWaiter, {});
  return t;
}

TEST(ProgramTable, FindsByPathWithoutRegardToCase) {
  ProgramTable t = testTable();
  struct Case {
    const char* path;
    bool found;
  };
  // The drive, the case and the extension are ignored, but a stated directory must match. A path
  // ending in a backslash has an empty name and finds nothing.
  const Case cases[] = {
      {"PING", true},
      {"ping", true},
      {"\\COSTSYS2\\PING", true},
      {"C:\\costsys2\\ping.exe", true},
      {"\\COSTSYS\\PING", false},
      {"\\POS\\PING", false},
      {"NOSUCH", false},
      {"", false},
      {"\\COSTSYS2\\", false},
  };
  for (const auto& c : cases) EXPECT_EQ(t.find(c.path) != nullptr, c.found) << c.path;
}

// PING runs 2001 times, for the counts 0 to 2000, with a PONG between each two, so a loop that
// nested its programs would have moved the frame by the second reading.
TEST(Runner, RunLoopsDoNotGrowTheStack) {
  ScriptedMachine m(testTable());
  RunOutcome out = m.run("PING");
  EXPECT_EQ(out.result, ShellResult::Ended);
  EXPECT_EQ(m.row(1), m.row(2));  // same frame address on the first and the 2000th round
}

TEST(Runner, ShellGivesAFreshContextAndComesBack) {
  ScriptedMachine m(testTable());
  m.run("CALLER");
  EXPECT_EQ(m.row(2).substr(0, 13), "fresh context");
  EXPECT_EQ(m.row(3).substr(0, 5), "ended");
  EXPECT_EQ(m.row(4).substr(0, 8), "ABCDEFGH");
  EXPECT_EQ(m.row(5).substr(0, 8), "notfound");
  EXPECT_EQ(m.row(6).substr(0, 8), "notfound");
  EXPECT_EQ(m.row(7).substr(0, 4), "open");
  // CALLEE set another colour before the caller printed this row.
  EXPECT_EQ(m.attr(3, 1), 0x07);  // the callee's colour was its own
}

TEST(Runner, ChainHandsOnFilesAndRecord) {
  ScriptedMachine m(testTable());
  m.run("CHAINER");
  // The first word travelled in chainCommon, the second was read through the handed-on file.
  EXPECT_EQ(m.row(1).substr(0, 9), "handed ok");
  EXPECT_EQ(m.row(2).substr(0, 5), "chain");
}

TEST(Runner, ReplaceByUnknownNameIsError53) {
  ScriptedMachine m(testTable());
  m.run("BADRUN");
  EXPECT_EQ(m.row(1).substr(0, 8), "error 53");
  EXPECT_EQ(m.row(2).substr(0, 7), "went on");
}

TEST(Runner, KeysExhaustedUnwindsNestedPrograms) {
  ScriptedMachine m(testTable());
  RunOutcome out = m.run("SHELLW");
  EXPECT_TRUE(out.keysExhausted);
  EXPECT_EQ(m.row(1).substr(0, 7), "waiting");
  // The blanks show that shell never came back to SHELLW: running out of keys ends both programs,
  // not just the inner one.
  EXPECT_EQ(m.row(3).substr(0, 4), "    ");
}

TEST(Runner, StartsOnDriveCInPos) {
  ScriptedMachine m(testTable());
  // The single key lets WAITER finish normally.
  m.run("WAITER", "x");
  EXPECT_EQ(m.machine.dos.currentDrive, 'C');
  EXPECT_EQ(m.machine.dos.currentDir['C' - 'A'], "\\POS");
  EXPECT_EQ(m.row(2).substr(0, 1), "x");
}

// One name in three directories, each program writing where it was found.
void runQueryOld(Program& p) {
  printAt(p, 1, 1, "old");
}
void runQueryNew(Program& p) {
  printAt(p, 1, 1, "new");
}
void runQueryOther(Program& p) {
  printAt(p, 1, 1, "other");
}
// Starts from \COSTSYS2's own program, so dropping the directory from the path would find "new"
// instead of "old".
void runChainOld(Program& p) {
  chain(p, "\\COSTSYS\\QUERY");
}

// \STKSYS2 is added first, so that the first installed differs from the program \COSTSYS2 holds
// and a wrong fallback shows.
ProgramTable queryTable() {
  ProgramTable t;
  t.add("QUERY", runQueryOther, {"\\STKSYS2"});
  t.add("QUERY", runQueryNew, {"\\COSTSYS2"});
  t.add("QUERY", runQueryOld, {"\\COSTSYS"});
  t.add("CHAINOLD", runChainOld, {"\\COSTSYS2"});
  return t;
}

TEST(ProgramTable, OneNameInSeveralDirectories) {
  ProgramTable t = queryTable();
  struct Case {
    const char* path;
    const char* current;
    ProgramEntry found;
  };
  const Case cases[] = {
      {"\\COSTSYS\\QUERY", "\\POS", runQueryOld},
      {"C:\\COSTSYS2\\QUERY", "\\COSTSYS", runQueryNew},
      {"\\STKSYS2\\QUERY", "\\COSTSYS", runQueryOther},
      {"QUERY", "\\COSTSYS", runQueryOld},     // the current directory's first
      {"query", "\\stksys2", runQueryOther},   // whatever the case
      {"QUERY", "\\POS", runQueryNew},         // then this system's
      {"\\POS\\QUERY", "\\COSTSYS", nullptr},  // a directory that holds none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " from " + c.current);
    const ProgramInfo* info = t.find(c.path, c.current);
    EXPECT_EQ(info ? info->entry : nullptr, c.found);
  }
  // No entry in \POS or \COSTSYS2 here, so both earlier choices fail and the order of adding
  // decides.
  ProgramTable elsewhere;
  elsewhere.add("QUERY", runQueryOther, {"\\STKSYS2"});
  elsewhere.add("QUERY", runQueryOld, {"\\COSTSYS"});
  const ProgramInfo* any = elsewhere.find("QUERY", "\\POS");  // then the first installed
  EXPECT_EQ(any ? any->entry : nullptr, runQueryOther);
}

TEST(ProgramTable, AddingInADirectoryReplacesOnlyThatDirectorysProgram) {
  ProgramTable t;
  t.add("QUERY", runQueryNew, {"\\COSTSYS2", "\\COSTSYS"});
  // Takes \COSTSYS away from the first entry, which keeps \COSTSYS2.
  t.add("QUERY", runQueryOld, {"\\COSTSYS"});
  EXPECT_EQ(t.find("\\COSTSYS2\\QUERY")->entry, runQueryNew);
  EXPECT_EQ(t.find("\\COSTSYS\\QUERY")->entry, runQueryOld);
  // Now the first entry loses its last directory and is dropped, yet the name is still listed
  // once.
  t.add("QUERY", runQueryOther, {"\\COSTSYS2"});
  EXPECT_EQ(t.find("\\COSTSYS2\\QUERY")->entry, runQueryOther);
  EXPECT_EQ(t.find("\\COSTSYS\\QUERY")->entry, runQueryOld);
  EXPECT_EQ(t.names(), std::vector<std::string>{"QUERY"});
}

TEST(Runner, ChainAndAStartByHandRunTheProgramOfTheDirectoryFound) {
  ScriptedMachine chained(queryTable());
  chained.run("CHAINOLD");
  EXPECT_EQ(chained.row(1).substr(0, 3), "old");
  // Starting in \COSTSYS makes the bare name mean that directory's program; from \POS, which holds
  // none, the same name falls to \COSTSYS2.
  ScriptedMachine byHand(queryTable());
  byHand.run("QUERY", "", "C:\\COSTSYS");
  EXPECT_EQ(byHand.row(1).substr(0, 3), "old");
  ScriptedMachine fromPos(queryTable());
  fromPos.run("QUERY");
  EXPECT_EQ(fromPos.row(1).substr(0, 3), "new");
}

}  // namespace
}  // namespace costos
