// The older generation's programs in "\COSTSYS": OLDGATE up to the chain to the older main menu,
// FORMPRT and SYSPICK reached from a caller that hands over open files and ChainCommon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/programs.h"
#include "basic/text.h"
#include "common/screen_checks2_test.h"
#include "datafiles/chain_common.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "datafiles/file_name_table.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/password_hash.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "platform/settings.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::cellText;
using testing::RunOutcome;
using testing::ScriptedMachine;

// Every run starts with this as the current directory, so a name with a drive but no backslash,
// such as C:INS002.CST, lands here. The first OLDGATE test confirms it through CON002.CST.
constexpr std::string_view kOlderDir = "C:\\COSTSYS";
// Written by recordHanded and read back by handed(). The tests take an empty result to mean that
// no recorded program was reached.
constexpr std::string_view kHandedLog = "C:\\COSTSYS\\HANDED.TXT";
// Seven characters long because the password field takes exactly seven keys and ends by itself.
// The key scripts therefore go straight on to the date, with no Enter between them.
constexpr std::string_view kAdmin = "ABCDEFG";

// What a program chained to found: its name, its open files (number, record length, name) and
// the ChainCommon values, one line each, appended to HANDED.TXT.
void recordHanded(Program& p) {
  // The common values are received before the log is written. One function serves several program
  // names, so the first line it writes, p.name, is what tells a test which of them was chained to.
  ChainCommon common = receiveChainCommon(p);
  std::vector<std::string> lines = {p.name};
  // Numbers without an open file are skipped, so a gap in the handed files shows as a gap in the
  // log: #5 is followed by #7. The log itself uses number 20, outside this range, and can't list
  // itself.
  for (int n = 1; n <= 15; ++n) {
    if (OpenFile* f = p.files.find(n)) {
      lines.push_back("#" + std::to_string(n) + " " + std::to_string(f->recordLength) + " " +
                      f->dosName);
    }
  }
  const LegacyContext& c = common.legacy;
  // All values go on one line parted by bars, which lets a test compare them in one string. An
  // empty value leaves two bars together, as in "99||132". The last part is the capacity pair of
  // entry 6: "4x250" when it came from the company's configuration, "0x0" when the caller left the
  // table untouched.
  lines.push_back(std::to_string(c.companyRecord) + "|" + c.companyName + "|" + c.workingDate +
                  "|" + c.day + "|" + c.month + "|" + c.year + "|" + c.referenceName + "|" +
                  std::to_string(p.printer.width) + "|" +
                  std::to_string(static_cast<int>(c.settings.setting(31))) + "|" +
                  std::to_string(c.capacities.categories(6)) + "x" +
                  std::to_string(c.capacities.itemsPerCategory(6)));
  // Appending means that a second recorded program in the same run would add its lines, and the
  // exact comparisons of handed() would fail.
  openAppend(p, 20, kHandedLog);
  for (const std::string& line : lines) writeText(p, 20, line);
  closeFile(p, 20);
}

