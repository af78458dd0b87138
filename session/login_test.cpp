/*
 * Runs the suite menu and the costing entry on a scripted machine with the test company installed,
 * and judges the login by what a user would meet: the screen cells, the bells and the files left
 * on disk. A run feeds a string of keys and stops either because the program still waits after the
 * last one, which keysExhausted reports, or because the program has ended. Every case builds its
 * own machine, so no file and no accepted password carries over to the next.
 */
#include "session/login.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/screen_checks_test.h"
#include "platform/clock.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::installTestCompany;
using testing::ScriptedMachine;
using testing::tableWithSpies;

// One Enter for the logo and one for the rights notice; the keys after them reach the password.
constexpr std::string_view kNotices = "{Enter}{Enter}";

// The company installed, the clock on 15 March 2026, and the programs started around the login
// replaced by spies.
struct LoginMachine {
  // The list must name the programs that the login and the menus behind it start, so that a spy
  // answers in place of the real one.
  ScriptedMachine m{tableWithSpies({"INVCHECK", "ONCERUN", "TILLTEXT", "POSBATCH", "YEARNOTE",
                                    "BKUPWARN", "FAREWELL", "COSTNAV"})};
  LoginMachine() {
    installTestCompany(m);
    setClock(m.machine, "03-15-2026", "10:30:00");
  }
  const Screen& screen() const { return m.machine.screen; }
  bool exists(std::string_view name) const { return std::filesystem::exists(m.host(name)); }
};

// Where the date field waits: "aammdd" in the input colour.
bool waitsAtDate(const LoginMachine& l) {
  return cellText(l.screen(), 6, 21, 26) == "aammdd" &&
         cellColours(l.screen(), 6, 21, 26) == "IIIIII";
}

