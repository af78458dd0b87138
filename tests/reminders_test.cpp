// The reminders and closing screens as the user meets them, cell by cell, with the dates fixed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_checks_test.h"
#include "datafiles/backup_stamp.h"
#include "datafiles/file_name_table.h"
#include "datafiles/session_date.h"
#include "datafiles/session_params.h"
#include "platform/clock.h"
#include "tests/support/scripted_run.h"
#include "tests/support/session_files.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellText;
using testing::ScriptedMachine;

// The colours of these screens, one letter each; any other attribute reads "?".
//   . 7 on 0   H 15 on 7   D 0 on 7   I 15 on 1 (the key cell)   M 16 on 15
//   A 4 on 7 (the headings)   B 1 on 7   x the caller's screen (2 on 0)
char letter(std::uint8_t attr) {
  // Ties a foreground and background pair to the letter that stands for it in the expected colour
  // strings. The legend above and the table below have to stay in step when a colour is added.
  struct Legend {
    int foreground, background;
    char letter;
  };
  static constexpr Legend kLegend[] = {{7, 0, '.'},   {15, 7, 'H'}, {0, 7, 'D'}, {15, 1, 'I'},
                                       {16, 15, 'M'}, {4, 7, 'A'},  {1, 7, 'B'}, {2, 0, 'x'}};
  for (const Legend& l : kLegend) {
    // The pair goes through attributeOf before the comparison, so the table can hold plain colour
    // numbers and does not depend on how a cell packs them.
    if (attributeOf(l.foreground, l.background) == attr) return l.letter;
  }
  // No expected string contains "?", so a cell in an unlisted colour makes its comparison fail and
  // marks the column where it happened.
  return '?';
}

// Rows and columns count from 1 and both ends are included: columns 5 to 77 give 73 letters. There
// is one letter per cell, so accented text and box lines, several bytes each in the row strings,
// do not shift the count here.
std::string colours(const ScriptedMachine& m, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) out += letter(m.attr(row, c));
  return out;
}

std::string text(const ScriptedMachine& m, int row, int first, int last) {
  return cellText(m.machine.screen, row, first, last);
}

// Repeats a whole string, since std::string(count, char) cannot repeat "─", which takes more than
// one byte in UTF-8. A count of zero gives an empty string.
std::string times(std::string_view piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// A company whose data files are C:...001.CST, so the stamp is C:\POS\FECHA.CST.
void writeFileNames(const ScriptedMachine& m) {
  // The stamp has no entry of its own in this table; its extension follows the data files' names,
  // as the BKUPSTMP test with a .DAT name shows.
  FileNameTable names;
  names.setName(DataFile::Ingredient, "C:INS001.CST");
  names.setName(DataFile::Basic, "C:BAS001.CST");
  names.setName(DataFile::Recipe, "C:CON001.CST");
  names.setName(DataFile::Par, "C:PRE001.CST");
  names.setName(DataFile::CompanyConfig, "C:TEM001.CST");
  names.setName(DataFile::SuperBasic, "C:SPB001.CST");
  m.writeFile("C:\\POS\\CORVAL.CST", names.bytes());
}

// Takes the date as aammdd and the time as hh:mm, stored one after the other: "240704" and "09:05"
// make the 11 bytes "24070409:05".
void writeStamp(const ScriptedMachine& m, std::string_view date, std::string_view time) {
  BackupStamp stamp;
  stamp.setBackupDate(date);
  stamp.setBackupTime(time);
  m.writeFile("C:\\POS\\FECHA.CST", stamp.bytes());
}

// The screen a program was started over: "x" in 2 on 0 everywhere.
void fillCallerScreen(ScriptedMachine& m) {
  // The character and the legend letter for 2 on 0 are both "x", so an untouched cell reads "x" in
  // the row texts and in the colour strings alike.
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) m.machine.screen.put(r, c, 'x', attributeOf(2, 0));
  }
}

// ---------------------------------------------------------------------------------------------
// BKUPWARN

