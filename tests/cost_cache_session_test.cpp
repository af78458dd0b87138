// What one program of a run writes counts at once for the next: a cost list printed after a
// mass change in the same run costs the changed records, as a list printed by a run of its own
// after the change does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/programs.h"
#include "datafiles/basic_record.h"
#include "platform/files.h"
#include "platform/runner.h"
#include "tests/support/bench_company.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedMachine;

// Desde, Hasta, Grupo and Margen left empty, "1" in the printer box, Esc on "Desde" again.
constexpr const char* kWholeRangeKeys = "{Enter}{Enter}{Enter}{Enter}1{Esc}";

// The cost list, the mass change and the cost list again, in one run.
void costChangeCost(Program& p) {
  shell(p, "UNITCOST");
  shell(p, "VOLCHG");
  shell(p, "UNITCOST");
}

std::vector<std::string> printouts(const ScriptedMachine& m) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(m.folder.path() / "LPT1")) {
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> out;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

TEST(CostCacheSession, ACostListAfterAMassChangeInTheSameRunCostsTheChangedRecords) {
  ProgramTable table = systemPrograms();
  table.add("SESSION", costChangeCost, {"\\POS"});
  ScriptedMachine m(table);
  std::string ingredient;
  {
    Program p{m.machine, "GENERATE", StartedBy::Shell};
    bench::writeBenchCompany(p);
    openRandom(p, 3, "C:BAS001.CST", BasicRecord::kLength);
    ingredient = BasicRecord(getRecord(p, 3, 2)).component(1).number;
    closeAllFiles(p);
  }
  // Every quantity of the first ingredient of básico 4010002 becomes 7.5, wherever it is.
  const std::string massChange = "{Enter}{Enter}{Enter}" + ingredient + "7.5{Enter}1{Enter}{Esc}";
  ASSERT_FALSE(
      m.run("SESSION", std::string(kWholeRangeKeys) + massChange + kWholeRangeKeys).keysExhausted);
  const std::vector<std::string> session = printouts(m);
  ASSERT_EQ(session.size(), 2u);
  EXPECT_NE(session[0], session[1]);

  // The same files in a machine of their own: the list printed there is the second one.
  ScriptedMachine fresh;
  fs::copy(m.folder.path() / "C", fresh.folder.path() / "C", fs::copy_options::recursive);
  ASSERT_FALSE(fresh.run("UNITCOST", kWholeRangeKeys).keysExhausted);
  const std::vector<std::string> alone = printouts(fresh);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_TRUE(alone[0] == session[1]);
}

}  // namespace
}  // namespace costos
