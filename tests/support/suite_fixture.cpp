#include "tests/support/suite_fixture.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include "app/programs.h"
#include "datafiles/color_set.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "datafiles/file_name_table.h"
#include "datafiles/session_flag.h"
#include "platform/files.h"
#include "platform/program.h"

namespace costos::testing {

namespace {

constexpr int kSpyFileNumber = 99;
constexpr std::string_view kSpyLog = "C:\\POS\\SPY.LOG";

CapacityTable standardTestCapacities() {
  CapacityTable t;
  t.set(1, 3, 500);
  t.set(2, 1, 100);
  t.set(3, 1, 100);
  t.set(4, 1, 100);
  t.set(6, 2, 1000);
  t.set(5, 1, 100);
  return t;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> testCompanyFiles() {
  FileNameTable table;
  for (DataFile file : kDataFiles) table.setName(file, dataFileName("C", file, "001"));

  CompanyConfig config;
  applyCreationValues(config, kTestCompanyName, kTestPassword, standardTestCapacities());
  config.setToolUsePct(kTestToolUsePct);
  config.setIndirectPct(kTestIndirectPct);
  config.setIngredientVatPct(kTestVatPct);
  config.setPageBreak("SI");
  config.setOneLineDescription("NO");
  config.setCalculateCost("SI");
  config.setPluVatPct(kTestPluVatPct);

  return {{std::string(kFileNameTableFile), table.bytes()},
          {"TEM001.CST", config.bytes()},
          {std::string(kColorSetFile), std::string(kTestColorSet)},
          // The point-of-sale converter's answers: without the file its start finds nothing.
          {"POSBATCH", "S\r\n"}};
}

void installTestCompany(ScriptedMachine& m) {
  for (const auto& [name, bytes] : testCompanyFiles()) m.writeFile("C:\\POS\\" + name, bytes);
}

void spyProgram(Program& p) {
  std::string flag = readSessionFlag(p);
  openAppend(p, kSpyFileNumber, kSpyLog);
  writeText(p, kSpyFileNumber, p.name + " " + flag);
  closeFile(p, kSpyFileNumber);
}

ProgramTable tableWithSpies(const std::vector<std::string_view>& names) {
  ProgramTable table = systemPrograms();
  for (std::string_view name : names) {
    const ProgramInfo* installed = table.find(name);
    std::vector<std::string> directories =
        installed ? installed->directories : std::vector<std::string>{"\\COSTSYS2", "\\POS"};
    table.add(std::string(name), spyProgram, directories,
              installed ? installed->userStart : UserStart::afterLogin);
  }
  return table;
}

void installTestCompanyOnHost(const std::filesystem::path& root) {
  const std::filesystem::path pos = root / "C" / "POS";
  std::filesystem::create_directories(pos);
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream out(pos / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  for (const auto& [name, bytes] : testCompanyFiles()) write(name, bytes);
  write("FECHA.CST", todayAammdd() + "08:00");
}

std::string todayAammdd() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%y%m%d", &local);
  return text;
}

std::vector<std::string> spyLog(const ScriptedMachine& m) {
  std::vector<std::string> lines;
  std::istringstream in(m.readFile(kSpyLog));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string sessionFlagOf(const ScriptedMachine& m) {
  return m.readFile("C:\\POS\\SISTEMA.CST");
}

}  // namespace costos::testing