TEST(BackupWarning, AStampFiveDaysOldShowsTheWarning) {
  // No keys are scripted, so keysExhausted means the program stopped to wait for one: that is how
  // these tests tell that a screen is showing. From 10 to 15 March makes the 5 in the day cell.
  ScriptedMachine m;
  setClock(m.machine, "03-15-2024", "10:30:45");
  writeFileNames(m);
  writeStamp(m, "240310", "18:45");
  const auto outcome = m.run("BKUPWARN");
  ASSERT_TRUE(outcome.keysExhausted);

  const std::vector<std::string> rows = {
      "┌" + times("─", 78) + "┐",
      "│ 15-Mar-2024             SISTEMAS DE OPERACION VIREO     Derechos reservados  │",
      "│ Fecha último respaldo                                     CORVAL             │",
      "└" + times("─", 78) + "┘",
      "┌" + times("─", 78) + "┐",
      "│" + times(" ", 78) + "│",
      "│   ┌" + times("─", 71) + "┐  │",
      "│   │                                                          ┌────┐       │  │",
      "│   │    La última fecha en que respaldó sus archivos fué hace:│   5│dias   │  │",
      "│   │                                                          └────┘       │  │",
      "│   │  AVISO IMPORTANTE:                      El último respaldo que usted  │  │",
      "│   │  Respalde su información!!!.            realizó fué el:               │  │",
      "│   │  La falla de un equipo no es grave      ┌──────────────────────────┐  │  │",
      "│   │  si tiene respaldados sus datos.        │    10-Mar-2024  18:45    │  │  │",
      "│   │  Evite recapturar meses de trabajo.     └──────────────────────────┘  │  │",
      "│   │" + times(" ", 71) + "│  │",
      "│   │  Comuniquese con nosotros si tiene alguna duda de como respaldar....  │  │",
      "│   └" + times("─", 71) + "┘  │",
      "│" + times(" ", 78) + "│",
      "│" + times(" ", 78) + "│",
      "│" + times(" ", 78) + "│",
      "│" + times(" ", 78) + "│",
      "└" + times("─", 78) + "┘",
      " Enter=continuar" + times(" ", 64),
      times(" ", 80),
  };
  // Screen rows count from 1 and the vector from 0, hence r - 1. The list needs one entry for each
  // of the kScreenRows rows, the blank last one included, or the index runs past its end.
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(m.row(r), rows[r - 1]) << "row " << r;

  // The raised box light at its top and left, dark at its right and bottom; the day count and
  // the stamp in 16 on 15 inside their sunken boxes; the heading in 4 on 7.
  EXPECT_EQ(colours(m, 7, 5, 77), times("H", 73));
  // The small box takes columns 64 to 69 and is sunken, so its light runs the other way from the
  // big box: dark along the top and left, light along the right and bottom. The last D is the big
  // box's own right edge at column 77.
  EXPECT_EQ(colours(m, 8, 5, 77), "H" + times("H", 58) + "DDDDDD" + times("H", 7) + "D");
  EXPECT_EQ(colours(m, 9, 5, 77), "H" + times("H", 58) + "DMMMMH" + times("H", 7) + "D");
  EXPECT_EQ(colours(m, 10, 5, 77), "H" + times("H", 58) + "DHHHHH" + times("H", 7) + "D");
  // The 17 letters A cover "AVISO IMPORTANTE:" in columns 8 to 24; the text to its right on the
  // same row stays in 15 on 7.
  EXPECT_EQ(colours(m, 11, 5, 77), "HHH" + times("A", 17) + times("H", 52) + "D");
  EXPECT_EQ(colours(m, 13, 46, 75), "H" + times("D", 28) + "H");
  // Date and time are two separate fields, 11 cells from column 52 and 5 cells from column 65,
  // with two cells of the box's own colour between them. The tests below read the same columns.
  EXPECT_EQ(colours(m, 14, 46, 75),
            "HD" + times("H", 4) + times("M", 11) + "HH" + times("M", 5) + times("H", 4) + "HH");
  EXPECT_EQ(colours(m, 15, 46, 75), "HD" + times("H", 28));
  // The lower left corner belongs to the light left side; the dark edge starts one column further
  // on. In the top row the right corner is light too.
  EXPECT_EQ(colours(m, 18, 5, 77), "H" + times("D", 72));
  // The key line: "Enter" in 16 on 15, the rest of the row in 15 on 7, the key cell in 15 on 1.
  EXPECT_EQ(colours(m, 24, 1, 20), "HMMMMMHHHHHHHHHHHIHH");
  // The cursor waits in the key cell, the same column 18 that reads "I" in the colours above: 16
  // characters of key text, one blank, then the cell.
  EXPECT_EQ(m.machine.screen.cursor.row, 24);
  EXPECT_EQ(m.machine.screen.cursor.col, 18);
  EXPECT_EQ(m.bells(), 6u);
}

