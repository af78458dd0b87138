#pragma once
// A company installed in the suite's data directory, for the tests of the suite menu, the costing
// entry and the costing menu, and spies that stand in for the programs they start.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runner.h"
#include "tests/support/scripted_run.h"

namespace costos::testing {

// The company: its name (21 characters of 35), its costing password, its capacities (the
// standard ones), its percentages and switches, and a colour set.
inline constexpr std::string_view kTestCompanyName = "RESTAURANTE LA PRUEBA";
inline constexpr std::string_view kTestPassword = "AB1c";
inline constexpr std::string_view kTestColorSet = "1507150114001201000715040123456789ABCDEF";
inline constexpr float kTestToolUsePct = 2.5f;
inline constexpr float kTestIndirectPct = 12.75f;
inline constexpr float kTestVatPct = 15.0f;
inline constexpr float kTestPluVatPct = 16.0f;

// The files of the company as they lie in "C:\POS": the file-name table, the configuration and
// the colour set, each name with its bytes. The six data files are C:INS001.CST to C:SPB001.CST.
std::vector<std::pair<std::string, std::string>> testCompanyFiles();
// Writes them into the machine's "C:\POS".
void installTestCompany(ScriptedMachine& m);
// The same into the "C/POS" folder of a machine folder the costos binary runs on, with a backup
// made today, so that the backup reminder has nothing to say.
void installTestCompanyOnHost(const std::filesystem::path& root);
// Today as "aammdd", as the computer's clock gives it.
std::string todayAammdd();

// The keys of a first start up to the suite menu: the logo, the notice, the password and today's
// date.
inline constexpr std::string_view kLoginKeys = "{Enter}{Enter}AB1c{Enter}";

// A program that only notes that it ran, and the session flag it found, as a line "NAME flag" of
// "C:\POS\SPY.LOG".
void spyProgram(Program& p);
// The system's programs, with a spy in the place of each name.
ProgramTable tableWithSpies(const std::vector<std::string_view>& names);
// What the spies noted, one "NAME flag" a line.
std::vector<std::string> spyLog(const ScriptedMachine& m);

// "SISTEMA.CST" as it stands ("" when missing).
std::string sessionFlagOf(const ScriptedMachine& m);

}  // namespace costos::testing
