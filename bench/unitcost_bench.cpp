// The analytic cost sheet and the recipe sheets over the whole range of the benchmark company
// (10,000 recipes, each with ingredient, básico and superbásico lines), printed to the spool, and
// the plain roll-up alone over the same records held in memory: the figures to set beside UNITCOST
// over the whole range (BM_UnitCostReportWholeRange, cost_floor_bench.cpp).
//
// Each report is timed as a whole program run: the request screen's answers and the printer
// answer cost nothing beside the walk, so the figure is the walk from the printer answer to the
// done message.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/programs.h"
#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "common/recipe_cost.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "platform/program.h"
#include "tests/support/bench_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using bench::MemoryCatalogue;

// Writes the company into the machine's "C:\\POS" through a program of its own.
void generateCompany(testing::ScriptedMachine& m) {
  Program p{m.machine, "GENERATE", StartedBy::Shell};
  bench::writeBenchCompany(p);
}

// The analytic cost sheet and the recipe sheets: each prints every component line, and the
// recipe sheets a preparation block per recipe.
// Desde, Hasta and Grupo left empty (no margin), "1" in the printer box, Esc on "Desde" again.
constexpr const char* kWholeRangeNoMarginKeys = "{Enter}{Enter}{Enter}1{Esc}";

void runWholeRange(benchmark::State& state, const char* program) {
  testing::ScriptedMachine m;
  generateCompany(m);
  for (auto _ : state) {
    testing::RunOutcome run = m.run(program, kWholeRangeNoMarginKeys);
    if (run.keysExhausted) state.SkipWithError("the report asked for more keys");
  }
  state.counters["recipes"] = 10000;
}

void BM_CostDetailReportWholeRange(benchmark::State& state) {
  runWholeRange(state, "COSTDETL");
}
BENCHMARK(BM_CostDetailReportWholeRange)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecipeSheetsReportWholeRange(benchmark::State& state) {
  runWholeRange(state, "RECIPSHT");
}
BENCHMARK(BM_RecipeSheetsReportWholeRange)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UnitCostRollUpInMemory(benchmark::State& state) {
  testing::ScriptedMachine m;
  generateCompany(m);
  Program p{m.machine, "MEMORY", StartedBy::Shell};
  CostingFrame frame;
  ScreenKit kit;
  openDataFiles(p, frame, kit);
  MemoryCatalogue memory(p, frame.capacities);
  const CostRates rates = sessionCostRates(frame);
  std::vector<std::string> recipes;
  for (long r = 1; r <= recordCount(p, kRecipeFileNumber); ++r) {
    recipes.push_back(getRecord(p, kRecipeFileNumber, r));
  }
  for (auto _ : state) {
    double total = 0;
    for (const std::string& bytes : recipes) {
      RecipeRecord recipe(bytes);
      total += computeRecipeCost(memory, rates, recipe).unitCost;
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["recipes"] = static_cast<double>(recipes.size());
  closeAllFiles(p);
}
BENCHMARK(BM_UnitCostRollUpInMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace costos