TEST(BackupWarning, ShowsFromThreeDaysOnAndNeverForAStampOfTodayOrLater) {
  struct Case {
    const char* today;  // mm-dd-yyyy
    const char* stamp;  // aammdd
    // Also the expected keysExhausted: with no keys scripted, a warning waits for one and a silent
    // run ends by itself.
    bool warns;
    // Right-aligned in four cells, so the leading blanks are part of the expected text.
    const char* days;  // the cell at (9, 65)
    const char* stampShown;
  };
  const Case cases[] = {
      {"03-15-2024", "240315", false, "", ""},  // a backup made today
      {"03-15-2024", "240313", false, "", ""},  // two days old
      {"03-15-2024", "240312", true, "   3", "12-Mar-2024"},
      {"03-15-2024", "240316", false, "", ""},                // a stamp from the future
      {"01-05-2024", "231228", true, "   8", "28-Dic-2023"},  // a stamp from last year
      {"03-01-2024", "240227", true, "   3", "27-Feb-2024"},  // over a 29 February
      // Working dates from 2051 on still count a stamp of 2050 as past.
      {"01-10-2051", "501231", true, "  10", "31-Dic-2050"},
      {"01-01-2000", "991229", true, "   3", "29-Dic-1999"},
      // A damaged stamp counts from 1 January 1993; more than 9999 days do not fit the cell.
      {"01-11-1993", "991399", true, "  10", "01-Ene-1993"},
      // The day "1A" passes the check as text: it is shown as it stands and counts as the 1st.
      {"03-15-2024", "24031A", true, "  14", "1A-Mar-2024"},
  };
  for (const Case& c : cases) {
    // A new machine for each case, so that no stamp, bell count or drawn screen carries over from
    // the case before.
    ScriptedMachine m;
    setClock(m.machine, c.today, "08:00:00");
    writeFileNames(m);
    writeStamp(m, c.stamp, "07:59");
    const auto outcome = m.run("BKUPWARN");
    EXPECT_EQ(outcome.keysExhausted, c.warns) << c.today << " " << c.stamp;
    if (c.warns) {
      EXPECT_EQ(text(m, 9, 65, 68), c.days) << c.today << " " << c.stamp;
      EXPECT_EQ(text(m, 14, 52, 62), c.stampShown) << c.today << " " << c.stamp;
      EXPECT_EQ(m.bells(), 6u);
    } else {
      // A machine on which nothing has run gives the screen to compare with, so a run without a
      // warning must leave no trace, heading and key line included.
      EXPECT_TRUE(m.screen() == ScriptedMachine{}.screen()) << c.today << " " << c.stamp;
      EXPECT_EQ(m.bells(), 0u);
    }
  }
}

TEST(BackupWarning, AStampNeverWrittenWarnsFromTheFirstOfJanuary1993) {
  ScriptedMachine m;
  // 1993 gives 365 days and 1 January to 30 June 1994 another 180, which makes the 545 below.
  setClock(m.machine, "06-30-1994", "12:00:00");
  writeFileNames(m);
  const auto outcome = m.run("BKUPWARN");
  ASSERT_TRUE(outcome.keysExhausted);
  EXPECT_EQ(text(m, 9, 65, 68), " 545");
  EXPECT_EQ(text(m, 14, 52, 62), "01-Ene-1993");
  EXPECT_EQ(text(m, 14, 65, 69), "     ");  // no time was ever written
  // The time field is painted in its own colour even though it holds only blanks.
  EXPECT_EQ(colours(m, 14, 65, 69), "MMMMM");
  // The stamp file is there now, empty: the first program that opened it made it.
  EXPECT_EQ(m.readFile("C:\\POS\\FECHA.CST"), "");
}

TEST(BackupWarning, DaysBeyondTheCellShowTheOverflowFormCutToItsWidth) {
  ScriptedMachine m;
  setClock(m.machine, "03-15-2024", "12:00:00");
  writeFileNames(m);  // no stamp: 11396 days since 1 January 1993
  ASSERT_TRUE(m.run("BKUPWARN").keysExhausted);
  // The overflow form is a "%" before the number, "%11396", and the four cells keep its first four
  // characters. The borders at columns 64 and 69 must survive, and the next check shows that
  // "dias" is not pushed aside either.
  EXPECT_EQ(text(m, 9, 64, 69), "│%113│");
  EXPECT_EQ(text(m, 9, 59, 73), "hace:│%113│dias");
}

