// The access-key editor's look-up (F8) and printed list (F9) over a small key file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "basic/text.h"
#include "datafiles/menu_access_key.h"
#include "platform/clock.h"
#include "platform/password_hash.h"
#include "platform/settings.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

constexpr std::string_view kManager = "Gerente";

struct Option {
  int record;
  std::string menu;
  std::string description;
  std::string key;
  std::string program;
};

// Sorted by system code and menu option: 8, 9, 5 (CST), 12 (POS), 3 (STK).
const std::vector<Option> kSmallFile = {
    {3, "2.1", "STK CON Existencias", "AAAAA", "STKQRY"},
    {5, "1.3.2", "CST REP Ventas por receta", "", "RPTREC"},
    {8, "1.1.1", "CST ALT Recetas", "k1", "RCPEDT"},
    {9, "1.3.1", "CST REP Ventas diarias", "", "RPTDIA"},
    {12, "4.1", "POS MAN Ventas", "xy z", "POSVEN"},
};

std::string threeDigits(int n) {
  const std::string digits = std::to_string(n);
  return std::string(3 - digits.size(), '0') + digits;
}

// Options `first` to `first + count - 1`, in menu order.
std::vector<Option> numberedOptions(int first, int count) {
  std::vector<Option> options;
  for (int i = 0; i < count; ++i) {
    const std::string n = threeDigits(i + 1);
    options.push_back({first + i, "1." + n, "CST REP Opcion " + n, "", "PRG" + n});
  }
  return options;
}

struct KeyFile : testing::ScriptedMachine {
  explicit KeyFile(const std::vector<Option>& options) {
    // The screens of several runs are compared, and the title shows the date: one clock for all.
    setClock(machine, "03-15-2024", "10:00:00");
    testing::installTestCompany(*this);
    std::ofstream(settingsPath(machine)) << "managerPassword=" << hashPassword(kManager) << "\n";
    std::vector<MenuAccessKey> keys(1000);
    std::string programs(6000, ' ');
    for (MenuAccessKey& k : keys) k.setKeyStatus(kStatusFree);
    // A free record keeps the description it had: the lists skip it all the same.
    keys[19].setOptionDescription("CST REP Ventas borradas");
    for (const Option& o : options) {
      MenuAccessKey& k = keys[static_cast<std::size_t>(o.record - 1)];
      k.setKeyStatus(0);
      k.setMenuOption(o.menu);
      k.setOptionDescription(o.description);
      k.setAccessKey(o.key);
      programs.replace(static_cast<std::size_t>(o.record - 1) * 6, 6, padRight(o.program, 6));
    }
    std::string file;
    for (const MenuAccessKey& k : keys) file += k.bytes();
    writeFile("C:\\POS\\PSWACC.CST", file);
    writeFile("C:\\POS\\PSWACE.CST", programs);
  }

  testing::RunOutcome keys(std::string_view script) {
    return run("ACCKEYS", std::string(kManager) + std::string(script));
  }
  // Columns 21-76 of a list row.
  // `count` cells of row r from column `first`, as CP437 bytes.
  std::string cells(int r, int first, int count) const {
    std::string out;
    for (int c = first; c < first + count; ++c)
      out += static_cast<char>(machine.screen.charAt(r, c));
    return out;
  }
  std::string listRow(int r) const { return cells(r, 21, 56); }

