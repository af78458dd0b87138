// MGNBYNAM over the whole range of the roll-up benchmark's company beside UNITCOST in the same
// run: the name order costs the index of the range's records, its sort and a walk in index order
// on top of the same roll-up and write-back, and should stay within 1.5 times UNITCOST's time.
#include <benchmark/benchmark.h>

#include "app/programs.h"
#include "platform/program.h"
#include "tests/support/bench_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

void generateCompany(testing::ScriptedMachine& m) {
  Program p{m.machine, "GENERATE", StartedBy::Shell};
  bench::writeBenchCompany(p);
}

// The program's request left empty (for the margin analyses, the VAT too), "1" in the printer
// box, Esc on "Desde" again.
void runWholeRange(benchmark::State& state, const char* program, const char* keys) {
  testing::ScriptedMachine m;
  generateCompany(m);
  for (auto _ : state) {
    testing::RunOutcome run = m.run(program, keys);
    if (run.keysExhausted) state.SkipWithError("the report asked for more keys");
  }
  state.counters["recipes"] = 10000;
}

void BM_MarginsByNameWholeRange(benchmark::State& state) {
  runWholeRange(state, "MGNBYNAM", "{Enter}{Enter}{Enter}{Enter}{Enter}1{Esc}");
}
BENCHMARK(BM_MarginsByNameWholeRange)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UnitCostBesideMarginsByName(benchmark::State& state) {
  runWholeRange(state, "UNITCOST", "{Enter}{Enter}{Enter}{Enter}1{Esc}");
}
BENCHMARK(BM_UnitCostBesideMarginsByName)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace costos
