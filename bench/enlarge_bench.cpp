// The ingredient enlargement of a company at DBMAKE5C capacities (five raw-material categories
// of 1,000 items, half of them in use, with the inventory item, link, CIF and MAX files beside
// them) to twice its raw-material capacity, against a plain copy of the same files through the
// same random files (every record read once and written once). Both force their files to disk.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "basic/number_format.h"
#include "common/program_frame.h"
#include "companyfiles/dbmake.h"
#include "companyfiles/enlargers.h"
#include "datafiles/cif_record.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_link_record.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/max_record.h"
#include "datafiles/session_params.h"
#include "datafiles/stock_item_record.h"
#include "platform/dos_paths.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/runner.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

// Stands in for the operator's screen: drawing and delays do nothing and a key request gets "x" at
// once, so the timed work never waits on a person or a clock.
class InstantConsole : public Console {
 public:
  void present(const Screen&) override {}
  std::optional<Key> poll(const Screen&, bool) override { return Key("x"); }
  Key wait(const Screen&) override { return Key("x"); }
  std::optional<Key> waitFor(const Screen&, long) override { return Key("x"); }
  void delay(long) override {}
};

// With rawMaterialOnly set, the file holds one record per raw-material item; otherwise it holds
// one per ingredient of every kind. Only generate() reads the flag.
struct CompanionFile {
  std::string name;
  int recordLength;
  bool rawMaterialOnly;
};

// Joins the kind, a two-digit category and a four-digit item: kind 1, category 3, item 25 gives
// "1030025". The category must stay below 100 and the item below 10000, since a longer one would
// make the unsigned padding length wrap round.
std::string numberOf(int kind, int category, int item) {
  std::string cc = std::to_string(category);
  std::string iiii = std::to_string(item);
  return std::to_string(kind) + std::string(2 - cc.size(), '0') + cc +
         std::string(4 - iiii.size(), '0') + iiii;
}

// Member order matters: the machine is built from the console, table and folder, and the program
// from the machine. Destruction runs the other way, so the program goes before the folder its
// files are in.
struct EnlargeCompany {
  testing::TempFolder folder;
  ProgramTable table;
  InstantConsole console;
  Machine machine{console, table, folder.path()};
  Program p{machine, "EXPINGR", StartedBy::Shell};
  CostingFrame frame;
  ScreenKit kit;
  std::vector<CompanionFile> companions;

  EnlargeCompany() {
    makeDirectory(machine.dos, "C:\\POS");
    changeDirectory(machine.dos, "C:\\POS");
    SessionParams s;
    s.setCompanyRecord(1);
    std::array<int, 12> values{};
    CapacityTable c = capacities5C();
    // Each kind takes two neighbouring places, categories then items per category: the kind at
    // index 2 fills values[4] and values[5].
    for (std::size_t i = 0; i < kCapacityOrder.size(); ++i) {
      values[2 * i] = c.categories(kCapacityOrder[i]);
      values[2 * i + 1] = c.itemsPerCategory(kCapacityOrder[i]);
    }
    s.setCapacities(values);
    s.setIngredientFile("C:INS001.CST");
    s.setCompanyConfigFile("C:TEM001.CST");
    s.setBasicFile("C:BAS001.CST");
    s.setRecipeFile("C:CON001.CST");
    s.setParFile("C:PRE001.CST");
    s.setSuperBasicFile("C:SPB001.CST");
    saveSessionParams(p, s);
    openDataFiles(p, frame, kit);
    // The company record gets the same capacities as the session parameters, and is written only
    // once openDataFiles has run, as it goes out by file number.
    CompanyConfig config;
    config.setCapacities(c);
    config.setPosInterfaceFlag("1");
    putRecord(p, kCompanyConfigFileNumber, 1, config.bytes());
    companions = {
        {"C:EXI001.STK", static_cast<int>(StockItemRecord::kLength), false},
        {"C:LCI001.CST", static_cast<int>(IngredientLinkRecord::kLength), true},
        {"C:CIF001.STK", static_cast<int>(CifRecord::kLength), true},
        {"C:MAX001.STK", static_cast<int>(MaxRecord::kLength), true},
    };
    generate();
  }

