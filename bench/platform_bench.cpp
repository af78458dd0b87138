// Costs of the runtime that every keystroke and every report pays: random records and the start
// of a program.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/runner.h"
#include "tests/support/bench_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using bench::InstantConsole;

void runTrivial(Program& p) {
  readKey(p);
}

void randomRecords(benchmark::State& state, bool write) {
  const int length = static_cast<int>(state.range(0));
  constexpr long kRecords = 4096;
  testing::TempFolder folder;
  ProgramTable table;
  InstantConsole console;
  Machine machine(console, table, folder.path());
  Program p(machine, "BENCH", StartedBy::User);
  openRandom(p, 1, "C:\\BENCH.CST", length);
  std::string record(static_cast<std::size_t>(length), 'A');
  for (long r = 1; r <= kRecords; ++r) putRecord(p, 1, r, record);
  long r = 1;
  for (auto _ : state) {
    if (write) {
      putRecord(p, 1, r, record);
    } else {
      benchmark::DoNotOptimize(getRecord(p, 1, r));
    }
    r = r % kRecords + 1;
  }
}

void BM_RandomRead(benchmark::State& state) {
  randomRecords(state, false);
}
void BM_RandomWrite(benchmark::State& state) {
  randomRecords(state, true);
}
BENCHMARK(BM_RandomRead)->Arg(123)->Arg(673);
BENCHMARK(BM_RandomWrite)->Arg(123)->Arg(673);

void BM_ShellToFirstKeyWait(benchmark::State& state) {
  testing::TempFolder folder;
  ProgramTable table;
  table.add("TRIVIAL", runTrivial, {});
  table.add("CALLER", runTrivial, {});
  InstantConsole console;
  Machine machine(console, table, folder.path());
  Program caller(machine, "CALLER", StartedBy::User);
  for (auto _ : state) benchmark::DoNotOptimize(shell(caller, "TRIVIAL"));
}
BENCHMARK(BM_ShellToFirstKeyWait);

}  // namespace
}  // namespace costos
