// The cost-parameter screen as the costing menu starts it: the company's own configuration record,
// both records written by one save, and the next costing program started with the new values.
#include <gtest/gtest.h>

#include <string>

#include "app/programs.h"
#include "common/program_frame.h"
#include "common/screen_checks_test.h"
#include "companyfiles/costparm.h"
#include "datafiles/company_config.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/session_params.h"
#include "platform/output.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::cellText;
using testing::RunOutcome;
using testing::ScriptedMachine;

constexpr const char* kSessionFile = "C:\\POS\\ARCCST.CST";
constexpr const char* kConfigFile = "C:\\POS\\TEM001.CST";

// Fills a record with a repeatable pattern, so that bytes the cost parameters do not cover hold
// known values and a stray write shows up in a whole-file comparison. With seed 5 the bytes run 5,
// 18, 31 and so on, wrapping at 256.
std::string patterned(std::size_t length, int seed) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 13 + seed) % 256);
  return bytes;
}

SessionParams companySession() {
  SessionParams session(patterned(256, 5));
  // Record 2 is the second one that configFile builds; the two must stay in step, or the save
  // would be expected in the wrong company's record.
  session.setCompanyRecord(2);
  // The length counts the letters of "EMPRESA" set on the next line, so change both together.
  session.setCompanyNameLength(7);
  session.raw.setText(7, 35, "EMPRESA");
  session.setCapacities({1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2});
  session.setDay("01");
  session.setMonthName("Feb");
  session.setYear("99");
  testing::setSessionFiles(session);
  applyCostParameters(session, CostParameters{5, 10, 15, "SI", "SI", "SI", 16});
  return session;
}

// Two companies in the configuration file; the session names the second.
std::string configFile(const CostParameters& second) {
  // The two records differ in seed and in parameters, so a save that lands in the wrong record
  // cannot pass unnoticed.
  CompanyConfig first(patterned(512, 1));
  applyCostParameters(first, CostParameters{1, 1, 1, "NO", "NO", "NO", 1});
  CompanyConfig own(patterned(512, 2));
  applyCostParameters(own, second);
  return first.bytes() + own.bytes();
}

// A costing program of the test's own: the percentages its frame loads.
void showLoadedPercentages(Program& p) {
  CostingFrame frame;
  ScreenKit kit;
  // This start loads the percentages into the frame, so it has to come before they are printed.
  startCostingProgram(p, frame, kit, handleRuntimeError(kit), 1);
  printAt(p, 1, 1,
          std::to_string(frame.toolUsePct) + " " + std::to_string(frame.indirectPct) + " " +
              std::to_string(frame.vatPct) + " " + frame.pageBreak + frame.oneLineDescription +
              frame.calculateCost + " " + std::to_string(frame.pluVatPct));
  closeAllFiles(p);
}

// Each machine begins with freshly written session and configuration files that agree on the
// parameters, while runs on the same machine share what earlier runs wrote.
struct CostParmMachine : ScriptedMachine {
  explicit CostParmMachine(ProgramTable t = systemPrograms()) : ScriptedMachine(std::move(t)) {
    writeFile(kSessionFile, companySession().bytes());
    writeFile(kConfigFile, configFile(CostParameters{5, 10, 15, "SI", "SI", "SI", 16}));
  }
};

