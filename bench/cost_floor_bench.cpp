// A whole re-cost of the benchmark company (bench_company.h) against the least work that gives
// the same numbers:
//   (a) BM_RollUpArithmeticFloor     the 10,000 unit costs from numbers decoded beforehand into
//                                    flat arrays: each básico and superbásico costed once, each
//                                    recipe line one multiply-add; checked equal to the roll-up's
//   (r) BM_CatalogueReadFloor        one sequential read of the four catalogue files, nothing
//                                    decoded
//   (b) BM_RollUpThroughFiles        the roll-up of every recipe through the open files as the
//                                    reports call it, from a cold start of the program
//   (c) BM_IoFloor                   (r), the spool bytes of (d) written and 10,000 positioned
//                                    8-byte writes
//   (d) BM_UnitCostReportWholeRange  UNITCOST over the whole range, printed to the spool with every
//                                    cost written back
// and the recipe editor's cost box on a recipe of 30 lines, from the key that opens the recipe to
// the drawn box. BM_CostFloorRatios measures all of them in one run (the best of a few tries of
// each, as the machine is shared) and gives b / (a + r) and d / c; the targets are 3 and 3.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/programs.h"
#include "common/catalogue_cache.h"
#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "common/recipe_cost.h"
#include "common/roundings.h"
#include "platform/files.h"
#include "platform/program.h"
#include "tests/support/bench_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 4> kCatalogueFiles = {
    "C:\\POS\\INS001.CST", "C:\\POS\\BAS001.CST", "C:\\POS\\SPB001.CST", "C:\\POS\\CON001.CST"};
// Desde, Hasta, Grupo and Margen left empty, "1" in the printer box, Esc on "Desde" again.
constexpr const char* kWholeRangeKeys = "{Enter}{Enter}{Enter}{Enter}1{Esc}";
// The recipe editor on a recipe of 30 lines: the number typed, and Enter.
constexpr const char* kEditorRecipe = "6010002";
constexpr int kUnitCostPosition = 634;
constexpr std::size_t kRecipeLength = RecipeRecord::kLength;

using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The company in "C:\POS" of a machine with the system's programs. Each UNITCOST run starts
// from the recipe file as generated, with no unit cost stored, so that every run writes every
// cost back.
struct Company {
  testing::ScriptedMachine m;
  fs::path generated;
  Company() {
    Program p{m.machine, "GENERATE", StartedBy::Shell};
    bench::writeBenchCompany(p);
    generated = m.folder.path() / "generated.cst";
    fs::copy_file(m.host(kCatalogueFiles[3]), generated, fs::copy_options::overwrite_existing);
  }
  // Copied back over the same file, as (c)'s recipe file is made: how a file was last written
  // changes what each later 8-byte write costs the kernel by as much as twice, so (c) and (d)
  // write into files made alike.
  void restoreRecipes() const {
    fs::copy_file(generated, m.host(kCatalogueFiles[3]), fs::copy_options::overwrite_existing);
  }
};

// The company's files open as a report has them open.
struct OpenCompany {
  Program p;
  CostingFrame frame;
  ScreenKit kit;
  explicit OpenCompany(Machine& machine) : p(machine, "UNITCOST", StartedBy::Shell) {
    openDataFiles(p, frame, kit);
  }
  ~OpenCompany() { closeAllFiles(p); }
};

// (b) and the reference for (a): every recipe record read and costed as the reports do, with
// nothing cached beforehand.
std::vector<double> rollUpThroughFiles(Machine& machine) {
  machine.records.clear();
  OpenCompany c(machine);
  const CostRates rates = sessionCostRates(c.frame);
  const long recipes = recordCount(c.p, kRecipeFileNumber);
  std::vector<double> unitCosts;
  unitCosts.reserve(static_cast<std::size_t>(recipes));
  for (long r = 1; r <= recipes; ++r) {
    const RecipeRecord recipe(getRecord(c.p, kRecipeFileNumber, r));
    CachedCatalogueFiles catalogue(c.p, c.frame.capacities);
    unitCosts.push_back(computeRecipeTotals(catalogue, rates, recipe).unitCost);
  }
  return unitCosts;
}

