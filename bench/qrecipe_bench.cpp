// QRECIPE from Enter on "Grupo" to the list over the roll-up benchmark's company (10,000 recipes
// of 30 lines), against the same direct costs through the recipe editor's roll-up on the runtime
// (every component read from the open files) with the index written and sorted by the kit.
#include <benchmark/benchmark.h>

#include <string>

#include "app/programs.h"
#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "common/recipe_editor_cost.h"
#include "datafiles/data_file_names.h"
#include "datafiles/list_index.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/sortkit.h"
#include "tests/support/bench_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

void generateCompany(testing::ScriptedMachine& m) {
  Program p{m.machine, "GENERATE", StartedBy::Shell};
  bench::writeBenchCompany(p);
}

// "Desde", "Hasta" and "Grupo" left empty: the run stops where the list waits for its first key.
void BM_QRecipeWholeCatalogue(benchmark::State& state) {
  testing::ScriptedMachine m;
  generateCompany(m);
  for (auto _ : state) {
    testing::RunOutcome run = m.run("QRECIPE", "{Enter}{Enter}{Enter}");
    if (!run.keysExhausted) state.SkipWithError("the query ended before its list");
  }
  state.counters["recipes"] = 10000;
}
BENCHMARK(BM_QRecipeWholeCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QRecipeCostsAndSortAlone(benchmark::State& state) {
  testing::ScriptedMachine m;
  generateCompany(m);
  Program p{m.machine, "PLAIN", StartedBy::Shell};
  CostingFrame frame;
  ScreenKit kit;
  openDataFiles(p, frame, kit);
  const CostRates rates = sessionCostRates(frame);
  const std::string index = workFileName("064", frame.ingredientFile);
  for (auto _ : state) {
    OpenCatalogueFiles catalogue(p, frame.capacities);
    std::string block;
    const long total = frame.capacities.records(item_kind::kRecipe);
    for (long r = 1; r <= total; ++r) {
      const RecipeRecord recipe(getRecord(p, kRecipeFileNumber, r));
      if (recipe.isFree() || recipe.itemNumber().substr(3, 4) == "0001") continue;
      const auto cost =
          recipe_editor::computeRecipeCost(catalogue, rates, recipe, recipe.mandoPct());
      RecipeListEntry entry;
      entry.setDescription(recipe.descriptionLine(1));
      entry.setNumber(recipe.itemNumber());
      entry.setUnit(recipe.saleUnit());
      entry.setLines(static_cast<std::int16_t>(cost.countedLines));
      entry.setCost(cost.directCost);
      entry.setGroup(recipe.group());
      entry.setKeep(kListIndexKeep);
      block += entry.bytes();
    }
    openOutput(p, 22, index);
    writeText(p, 22, block, false);
    closeFile(p, 22);
    int returnCode = 0;
    long count = 0;
    sortKit(p,
            "2\\1\\0\\0\\" + index + "\\" + index +
                "\\0\\88\\N\\N\\0\\01\\64\\A\\A\\0\\Y\\D\\87\\2\\I\\E\\0\\0",
            returnCode, count);
    benchmark::DoNotOptimize(count);
  }
  closeAllFiles(p);
}
BENCHMARK(BM_QRecipeCostsAndSortAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace costos
