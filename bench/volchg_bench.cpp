// VOLCHG over every recipe of a large company for an ingredient that many básicos and recipes
// hold, against the same numbers of record reads and writes made through the runtime alone.
//
// The company is the benchmarks' company (bench_company.h). Each iteration sets another of two
// quantities, so every matching record is written again.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/programs.h"
#include "common/item_numbers.h"
#include "datafiles/basic_record.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "platform/program.h"
#include "tests/support/bench_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

CapacityTable capacityTable() {
  SessionParams s;
  s.setCapacities(bench::kBenchCapacities);
  return readCapacityTable(s.raw, 42);
}

struct BenchCompany {
  testing::ScriptedMachine m{systemPrograms()};
  CapacityTable capacities = capacityTable();
  std::string chosen;  // the raw material most slots hold
  long reads = 0;      // the records one run reads

  BenchCompany() {
    Program p{m.machine, "SETUP", StartedBy::Shell};
    bench::writeBenchCompany(p);
    openRandom(p, kBasicFileNumber, "C:BAS001.CST", 270);
    openRandom(p, kRecipeFileNumber, "C:CON001.CST", 673);
    openRandom(p, kSuperBasicFileNumber, "C:SPB001.CST", 270);
    countWalk(p);
    closeAllFiles(p);
  }

  // What a run over the whole range reads, and the raw material it changes most often.
  void countWalk(Program& p) {
    std::map<std::string, long> uses;
    for (long r = 1; r <= capacities.records(item_kind::kBasic); ++r) {
      BasicRecord basic(getRecord(p, kBasicFileNumber, r));
      for (int slot = 1; slot <= 20; ++slot) ++uses[basic.component(slot).number];
    }
    std::map<std::string, long> basicLinesOfSuper;
    for (long r = 1; r <= capacities.records(item_kind::kSuperBasic); ++r) {
      BasicRecord super(getRecord(p, kSuperBasicFileNumber, r));
      long lines = 0;
      for (int slot = 1; slot <= 20; ++slot) {
        if (super.component(slot).number[0] - '0' == item_kind::kBasic) ++lines;
      }
      basicLinesOfSuper[super.itemNumber()] = lines;
    }
    for (long r = 1; r <= capacities.records(item_kind::kRecipe); ++r) {
      RecipeRecord recipe(getRecord(p, kRecipeFileNumber, r));
      ++reads;
      // Titles are not scanned; a básico line reads the básico, a superbásico line the
      // superbásico and each básico it holds.
      const bool title = recipe.itemNumber().compare(3, 4, "0001") == 0;
      for (int line = 1; line <= RecipeRecord::kLineSlots; ++line) {
        const std::string item = recipe.rawMaterialLine(line).number;
        const int kind = item[0] - '0';
        if (kind == item_kind::kRawMaterial) ++uses[item];
        if (!title && kind == item_kind::kBasic) ++reads;
        if (!title && kind == item_kind::kSuperBasic) reads += 1 + basicLinesOfSuper[item];
      }
    }
    long most = 0;
    for (const auto& [item, count] : uses) {
      if (item[0] - '0' == item_kind::kRawMaterial && count > most) {
        most = count;
        chosen = item;
      }
    }
  }

  std::string keys(int iteration) const {
    return "{Enter}{Enter}{Enter}" + chosen + (iteration % 2 == 0 ? "1.5" : "2.5") +
           "{Enter}1{Enter}{Esc}";
  }
};

// The whole program, from its start to the end after the closing box; the prompts cost next to
// nothing beside the walk over the 10,000 recipes.
void BM_VolChgWholeRange(benchmark::State& state) {
  BenchCompany company;
  long writes = 0;
  company.m.machine.afterRecordWrite = [&](std::int64_t, std::size_t) { ++writes; };
  int iteration = 0;
  for (auto _ : state) {
    writes = 0;
    company.m.run("VOLCHG", company.keys(iteration++));
  }
  state.counters["reads"] = static_cast<double>(company.reads);
  state.counters["writes"] = static_cast<double>(writes);
}
BENCHMARK(BM_VolChgWholeRange)->Unit(benchmark::kMillisecond)->Iterations(4);

// The same numbers of reads and writes through the runtime alone: the recipe file read in order
// and the other reads and the writes spread over the básico file.
void BM_VolChgRecordsThroughRuntime(benchmark::State& state) {
  BenchCompany company;
  long writes = 0;
  company.m.machine.afterRecordWrite = [&](std::int64_t, std::size_t) { ++writes; };
  company.m.run("VOLCHG", company.keys(0));
  company.m.machine.afterRecordWrite = nullptr;
  const long recipes = company.capacities.records(item_kind::kRecipe);
  const long basics = company.capacities.records(item_kind::kBasic);
  Program p{company.m.machine, "RUNTIME", StartedBy::Shell};
  openRandom(p, kBasicFileNumber, "C:BAS001.CST", 270);
  openRandom(p, kRecipeFileNumber, "C:CON001.CST", 673);
  std::vector<std::string> records;
  for (long r = 1; r <= basics; ++r) records.push_back(getRecord(p, kBasicFileNumber, r));
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (long r = 1; r <= recipes; ++r) bytes += getRecord(p, kRecipeFileNumber, r).size();
    for (long i = 0; i < company.reads - recipes; ++i) {
      bytes += getRecord(p, kBasicFileNumber, i % basics + 1).size();
    }
    for (long i = 0; i < writes; ++i) {
      long record = i % basics + 1;
      putRecord(p, kBasicFileNumber, record, records[static_cast<std::size_t>(record - 1)]);
    }
    benchmark::DoNotOptimize(bytes);
  }
  closeAllFiles(p);
  state.counters["reads"] = static_cast<double>(company.reads);
  state.counters["writes"] = static_cast<double>(writes);
}
BENCHMARK(BM_VolChgRecordsThroughRuntime)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
}  // namespace costos
