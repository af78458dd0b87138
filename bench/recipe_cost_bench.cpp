// The plain recipe cost roll-up of a large company (every record read again at each look-up)
// through the runtime's random files, against the same arithmetic over the same records held in
// memory.
//
// The company is the benchmarks' company (bench_company.h); one roll-up reads about 450 records.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/program_frame.h"
#include "common/recipe_cost.h"
#include "datafiles/session_params.h"
#include "platform/dos_paths.h"
#include "platform/files.h"
#include "platform/runner.h"
#include "tests/support/bench_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using bench::InstantConsole;
using bench::MemoryCatalogue;

// The benchmark company, open as a report has it open.
struct BenchCompany {
  testing::TempFolder folder;
  ProgramTable table;
  InstantConsole console;
  Machine machine{console, table, folder.path()};
  Program p{machine, "UNITCOST", StartedBy::Shell};
  CostingFrame frame;
  ScreenKit kit;

  BenchCompany() {
    makeDirectory(machine.dos, "C:\\POS");
    changeDirectory(machine.dos, "C:\\POS");
    bench::writeBenchCompany(p);
    openDataFiles(p, frame, kit);
  }
  long records(int file) { return recordCount(p, file); }
};

// Every recipe through the runtime the plain way, as the roll-up was before its values were kept:
// the recipe record and each of its components read from the open files at each look-up, every
// line with its texts (the fast path is BM_RollUpThroughFiles, cost_floor_bench.cpp).
void BM_RollUpPlainThroughFiles(benchmark::State& state) {
  BenchCompany company;
  OpenCatalogueFiles files(company.p, company.frame.capacities);
  CostRates rates = sessionCostRates(company.frame);
  long recipes = company.records(kRecipeFileNumber);
  for (auto _ : state) {
    double total = 0;
    for (long r = 1; r <= recipes; ++r) {
      RecipeRecord recipe(getRecord(company.p, kRecipeFileNumber, r));
      total += computeRecipeCost(files, rates, recipe).unitCost;
    }
    benchmark::DoNotOptimize(total);
    state.counters["unitCostSum"] = total;
  }
  state.counters["recipes"] = static_cast<double>(recipes);
}
BENCHMARK(BM_RollUpPlainThroughFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same arithmetic over the same records, read once beforehand.
void BM_RollUpInMemory(benchmark::State& state) {
  BenchCompany company;
  MemoryCatalogue memory(company.p, company.frame.capacities);
  CostRates rates = sessionCostRates(company.frame);
  std::vector<std::string> recipes;
  for (long r = 1; r <= company.records(kRecipeFileNumber); ++r) {
    recipes.push_back(getRecord(company.p, kRecipeFileNumber, r));
  }
  for (auto _ : state) {
    double total = 0;
    for (const std::string& bytes : recipes) {
      RecipeRecord recipe(bytes);
      total += computeRecipeCost(memory, rates, recipe).unitCost;
    }
    benchmark::DoNotOptimize(total);
    state.counters["unitCostSum"] = total;
  }
  state.counters["recipes"] = static_cast<double>(recipes.size());
}
BENCHMARK(BM_RollUpInMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace costos