TEST(BackupWarning, WithoutAFileNameTableTheStampIsFechaInTheCurrentDirectory) {
  ScriptedMachine m;
  setClock(m.machine, "03-15-2024", "12:00:00");
  BackupStamp stamp;
  // One day old, so finding this file means silence. Had the program looked elsewhere, the count
  // would have started from 1993, as for a stamp never written, and the warning would have waited
  // for a key.
  stamp.setBackupDate("240314");
  m.writeFile("C:\\POS\\FECHA", stamp.bytes());
  const auto outcome = m.run("BKUPWARN");
  EXPECT_FALSE(outcome.keysExhausted);
  EXPECT_EQ(outcome.result, ShellResult::Ended);
  EXPECT_EQ(m.row(25), times(" ", 80));  // no error report
}

TEST(BackupWarning, AnyKeyEndsIt) {
  ScriptedMachine m;
  setClock(m.machine, "03-15-2024", "12:00:00");
  writeFileNames(m);
  writeStamp(m, "240301", "09:00");
  const auto outcome = m.run("BKUPWARN", "{Esc}");
  EXPECT_FALSE(outcome.keysExhausted);
  EXPECT_EQ(outcome.result, ShellResult::Ended);
  // The scripted key has to be used up: that tells a warning ended by the key from a run that
  // ended without showing one.
  EXPECT_EQ(m.console.keysLeft(), 0u);
}

// ---------------------------------------------------------------------------------------------
// BKUPSTMP, and the reminder reading what it wrote

TEST(BackupStampWriter, WritesTodayAndTheHourAndMinute) {
  ScriptedMachine m;
  setClock(m.machine, "07-04-2024", "09:05:33");
  writeFileNames(m);
  writeStamp(m, "240101", "01:00");
  const auto outcome = m.run("BKUPSTMP");
  EXPECT_FALSE(outcome.keysExhausted);
  // The new stamp replaces the old one of 1 January, and the seconds are dropped: 09:05:33 is
  // stored as 09:05.
  EXPECT_EQ(m.readFile("C:\\POS\\FECHA.CST"), "24070409:05");
  EXPECT_TRUE(m.screen() == ScriptedMachine{}.screen());

  // Two days later nothing shows; a day after that the warning counts 3.
  setClock(m.machine, "07-06-2024", "18:00:00");
  EXPECT_FALSE(m.run("BKUPWARN").keysExhausted);
  setClock(m.machine, "07-07-2024", "18:00:00");
  ASSERT_TRUE(m.run("BKUPWARN").keysExhausted);
  EXPECT_EQ(text(m, 9, 65, 68), "   3");
  EXPECT_EQ(text(m, 14, 52, 69), "04-Jul-2024  09:05");
}

TEST(BackupStampWriter, CreatesTheStampFileWithTheDataFilesExtension) {
  ScriptedMachine m;
  setClock(m.machine, "12-31-2079", "23:59:59");
  FileNameTable names;
  // One name is enough to give the extension. Its drive is not followed: the stamp lands in C:\POS
  // although this name points to D:.
  names.setName(DataFile::Ingredient, "D:INS007.DAT");
  m.writeFile("C:\\POS\\CORVAL.CST", names.bytes());
  m.run("BKUPSTMP");
  // The time is cut, not rounded: 23:59:59 stays 23:59 and the date does not move on to the next
  // day. The year keeps its last two digits.
  EXPECT_EQ(m.readFile("C:\\POS\\FECHA.DAT"), "79123123:59");
}

// ---------------------------------------------------------------------------------------------
// YEARNOTE

void writeSessionDateFile(const ScriptedMachine& m, std::string_view date) {
  m.writeFile("C:\\POS\\FECHVRO.CST", makeSessionDate(date).bytes());
}