// The company as numbers: what (a) starts from.
struct FlatCompany {
  enum Kind : std::uint8_t { ingredient, basic, superbasic };
  struct Slot {
    Kind kind = ingredient;
    std::int32_t item = -1;  // index into the kind's values; -1 a missing item
    float quantity = 0;
    float wastePct = 0;
  };
  struct Composition {
    std::vector<Slot> slots;
  };
  struct Recipe {
    std::vector<Slot> raw, labour, equipment;
    float mandoPct = 0;
    bool supervisesMaterial = false;
  };
  CostRates rates;
  std::vector<double> ingredientPrices;
  std::vector<Composition> basics, superbasics;
  std::vector<Recipe> recipes;
};

// The index of an item in use of the kinds first..last, or -1.
template <class Record>
std::int32_t itemIndex(Program& p, const CapacityTable& c, const std::string& number, int first,
                       int last, int file) {
  const long record = recordOfValidNumber(c, number, first, last);
  if (record == 0) return -1;
  const Record read(getRecord(p, file, record));
  if (read.isFree() || read.itemNumber() != number) return -1;
  return static_cast<std::int32_t>(record - 1);
}

FlatCompany::Slot flatSlot(Program& p, const CapacityTable& c, const ComponentSlot& slot,
                           bool basicsInside) {
  FlatCompany::Slot flat;
  flat.quantity = slot.quantity;
  const char kind = slot.number[0];
  if (kind == '4' && basicsInside) {
    flat.kind = FlatCompany::basic;
    flat.item = itemIndex<BasicRecord>(p, c, slot.number, 4, 4, kBasicFileNumber);
  } else if (kind == '5' && basicsInside) {
    flat.kind = FlatCompany::superbasic;
    flat.item = itemIndex<BasicRecord>(p, c, slot.number, 5, 5, kSuperBasicFileNumber);
  } else {
    flat.item = itemIndex<IngredientRecord>(p, c, slot.number, 1, 3, kIngredientFileNumber);
  }
  return flat;
}

FlatCompany decodeCompany(Machine& machine) {
  OpenCompany c(machine);
  const CapacityTable& caps = c.frame.capacities;
  FlatCompany flat;
  flat.rates = sessionCostRates(c.frame);
  for (long r = 1; r <= recordCount(c.p, kIngredientFileNumber); ++r) {
    flat.ingredientPrices.push_back(
        ingredientPrice(IngredientRecord(getRecord(c.p, kIngredientFileNumber, r))));
  }
  auto compositions = [&](int file, std::vector<FlatCompany::Composition>& into) {
    for (long r = 1; r <= recordCount(c.p, file); ++r) {
      FlatCompany::Composition composition;
      const BasicRecord record(getRecord(c.p, file, r));
      for (const ComponentSlot& slot : record.components()) {
        // A básico's slots are all ingredients; a superbásico's "4" slots are básicos.
        FlatCompany::Slot s = flatSlot(c.p, caps, slot, file == kSuperBasicFileNumber);
        if (s.kind == FlatCompany::superbasic) s = FlatCompany::Slot{};
        composition.slots.push_back(s);
      }
      into.push_back(composition);
    }
  };
  compositions(kBasicFileNumber, flat.basics);
  compositions(kSuperBasicFileNumber, flat.superbasics);
  for (long r = 1; r <= recordCount(c.p, kRecipeFileNumber); ++r) {
    const RecipeRecord record(getRecord(c.p, kRecipeFileNumber, r));
    FlatCompany::Recipe recipe;
    for (int line = 1; line <= RecipeRecord::kLineSlots; ++line) {
      const ComponentSlot slot = record.rawMaterialLine(line);
      if (slot.empty()) break;
      recipe.raw.push_back(flatSlot(c.p, caps, slot, true));
      recipe.raw.back().wastePct = record.wastePct(line);
    }
    for (int line = 1; line <= RecipeRecord::kLineSlots; ++line) {
      const ComponentSlot slot = record.labourLine(line);
      if (slot.empty()) break;
      recipe.labour.push_back(flatSlot(c.p, caps, slot, true));
    }
    for (int line = 1; line <= RecipeRecord::kLineSlots; ++line) {
      const ComponentSlot slot = record.equipmentLine(line);
      if (slot.empty()) break;
      recipe.equipment.push_back(flatSlot(c.p, caps, slot, true));
    }
    recipe.mandoPct = record.mandoPct();
    recipe.supervisesMaterial = supervisesMaterial(record);
    flat.recipes.push_back(recipe);
  }
  return flat;
}