TEST(Login, PasswordInTwoTries) {
  struct Case {
    const char* what;
    const char* program;
    const char* password;  // the keys typed at the password
    bool accepted;
    int bells;
  };
  // The keys are taken in groups of four, whatever they are. In "AB{Left}cAB1c" the first try is
  // A, B, Left and c, and the second is AB1c, which is accepted after one bell.
  const Case cases[] = {
      {"right at once", "MAINMENU", "AB1c", true, 0},
      {"wrong once, then right", "MAINMENU", "XXXXAB1c", true, 1},
      {"a cursor key is a keystroke and matches nothing", "MAINMENU", "AB{Left}cAB1c", true, 1},
      {"wrong twice", "MAINMENU", "XXXXYYYY", false, 2},
      {"upper and lower case differ", "MAINMENU", "ab1cAB1C", false, 2},
      {"Enter counts as the fourth keystroke", "MAINMENU", "AB1{Enter}AB1{Enter}", false, 2},
      {"the costing entry: right at once", "COSTSYS", "AB1c", true, 0},
      {"the costing entry: wrong once, then right", "COSTSYS", "1234AB1c", true, 1},
      {"the costing entry: wrong twice", "COSTSYS", "12341234", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoginMachine l;
    l.m.writeFile("C:\\POS\\SISTEMA.CST", "0");
    auto outcome = l.m.run(c.program, std::string(kNotices) + c.password);
    EXPECT_EQ(l.m.bells(), static_cast<std::uint64_t>(c.bells));
    if (c.accepted) {
      // Accepted means that the program has used up the script and now waits for the date.
      EXPECT_TRUE(outcome.keysExhausted);
      EXPECT_TRUE(waitsAtDate(l)) << l.m.screen();
      // The refusal box is gone once the password is taken.
      for (int row = 2; row <= 4; ++row) {
        EXPECT_EQ(cellText(l.screen(), row, 62, 77), std::string(16, ' '));
        EXPECT_EQ(cellColours(l.screen(), row, 62, 77), std::string(16, 'H'));
      }
    } else {
      EXPECT_FALSE(outcome.keysExhausted) << "the program ends after the second refusal";
      EXPECT_EQ(cellText(l.screen(), 3, 63, 76), "Clave inválida");
      EXPECT_FALSE(waitsAtDate(l));
    }
    EXPECT_EQ(testing::sessionFlagOf(l.m), "0") << "a login never touches the flag";
    // No date has been answered in these cases, so even an accepted password must leave no date
    // file.
    EXPECT_FALSE(l.exists("C:\\POS\\FECHVRO.CST"));
    EXPECT_FALSE(l.exists("C:\\POS\\ARCCST.CST"));
  }
}

// A configuration whose password was never chosen holds blanks there, or nothing at all: four
// blanks typed open nothing.
TEST(Login, APasswordOfBlanksNeverMatches) {
  struct Case {
    const char* what;
    std::string config;  // bytes 1-63 of the configuration record, or fewer
  };
  const std::string name = std::string(testing::kTestCompanyName);
  // The name is filled up to 59 characters, which puts the four blanks of the password at bytes 60
  // to 63.
  const Case cases[] = {
      {"four blanks stored", name + std::string(59 - name.size(), ' ') + "    "},
      {"a record cut before the password", name},
      {"an empty configuration", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* program : {"MAINMENU", "COSTSYS"}) {
      LoginMachine l;
      l.m.writeFile("C:\\POS\\SISTEMA.CST", "0");
      // Replaces the configuration that installTestCompany wrote, so it has to come after the
      // machine is built.
      l.m.writeFile("C:\\POS\\TEM001.CST", c.config);
      // Eight blanks make two tries of four, enough to reach the second refusal and the end of the
      // program.
      auto outcome = l.m.run(program, std::string(kNotices) + "        ");
      EXPECT_FALSE(outcome.keysExhausted) << program;
      EXPECT_EQ(l.m.bells(), 2u) << program;
      EXPECT_FALSE(waitsAtDate(l)) << program;
    }
  }
}

TEST(Login, PasswordScreenAfterOneRefusal) {
  LoginMachine l;
  auto outcome = l.m.run("MAINMENU", std::string(kNotices) + "ZZZZ");
  ASSERT_TRUE(outcome.keysExhausted);
  const Screen& s = l.screen();
  const std::string rows[] = {
      "┌──────────────────────────────────────────────────────────────────────────────┐",
      "│                  ┌─┐ ┌───────────────────────────────────┐ ┌──────────────┐  │",
      "│Clave del sistema │ │ │RESTAURANTE LA PRUEBA              │ │Clave inválida│  │",
      "│                  └─┘ └───────────────────────────────────┘ └──────────────┘  │",
  };
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(cellText(s, r, 1, 80), rows[r - 1]) << "row " << r;
  EXPECT_EQ(cellColours(s, 3, 2, 18), std::string(17, 'D'));
  EXPECT_EQ(cellColours(s, 3, 21, 21), "I");
  EXPECT_EQ(cellColours(s, 3, 25, 59), std::string(35, 'H'));
  EXPECT_EQ(cellColours(s, 3, 63, 76), std::string(14, 'H'));
  // Raised: light top and left edges; sunken: dark.
  EXPECT_EQ(cellColours(s, 2, 62, 62) + cellColours(s, 4, 77, 77), "HD");
  EXPECT_EQ(cellColours(s, 2, 20, 20) + cellColours(s, 4, 22, 22), "DH");
  // The line starts with two blanks, one for column 1 and one from the help text itself. With the
  // 55 characters of the sentence that makes 57, and 23 more fill the row.
  EXPECT_EQ(cellText(s, 24, 1, 80),
            "  Indique su clave confidencial de acceso a los sistemas." + std::string(23, ' '));
  EXPECT_EQ(cellColours(s, 24, 1, 80), std::string(80, 'H'));
  EXPECT_EQ(cellColours(s, 25, 1, 80), std::string(80, 'H'));
  // The cursor is back in the password cell, ready for the second try.
  EXPECT_EQ(s.cursor.row, 3);
  EXPECT_EQ(s.cursor.col, 21);
}

TEST(Login, CostingEntryHasItsOwnPasswordHelp) {
  LoginMachine l;
  ASSERT_TRUE(l.m.run("COSTSYS", kNotices).keysExhausted);
  EXPECT_EQ(cellText(l.screen(), 24, 1, 63),
            "  Indique su clave confidencial de acceso al sistema de costos.");
}

TEST(Login, DateScreen) {
  LoginMachine l;
  ASSERT_TRUE(l.m.run("MAINMENU", std::string(kNotices) + "AB1c").keysExhausted);
  const Screen& s = l.screen();
  EXPECT_EQ(cellText(s, 5, 20, 27), "┌──────┐");
  EXPECT_EQ(cellText(s, 6, 2, 27), "Fecha de hoy      │aammdd│");
  EXPECT_EQ(cellText(s, 7, 20, 27), "└──────┘");
  EXPECT_EQ(cellColours(s, 6, 2, 13), std::string(12, 'D'));
  EXPECT_EQ(
      cellText(s, 24, 1, 80),
      " aammdd, aa=año, mm=mes, dd=dia.  Enter=fecha de la computadora." + std::string(16, ' '));
  // The range takes one cell more on each side of the word, to show that the blinking stops at its
  // edges.
  EXPECT_EQ(cellColours(s, 24, 34, 40), "HMMMMMH") << "the word Enter blinks";
  // As a text-mode attribute this is the blink bit 80h with background 7 and foreground 0.
  EXPECT_EQ(s.attrAt(24, 35), 0xF0);
}

TEST(Login, WorkingDateAccepted) {
  struct Case {
    const char* what;
    const char* keys;
    const char* record;  // "FECHVRO.CST" afterwards
    const char* title;   // the date in the suite menu's title
  };
  // The record is the date as typed, then the day, the month's short name and the two-digit year:
  // 991231 gives "991231", "31", "Dic" and "99". The titles show the century chosen, 1999 for 99
  // but 2079 for 79.
  const Case cases[] = {
      {"Enter at once: the computer's date", "{Enter}", "26031515Mar26", "15-Mar-2026"},
      {"six digits end the field", "991231", "99123131Dic99", "31-Dic-1999"},
      {"no check of days per month", "000230", "00023030Feb00", "30-Feb-2000"},
      {"the placeholder left as it is", "{Right}{Enter}", "26031515Mar26", "15-Mar-2026"},
      {"the year 79 is of the 21st century", "790101", "79010101Ene79", "01-Ene-2079"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoginMachine l;
    auto outcome = l.m.run("MAINMENU", std::string(kNotices) + "AB1c" + c.keys);
    ASSERT_TRUE(outcome.keysExhausted);
    EXPECT_EQ(l.m.readFile("C:\\POS\\FECHVRO.CST"), c.record);
    EXPECT_EQ(cellText(l.screen(), 2, 3, 13), c.title) << l.m.screen();
    EXPECT_EQ(l.m.bells(), 0u);
  }
}

TEST(Login, DateThatFailsTheCheckIsAskedAgain) {
  // In turn: month 13, month 00, day 32, day 00, only four digits, and a placeholder that {Del}
  // has altered, so that Enter no longer means the computer's date.
  const char* const dates[] = {"991331", "990015",      "991232",
                               "991200", "9912{Enter}", "{Del}{Enter}"};
  for (const char* keys : dates) {
    SCOPED_TRACE(keys);
    LoginMachine l;
    auto outcome = l.m.run("MAINMENU", std::string(kNotices) + "AB1c" + keys);
    ASSERT_TRUE(outcome.keysExhausted);
    EXPECT_EQ(l.m.bells(), 1u);
    // The second question must look like the first, with the rejected digits gone.
    EXPECT_TRUE(waitsAtDate(l)) << l.m.screen();
    EXPECT_FALSE(l.exists("C:\\POS\\FECHVRO.CST"));
  }
}

TEST(Login, EscOrUpAtTheDateEndsTheProgram) {
  for (const char* program : {"MAINMENU", "COSTSYS"}) {
    // The third script shows that Esc also leaves when part of a date has been typed.
    for (const char* key : {"{Esc}", "{Up}", "12{Esc}"}) {
      SCOPED_TRACE(std::string(program) + " " + key);
      LoginMachine l;
      l.m.writeFile("C:\\POS\\SISTEMA.CST", "0");
      auto outcome = l.m.run(program, std::string(kNotices) + "AB1c" + key);
      EXPECT_FALSE(outcome.keysExhausted);
      EXPECT_EQ(outcome.result, ShellResult::Ended);
      EXPECT_FALSE(l.exists("C:\\POS\\FECHVRO.CST"));
      EXPECT_FALSE(l.exists("C:\\POS\\ARCCST.CST"));
      EXPECT_EQ(testing::sessionFlagOf(l.m), "0");
      // Only what runs before the login: the inventory check and the one-time update, or the
      // point-of-sale refresh.
      EXPECT_EQ(testing::spyLog(l.m).size(), 2u);
    }
  }
}

TEST(Login, LogoThenRightsNotice) {
  LoginMachine l;
  // With no keys at all the run stops at the logo; the second machine below gets one Enter and
  // stops at the rights notice.
  ASSERT_TRUE(l.m.run("MAINMENU").keysExhausted);
  const Screen& s = l.screen();
  EXPECT_EQ(
      cellText(s, 4, 3, 79), "┌" + [] {
        // The line character takes several bytes in UTF-8, so the edge is built by appending it 75
        // times instead of with a repeated char.
        std::string line;
        for (int i = 0; i < 75; ++i) line += "─";
        return line;
      }() + "┐");
  EXPECT_NE(cellText(s, 5, 4, 78).find("███████"), std::string::npos);
  EXPECT_EQ(cellText(s, 16, 4, 78), std::string(75, ' '));
  // The 27 characters of the notice centred in 75 columns leave 24 blanks before it.
  EXPECT_EQ(cellText(s, 17, 4, 78).find("Derechos reservados  CORVAL"), 24u);
  EXPECT_EQ(cellColours(s, 10, 4, 78), std::string(75, 'H'));
  EXPECT_EQ(cellColours(s, 24, 1, 80) + cellColours(s, 25, 1, 80), std::string(160, 'H'));
  EXPECT_EQ(s.cursor.row, 23);
  EXPECT_EQ(s.cursor.col, 2);

  LoginMachine n;
  ASSERT_TRUE(n.m.run("MAINMENU", "{Enter}").keysExhausted);
  const Screen& r = n.screen();
  // The box starts at (5, 8) and holds 10 rows by 63 columns, which puts its last corner at (16,
  // 72).
  EXPECT_EQ(cellText(r, 5, 8, 8) + cellText(r, 16, 72, 72), "┌┘");
  EXPECT_EQ(cellText(r, 6, 10, 70).find("AVISO DE DERECHOS RESERVADOS"), 16u);
  EXPECT_EQ(cellText(r, 7, 9, 71), std::string(63, ' '));
  EXPECT_NE(cellText(r, 8, 10, 70).find("propiedad de CORVAL"), std::string::npos);
}

TEST(Login, WaitForEnterIgnoresOtherKeysAndGivesUpWithABell) {
  struct Case {
    const char* what;
    std::string keys;
    std::uint64_t bells;
  };
  // The last two cases sit on either side of the limit: after 4999 other keys one poll is left and
  // Enter still counts, while the 5000th other key uses it up and the bell rings.
  const Case cases[] = {
      {"Enter", "{Enter}", 0},
      {"other keys first", "x{Esc}{F1} {Enter}", 0},
      {"the 5000 polls run out", "{timeout}", 1},
      {"Enter as the 5000th key", std::string(4999, 'x') + "{Enter}", 0},
      {"5000 other keys", std::string(5000, 'x'), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoginMachine l;
    // The script ends once the logo has been left, so the bells counted are those of the logo's
    // wait alone.
    ASSERT_TRUE(l.m.run("MAINMENU", c.keys).keysExhausted);
    EXPECT_EQ(l.m.bells(), c.bells);
    EXPECT_NE(cellText(l.screen(), 6, 10, 70).find("AVISO"), std::string::npos)
        << "the rights notice follows";
  }
}

}  // namespace
}  // namespace costos