TEST(CostParmProgram, SavesIntoTheCompanysRecordAndTheSession) {
  CostParmMachine m;
  // With no keys given, exhausted keys mean the program is still waiting at its form, so the
  // screen can be inspected.
  RunOutcome waiting = m.run("COSTPARM");
  ASSERT_TRUE(waiting.keysExhausted);
  EXPECT_EQ(cellText(m.machine.screen, 3, 3, 12), "Parámetros");
  EXPECT_EQ(cellText(m.machine.screen, 7, 21, 26), "5.00  ");
  EXPECT_EQ(cellText(m.machine.screen, 9, 21, 26), " 10.00");

  CostParmMachine saved;
  // The bare Enter keeps 10, the three SI/NO answers need no Enter, ".5" is read as 0.5, and the
  // final 1 saves before Esc leaves.
  RunOutcome ended = saved.run("COSTPARM", "1.5{Enter}{Enter}-2{Enter}NONOSI.5{Enter}1{Esc}");
  EXPECT_FALSE(ended.keysExhausted);
  EXPECT_EQ(ended.result, ShellResult::Ended);
  const CostParameters values{1.5f, 10, -2, "NO", "NO", "SI", 0.5f};
  // Comparing the whole file also proves that the first company's record is untouched.
  EXPECT_EQ(saved.readFile(kConfigFile), configFile(values));
  SessionParams session = companySession();
  applyCostParameters(session, values);
  EXPECT_EQ(saved.readFile(kSessionFile), session.bytes());
}

TEST(CostParmProgram, LeavingWithoutSavingWritesNothing) {
  // Three ways out: Esc at once, Up past the first field after a change, and a completed form
  // answered with "c" instead of 1.
  for (const char* keys :
       {"{Esc}", "9{Enter}{Up}{Up}", "9{Enter}{Enter}{Enter}SISISI{Enter}c{Esc}"}) {
    CostParmMachine m;
    const std::string config = m.readFile(kConfigFile);
    const std::string session = m.readFile(kSessionFile);
    RunOutcome ended = m.run("COSTPARM", keys);
    // The program must have ended by itself; otherwise unchanged files could just mean it was
    // still waiting for keys.
    EXPECT_FALSE(ended.keysExhausted) << keys;
    EXPECT_EQ(m.readFile(kConfigFile), config) << keys;
    EXPECT_EQ(m.readFile(kSessionFile), session) << keys;
  }
}

TEST(CostParmProgram, TheNextCostingProgramUsesTheNewValues) {
  ProgramTable table = systemPrograms();
  table.add("PCTPROBE", showLoadedPercentages, {"\\COSTSYS2"});
  CostParmMachine m(std::move(table));
  m.run("COSTPARM", "2{Enter}3{Enter}4{Enter}NOSINO5{Enter}1{Esc}");
  // Running on the same machine lets the probe read what the save left behind.
  m.run("PCTPROBE");
  // std::to_string prints six decimals, so 2 appears as 2.000000 and the whole line fills exactly
  // 42 cells.
  EXPECT_EQ(cellText(m.machine.screen, 1, 1, 42), "2.000000 3.000000 4.000000 NOSINO 5.000000");
}

TEST(CostParmProgram, ItsAccessKeyIsRecord43) {
  MenuAccessKey key;
  key.setKeyStatus(0);
  key.setAccessKey("PARM1");
  // Forty-two blank records come first, which puts the key in record 43.
  const std::string keys = std::string(42 * MenuAccessKey::kLength, ' ') + key.bytes();

  CostParmMachine refused;
  refused.writeFile("C:\\POS\\PSWACC.CST", keys);
  const std::string config = refused.readFile(kConfigFile);
  // The wrong key differs only in its last character, and the program ends without an Enter.
  RunOutcome ended = refused.run("COSTPARM", "PARM2");
  EXPECT_FALSE(ended.keysExhausted);
  EXPECT_EQ(refused.readFile("C:\\POS\\SISTEMA.CST"), "1");
  EXPECT_EQ(refused.readFile(kConfigFile), config);

  CostParmMachine granted;
  granted.writeFile("C:\\POS\\PSWACC.CST", keys);
  // Here exhausted keys mean the key was accepted and the form is waiting for input.
  ASSERT_TRUE(granted.run("COSTPARM", "PARM1").keysExhausted);
  EXPECT_EQ(cellText(granted.machine.screen, 7, 2, 20), "Uso de herramienta ");
}

}  // namespace
}  // namespace costos
