// The one-screen programs of the installation, restore and backup procedures and the utilities
// run by hand, as the user meets them, cell by cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_checks_test.h"
#include "datafiles/session_params.h"
#include "platform/clock.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::cellText;
using testing::ScriptedMachine;

// . 7 on 0   Y 14 on 1   W 14 on 4   L 1 on 1   H 15 on 7   D 0 on 7   A 4 on 7   I 15 on 1
// M 16 on 15   x the caller's screen (2 on 0)   N 15 on 0
char letter(std::uint8_t attr) {
  // Attributes are compared in encoded form: each colour pair goes through attributeOf and the
  // first pair that gives the cell's byte supplies the letter. A new colour needs a row here as
  // well as in the legend above; until then its cells come back as '?', which shows up in the
  // compared string.
  struct Legend {
    int foreground, background;
    char letter;
  };
  static constexpr Legend kLegend[] = {{7, 0, '.'},   {14, 1, 'Y'}, {14, 4, 'W'}, {1, 1, 'L'},
                                       {15, 7, 'H'},  {0, 7, 'D'},  {4, 7, 'A'},  {15, 1, 'I'},
                                       {16, 15, 'M'}, {2, 0, 'x'},  {15, 0, 'N'}};
  for (const Legend& l : kLegend) {
    if (attributeOf(l.foreground, l.background) == attr) return l.letter;
  }
  return '?';
}

// Rows and columns count from 1 and both ends are included, so columns 29 to 51 give 23 letters.
// The tests often ask for one column beyond each side of a box to prove that its colour stops at
// the border.
std::string colours(const ScriptedMachine& m, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) out += letter(m.attr(row, c));
  return out;
}

std::string text(const ScriptedMachine& m, int row, int first, int last) {
  return cellText(m.machine.screen, row, first, last);
}

// Takes a string because the box-drawing "─" is several bytes in UTF-8 and cannot be repeated as a
// single char. A count of zero gives an empty string.
std::string times(std::string_view piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// Must run before the program under test. The 'x' cells in 2 on 0 match no other entry of the
// legend, so a cell the program left alone can be told from one it cleared or painted.
void fillCallerScreen(ScriptedMachine& m) {
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) m.machine.screen.put(r, c, 'x', attributeOf(2, 0));
  }
}