double percentOf(float pct, double amount) {
  return pct == 0 ? 0 : static_cast<double>(pct) / 100.0 * amount;
}

// (a): the same arithmetic, in the same order, over the flat numbers.
std::vector<double> arithmeticFloor(const FlatCompany& f) {
  auto sum = [](const FlatCompany::Composition& c, auto valueOf) {
    double cost = 0;
    for (const FlatCompany::Slot& s : c.slots) {
      const double quantity = s.item < 0 ? 0 : static_cast<double>(s.quantity);
      cost = roundedTo4(cost) + roundedTo4(quantity * (s.item < 0 ? 0 : valueOf(s)));
    }
    return cost;
  };
  std::vector<double> basicCosts, superbasicCosts;
  basicCosts.reserve(f.basics.size());
  for (const auto& b : f.basics) {
    basicCosts.push_back(
        sum(b, [&](const FlatCompany::Slot& s) { return f.ingredientPrices[s.item]; }));
  }
  superbasicCosts.reserve(f.superbasics.size());
  for (const auto& b : f.superbasics) {
    superbasicCosts.push_back(sum(b, [&](const FlatCompany::Slot& s) {
      return s.kind == FlatCompany::basic ? basicCosts[s.item] : f.ingredientPrices[s.item];
    }));
  }
  auto section = [&](const std::vector<FlatCompany::Slot>& lines, double& total) {
    int any = 0;
    for (const FlatCompany::Slot& s : lines) {
      if (s.item < 0) continue;  // quantity 0: nothing added
      const double cost = s.kind == FlatCompany::ingredient ? f.ingredientPrices[s.item]
                          : s.kind == FlatCompany::basic    ? basicCosts[s.item]
                                                            : superbasicCosts[s.item];
      const double withWaste =
          static_cast<double>(s.quantity) * (100.0 + static_cast<double>(s.wastePct));
      if (s.quantity != 0) {
        any = 1;
        total = roundedTo4(total) + roundedTo4(withWaste * cost / 100.0);
      }
    }
    return any;
  };
  std::vector<double> unitCosts;
  unitCosts.reserve(f.recipes.size());
  for (const FlatCompany::Recipe& r : f.recipes) {
    double raw = 0, labour = 0, equipment = 0;
    const int anyRaw = section(r.raw, raw);
    const int anyLabour = section(r.labour, labour);
    const int anyEquipment = section(r.equipment, equipment);
    double rawCost = 0;
    if (anyRaw) rawCost = roundedTo4(raw) + roundedTo4(percentOf(f.rates.vatPct, raw));
    double supervision = 0, toolUse = 0, labourCost = 0;
    if (anyLabour && !(r.mandoPct == 0 && f.rates.toolUsePct == 0)) {
      if (!r.supervisesMaterial) supervision = percentOf(r.mandoPct, labour);
      toolUse = percentOf(f.rates.toolUsePct, labour);
    }
    if (anyLabour || r.supervisesMaterial) {
      labourCost = roundedTo4(labour) + roundedTo4(supervision) + roundedTo4(toolUse);
      if (r.supervisesMaterial && r.mandoPct != 0) {
        labourCost += roundedTo4(percentOf(r.mandoPct, rawCost));
      }
    }
    if (!(anyRaw || anyLabour || anyEquipment)) {
      unitCosts.push_back(0);
      continue;
    }
    const double direct = roundedTo4(roundedTo4(rawCost) + roundedTo4(labourCost) +
                                     roundedTo4(anyEquipment ? equipment : 0));
    unitCosts.push_back(direct + roundedTo4(percentOf(f.rates.indirectPct, direct)));
  }
  return unitCosts;
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// (r): the four files read whole, once, into buffers made beforehand.
struct CatalogueBytes {
  std::vector<fs::path> paths;
  std::vector<std::string> buffers;
  explicit CatalogueBytes(const testing::ScriptedMachine& m) {
    for (const char* name : kCatalogueFiles) {
      paths.push_back(m.host(name));
      buffers.emplace_back(fs::file_size(paths.back()), '\0');
    }
  }
  std::size_t readAll() {
    std::size_t total = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      const int fd = ::open(paths[i].c_str(), O_RDONLY | O_CLOEXEC);
      std::string& into = buffers[i];
      for (std::size_t done = 0; done < into.size();) {
        const ssize_t n = ::read(fd, into.data() + done, into.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      ::close(fd);
      total += into.size();
    }
    return total;
  }
};

// (d) once, in the company's machine; its spool file's bytes.
bool runWholeRange(testing::ScriptedMachine& m) {
  return !m.run("UNITCOST", kWholeRangeKeys).keysExhausted;
}

std::string lastSpool(const testing::ScriptedMachine& m) {
  fs::path newest;
  for (const auto& entry : fs::directory_iterator(m.folder.path() / "LPT1")) {
    if (newest.empty() || entry.path().filename() > newest.filename()) newest = entry.path();
  }
  std::ifstream in(newest, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// (c): (r), the spool's bytes written to a new file and one 8-byte write into each recipe.
struct IoFloor {
  CatalogueBytes catalogue;
  std::string spool;
  fs::path spoolCopy;
  fs::path recipeCopy;
  std::vector<std::array<char, 8>> unitCosts;

  IoFloor(testing::ScriptedMachine& m, std::string spoolBytes)
      : catalogue(m), spool(std::move(spoolBytes)) {
    spoolCopy = m.folder.path() / "floor.prn";
    recipeCopy = m.folder.path() / "floor.cst";
    fs::copy_file(m.host(kCatalogueFiles[3]), recipeCopy, fs::copy_options::overwrite_existing);
    const std::string recipes = m.readFile(kCatalogueFiles[3]);
    for (std::size_t at = 0; at + kRecipeLength <= recipes.size(); at += kRecipeLength) {
      std::array<char, 8> bytes{};
      std::memcpy(bytes.data(), recipes.data() + at + kUnitCostPosition - 1, 8);
      unitCosts.push_back(bytes);
    }
  }
  void run() {
    benchmark::DoNotOptimize(catalogue.readAll());
    int fd = ::open(spoolCopy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    benchmark::DoNotOptimize(::write(fd, spool.data(), spool.size()));
    ::close(fd);
    fd = ::open(recipeCopy.c_str(), O_RDWR | O_CLOEXEC);
    for (std::size_t r = 0; r < unitCosts.size(); ++r) {
      const auto at = static_cast<off_t>(r * kRecipeLength + kUnitCostPosition - 1);
      benchmark::DoNotOptimize(::pwrite(fd, unitCosts[r].data(), 8, at));
    }
    ::close(fd);
  }
};

// The recipe editor up to its number prompt, and with a recipe of 30 lines opened: the second
// less the first is the time from the key to the drawn cost box.
bool runEditor(testing::ScriptedMachine& m, bool openRecipe) {
  const std::string keys = openRecipe ? std::string(kEditorRecipe) + "{Enter}" : std::string();
  return m.run("RCPEDIT", keys).keysExhausted;
}

void BM_RollUpArithmeticFloor(benchmark::State& state) {
  Company company;
  const FlatCompany flat = decodeCompany(company.m.machine);
  if (!sameBits(arithmeticFloor(flat), rollUpThroughFiles(company.m.machine))) {
    state.SkipWithError("the floor's unit costs are not the roll-up's");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(arithmeticFloor(flat));
  state.counters["recipes"] = static_cast<double>(flat.recipes.size());
}
BENCHMARK(BM_RollUpArithmeticFloor)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CatalogueReadFloor(benchmark::State& state) {
  Company company;
  CatalogueBytes bytes(company.m);
  std::size_t total = 0;
  for (auto _ : state) total = bytes.readAll();
  state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_CatalogueReadFloor)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RollUpThroughFiles(benchmark::State& state) {
  Company company;
  double sum = 0;
  for (auto _ : state) {
    sum = 0;
    for (double cost : rollUpThroughFiles(company.m.machine)) sum += cost;
  }
  state.counters["unitCostSum"] = sum;
  state.counters["recipes"] = 10000;
}
BENCHMARK(BM_RollUpThroughFiles)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_IoFloor(benchmark::State& state) {
  Company company;
  if (!runWholeRange(company.m)) {
    state.SkipWithError("the report asked for more keys");
    return;
  }
  IoFloor floor(company.m, lastSpool(company.m));
  for (auto _ : state) floor.run();
  state.counters["spoolBytes"] = static_cast<double>(floor.spool.size());
}
BENCHMARK(BM_IoFloor)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_UnitCostReportWholeRange(benchmark::State& state) {
  Company company;
  for (auto _ : state) {
    state.PauseTiming();
    company.restoreRecipes();
    state.ResumeTiming();
    if (!runWholeRange(company.m)) state.SkipWithError("the report asked for more keys");
  }
  state.counters["recipes"] = 10000;
}
BENCHMARK(BM_UnitCostReportWholeRange)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EditorCostBox(benchmark::State& state) {
  Company company;
  for (auto _ : state) {
    if (!runEditor(company.m, state.range(0) != 0)) state.SkipWithError("the editor ended");
  }
}
// 0: up to the number prompt; 1: the recipe opened with its cost box.
BENCHMARK(BM_EditorCostBox)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The best of `tries` runs of `work`, each after an untimed `setup`, in milliseconds.
double bestOf(
    int tries, const std::function<void()>& work, const std::function<void()>& setup = [] {}) {
  double best = 1e30;
  for (int i = 0; i < tries; ++i) {
    setup();
    best = std::min(best, secondsOf(work));
  }
  return best * 1000;
}

void BM_CostFloorRatios(benchmark::State& state) {
  Company company;
  testing::ScriptedMachine& m = company.m;
  const FlatCompany flat = decodeCompany(m.machine);
  if (!sameBits(arithmeticFloor(flat), rollUpThroughFiles(m.machine)) || !runWholeRange(m)) {
    state.SkipWithError("the floor's unit costs are not the roll-up's");
    return;
  }
  CatalogueBytes bytes(m);
  IoFloor io(m, lastSpool(m));
  // The tries take turns, so that a burst of other work on a shared machine slows one try of each
  // figure rather than every try of one.
  constexpr int kTries = 7;
  double a = 1e30, r = 1e30, b = 1e30, c = 1e30, d = 1e30, prompt = 1e30, box = 1e30;
  auto best = [](double& figure, double ms) { figure = std::min(figure, ms); };
  for (auto _ : state) {
    for (int t = 0; t < kTries; ++t) {
      best(a, bestOf(1, [&] { benchmark::DoNotOptimize(arithmeticFloor(flat)); }));
      best(r, bestOf(1, [&] { benchmark::DoNotOptimize(bytes.readAll()); }));
      best(b, bestOf(1, [&] { benchmark::DoNotOptimize(rollUpThroughFiles(m.machine)); }));
      best(c, bestOf(1, [&] { io.run(); }));
      best(d, bestOf(
                  1, [&] { runWholeRange(m); }, [&] { company.restoreRecipes(); }));
      best(prompt, bestOf(4, [&] { runEditor(m, false); }));
      best(box, bestOf(4, [&] { runEditor(m, true); }));
    }
  }
  state.counters["a_ms"] = a;
  state.counters["r_ms"] = r;
  state.counters["b_ms"] = b;
  state.counters["c_ms"] = c;
  state.counters["d_ms"] = d;
  state.counters["b/(a+r)"] = b / (a + r);
  state.counters["d/c"] = d / c;
  state.counters["costBox_ms"] = box - prompt;
}
BENCHMARK(BM_CostFloorRatios)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace costos