  // Every printout of the run, in the order printed.
  std::vector<std::string> printouts() const {
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder.path() / "LPT1", ec)) {
      paths.push_back(e.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> out;
    for (const auto& path : paths) {
      std::ifstream in(path, std::ios::binary);
      out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
  }
};

std::string listLine(int record, std::string_view description, std::string_view menu,
                     std::string_view key, std::string_view program) {
  std::string number = std::to_string(record);
  return std::string(4 - number.size(), ' ') + number + " " + padRight(description, 30) + " " +
         padRight(menu, 7) + " " + padRight(key, 5) + " " + padRight(program, 6);
}

TEST(OptionLookUp, ListsTheMatchesBySystemAndMenuAndHandsBackTheChoice) {
  KeyFile m(kSmallFile);
  EXPECT_TRUE(m.keys("{F8}Ventas{Enter}").keysExhausted);
  EXPECT_EQ(m.listRow(7), listLine(9, "CST REP Ventas diarias", "1.3.1", "", "RPTDIA"));
  EXPECT_EQ(m.listRow(8), listLine(5, "CST REP Ventas por receta", "1.3.2", "", "RPTREC"));
  EXPECT_EQ(m.listRow(9), listLine(12, "POS MAN Ventas", "4.1", "xy z", "POSVEN"));
  EXPECT_EQ(m.listRow(10), std::string(56, ' '));
  // The box and the keys on row 23.
  EXPECT_EQ(m.cells(6, 20, 2), "\xDA\xC4");
  EXPECT_EQ(m.cells(21, 77, 1), "\xD9");
  EXPECT_EQ(m.cells(23, 2, 29), "  <\x18 \x19 PgDn PgUp> desplazarse");
  // Lines in 14 on 4, the cursor on the last one in 0 on 7.
  EXPECT_EQ(m.attr(7, 21), 0x4E);
  EXPECT_EQ(m.attr(9, 21), 0x70);
  EXPECT_EQ(m.attr(9, 76), 0x70);

  // Up and Enter take record 5, which the form opens as if its number had been typed.
  KeyFile chosen(kSmallFile);
  EXPECT_TRUE(chosen.keys("{F8}Ventas{Enter}{Up}{Enter}").keysExhausted);
  EXPECT_EQ(chosen.cells(11, 15, 56),
            "0005\xB3"
            "1.3.2  \xB3" +
                padRight("CST REP Ventas por receta", 30) + "\xB3     \xB3RPTREC");
  EXPECT_EQ(chosen.cells(7, 17, 8), "<1> baja");
  // ... and deleting it from there works on record 5.
  KeyFile deleted(kSmallFile);
  deleted.keys("{F8}Ventas{Enter}{Up}{Enter}1{Esc}");
  EXPECT_EQ(deleted.readFile("C:\\POS\\PSWACC.CST").substr(4 * 43, 43),
            "\xFF" + std::string(42, ' '));
}

TEST(OptionLookUp, AnEmptySearchListsEveryOptionInUse) {
  KeyFile m(kSmallFile);
  m.keys("{F8}{Enter}");
  const int order[] = {8, 9, 5, 12, 3};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(m.listRow(7 + i).substr(0, 4), padLeft(std::to_string(order[i]), 4));
  EXPECT_EQ(m.listRow(12), std::string(56, ' '));
  EXPECT_EQ(m.attr(11, 21), 0x70);
}

// Every way out without a choice puts the form back as it was, at the record number.
TEST(OptionLookUp, LeavingWithoutAChoiceRestoresTheForm) {
  KeyFile before(kSmallFile);
  before.keys("");
  const std::string form = before.screen();
  for (std::string_view script : {"{F8}{Esc}", "{F8}{Up}", "{F8}Ventas{Enter}{End}",
                                  "{F8}Ventas{Enter}c", "{F8}{Enter}{Down}C", "{F8}ZZZ{Enter}x"}) {
    KeyFile m(kSmallFile);
    EXPECT_TRUE(m.keys(script).keysExhausted) << script;
    EXPECT_EQ(m.screen(), form) << script;
    EXPECT_EQ(m.readFile("C:\\POS\\PSWACC.CST"), before.readFile("C:\\POS\\PSWACC.CST"));
  }
  // The search for a text no option holds says so and waits for a key.
  KeyFile none(kSmallFile);
  const auto bells = [&] {
    KeyFile b(kSmallFile);
    b.keys("{F8}ZZZ");
    return b.bells();
  }();
  EXPECT_TRUE(none.keys("{F8}ZZZ{Enter}").keysExhausted);
  EXPECT_EQ(none.cells(23, 2, 25), dosText(" No encontró la opción..."));
  EXPECT_EQ(none.cells(23, 27, 54), std::string(54, ' '));
  EXPECT_EQ(none.bells(), bells + 1);
  // The search compares exactly: capitals count.
  KeyFile small(kSmallFile);
  small.keys("{F8}ventas{Enter}");
  EXPECT_EQ(small.cells(23, 2, 25), dosText(" No encontró la opción..."));
}

TEST(OptionLookUp, ScrollsAndPagesTwentyOptions) {
  struct Case {
    std::string_view keys;
    int firstShown;  // the record on row 7 (the options are records 101 onwards)
    int cursorRow;
  };
  const Case cases[] = {
      {"", 1, 20},
      {"{Down}", 2, 20},
      {"{Up}", 1, 19},
      {"{PgDn}", 7, 20},
      {"{PgDn}{PgUp}", 1, 7},
      {"{PgDn}{Down}", 7, 20},  // the cursor stands on the last record
      {"{PgUp}{Up}", 1, 7},     // the first record is shown
      {"{PgDn}{PgUp}{Up}{Down}{Down}", 1, 9},
      {"{PgDn}{PgUp}{Down}{Down}{PgDn}{Up}", 7, 19},
      {"xZ{F1}", 1, 20},  // other keys do nothing
  };
  for (const Case& c : cases) {
    KeyFile m(numberedOptions(101, 20));
    EXPECT_TRUE(m.keys("{F8}Opcion{Enter}" + std::string(c.keys)).keysExhausted);
    EXPECT_EQ(m.listRow(7).substr(1, 3), std::to_string(100 + c.firstShown)) << c.keys;
    EXPECT_EQ(m.listRow(20).substr(1, 3), std::to_string(113 + c.firstShown)) << c.keys;
    for (int r = 7; r <= 20; ++r) {
      EXPECT_EQ(m.attr(r, 30), r == c.cursorRow ? 0x70 : 0x4E) << c.keys << " row " << r;
    }
    // Enter takes the record under the cursor.
    KeyFile chosen(numberedOptions(101, 20));
    chosen.keys("{F8}Opcion{Enter}" + std::string(c.keys) + "{Enter}");
    EXPECT_EQ(chosen.cells(11, 15, 4), "0" + std::to_string(100 + c.firstShown + c.cursorRow - 7))
        << c.keys;
  }
}

// What the sheet holds above the list: the date as the editor's title shows it.
std::string header(const KeyFile& m, int page) {
  const std::string e = "\x1b!";
  std::smatch date;
  const std::string title = m.row(2);
  EXPECT_TRUE(std::regex_search(title, date, std::regex("[0-9]{2}-[A-Za-z]{3}-[0-9]{4}")));
  std::string pageText = std::to_string(page);
  pageText = std::string(3 - pageText.size(), ' ') + pageText;
  return e + "\x08" + " \r\n" + std::string(59, '\xCD') + e + std::string(1, '\0') + " \r\n" +
         padRight(" FECHA: " + date.str(), 50) + "HOJA: " + pageText + "\r\n" + e + "(" +
         std::string(15, ' ') + "MENUS\r\n" + e + std::string(1, '\0') + std::string(19, ' ') +
         "RESTAURANTE LA PRUEBA\r\n" + " CLAVES DE MENUS" + e + std::string(1, '\0') + " \r\n" +
         dosText("╒════╤═══════════════════════════════╤═══════╤═════╤══════╕") + "\r\n" +
         dosText("│ NUM│     D E S C R I P C I O N     │ MENU  │CLAVE│PROGRM│") + "\r\n" +
         dosText("└────┴───────────────────────────────┴───────┴─────┴──────┘") + "\r\n";
}

std::string printedLine(int record, std::string_view description, std::string_view menu,
                        std::string_view key, std::string_view program) {
  std::string number = std::to_string(record);
  return std::string("\x1b!\0", 3) + "  " + std::string(4 - number.size(), ' ') + number + " " +
         padRight(description, 30) + "  " + padRight(menu, 7) + " " + padRight(key, 5) + " " +
         padRight(program, 6) + "\r\n";
}

std::string blankLines(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\r\n";
  return out;
}

TEST(OptionKeyList, PrintsTheMatchesWithTheirKeysAndPrograms) {
  KeyFile m(kSmallFile);
  EXPECT_TRUE(m.keys("{F9}Ventas{Enter}1").keysExhausted);
  const std::vector<std::string> printed = m.printouts();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0], header(m, 1) +
                            printedLine(9, "CST REP Ventas diarias", "1.3.1", "", "RPTDIA") +
                            printedLine(5, "CST REP Ventas por receta", "1.3.2", "", "RPTREC") +
                            printedLine(12, "POS MAN Ventas", "4.1", "xy z", "POSVEN") +
                            "\r\nTOTAL:    3\r\n" + blankLines(57 - 3 - 2));
  // The form comes back as it was, with the closing message on row 23.
  KeyFile before(kSmallFile);
  before.keys("");
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(m.row(r), before.row(r)) << r;
}