// Returns the content of each file in the machine's LPT1 folder, one string per file, in path
// order.
std::vector<std::string> spoolFiles(const ScriptedMachine& m) {
  std::vector<std::filesystem::path> paths;
  // With the error code, a folder that does not exist gives an empty list instead of an exception,
  // so a program that printed nothing can be checked by the size of the result.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(m.folder.path() / "LPT1", ec)) {
    paths.push_back(entry.path());
  }
  // The directory iterator promises no order; sorting makes an index into the result repeatable.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> out;
  for (const auto& path : paths) {
    // Binary mode keeps the CR LF pairs and control bytes exactly as they were spooled.
    std::ifstream in(path, std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

TEST(InstallScreens, SetupEndCellByCell) {
  ScriptedMachine m;
  fillCallerScreen(m);
  // No keys are scripted, so running out of them means that the program has drawn its screen and
  // is waiting; the cells are then read as the user sees them at the prompt.
  ASSERT_TRUE(m.run("SETUPEND").keysExhausted);
  EXPECT_EQ(text(m, 1, 30, 50), "┌───────────────────┐");
  EXPECT_EQ(text(m, 2, 30, 50), "│    INSTALACION    │");
  EXPECT_EQ(text(m, 3, 30, 50), "│     COMPLETA      │");
  EXPECT_EQ(text(m, 4, 30, 50), "└───────────────────┘");
  // The box fills columns 30 to 50, 21 cells of 'Y'. Its neighbours read '.', not 'x', so the
  // caller's colours are gone there too.
  EXPECT_EQ(colours(m, 2, 29, 51), "." + times("Y", 21) + ".");
  EXPECT_EQ(text(m, 6, 18, 63), "┌" + times("─", 44) + "┐");
  EXPECT_EQ(text(m, 7, 18, 63), "│ Se creó una capacidad para almacenar:      │");
  EXPECT_EQ(text(m, 11, 18, 63), "│  100 básicos (guarniciones)       401      │");
  EXPECT_EQ(text(m, 20, 18, 63), "│ 7000 ordenes de compra                     │");
  EXPECT_EQ(text(m, 21, 18, 63), "└" + times("─", 44) + "┘");
  EXPECT_EQ(colours(m, 14, 17, 64), "." + times("W", 46) + ".");
  EXPECT_EQ(m.row(23), "  Enter para continuar " + times(" ", 57));
  EXPECT_EQ(colours(m, 23, 1, 24), "." + times("W", 22) + ".");
  EXPECT_EQ(m.row(5), times(" ", 80)) << "the screen is cleared first";
  // The prompt's colour runs from column 2 to 23, and the cursor waits on its last cell, the one
  // where the next test looks for the echoed key.
  EXPECT_EQ(m.machine.screen.cursor.row, 23);
  EXPECT_EQ(m.machine.screen.cursor.col, 23);
}

TEST(InstallScreens, EveryKeyEndsTheMessageScreensAndAPrintableOneIsEchoed) {
  struct Case {
    const char* program;
    int keyRow;
    int endRow;  // where the cursor stands when the program has ended
  };
  const Case programs[] = {{"SETUPEND", 23, 24}, {"RSTSTART", 12, 12}, {"DISKDONE", 23, 24}};
  struct Key {
    // "{Bksp}q" leaves a "q" in the key cell, so Backspace alone does not end the program: it goes
    // on to read the next key.
    const char* keys;
    const char* echoed;  // the key cell afterwards: an extended key echoes its code 0, F8 nothing
  };
  const Key keys[] = {{"{Enter}", " "}, {"{Esc}", " "}, {"s", "s"},    {"5", "5"},
                      {"{F1}", "\0"},   {"{Up}", "\0"}, {"{F8}", " "}, {"{Bksp}q", "q"}};
  for (const Case& c : programs) {
    for (const Key& k : keys) {
      // A fresh machine for each of the 24 pairs of program and key, so that no echo or cursor
      // position carries over from the run before.
      ScriptedMachine m;
      const auto outcome = m.run(c.program, k.keys);
      // Here the flag must be false: the program ended by itself on the key it was given instead
      // of asking for another.
      EXPECT_FALSE(outcome.keysExhausted) << c.program << " " << k.keys;
      EXPECT_EQ(outcome.result, ShellResult::Ended) << c.program << " " << k.keys;
      // Only the first char of the expected text is compared, which lets "\0" stand for a cell
      // holding code 0; as a C string it would count as empty.
      EXPECT_EQ(m.machine.screen.charAt(c.keyRow, 23), static_cast<unsigned char>(k.echoed[0]))
          << c.program << " " << k.keys;
      EXPECT_EQ(m.machine.screen.cursor.row, c.endRow) << c.program << " " << k.keys;
    }
  }
}

TEST(InstallScreens, RestoreWarningAndDiskDone) {
  ScriptedMachine restore;
  ASSERT_TRUE(restore.run("RSTSTART").keysExhausted);
  EXPECT_EQ(text(restore, 3, 19, 64), "┌" + times("─", 44) + "┐");
  EXPECT_EQ(text(restore, 4, 19, 64), "│ INSTALAR RESPALDO DE ARCHIVOS DE OPERACION │");
  EXPECT_EQ(text(restore, 7, 19, 64), "│ e Interfase Vireo por los del diskette.    │");
  EXPECT_EQ(text(restore, 9, 19, 64), "│ porque puede destruir información.         │");
  EXPECT_EQ(text(restore, 10, 19, 64), "└" + times("─", 44) + "┘");
  EXPECT_EQ(colours(restore, 5, 19, 64), times("W", 46));
  // This prompt stands on row 12, just under the box, where the other two message screens have
  // theirs on row 23.
  EXPECT_EQ(text(restore, 12, 1, 24), "  Enter para continuar  ");
  EXPECT_EQ(restore.machine.screen.cursor.col, 23);

  ScriptedMachine done;
  ASSERT_TRUE(done.run("DISKDONE").keysExhausted);
  EXPECT_EQ(text(done, 9, 25, 51), "┌" + times("─", 25) + "┐");
  EXPECT_EQ(text(done, 10, 25, 51), "│ La instalación terminó. │");
  EXPECT_EQ(text(done, 13, 25, 51), "│ Fin de proceso Vireo.   │");
  EXPECT_EQ(text(done, 14, 25, 51), "└" + times("─", 25) + "┘");
  EXPECT_EQ(colours(done, 11, 25, 51), times("W", 27));
  EXPECT_EQ(text(done, 23, 2, 23), " Enter para continuar ");
}

TEST(InstallScreens, CodeBoxChecksNothingAndPrintsAFalseComparison) {
  // Enter, Esc, a function key and a letter must all give the same screen and the same end, which
  // shows that the key typed has no influence.
  for (const char* key : {"{Enter}", "{Esc}", "{F2}", "A"}) {
    ScriptedMachine m;
    const auto outcome = m.run("CODEBOX", key);
    EXPECT_FALSE(outcome.keysExhausted) << key;
    EXPECT_EQ(text(m, 7, 27, 48), "┌────────────────────┐") << key;
    EXPECT_EQ(text(m, 9, 27, 48), "│ Clave de acceso:   │") << key;
    EXPECT_EQ(text(m, 11, 27, 48), "└────────────────────┘") << key;
    // Column 46, after 19 cells of 'W', is 1 on 1: foreground and background are equal, so
    // whatever is typed there stays invisible.
    EXPECT_EQ(colours(m, 9, 27, 48), times("W", 19) + "L" + "WW") << key;
    // The prompt takes columns 2 to 23. The " 0 " after it is a BASIC number as PRINT writes it,
    // with a blank for the sign and one behind; 0 is BASIC's false.
    EXPECT_EQ(text(m, 12, 2, 26), " Enter para continuar  0 ") << key;
    EXPECT_EQ(m.machine.screen.cursor.row, 24) << key;
  }
}

TEST(BackupScreens, StartAndDoneOverTheCallersScreen) {
  ScriptedMachine start;
  // The clock takes month, day, year, while the screen shows day, month name, year. With 11-02 a
  // swap of day and month would show as 11-Feb instead of 02-Nov.
  setClock(start.machine, "11-02-2026", "10:00:00");
  fillCallerScreen(start);
  ASSERT_TRUE(start.run("SAVESTRT").keysExhausted);
  EXPECT_EQ(text(start, 2, 3, 13), "02-Nov-2026");
  EXPECT_NE(start.row(3).find("Respaldar"), std::string::npos);
  EXPECT_EQ(text(start, 7, 20, 59), "┌" + times("─", 38) + "┐");
  EXPECT_EQ(text(start, 8, 20, 59), "│  RESPALDO DE ARCHIVOS DE OPERACION   │");
  EXPECT_EQ(text(start, 13, 20, 59), "│ Quite el seguro de protección.       │");
  EXPECT_EQ(text(start, 14, 20, 59), "└" + times("─", 38) + "┘");
  // The 33 'A' cells are exactly the letters of the title. The blanks and the left border are 'H'
  // and the right border alone is 'D', which together with the bottom line gives the box a dark
  // lower right edge.
  EXPECT_EQ(colours(start, 8, 20, 59), "HHH" + times("A", 33) + "HHHD");
  EXPECT_EQ(colours(start, 14, 20, 59), "H" + times("D", 39));
  EXPECT_EQ(text(start, 16, 1, 3), "   ") << "the screen as the inventory program left it";
  EXPECT_EQ(start.row(23), " Enter para continuar" + times(" ", 59));
  // Column 23, the cell where the cursor waits for the key, has its own colour 'I' inside the 'M'
  // band.
  EXPECT_EQ(colours(start, 23, 1, 24), times("M", 22) + "IM");

  ScriptedMachine done;
  setClock(done.machine, "03-15-2024", "10:00:00");
  fillCallerScreen(done);
  ASSERT_TRUE(done.run("SAVEDONE").keysExhausted);
  EXPECT_EQ(text(done, 2, 3, 13), "15-Mar-2024");
  EXPECT_EQ(text(done, 9, 26, 49), "┌" + times("─", 22) + "┐");
  EXPECT_EQ(text(done, 10, 26, 49), "│ El respaldo terminó. │");
  EXPECT_EQ(text(done, 13, 26, 49), "│ Fin de proceso Vireo.│");
  // The colour changes in mid-line: "Fin de proceso" is 14 cells of 'A', " Vireo." is 7 cells of
  // 'H', and the right border is 'D'.
  EXPECT_EQ(colours(done, 13, 26, 49), "HH" + times("A", 14) + times("H", 7) + "D");
  EXPECT_EQ(colours(done, 14, 26, 49), "H" + times("D", 23));
  EXPECT_EQ(text(done, 23, 1, 23), "  Enter para continuar ");
  EXPECT_EQ(colours(done, 23, 1, 24), times("M", 22) + "IM");
  EXPECT_EQ(done.machine.screen.cursor.col, 23);
  EXPECT_FALSE(ScriptedMachine{}.run("SAVEDONE", "x").keysExhausted) << "any key ends it";
}

TEST(ParmDump, EveryFieldOneLineWithAPauseAfterTheCapacities) {
  ScriptedMachine m;
  SessionParams s;
  // Two digits are one too many for the field of this line, so the dump shows "E:%12": BASIC puts
  // "%" before a number wider than its mask and prints it whole.
  s.setCompanyRecord(12);
  s.setCompanyNameLength(4);
  s.setCtt(0);
  s.raw.setText(7, 35, "CASA");
  s.setCapacities({3, 500, 3, 500, 1, 100, 1, 100, 2, 1000, 1, 100});
  s.setDay("07");
  s.setMonthName("Mar");
  s.setYear("24");
  s.setIngredientFile("C:INS001.CST");
  // Printed without decimals, so 5.5 is expected as "UH:   6". The 12345 set next is wider than
  // its mask and comes out as "IDD:%12345".
  s.setToolUsePct(5.5f);
  s.setIndirectPct(12345.0f);
  s.setIngredientVatPct(15);
  s.setPageBreak("SI");
  m.writeFile("C:\\POS\\ARCCST.CST", s.bytes());
  ASSERT_TRUE(m.run("PARMDUMP").keysExhausted) << "it waits once";
  EXPECT_EQ(m.row(1).substr(0, 5), "E:%12");
  EXPECT_EQ(m.row(2).substr(0, 5), "CT: 4");
  EXPECT_EQ(m.row(3).substr(0, 6), "CTT: 0");
  EXPECT_EQ(m.row(4).substr(0, 8), "TIT:CASA");
  // Four lines come before the capacities, so capacity n stands on row n + 4: the tenth, 1000, on
  // row 14 and the twelfth, 100, on row 16.
  EXPECT_EQ(m.row(5).substr(0, 7), "A1:   3");
  EXPECT_EQ(m.row(14).substr(0, 8), "A10:1000");
  EXPECT_EQ(m.row(16).substr(0, 8), "A12: 100");
  EXPECT_EQ(m.row(17), times(" ", 80)) << "nothing after the capacities before the key";

  // A second machine runs the same session file with a key to pass the pause, because the first
  // one stopped there.
  ScriptedMachine all;
  all.writeFile("C:\\POS\\ARCCST.CST", s.bytes());
  EXPECT_FALSE(all.run("PARMDUMP", "x").keysExhausted);
  // 32 lines: the screen has scrolled, so line n stands on row n - 8 and row 25 is blank.
  EXPECT_EQ(all.row(17 - 8).substr(0, 6), "DIA:07");
  EXPECT_EQ(all.row(20 - 8).substr(0, 17), "FINS:C:INS001.CST");
  EXPECT_EQ(all.row(32 - 8).substr(0, 6), "COLOR:");
  EXPECT_EQ(all.row(25), times(" ", 80));
  const std::string screen = all.screen();
  EXPECT_NE(screen.find("UH:   6"), std::string::npos);
  EXPECT_NE(screen.find("IDD:%12345"), std::string::npos);
  EXPECT_NE(screen.find("IVA:  15"), std::string::npos);
  EXPECT_NE(screen.find("BH:SI"), std::string::npos);
  EXPECT_NE(screen.find("COLOR:"), std::string::npos);
}

TEST(ParmDump, NoSessionFileAndDamagedNumbersPrintWithoutFailing) {
  ScriptedMachine none;
  EXPECT_FALSE(none.run("PARMDUMP", "x").keysExhausted);
  EXPECT_EQ(none.readFile("C:\\POS\\ARCCST.CST"), "") << "opened, so created empty";
  SessionParams s;
  // Not-a-number, infinity and a huge negative value have no sensible printed form. The test fixes
  // no text for them, only that the dump passes its pause and ends normally.
  s.setToolUsePct(std::numeric_limits<float>::quiet_NaN());
  s.setIndirectPct(std::numeric_limits<float>::infinity());
  s.setIngredientVatPct(-1e30f);
  ScriptedMachine damaged;
  damaged.writeFile("C:\\POS\\ARCCST.CST", s.bytes());
  const auto outcome = damaged.run("PARMDUMP", "x");
  EXPECT_FALSE(outcome.keysExhausted);
  EXPECT_EQ(outcome.result, ShellResult::Ended);
}

TEST(PrinterCommands, OneSpoolFileEachWithItsBytes) {
  struct Case {
    const char* program;
    std::string bytes;
  };
  // The lengths are given explicitly because NORMFONT's sequence contains a zero byte, at which a
  // string built from the bare literal would stop after two bytes.
  const Case cases[] = {{"CONDFONT", std::string("\x1b!\x04\r\n", 5)},
                        {"NORMFONT", std::string("\x1b!\x00\r\n", 5)},
                        {"BRINCO", std::string("\f\r\n", 3)}};
  for (const Case& c : cases) {
    ScriptedMachine m;
    m.machine.printer.command.clear();
    // No keys are scripted and none may be missed: these programs print and end without waiting
    // for the user.
    EXPECT_FALSE(m.run(c.program).keysExhausted) << c.program;
    const std::vector<std::string> spools = spoolFiles(m);
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(spools.size(), 1u) << c.program;
    EXPECT_EQ(spools[0], c.bytes) << c.program;
  }
}

}  // namespace
}  // namespace costos