TEST(AnnualCloseReminder, DrawsOverTheCallersScreen) {
  ScriptedMachine m;
  // The inventory system's check, which leaves a clear screen, is not installed here.
  m.machine.notInstalled.insert("STOCKAUX");
  // One day after the session date written below, so the "27-Dic-2024" expected in the heading can
  // only come from the clock, while the session date decides whether the reminder shows.
  setClock(m.machine, "12-27-2024", "09:00:00");
  writeSessionDateFile(m, "241226");
  fillCallerScreen(m);
  ASSERT_TRUE(m.run("YEARNOTE").keysExhausted);

  const std::string x(80, 'x');
  const std::vector<std::string> rows = {
      x,
      "xx27-Dic-2024xxxxxxxxxxxxxSISTEMAS DE OPERACION VIREOxxxxxDerechos reservadosxxx",
      "xxRecordatorio" + std::string(46, 'x') + "CORVAL" + std::string(14, 'x'),
      x,
      x,
      x,
      "xxxx┌" + times("─", 71) + "┐xxx",
      "xxxx│" + times(" ", 71) + "│xxx",
      "xxxx│ Ejecute la opción de CIERRE ANUAL antes de iniciar el nuevo año       │xxx",
      "xxxx│" + times(" ", 71) + "│xxx",
      "xxxx│ AVISO IMPORTANTE:                Recordatorio del 25/dic al 7/ene     │xxx",
      "xxxx│ Antes de iniciar la captura de movimientos del siguiente año, ejecute │xxx",
      "xxxx│ la función 1.7.3 (CIERRE ANUAL) en el sistema de inventarios.         │xxx",
      "xxxx│ Si no ejecuta esta función, acumulará movimientos del año anterior.   │xxx",
      "xxxx│ Consulte su manual para ejecutar este proceso.                        │xxx",
      "xxxx│" + times(" ", 71) + "│xxx",
      "xxxx│ Comuniquese con nosotros, si tiene alguna duda de como hacerlo.....   │xxx",
      "xxxx└" + times("─", 71) + "┘xxx",
      x,
      x,
      x,
      x,
      " ENTER para continuar" + times(" ", 59),
      x,
      x,
  };
  for (int r = 1; r <= kScreenRows; ++r) EXPECT_EQ(m.row(r), rows[r - 1]) << "row " << r;

  // Only the 11 cells of the date are painted. The caller's cells beside it keep both their
  // character and their colour.
  EXPECT_EQ(colours(m, 2, 1, 14), "xxHHHHHHHHHHHx");
  EXPECT_EQ(colours(m, 7, 4, 78), "x" + times("H", 73) + "x");
  EXPECT_EQ(colours(m, 8, 4, 78), "x" + times("H", 72) + "Dx");
  // The 63 letters B cover the sentence in columns 7 to 69, counted in cells: "ó" and "ñ" take one
  // each.
  EXPECT_EQ(colours(m, 9, 4, 78), "xHH" + times("B", 63) + times("H", 7) + "Dx");
  EXPECT_EQ(colours(m, 11, 4, 78), "xHH" + times("A", 17) + times("H", 53) + "Dx");
  EXPECT_EQ(colours(m, 17, 4, 78), "x" + times("H", 72) + "Dx");
  EXPECT_EQ(colours(m, 18, 4, 78), "xH" + times("D", 72) + "x");
  // The whole key line in 16 on 15, the cell in 15 on 1.
  EXPECT_EQ(colours(m, 23, 1, 80), times("M", 22) + "I" + times("M", 57));
  EXPECT_EQ(m.bells(), 6u);
}