TEST(OptionKeyList, FiftyLinesAPage) {
  struct Case {
    int options;
    int pages;
    int lastPageLines;
  };
  const Case cases[] = {{50, 1, 50}, {51, 2, 1}, {100, 2, 50}, {101, 3, 1}};
  for (const Case& c : cases) {
    KeyFile m(numberedOptions(1, c.options));
    EXPECT_TRUE(m.keys("{F9}{Enter}1").keysExhausted);
    const std::vector<std::string> printed = m.printouts();
    ASSERT_EQ(printed.size(), 1u) << c.options;
    std::string expected;
    for (int i = 1; i <= c.options; ++i) {
      if (i % 50 == 1) {
        if (i > 1) expected += "\f\r\n";
        expected += header(m, i / 50 + 1);
      }
      const std::string n = threeDigits(i);
      expected += printedLine(i, "CST REP Opcion " + n, "1." + n, "", "PRG" + n);
    }
    const int sheet = c.pages == 1 ? 57 : 56;
    expected += "\r\n" + std::string("TOTAL: ") + padLeft(std::to_string(c.options), 4) + "\r\n" +
                blankLines(sheet - c.lastPageLines - 2);
    EXPECT_EQ(printed[0], expected) << c.options;
  }
}

TEST(OptionKeyList, CancelledNotAskedOrEmpty) {
  // A P typed during the third line and then C: two lines, the total and the closing message.
  KeyFile cancelled(kSmallFile);
  EXPECT_TRUE(cancelled.keys("{F9}Ventas{Enter}1{ahead}x{ahead}x{ahead}PC").keysExhausted);
  std::vector<std::string> printed = cancelled.printouts();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0], header(cancelled, 1) +
                            printedLine(9, "CST REP Ventas diarias", "1.3.1", "", "RPTDIA") +
                            printedLine(5, "CST REP Ventas por receta", "1.3.2", "", "RPTREC") +
                            "\r\nTOTAL:    2\r\n" + blankLines(57 - 2 - 2));

  KeyFile before(kSmallFile);
  before.keys("");
  // Nothing printed: the printer box answered otherwise, the search left, or no option matching
  // (no header, no total, no closing message). The form comes back each time.
  for (std::string_view script : {"{F9}Ventas{Enter}{Enter}", "{F9}{Esc}", "{F9}ZZZ{Enter}1",
                                  "{F9}Ventas{Enter}1{ahead}PC"}) {
    KeyFile m(kSmallFile);
    EXPECT_TRUE(m.keys(script).keysExhausted) << script;
    EXPECT_TRUE(m.printouts().empty()) << script;
    for (int r = 1; r <= 22; ++r) EXPECT_EQ(m.row(r), before.row(r)) << script << " row " << r;
  }
}

}  // namespace
}  // namespace costos
