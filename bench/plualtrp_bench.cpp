// PLUALTRP, all items, on the benchmarks' company (10,000 recipes): every other recipe linked to
// a sale item of its own and given an alternate, "ASC-B" holding those 5,000 PLUs, 1,000 unlinked
// ones and 500 headings. Beside it in the same run the least any such report can do: "ASC-B"
// read once through the reader and every recipe, link and alternate record once through the
// runtime, started as the report is (so on a runtime cache dropped at the start, as every
// program the user starts finds it). The report should stay within 3 times the floor. The run to
// the printer instructions alone is measured too, to take the start and the prompts off the
// report's figure.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/programs.h"
#include "common/item_numbers.h"
#include "common/pos_item_reader.h"
#include "datafiles/alt_recipe.h"
#include "datafiles/recipe_link_record.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"
#include "platform/program.h"
#include "tests/support/bench_company.h"
#include "tests/support/pos_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

constexpr long kRecipes = 10000;
constexpr int kSubcategories = 440;  // with 6 supercategories and 54 categories, 500 headings
constexpr int kPlus = 6000;          // every sixth unlinked

// Record 2k + 2 carries the k-th linked PLU and, as its alternate, the recipe just before it.
void writeLinksAndAlternates(testing::ScriptedMachine& m, const std::vector<std::string>& linked) {
  const CapacityTable capacities = [] {
    CapacityTable c;
    c.set(item_kind::kRecipe, bench::kBenchCapacities[8], bench::kBenchCapacities[9]);
    return c;
  }();
  std::string links;
  std::string alternates;
  for (long r = 1; r <= kRecipes; ++r) {
    RecipeLinkRecord link = RecipeLinkRecord::newSlot();
    std::string alternate(7, ' ');
    const auto k = static_cast<std::size_t>(r / 2 - 1);
    if (r % 2 == 0 && k < linked.size()) {
      link.setPlu(linked[k]);
      alternate = itemNumberOfRecord(capacities, DataFile::Recipe, r - 1)->text();
    }
    links += link.bytes();
    alternates += alternate;
  }
  m.writeFile("C:\\POS\\LCC001.CST", links);
  m.writeFile("C:\\POS\\XX2001.KEV", alternates);
}

// Supercategories 1 to 6 with their nine categories each and 440 subcategories in all, each
// subcategory holding 13 or 14 PLUs.
void writeItemText(testing::ScriptedMachine& m, std::vector<std::string>& linked) {
  std::string text;
  int plus = 0;
  int groups = 0;
  auto add = [&](const std::string& code) {
    text += testing::posItemLine({code, "ARTICULO " + code});
  };
  for (int d1 = 1; d1 <= 6; ++d1) {
    add(std::to_string(d1));
    for (int d2 = 1; d2 <= 9; ++d2) {
      add(std::to_string(d1 * 10 + d2));
      for (int d3 = 1; d3 <= 9 && groups < kSubcategories; ++d3) {
        const std::string group = std::to_string((d1 * 10 + d2) * 10 + d3);
        add(group);
        const int count = groups++ < 280 ? 14 : 13;
        for (int n = 1; n <= count && plus < kPlus; ++n, ++plus) {
          const std::string code = group + (n < 10 ? "0" : "") + std::to_string(n);
          add(code);
          if (plus % 6 != 5) linked.push_back(code);
        }
      }
    }
  }
  m.writeFile(testing::kPosItemFile, text);
}

void runFloor(Program& p) {
  openPosItemText(p);
  long items = 0;
  while (std::optional<PosItem> item = readPosItem(p))
    items += static_cast<long>(item->code().size());
  openRandom(p, kRecipeFileNumber, "C:CON001.CST", static_cast<int>(RecipeRecord::kLength));
  openRandom(p, 9, "C:LCC001.CST", static_cast<int>(RecipeLinkRecord::kLength));
  openRandom(p, kAltRecipeFileNumber, "C:XX2001.KEV", kAltRecipeRecordLength);
  for (long r = 1; r <= kRecipes; ++r) {
    benchmark::DoNotOptimize(getRecord(p, kRecipeFileNumber, r));
    benchmark::DoNotOptimize(getRecord(p, 9, r));
    benchmark::DoNotOptimize(getRecord(p, kAltRecipeFileNumber, r));
  }
  benchmark::DoNotOptimize(items);
  closeAllFiles(p);
}

ProgramTable programsAndFloor() {
  ProgramTable table = systemPrograms();
  table.add("PLUFLOOR", runFloor, {"\\COSTSYS2"}, UserStart::asIs);
  return table;
}

struct AltCompany {
  testing::ScriptedMachine m{programsAndFloor()};
  AltCompany() {
    {
      Program p{m.machine, "GENERATE", StartedBy::Shell};
      bench::writeBenchCompany(p);
    }
    std::vector<std::string> linked;
    writeItemText(m, linked);
    writeLinksAndAlternates(m, linked);
  }
  void removePrintouts() { std::filesystem::remove_all(m.folder.path() / "LPT1"); }
};

void runToTheEnd(benchmark::State& state, const char* keys) {
  AltCompany c;
  for (auto _ : state) {
    testing::RunOutcome run = c.m.run("PLUALTRP", keys);
    if (!run.keysExhausted) state.SkipWithError("the program ended early");
    state.PauseTiming();
    c.removePrintouts();
    state.ResumeTiming();
  }
  state.counters["plus"] = kPlus;
}

// Type 3, both PLUs left empty, "1": the run stops at the type prompt after the printout.
void BM_PluAltRecipesAllItems(benchmark::State& state) {
  runToTheEnd(state, "3{Enter}{Enter}1");
}
BENCHMARK(BM_PluAltRecipesAllItems)->Unit(benchmark::kMillisecond)->Iterations(5);

// The start and the prompts, up to the printer instructions.
void BM_PluAltRecipesToTheInstructions(benchmark::State& state) {
  runToTheEnd(state, "3{Enter}{Enter}");
}
BENCHMARK(BM_PluAltRecipesToTheInstructions)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PluAltRecipesFloor(benchmark::State& state) {
  AltCompany c;
  for (auto _ : state) c.m.run("PLUFLOOR");
}
BENCHMARK(BM_PluAltRecipesFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace costos