TEST(AnnualCloseReminder, ShowsFromTheTwentyFifthOfDecemberToTheSeventhOfJanuary) {
  struct Case {
    const char* sessionDate;
    bool shows;
  };
  // Both ends of the period are tried with the day just outside them, and 25 November makes sure
  // that the month counts as well as the day.
  const Case cases[] =
      {
          {"241224", false}, {"241225", true},  {"241231", true},
          {"250101", true},  {"250107", true},  {"250108", false},
          {"240615", false}, {"241125", false}, {"", false},  // no login has written a date yet
      };
  for (const Case& c : cases) {
    ScriptedMachine m;
    // The computer's date is not what counts.
    setClock(m.machine, "12-28-2024", "09:00:00");
    // An empty date stands for a missing file, not for a file holding blanks.
    if (*c.sessionDate) writeSessionDateFile(m, c.sessionDate);
    fillCallerScreen(m);
    const auto outcome = m.run("YEARNOTE");
    EXPECT_EQ(outcome.keysExhausted, c.shows) << c.sessionDate;
    if (!c.shows) {
      // Row 11 crosses the middle of the reminder's box, so a row still full of "x" means the box
      // was not drawn. Cases that do show are not compared here, as STOCKAUX stays installed and
      // clears the caller's screen.
      EXPECT_EQ(m.row(11), std::string(80, 'x')) << c.sessionDate;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// FAREWELL

void writeSession(const ScriptedMachine& m, bool withFiles) {
  SessionParams session;
  // Has to match the name set on the next line: "La Fonda de Don" is 15 characters long.
  session.setCompanyNameLength(15);
  session.raw.setText(7, 35, "La Fonda de Don");
  session.setDay("15");
  session.setMonthName("Mar");
  session.setYear("24");
  // Without this the session has its title and date but no data file names, the state before the
  // costing system was first entered.
  if (withFiles) {
    testing::setSessionFiles(session);
  }
  m.writeFile("C:\\POS\\ARCCST.CST", session.bytes());
}

TEST(ClosingScreen, ShowsTheEndWithTodaysDateAndTimeUnderTheSessionsTitle) {
  ScriptedMachine m;
  // One day later than the session's 15 March, so that the two dates on the screen can be told
  // apart: the heading keeps the session's, the inner box shows the clock's.
  setClock(m.machine, "03-16-2024", "23:59:58");
  writeSession(m, true);
  fillCallerScreen(m);
  ASSERT_TRUE(m.run("FAREWELL").keysExhausted);

  const std::vector<std::string> rows = {
      "┌" + times("─", 78) + "┐",
      "│ 15-Mar-2024                SISTEMAS DE OPERACION        Derechos reservados  │",
      "│ Menú principal                La Fonda de Don             CORVAL             │",
      "└" + times("─", 78) + "┘",
      "┌" + times("─", 78) + "┐",
      "│" + times(" ", 78) + "│",
      "│" + times(" ", 78) + "│",
      "│                 ┌─────────────────────────────────────┐                      │",
      "│                 │     SISTEMAS DE OPERACION VIREO     │                      │",
      "│                 │     ┌─────────────────────────┐     │                      │",
      "│                 │     │ 16-Mar-2024    23:59:58 │     │                      │",
      "│                 │     └─────────────────────────┘     │                      │",
      "│                 │           FIN DE PROCESO            │                      │",
      "│                 └─────────────────────────────────────┘                      │",
  };
  // Only the 14 rows down to the foot of the box are listed; the key line is checked separately.
  // The cast keeps the comparison between signed numbers.
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
    EXPECT_EQ(m.row(r), rows[r - 1]) << "row " << r;
  }
  EXPECT_EQ(m.row(24), " Enter=terminar" + times(" ", 65));
  // The first D, column 25, is the dark left edge of the sunken inner box; the last, column 57, is
  // the dark right edge of the raised outer one. Date and time lie between them in 16 on 15.
  EXPECT_EQ(colours(m, 11, 18, 58),
            "HHHHHHHDH" + times("M", 11) + "HHHH" + times("M", 8) + "HHHHHHHDH");
  EXPECT_EQ(colours(m, 24, 1, 18), "HMMMMMHHHHHHHHHHIH");
  // Unlike the two reminders and the version screen, which sound six bells, the closing screen is
  // silent.
  EXPECT_EQ(m.bells(), 0u);
  // The data files of the session were opened (and so exist).
  EXPECT_TRUE(std::filesystem::exists(m.host("C:\\POS\\INS001.CST")));
}

TEST(ClosingScreen, ShowsAlsoBeforeTheCostingSystemWasEverEntered) {
  ScriptedMachine m;
  setClock(m.machine, "03-16-2024", "08:00:00");
  writeSession(m, false);
  ASSERT_TRUE(m.run("FAREWELL").keysExhausted);
  // The heading still takes the session's date, 15 March, although the clock stands at the 16th.
  EXPECT_EQ(text(m, 2, 3, 13), "15-Mar-2024");
  EXPECT_EQ(text(m, 13, 25, 51), "      FIN DE PROCESO       ");
  EXPECT_EQ(m.row(25), times(" ", 80));  // no error report
}

TEST(ClosingScreen, AKeyEndsIt) {
  ScriptedMachine m;
  setClock(m.machine, "03-16-2024", "08:00:00");
  writeSession(m, true);
  // An ordinary letter is enough; the key line's Enter is not the only key accepted.
  const auto outcome = m.run("FAREWELL", "x");
  EXPECT_FALSE(outcome.keysExhausted);
  EXPECT_EQ(outcome.result, ShellResult::Ended);
}

// ---------------------------------------------------------------------------------------------
// RELSCRN

TEST(VersionScreen, DrawsTheVersionBoxesOverTheCallersScreen) {
  ScriptedMachine m;
  // The inventory system's check, which leaves a clear screen, is not installed here.
  m.machine.notInstalled.insert("STOCKAUX");
  // The month comes first in setClock, so this is 9 August, as the heading shows. The version date
  // in the lower box, 01-Jul-2025, does not follow the clock.
  setClock(m.machine, "08-09-2025", "10:00:00");
  fillCallerScreen(m);
  ASSERT_TRUE(m.run("RELSCRN").keysExhausted);

  EXPECT_EQ(m.row(1), std::string(80, 'x'));
  EXPECT_EQ(text(m, 2, 1, 14), "xx09-Ago-2025x");
  EXPECT_EQ(text(m, 3, 1, 22), "xxFecha de la versiónx");
  const std::vector<std::string> box = {
      "┌────────────────────────────────┐", "│             CORVAL             │",
      "│   Sistemas para restaurantes   │", "│   Av. Principal 100, Centro    │",
      "│   C.P. 00000                   │", "│   Teléfono: (00) 0000-0000     │",
      "│   Fax:      (00) 0000-0001     │", "└────────────────────────────────┘",
      "┌────────────────────────────────┐", "│      Versión: 01-Jul-2025      │",
      "└────────────────────────────────┘",
  };
  // Eleven rows, eight for the address box and three for the version box right below it. Columns
  // 22 and 57 lie just outside the boxes and must still be the caller's.
  for (int r = 8; r <= 18; ++r) {
    EXPECT_EQ(text(m, r, 22, 57), "x" + box[r - 8] + "x") << "row " << r;
  }
  for (int r : {7, 19, 20, 21, 22, 24, 25}) EXPECT_EQ(m.row(r), std::string(80, 'x')) << r;

  EXPECT_EQ(colours(m, 8, 22, 57), "x" + times("H", 34) + "x");
  EXPECT_EQ(colours(m, 9, 22, 57), "x" + times("H", 33) + "Dx");
  EXPECT_EQ(colours(m, 15, 22, 57), "xH" + times("D", 33) + "x");
  // Only the date, columns 39 to 49, is in 4 on 7; the label "Versión:" before it keeps the box's
  // colour.
  EXPECT_EQ(colours(m, 17, 22, 57), "x" + times("H", 16) + times("A", 11) + times("H", 6) + "Dx");
  EXPECT_EQ(colours(m, 18, 22, 57), "xH" + times("D", 33) + "x");

  EXPECT_EQ(m.row(23), " ENTER para continuar" + times(" ", 59));
  // Here only "ENTER" is in 16 on 15, whereas YEARNOTE paints the whole key line that way with the
  // same text and the same key cell at column 23.
  EXPECT_EQ(colours(m, 23, 1, 24), "HMMMMM" + times("H", 16) + "IH");
  EXPECT_EQ(m.bells(), 6u);
}

// ---------------------------------------------------------------------------------------------
// The inventory program before the screens that are drawn over their caller's

TEST(Reminders, TheScreensOverTheCallersScreenStartTheInventoryProgramFirst) {
  struct Case {
    const char* program;
    const char* sessionDate;
    // Whether STOCKAUX is started before the screen. YEARNOTE does so only when it has something
    // to show, hence its two dates.
    bool starts;
  };
  const Case cases[] = {
      {"YEARNOTE", "241230", true}, {"YEARNOTE", "241130", false},  // nothing to remind of
      {"RELSCRN", "", true},        {"BKUPWARN", "", false},       {"FAREWELL", "", false},
  };
  for (const Case& c : cases) {
    // The spy takes the place of STOCKAUX and notes each start in its log, so the log's size is
    // the number of starts.
    ScriptedMachine m{testing::tableWithSpies({"STOCKAUX"})};
    setClock(m.machine, "12-30-2024", "09:00:00");
    // No stamp is written, so BKUPWARN counts from 1993 and does show its warning; the expected
    // zero is therefore not the result of a run that had nothing to draw.
    writeFileNames(m);
    writeSession(m, true);
    if (*c.sessionDate) writeSessionDateFile(m, c.sessionDate);
    // Enter lets the screens that wait for a key end normally. The silent YEARNOTE case ends
    // without needing it.
    m.run(c.program, "{Enter}");
    EXPECT_EQ(testing::spyLog(m).size(), c.starts ? 1u : 0u) << c.program << " " << c.sessionDate;
  }
}

}  // namespace
}  // namespace costos