// The files of two companies, the shipped terminal settings and pages, and a caller that hands
// FORMPRT or SYSPICK what OLDGATE would.
std::string fixture(std::string_view name) {
  // Binary mode keeps the CR LF pairs and the code page bytes as they are in the fixture; the
  // printouts are compared byte by byte. A name that can't be opened gives an empty string here
  // rather than a failure.
  std::ifstream in(
      std::filesystem::path(COSTOS_SOURCE_DIR) / "tests/fixtures/costsys" / std::string(name),
      std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The record number 2 and the "002" in the file names must agree, as they would after a choice of
// company 2. The capacities are left at their defaults, which is why the tests of FORMPRT and
// SYSPICK expect "0x0" at the end of the handed line.
ChainCommon handedCommon() {
  ChainCommon common;
  LegacyContext& c = common.legacy;
  c.companyRecord = 2;
  for (DataFile file : kDataFiles) c.fileNames.setName(file, dataFileName("C", file, "002"));
  c.companyName = "CAFE DE LA ESQUINA";
  c.workingDate = "940305";
  c.day = "05";
  c.month = "Mar";
  c.year = "94";
  c.referenceName = "TURNO MATUTINO";
  // FORMPRT takes its form feed code from these settings. Without them the printout ends in a byte
  // 0, as the test that starts it by hand shows.
  c.settings = TerminalSettings(fixture("CRVCRT.GRL"));
  return common;
}

// Only the configuration file's record length differs between the two callers: 259 for FORMPRT and
// 512 for SYSPICK. The program under test must pass the files on unchanged, so these numbers,
// lengths and names come back in the expected lists.
void openHandedFiles(Program& p, int configLength) {
  openRandom(p, 1, "C:INS002.CST", 123);
  openRandom(p, 2, "C:TEM002.CST", configLength);
  openRandom(p, 3, "C:BAS002.CST", 270);
  openRandom(p, 4, "C:CON002.CST", 673);
  openRandom(p, 5, "C:PRE002.CST", 68);
  openRandom(p, 7, "C:SPB002.CST", 270);
}

// Files, printer width and common values must all be in place before the chain, which hands
// control to FORMPRT. The 132 set here reappears in the handed line; callSysPick sets no width,
// and its tests expect 80.
void callFormPrt(Program& p) {
  openHandedFiles(p, 259);
  setPrinterWidth(p, 132);
  handChainCommon(p, handedCommon());
  chain(p, "FORMPRT");
}

void callSysPick(Program& p) {
  openHandedFiles(p, 512);
  ChainCommon common = handedCommon();
  // SYSPICK is handed a four-digit year and shows it as 05-Mar-1994, where FORMPRT shows 05-Mar-94
  // from the two digits of handedCommon. The change is made on a local copy of the values.
  common.legacy.year = "1994";
  handChainCommon(p, common);
  chain(p, "SYSPICK");
}

// The real system programs, with recordHanded standing at the names the tested programs chain to.
// It asks for no key and draws nothing, so a run ends at the chain with the last screen of the
// tested program still visible.
ProgramTable olderTable() {
  ProgramTable t = systemPrograms();
  for (const char* name : {"OLDMAIN", "COSTNAV", "BUDGNAV"})
    t.add(name, recordHanded, {"\\COSTSYS"});
  t.add("CALLFORM", callFormPrt, {"\\COSTSYS"}, UserStart::asIs);
  t.add("CALLPICK", callSysPick, {"\\COSTSYS"}, UserStart::asIs);
  return t;
}

// Each instance starts with its directory laid out afresh, so a test can remove or overwrite a
// file without touching another's. Tests that look at several prompts use one instance for each.
struct OlderMachine : ScriptedMachine {
  OlderMachine() : ScriptedMachine(olderTable()) {
    for (std::string_view name :
         {"CRVCRT.GRL", "HLP000.CST", "HLP001.CST", "HLP002.CST", "HLP003.CST", "HLP004.CST"}) {
      writeFile(std::string(kOlderDir) + "\\" + std::string(name), fixture(name));
    }
    FileNameTable first;
    FileNameTable second;
    for (DataFile file : kDataFiles) {
      first.setName(file, dataFileName("C", file, "001"));
      second.setName(file, dataFileName("C", file, "002"));
    }
    // The order of the two tables is the company number: choosing 02 takes the second one and
    // opens the names ending in 002. Their count also sets the highest selection accepted, so 03
    // is refused.
    writeFile("C:\\COSTSYS\\CORVAL.CST", first.bytes() + second.bytes());
    CompanyConfig config;
    CapacityTable capacities;
    // These two figures travel through the configuration file and OLDGATE to the recorder, which
    // writes them as "4x250".
    capacities.set(6, 4, 250);
    applyCreationValues(config, "CAFE DE LA ESQUINA", "ZZZZ", capacities);
    // Company 1 gets no configuration here, so the logins meant to reach the older main menu
    // choose 02.
    writeFile("C:\\COSTSYS\\TEM002.CST", config.bytes());
  }
  // Call it before the run. It stores the hash rather than the text and replaces the whole
  // settings file. A machine on which it was not called sends OLDGATE down the first-time path,
  // where the password is chosen and typed twice.
  void setAdminPassword(std::string_view password) {
    std::ofstream(settingsPath(machine)) << "adminPassword=" << hashPassword(password) << "\n";
  }
  RunOutcome runOlder(std::string_view program, std::string_view keys) {
    return run(program, keys, kOlderDir);
  }
  std::vector<std::string> handed() const {
    std::vector<std::string> lines;
    std::istringstream in(readFile(kHandedLog));
    for (std::string line; std::getline(in, line);) {
      // The log's lines end in CR LF and getline splits at the LF only, so the CR is dropped for
      // the comparison with plain strings.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  std::string cells(int row, int first, int last) const {
    return cellText(machine.screen, row, first, last);
  }
  std::vector<std::string> spools() const {
    std::vector<std::string> out;
    std::error_code ec;
    // The error code keeps a missing LPT1 folder from throwing: the loop then runs zero times and
    // the result is empty, which is how a test sees that nothing was printed. The folder gives no
    // fixed order, so tests check for a single spool file before reading it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "LPT1", ec)) {
      std::ifstream in(entry.path(), std::ios::binary);
      out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
  }
};

// The keys of OLDGATE up to the company menu: past the version line and twice the notice.
constexpr std::string_view kToCompanyMenu = "{Enter}{Enter}{Enter}";

// ---- OLDGATE ----

TEST(OldGate, ChainsToTheOlderMainMenuWithTheCompanyFilesOpen) {
  OlderMachine m;
  m.setAdminPassword(kAdmin);
  // The two digits of "02", the seven of the password and the six of the date each fill their
  // field and need no Enter; only the reference name does. Its two inner blanks must arrive
  // unchanged.
  std::string keys =
      std::string(kToCompanyMenu) + "02" + std::string(kAdmin) + "991231" + "REF  UNO{Enter}";
  RunOutcome out = m.runOlder("OLDGATE", keys);
  EXPECT_FALSE(out.keysExhausted);
  const std::vector<std::string> expected = {
      "OLDMAIN",
      "#1 123 C:INS002.CST",
      "#2 259 C:TEM002.CST",
      "#3 270 C:BAS002.CST",
      "#4 673 C:CON002.CST",
      "#5 68 C:PRE002.CST",
      "#7 270 C:SPB002.CST",
      "2|CAFE DE LA ESQUINA|991231|31|Dic|99|REF  UNO|132|4000|4x250",
  };
  EXPECT_EQ(m.handed(), expected);
  // The waiting text is still there because the recorder that took over writes nothing on the
  // screen.
  EXPECT_EQ(m.row(23).substr(0, 22), "  FAVOR DE ESPERAR ...");
  // The company's files lie in the older directory, where C: names them.
  EXPECT_TRUE(std::filesystem::exists(m.host("C:\\COSTSYS\\CON002.CST")));
}

// Three machines stop at successive prompts: each script simply runs out of keys, and the screen
// is then read as it stood while waiting.
TEST(OldGate, TheScreensOfTheLogin) {
  OlderMachine m;
  m.setAdminPassword(kAdmin);
  m.runOlder("OLDGATE", std::string(kToCompanyMenu));
  EXPECT_EQ(m.cells(1, 1, 36), "    M E N U   D E   E M P R E S A S ");
  EXPECT_EQ(m.cells(3, 1, 33), "       1)  RESTAURANTE LA PRUEBA ");
  EXPECT_EQ(m.machine.screen.attrAt(3, 8), attributeOf(10, 0));
  EXPECT_EQ(m.machine.screen.attrAt(6, 8), attributeOf(2, 0));
  EXPECT_EQ(m.cells(22, 29, 41), "SELECCION:   ");
  EXPECT_EQ(m.machine.screen.cursor.row, 22);
  EXPECT_EQ(m.machine.screen.cursor.col, 40);

  OlderMachine later;
  later.setAdminPassword(kAdmin);
  // A single digit is a valid choice once Enter follows it; "02" would need none.
  later.runOlder("OLDGATE", std::string(kToCompanyMenu) + "2{Enter}" + std::string(kAdmin));
  EXPECT_EQ(later.cells(1, 1, 80), "█" + std::string(testing::repeated("▀", 77)) + "█ ");
  EXPECT_EQ(later.cells(2, 1, 25), "█CLAVE DEL SISTEMA . : ▒ ");
  EXPECT_EQ(later.cells(4, 1, 30), "█FECHA DE HOY .......: aammdd ");
  EXPECT_EQ(later.machine.screen.attrAt(4, 2), attributeOf(2, 0));
  EXPECT_EQ(later.machine.screen.attrAt(4, 24), attributeOf(10, 0));

  OlderMachine last;
  last.setAdminPassword(kAdmin);
  last.runOlder("OLDGATE", std::string(kToCompanyMenu) + "01" + std::string(kAdmin) + "991231R");
  // One typed letter and 19 filler cells show a name field of 20 positions.
  EXPECT_EQ(last.cells(6, 1, 45), "█NOMBRE REFERENCIA ..: R" + testing::repeated("▒", 19) + "  ");
  EXPECT_EQ(last.machine.screen.attrAt(6, 2), attributeOf(2, 0));
  EXPECT_EQ(last.machine.screen.attrAt(6, 24), attributeOf(10, 0));
}

TEST(OldGate, ASelectionOutsideTheMenuRingsAndEscEnds) {
  struct Case {
    const char* keys;  // after the company menu
    int bells;
  };
  const Case cases[] = {
      {"00{Esc}", 1},        // zero
      {"{Enter}{Esc}", 1},   // empty
      {"03{Esc}", 1},        // above N = 2
      {"9{Enter}{Esc}", 1},  // one digit needs Enter
      {"{Esc}", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    OlderMachine m;
    m.setAdminPassword(kAdmin);
    // OLDGATE may ring before the menu is reached, so that number is taken from a separate machine
    // and subtracted. Only the bells caused by the case's own keys remain.
    m.runOlder("OLDGATE", std::string(kToCompanyMenu) + "{timeout}");  // the bells so far
    std::uint64_t before = m.bells();
    OlderMachine run;
    run.setAdminPassword(kAdmin);
    RunOutcome out = run.runOlder("OLDGATE", std::string(kToCompanyMenu) + c.keys);
    EXPECT_FALSE(out.keysExhausted);
    EXPECT_EQ(run.bells() - before, static_cast<std::uint64_t>(c.bells));
    EXPECT_EQ(run.row(22).substr(0, 18), " FIN DE PROCESO...");
    EXPECT_TRUE(run.handed().empty());
  }
}

TEST(OldGate, AMissingCompanyMenuRefusesEverySelection) {
  OlderMachine m;
  // With the menu file gone even 01, otherwise a valid choice, is refused, and so is the Enter
  // after it; Esc then ends the program. The file is expected to exist again afterwards, which
  // shows that the run created it.
  std::filesystem::remove(m.host("C:\\COSTSYS\\HLP000.CST"));
  RunOutcome out = m.runOlder("OLDGATE", std::string(kToCompanyMenu) + "01{Enter}{Esc}");
  EXPECT_FALSE(out.keysExhausted);
  EXPECT_TRUE(std::filesystem::exists(m.host("C:\\COSTSYS\\HLP000.CST")));
  EXPECT_EQ(m.row(22).substr(0, 18), " FIN DE PROCESO...");
}

TEST(OldGate, ThePasswordGate) {
  struct Case {
    const char* name;
    bool passwordSet;
    std::string keys;  // from the password on
    bool reachesMenu;
    const char* row2;  // columns 60-77 at the end
  };
  const std::string admin(kAdmin);
  // Two wrong passwords end the program; one wrong and one right goes on, with the refusal still
  // on row 2. In the first-time case that differs, the "x" answers the mismatch message, and both
  // entries are then asked again. The Enter after 991231 accepts an empty reference name.
  const Case cases[] = {
      {"right", true, admin + "991231{Enter}", true, "                  "},
      {"wrong once", true, "ABCDEFX" + admin + "991231{Enter}", true, " CLAVE INVALIDA..."},
      {"wrong twice", true, "ABCDEFXABCDEFY", false, " CLAVE INVALIDA..."},
      {"enter counts as a key", true, "ABCDEF{Enter}ABCDEF{Enter}", false, " CLAVE INVALIDA..."},
      {"first time", false, "NUEVA12NUEVA12991231{Enter}", true, "                  "},
      {"first time, the two differ", false, "NUEVA12NUEVA13xNUEVA12NUEVA12991231{Enter}", true,
       "                  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OlderMachine m;
    if (c.passwordSet) m.setAdminPassword(kAdmin);
    RunOutcome out = m.runOlder("OLDGATE", std::string(kToCompanyMenu) + "02" + c.keys);
    EXPECT_FALSE(out.keysExhausted);
    EXPECT_EQ(!m.handed().empty(), c.reachesMenu);
    EXPECT_EQ(m.cells(2, 60, 77), c.row2);
    EXPECT_EQ(m.cells(23, 23, 79), std::string(57, ' '));  // the choice's texts are gone
    // A refused login never gets as far as the waiting text, so its row 23 must be blank from end
    // to end.
    if (!c.reachesMenu) {
      EXPECT_EQ(trimBlanks(m.row(23)), "");
    }
  }
}

TEST(OldGate, TheFirstTimeChoiceShowsItsTextsAndTheMismatchWaitsForAKey) {
  OlderMachine m;
  // No password was set on this machine, so the choice of a new one comes right after the company.
  m.runOlder("OLDGATE", std::string(kToCompanyMenu) + "02");
  EXPECT_EQ(trimRight(m.row(23)), " " + dosText(" Elija la clave confidencial de acceso al "
                                                "sistema de costos (7 teclas)."));
  OlderMachine mismatch;
  // The script stops at the mismatch, leaving its message up. The password gate test shows the
  // other half: one more key clears it and starts the choice again.
  mismatch.runOlder("OLDGATE", std::string(kToCompanyMenu) + "02NUEVA12NUEVA13");
  EXPECT_EQ(trimRight(mismatch.row(23)), " Las claves no coinciden...");
}

TEST(OldGate, TheWorkingDateHasNoDefaultAndOnlyItsRangesAreTested) {
  struct Case {
    const char* keys;
    const char* date;  // handed on; empty when still asked
    int bells;
  };
  const Case cases[] = {
      {"940229", "940229", 0},       // any 29 February
      {"990431", "990431", 0},       // the 31st of any month
      {"99123{Enter}", "99123", 0},  // passes as day "3": only the ranges are tested
      {"991232", "", 1},             // day 32
      {"991300", "", 1},             // month 13
      {"{Enter}", "", 1},            // empty
      {"{Esc}", "", 1},              // Esc
      {"99123{Esc}", "", 1},         // Esc is refused whatever was typed
      {"{Esc}940101", "940101", 1},  // and the date is asked again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    OlderMachine m;
    m.setAdminPassword(kAdmin);
    // This first machine stops at the date prompt and supplies the count of bells up to there,
    // which is subtracted below.
    m.runOlder("OLDGATE", std::string(kToCompanyMenu) + "02" + std::string(kAdmin));
    std::uint64_t before = m.bells();
    OlderMachine run;
    run.setAdminPassword(kAdmin);
    const bool passes = std::string(c.date) != "";
    // The added Enter accepts the empty reference name, a prompt reached only when the date
    // passes. For a refused date it would be taken as another empty date and ring once more,
    // upsetting the count.
    run.runOlder("OLDGATE", std::string(kToCompanyMenu) + "02" + std::string(kAdmin) + c.keys +
                                (passes ? "{Enter}" : ""));
    EXPECT_EQ(run.bells() - before, static_cast<std::uint64_t>(c.bells));
    std::vector<std::string> handed = run.handed();
    if (!passes) {
      EXPECT_TRUE(handed.empty());
      EXPECT_EQ(run.cells(4, 24, 29), "aammdd");  // shown again
    } else {
      ASSERT_FALSE(handed.empty());
      EXPECT_EQ(handed.back().substr(0, 21), "2|CAFE DE LA ESQUINA|");
      // The text before the date is 21 characters long: "2|", the 18 of the company name and a
      // bar. Including the bar after the date makes the length count too, so 99123 must arrive as
      // five digits and not be padded to six.
      EXPECT_EQ(handed.back().substr(21, std::string(c.date).size() + 1),
                std::string(c.date) + "|");
    }
  }
  OlderMachine shortDay;
  shortDay.setAdminPassword(kAdmin);
  shortDay.runOlder(
      "OLDGATE", std::string(kToCompanyMenu) + "02" + std::string(kAdmin) + "99123{Enter}{Enter}");
  ASSERT_FALSE(shortDay.handed().empty());
  // The day is whatever follows the fourth digit, here just "3", while 12 still gives Dic. The
  // second Enter leaves the reference name empty, hence the two bars.
  EXPECT_EQ(shortDay.handed().back(), "2|CAFE DE LA ESQUINA|99123|3|Dic|99||132|4000|4x250");
}

// Esc ends the entry as Enter does and does not throw away what was typed, unlike at the date
// prompt, where it is refused.
TEST(OldGate, TheReferenceNameIsKeptOnEnterAndEsc) {
  for (const char* end : {"{Enter}", "{Esc}"}) {
    SCOPED_TRACE(end);
    OlderMachine m;
    m.setAdminPassword(kAdmin);
    m.runOlder("OLDGATE", std::string(kToCompanyMenu) + "02" + std::string(kAdmin) + "940101" +
                              "CAJA 1" + end);
    ASSERT_FALSE(m.handed().empty());
    EXPECT_NE(m.handed().back().find("|CAJA 1|"), std::string::npos);
  }
}

TEST(OldGate, ABlankNameRecordAndNoFilesAtAllEndWithoutACrash) {
  OlderMachine m;
  m.setAdminPassword(kAdmin);
  FileNameTable blank;
  // The first company's name record holds only blanks, so choosing 01 leaves no usable file names.
  // The program must end by a reported error with no chain.
  m.writeFile("C:\\COSTSYS\\CORVAL.CST", std::string(72, ' ') + blank.bytes());
  RunOutcome out = m.runOlder("OLDGATE", std::string(kToCompanyMenu) + "01{Enter}");
  EXPECT_FALSE(out.keysExhausted);
  EXPECT_EQ(out.result, ShellResult::EndedByError);
  EXPECT_TRUE(m.handed().empty());

  OlderMachine empty;
  // Here the whole directory is gone, not just one file. The selection leads nowhere and Esc must
  // still end the program normally.
  std::filesystem::remove_all(empty.host("C:\\COSTSYS"));
  RunOutcome none = empty.runOlder("OLDGATE", "{Enter}{Enter}{Enter}01{Esc}");
  EXPECT_FALSE(none.keysExhausted);
  EXPECT_EQ(none.result, ShellResult::Ended);
}

// ---- FORMPRT ----

TEST(FormPrt, TheMenuCellByCell) {
  OlderMachine m;
  // Neither key is a choice, so the program stays on the menu and the last one, "x", is still in
  // the answer cell when the script runs out.
  m.runOlder("CALLFORM", "9x");
  EXPECT_EQ(m.cells(1, 1, 80), "█" + testing::repeated("▀", 77) + "█ ");
  EXPECT_EQ(m.cells(2, 1, 80), "█Derechos reservados   S I S T E M A   D E   C O S T E O" +
                                   std::string(15, ' ') + "05-Mar-94");
  EXPECT_EQ(m.cells(3, 1, 80),
            "█CORVAL" + std::string(23, ' ') + "CAFE DE LA ESQUINA" + std::string(30, ' ') + "█ ");
  EXPECT_EQ(m.cells(4, 1, 80),
            "█░▒▓ REPORTES FORMAS DE CAPTURA" + std::string(27, ' ') + "TURNO MATUTINO      █ ");
  EXPECT_EQ(m.cells(5, 1, 80), "█" + testing::repeated("▄", 77) + "█ ");
  EXPECT_EQ(m.cells(7, 27, 40), "▒FUNCIONES:▒▒▒");
  EXPECT_EQ(m.cells(9, 28, 49), "<1>   INSUMOS         ");
  EXPECT_EQ(m.cells(14, 28, 49), "ESC   MENU PRINCIPAL  ");
  EXPECT_EQ(m.cells(17, 28, 43), "FUNCION ... :▒x▒");
  EXPECT_EQ(m.cells(22, 1, 80), testing::repeated("▀", 79) + " ");
  EXPECT_EQ(m.machine.screen.attrAt(2, 24), attributeOf(10, 0));
  EXPECT_EQ(m.machine.screen.attrAt(2, 2), attributeOf(2, 0));
  EXPECT_EQ(m.machine.screen.attrAt(9, 28), attributeOf(2, 0));
  EXPECT_EQ(m.bells(), 2u);  // "9" and "x", each left in the cell until the next key
}

TEST(FormPrt, SixAndEscLeaveForTheOlderMainMenuWithTheFilesAsReceived) {
  for (const char* key : {"6", "{Esc}"}) {
    SCOPED_TRACE(key);
    OlderMachine m;
    RunOutcome out = m.runOlder("CALLFORM", key);
    EXPECT_FALSE(out.keysExhausted);
    // The list repeats what callFormPrt opened and handed over, which shows that FORMPRT closes
    // nothing and changes no value on its way out.
    const std::vector<std::string> expected = {
        "OLDMAIN",
        "#1 123 C:INS002.CST",
        "#2 259 C:TEM002.CST",
        "#3 270 C:BAS002.CST",
        "#4 673 C:CON002.CST",
        "#5 68 C:PRE002.CST",
        "#7 270 C:SPB002.CST",
        "2|CAFE DE LA ESQUINA|940305|05|Mar|94|TURNO MATUTINO|132|4000|0x0",
    };
    EXPECT_EQ(m.handed(), expected);
    // Esc is written out over all three cells, whereas a digit fills the first and leaves the
    // background in the other two.
    EXPECT_EQ(m.cells(17, 42, 44), std::string(key) == "6" ? "6▒▒" : "ESC");
    EXPECT_EQ(m.cells(23, 2, 20), "FAVOR DE ESPERAR...");
  }
}

TEST(FormPrt, TheCopiesScreen) {
  OlderMachine m;
  m.runOlder("CALLFORM", "2");
  // On this screen the date takes columns 70 to 78 and leaves 79 for the right border; on the menu
  // it takes 72 to 80.
  EXPECT_EQ(m.cells(2, 70, 80), "05-Mar-94█ ");
  EXPECT_EQ(m.cells(4, 2, 22), "░▒▓ FORMAS DE CAPTURA");
  EXPECT_EQ(m.cells(6, 1, 45), "█NUMERO DE COPIAS A IMPRIMIR:▒  ▒▒▒<CR> es 1▒");
  EXPECT_EQ(m.machine.screen.cursor.row, 6);
  EXPECT_EQ(m.machine.screen.cursor.col, 31);
  OlderMachine confirm;
  // The 2 chooses the form and the 3 is the number of copies, which needs Enter because the field
  // has room for two digits.
  confirm.runOlder("CALLFORM", "23{Enter}");
  EXPECT_EQ(confirm.cells(23, 2, 44), "<CR> para continuar    <C > para cancelar  ");
}

// The bytes of one copy of a page: its first 63 lines with CR LF, then the form feed.
std::string printedCopy(const std::string& page) {
  std::string out;
  std::istringstream in(page);
  int lines = 0;
  for (std::string line; lines < 63 && std::getline(in, line); ++lines) {
    // Removing the CR first keeps a page that already has CR LF from getting it twice.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out += line + "\r\n";
  }
  return out + "\f";
}

TEST(FormPrt, TwoCopiesInOneSpoolFileEachWithItsFormFeed) {
  OlderMachine m;
  std::string page = "N  FORMA LARGA\r\n" + std::string(100, 'L') + "\r\n";
  for (int i = 3; i <= 64; ++i) page += "  linea " + std::to_string(i) + "\r\n";
  m.writeFile("C:\\COSTSYS\\HLP003.CST", page);
  // In order: form 3, 02 copies, Enter to confirm, 1 at the checklist, and 6 to leave the menu
  // after printing.
  RunOutcome out = m.runOlder("CALLFORM", "302{Enter}16");
  EXPECT_FALSE(out.keysExhausted);
  ASSERT_EQ(m.spools().size(), 1u);
  EXPECT_EQ(m.spools()[0], printedCopy(page) + printedCopy(page));
  EXPECT_EQ(m.spools()[0].find("linea 64"), std::string::npos);
  EXPECT_FALSE(m.handed().empty());
  // The counter of the copy printed last, seen at a pause asked before the second.
  OlderMachine paused;
  // The keys typed ahead are taken one before each copy: the "x" lets the first print and the "P"
  // pauses before the second. The script ends there, so the counter still reads copy 1 of 2.
  paused.runOlder("CALLFORM", "302{Enter}1{ahead}x{ahead}P");
  EXPECT_EQ(paused.cells(5, 16, 58), "ESTA IMPRIMIENDO, FAVOR DE ESPERAR...      ");
  EXPECT_EQ(paused.cells(5, 60, 64), " 1  2");
  EXPECT_EQ(paused.cells(6, 1, 19), " <C> para cancelar ");
}

TEST(FormPrt, CopiesConfirmationAndChecklist) {
  struct Case {
    const char* name;
    const char* keys;  // after choice 1, then "6" leaves
    int copies;        // printed; -1 none and no spool
  };
  const Case cases[] = {
      {"empty is one", "{Enter}{Enter}1", 1},
      {"zero is one", "00{Enter}1", 1},
      {"a lower-case c goes on", "01c1", 1},
      {"C returns to the menu", "02C", -1},
      {"Esc asks the copies again", "02{Esc}03{Enter}1", 3},
      {"Esc at the copies returns to the menu", "{Esc}", -1},
      {"the checklist prints only on 1", "02{Enter}2", -1},
      {"P and C typed ahead before the first copy", "02{Enter}1{ahead}P{ahead}C", -1},
  };
  // Choice 1 prints HLP001.CST, so each expected spool file is this text repeated once per copy.
  const std::string copy = printedCopy(fixture("HLP001.CST"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OlderMachine m;
    // The closing 6 works only at the menu. The check below that something was handed on therefore
    // proves that each case came back there, cancelled or not.
    RunOutcome out = m.runOlder("CALLFORM", std::string("1") + c.keys + "6");
    EXPECT_FALSE(out.keysExhausted);
    EXPECT_FALSE(m.handed().empty());
    // A cancel before the first copy must leave no spool file at all, not an empty one.
    if (c.copies < 0) {
      EXPECT_TRUE(m.spools().empty());
    } else {
      ASSERT_EQ(m.spools().size(), 1u);
      std::string expected;
      for (int i = 0; i < c.copies; ++i) expected += copy;
      EXPECT_EQ(m.spools()[0], expected);
    }
  }
}

TEST(FormPrt, ACancelAfterTheFirstCopyEndsThePrintout) {
  OlderMachine m;
  // The "x" passes the check before the first copy, "P" pauses before the second and "C" cancels
  // there. One of the two copies is already printed and stays in the spool file; the 6 then leaves
  // the menu.
  RunOutcome out = m.runOlder("CALLFORM", "502{Enter}1{ahead}x{ahead}P{ahead}C6");
  EXPECT_FALSE(out.keysExhausted);
  ASSERT_EQ(m.spools().size(), 1u);
  EXPECT_EQ(m.spools()[0], printedCopy(fixture("HLP000.CST")));
}

TEST(FormPrt, StartedByHandItShowsEmptyTextsAndLeaves) {
  OlderMachine m;
  // No caller handed anything over, so there are no common values and no open files. The keys
  // choose form 1, take the default of one copy, confirm, print, and leave with Esc.
  RunOutcome out = m.runOlder("FORMPRT", "1{Enter}{Enter}1{Esc}");
  EXPECT_FALSE(out.keysExhausted);
  EXPECT_EQ(out.result, ShellResult::Ended);
  EXPECT_EQ(m.handed().front(), "OLDMAIN");
  ASSERT_EQ(m.spools().size(), 1u);
  EXPECT_EQ(m.spools()[0].back(), '\0');  // no terminal settings were handed: form feed code 0
}

// ---- SYSPICK ----

TEST(SysPick, TheMenuCellByCell) {
  OlderMachine m;
  // None of the four keys is a choice. Enter, the last, stays in the answer cell as the note sign,
  // the glyph the code page has for character 13.
  m.runOlder("CALLPICK", "05x{Enter}");
  EXPECT_EQ(m.cells(2, 1, 80), "│█05-Mar-1994" + testing::repeated("█", 18) + "SISTEMA DE COSTOS" +
                                   testing::repeated("█", 10) + "Derechos reservados██│");
  EXPECT_EQ(m.cells(3, 1, 20), "│█Menú de sistemas██");
  EXPECT_EQ(m.cells(3, 31, 48), "CAFE DE LA ESQUINA");
  EXPECT_EQ(m.cells(3, 61, 66), "CORVAL");
  EXPECT_EQ(m.machine.screen.attrAt(2, 3), attributeOf(14, 1));
  EXPECT_EQ(m.machine.screen.attrAt(2, 20), attributeOf(1, 1));
  EXPECT_EQ(m.machine.screen.attrAt(3, 61), attributeOf(14, 1));
  EXPECT_EQ(m.cells(5, 1, 80), "│" + testing::repeated("░", 78) + "│");
  EXPECT_EQ(m.cells(8, 28, 50), "╓─────────────────────╖");
  EXPECT_EQ(m.cells(10, 28, 50), "║ <2>  PRESUPUESTOS   ║");
  EXPECT_EQ(m.cells(13, 28, 50), "╙─────────────────────╜");
  EXPECT_EQ(m.cells(15, 27, 43), "░FUNCION ... :░♪░");
  EXPECT_EQ(m.bells(), 4u);  // "0", "5", "x" and Enter
  EXPECT_EQ(m.machine.screen.attrAt(15, 42), attributeOf(15, 0));
}

TEST(SysPick, EachSystemIsReachedWithTheFilesOpen) {
  struct Case {
    const char* key;
    const char* program;
  };
  const Case cases[] = {{"1", "COSTNAV"}, {"2", "BUDGNAV"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    OlderMachine m;
    RunOutcome out = m.runOlder("CALLPICK", c.key);
    EXPECT_FALSE(out.keysExhausted);
    // The 512-byte configuration record and the four-digit year show that the values came from
    // callSysPick and passed through unchanged.
    const std::vector<std::string> expected = {
        c.program,
        "#1 123 C:INS002.CST",
        "#2 512 C:TEM002.CST",
        "#3 270 C:BAS002.CST",
        "#4 673 C:CON002.CST",
        "#5 68 C:PRE002.CST",
        "#7 270 C:SPB002.CST",
        "2|CAFE DE LA ESQUINA|940305|05|Mar|1994|TURNO MATUTINO|80|4000|0x0",
    };
    EXPECT_EQ(m.handed(), expected);
    EXPECT_EQ(m.cells(23, 2, 20), "FAVOR DE ESPERAR...");
  }
}

TEST(SysPick, ASystemNotInstalledSaysSoAndEndsWithoutAKey) {
  OlderMachine m;
  RunOutcome out = m.runOlder("CALLPICK", "3");
  EXPECT_FALSE(out.keysExhausted);
  // No program is chained to for choice 3: the message stays on the screen and the run ends
  // without using a further key.
  EXPECT_TRUE(m.handed().empty());
  EXPECT_EQ(m.cells(23, 1, 24), " SISTEMA NO INSTALADO...");
}

TEST(SysPick, FourAndEscEndTheProgram) {
  for (const char* key : {"4", "{Esc}"}) {
    SCOPED_TRACE(key);
    OlderMachine m;
    RunOutcome out = m.runOlder("CALLPICK", key);
    EXPECT_FALSE(out.keysExhausted);
    EXPECT_EQ(out.result, ShellResult::Ended);
    EXPECT_TRUE(m.handed().empty());
    // As in FORMPRT, Esc fills the three cells and a digit only the first, here against this
    // menu's lighter background.
    EXPECT_EQ(m.cells(15, 42, 44), std::string(key) == "4" ? "4░░" : "ESC");
    EXPECT_EQ(m.cells(23, 2, 18), "FIN DE PROCESO...");
  }
}

TEST(SysPick, StartedByHandItShowsEmptyTexts) {
  OlderMachine m;
  RunOutcome out = m.runOlder("SYSPICK", "1");
  EXPECT_FALSE(out.keysExhausted);
  // Day, month and year are all empty, so just the two dashes of the date remain and the bar's
  // filling starts right after them.
  EXPECT_EQ(m.cells(2, 3, 5), "--█");
  EXPECT_EQ(m.handed().front(), "COSTNAV");
  EXPECT_EQ(m.handed().size(), 2u);  // no file was open
}

}  // namespace
}  // namespace costos
