// The list screens of the query forms on the benchmark company (5,000 ingredients, each with its
// inventory record, and 2,000 básicos of 20 lines), from the start to the first page drawn, the
// whole catalogue in range: SINGNAM and SBASING against the same reads, index writes and sort
// through the runtime alone.
#include <benchmark/benchmark.h>

#include <string>

#include "common/item_numbers.h"
#include "datafiles/basic_record.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/list_index.h"
#include "datafiles/query_exchange.h"
#include "datafiles/stock_item_record.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/sortkit.h"
#include "tests/support/bench_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

constexpr long kIngredients = 5000;
constexpr long kBasics = 2000;

// The company, an inventory record per ingredient, and both hand-over records naming the whole
// catalogues.
void generateCompany(testing::ScriptedMachine& m) {
  Program p{m.machine, "GENERATE", StartedBy::Shell};
  bench::writeBenchCompany(p);
  openRandom(p, 9, "C:EXI001.STK", static_cast<int>(StockItemRecord::kLength));
  const StockItemRecord stock = StockItemRecord::newSlot();
  for (long r = 1; r <= kIngredients; ++r) putRecord(p, 9, r, stock.bytes());
  IngredientQueryExchange ingredients;
  ingredients.setFromRecord(1);
  ingredients.setToRecord(kIngredients);
  ingredients.setSelection(0);
  ingredients.setSelectionName("Todos");
  openRandom(p, 55, "C:065001.CST", static_cast<int>(IngredientQueryExchange::kLength));
  putRecord(p, 55, 1, ingredients.bytes());
  closeFile(p, 55);
  BasicQueryExchange basics;
  basics.setFromRecord(1);
  basics.setToRecord(kBasics);
  basics.setGroup(" ");
  openRandom(p, 55, "C:066001.CST", static_cast<int>(BasicQueryExchange::kLength));
  putRecord(p, 55, 1, basics.bytes());
  closeAllFiles(p);
}

// "c" at the first page ends the list.
void BM_SIngNamToFirstPage(benchmark::State& state) {
  testing::ScriptedMachine m;
  generateCompany(m);
  for (auto _ : state) {
    if (m.run("SINGNAM", "c").keysExhausted) state.SkipWithError("the list asked for more keys");
  }
  // The list had a first page (an empty one ends at its message's key too).
  if (m.readFile("C:\\POS\\072001.CST").empty()) state.SkipWithError("no first page");
}
BENCHMARK(BM_SIngNamToFirstPage)->Unit(benchmark::kMillisecond);

void BM_SBasIngToFirstPage(benchmark::State& state) {
  testing::ScriptedMachine m;
  generateCompany(m);
  for (auto _ : state) {
    if (m.run("SBASING", "c").keysExhausted) state.SkipWithError("the list asked for more keys");
  }
  if (m.readFile("C:\\POS\\073001.CST").empty()) state.SkipWithError("no first page");
}
BENCHMARK(BM_SBasIngToFirstPage)->Unit(benchmark::kMillisecond);

void sortOnto(Program& p, const std::string& index, int length, int start, int keyLength,
              int keep) {
  int returnCode = 0;
  long count = 0;
  sortKit(p, listIndexSortParameters(index, length, start, keyLength, keep), returnCode, count);
  benchmark::DoNotOptimize(count);
}

// Every ingredient and its inventory record read, an index record written for each, the kit.
void BM_IngredientReadsWritesAndSort(benchmark::State& state) {
  testing::ScriptedMachine m;
  generateCompany(m);
  const std::string index = "C:072001.CST";
  for (auto _ : state) {
    Program p{m.machine, "PLAIN", StartedBy::Shell};
    openRandom(p, 1, "C:INS001.CST", 123);
    openRandom(p, 9, "C:EXI001.STK", static_cast<int>(StockItemRecord::kLength));
    if (fileExists(p, index)) deleteFile(p, index);
    openRandom(p, 22, index, static_cast<int>(IngredientListEntry::kLength));
    long written = 0;
    for (long r = 1; r <= kIngredients; ++r) {
      const IngredientRecord item(getRecord(p, 1, r));
      const StockItemRecord stock(getRecord(p, 9, r));
      benchmark::DoNotOptimize(stock.selectionFlags());
      IngredientListEntry entry;
      entry.setDescription(item.description());
      entry.setNumber(item.itemNumber());
      entry.setKeep(1);
      putRecord(p, 22, ++written, entry.bytes());
    }
    closeAllFiles(p);
    sortOnto(p, index, static_cast<int>(IngredientListEntry::kLength), 1, 45,
             IngredientListEntry::kKeepPosition);
  }
}
BENCHMARK(BM_IngredientReadsWritesAndSort)->Unit(benchmark::kMillisecond);

// Every básico and the ingredient of each of its slots read, an index record each, the kit.
void BM_BasicReadsWritesAndSort(benchmark::State& state) {
  testing::ScriptedMachine m;
  generateCompany(m);
  const std::string index = "C:073001.CST";
  for (auto _ : state) {
    Program p{m.machine, "PLAIN", StartedBy::Shell};
    openRandom(p, 1, "C:INS001.CST", 123);
    openRandom(p, 3, "C:BAS001.CST", 270);
    if (fileExists(p, index)) deleteFile(p, index);
    openRandom(p, 22, index, static_cast<int>(BasicListEntry::kLength));
    CapacityTable capacities;
    capacities.set(item_kind::kRawMaterial, 30, 100);
    capacities.set(item_kind::kLabour, 10, 100);
    capacities.set(item_kind::kEquipment, 10, 100);
    long written = 0;
    for (long r = 1; r <= kBasics; ++r) {
      const BasicRecord item(getRecord(p, 3, r));
      for (const ComponentSlot& slot : item.components()) {
        benchmark::DoNotOptimize(getIngredientByNumber(p, capacities, slot.number));
      }
      BasicListEntry entry;
      entry.setDescription(item.descriptionField());
      entry.setNumber(item.itemNumber());
      entry.setKeep(1);
      putRecord(p, 22, ++written, entry.bytes());
    }
    closeAllFiles(p);
    sortOnto(p, index, static_cast<int>(BasicListEntry::kLength), 1, 38,
             BasicListEntry::kKeepPosition);
  }
}
BENCHMARK(BM_BasicReadsWritesAndSort)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace costos