  // The record number runs on through kinds, categories and items without restarting, so raw
  // materials fill the first records and a raw-material companion can simply stop at their count.
  void generate() {
    long rec = 1;
    long rawMaterial = frame.capacities.records(item_kind::kRawMaterial);
    for (int kind = item_kind::kRawMaterial; kind <= item_kind::kEquipment; ++kind) {
      for (int cc = 1; cc <= frame.capacities.categories(kind); ++cc) {
        for (int item = 1; item <= frame.capacities.itemsPerCategory(kind); ++item, ++rec) {
          IngredientRecord r = makeFreeSlot<IngredientRecord>(numberOf(kind, cc, item));
          if (item % 2 == 1) {
            r.setStatus(kStatusInUse);
            r.setDescription("INSUMO " + std::to_string(rec));
          }
          putRecord(p, kIngredientFileNumber, rec, r.bytes());
        }
      }
    }
    // One file number serves every companion in turn, so each must be closed before the next is
    // opened.
    int number = 30;
    for (const CompanionFile& c : companions) {
      openRandom(p, number, c.name, c.recordLength);
      // The loops leave rec one past the last ingredient written, hence the minus one.
      long records = c.rawMaterialOnly ? rawMaterial : rec - 1;
      for (long r = 1; r <= records; ++r) {
        // The fill letter changes with the record number, so neighbouring records differ: record 1
        // is all "B", record 49 all "r", record 50 all "A".
        putRecord(p, number, r, std::string(c.recordLength, static_cast<char>('A' + r % 50)));
      }
      flushFile(p, number);
      closeFile(p, number);
    }
    flushFile(p, kIngredientFileNumber);
  }
};

void BM_EnlargeRawMaterialToTwice(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    EnlargeCompany company;
    // A copy, so the frame keeps the old capacities while the job is given the new ones: 5 x 2,000
    // raw materials against 5 x 1,000.
    CapacityTable capacities = company.frame.capacities;
    capacities.set(item_kind::kRawMaterial, 5, 2000);
    state.ResumeTiming();
    Program& p = company.p;
    RelayProgress progress;
    // The progress the program shows, once per record.
    progress.show = [&p](long done, long total, std::string_view picture) {
      // The cast comes before the division, so the percentage keeps its fraction: 1 of 8 shows as
      // 12.5, not 12.
      printAt(p, 23, 70, printUsingCell(picture, {static_cast<double>(done) * 100 / total}));
    };
    RelayJob job = ingredientRelayJob(p, company.frame, capacities, true);
    relayFiles(p, job, progress);
  }
}
// The count is fixed because each iteration builds a whole company with the timer stopped; left to
// choose by measured time, the library could repeat that set-up many more times.
BENCHMARK(BM_EnlargeRawMaterialToTwice)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyTheSameFiles(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    EnlargeCompany company;
    state.ResumeTiming();
    Program& p = company.p;
    std::vector<CompanionFile> files = company.companions;
    files.push_back(
        {company.frame.ingredientFile, static_cast<int>(IngredientRecord::kLength), false});
    for (std::size_t i = 0; i < files.size(); ++i) {
      const CompanionFile& f = files[i];
      openRandom(p, 40, f.name, f.recordLength);
      // The index gives each of the five copies its own suffix, CP0 to CP4.
      openRandom(p, 41, companionName(f.name, "CP" + std::to_string(i)), f.recordLength);
      long records = recordCount(p, 40);
      for (long r = 1; r <= records; ++r) putRecord(p, 41, r, getRecord(p, 40, r));
      flushFile(p, 41);
      closeFile(p, 41);
      closeFile(p, 40);
    }
  }
}
BENCHMARK(BM_CopyTheSameFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace costos
