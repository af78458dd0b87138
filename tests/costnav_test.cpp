// The costing menu as the user meets it: its start and access key, the walk through the tree,
// the programs started from its leaves and its bar, and the way back to the suite menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/programs.h"
#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/data_file_names.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/session_flag.h"
#include "datafiles/session_params.h"
#include "platform/dos_paths.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/costnav.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedMachine;

// The log lies on drive C itself, so it must be closed whenever open files are counted.
constexpr std::string_view kLog = "C:\\TEST.LOG";

// Files of drive C: the process holds open: the menu's own must all be closed while a program
// it started runs.
int openFilesOnDriveC(Program& p) {
  // The links under /proc name resolved paths, so the drive folder is resolved as well; under a
  // symbolic link the prefixes would otherwise never match and the count would always be 0.
  fs::path drive = fs::weakly_canonical(driveFolder(p.machine.dos, 'C'));
  int count = 0;
  for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    fs::path target = fs::read_symlink(fd.path(), ec);
    // A descriptor may be gone by the time its link is read; it is skipped instead of ending the
    // test with an exception.
    if (ec) continue;
    std::string t = target.string();
    // The added slash keeps a neighbouring folder whose name merely starts the same from being
    // counted.
    if (t.starts_with(drive.string() + "/")) ++count;
  }
  return count;
}

void appendLog(Program& p, const std::string& line) {
  // Opened and closed for each line, so the log is never among the files the next program finds
  // open.
  openAppend(p, 9, kLog);
  writeText(p, 9, line);
  closeFile(p, 9);
}

// Every program the menu can start: notes that it ran and what it found, and scribbles on the
// screen, as a real program would.
void standIn(Program& p) {
  // The count is part of the argument and is taken before appendLog opens the log, which would
  // otherwise count itself. The screen is then spoiled so that a menu that failed to restore it
  // would be noticed.
  appendLog(p, p.name + " open=" + std::to_string(openFilesOnDriveC(p)));
  clearScreen(p);
  printAt(p, 12, 30, "running " + p.name);
}

// The backup reminder and the suite menu: the session flag as they find it.
void flagReader(Program& p) {
  // The flag is read before the files are counted, so a flag file left open would show in the
  // count as well.
  std::string line = p.name + " flag=" + readSessionFlag(p);
  line += " open=" + std::to_string(openFilesOnDriveC(p));
  appendLog(p, line);
}

ProgramTable menuTable() {
  ProgramTable t = systemPrograms();
  for (const CostingMenuEntry& e : costingMenuTree()) {
    if (!e.program.empty()) t.add(std::string(e.program), standIn, {"\\COSTSYS2"});
  }
  t.add("BKUPWARN", flagReader, {"\\COSTSYS2"});
  t.add("MAINMENU", flagReader, {"\\POS"});
  return t;
}

// A machine with a company's session: the session parameters the costing entry leaves, the flag
// "0" it sets, and the menu's own access key in record 2.
struct MenuMachine {
  // Five blanks stand for no access key: the menu then opens without asking. The table can be
  // replaced for tests that want a real program behind a leaf.
  explicit MenuMachine(std::string_view menuKey = "     ", ProgramTable table = menuTable())
      : m(std::move(table)) {
    Program p(m.machine, "SETUP", StartedBy::User);
    SessionParams params;
    params.setCompanyRecord(1);
    // Must match the text set on the next line: "RESTAURANTE EL PATIO" is 20 characters long.
    params.setCompanyNameLength(20);
    params.raw.setText(7, 35, "RESTAURANTE EL PATIO");
    params.setDay("05");
    params.setMonthName("Mar");
    params.setYear("04");
    params.setIngredientFile(dataFileName("C", DataFile::Ingredient, "001"));
    params.setCompanyConfigFile(dataFileName("C", DataFile::CompanyConfig, "001"));
    params.setBasicFile(dataFileName("C", DataFile::Basic, "001"));
    params.setRecipeFile(dataFileName("C", DataFile::Recipe, "001"));
    params.setParFile(dataFileName("C", DataFile::Par, "001"));
    params.setSuperBasicFile(dataFileName("C", DataFile::SuperBasic, "001"));
    saveSessionParams(p, params);
    // Puts the flag at "0", the state in which the menu runs; the leaving tests expect to see it
    // turned to "1".
    clearSessionFlag(p);

    MenuAccessKey key;
    key.setKeyStatus(0);
    key.setMenuOption("0");
    key.setOptionDescription("SIS MENU Menu principal");
    key.setAccessKey(menuKey);
    openRandom(p, kMenuAccessKeyFileNumber, kMenuAccessKeyFile, MenuAccessKey::kLength);
    // The record goes in slot 2 and the file is closed at once, so that the menu starts with no
    // file left open by the set-up.
    putRecord(p, kMenuAccessKeyFileNumber, 2, key.bytes());
    closeFile(p, kMenuAccessKeyFileNumber);
  }

  testing::RunOutcome run(std::string_view keys, std::string_view program = "COSTNAV") {
    return m.run(std::string("\\COSTSYS2\\") + std::string(program), keys);
  }

  // Text lines end in CR LF; getline takes the LF and the CR is removed here, so the lines can be
  // compared as plain text. Without a log the result is empty, which is how tests show that no
  // program ran.
  std::vector<std::string> log() const {
    std::vector<std::string> lines;
    std::istringstream in(m.readFile(kLog));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  std::string flag() const { return m.readFile("C:\\POS\\SISTEMA.CST"); }

  ScriptedMachine m;
};

// Every cell and colour of the screen the menu shows after `keys` typed from its start.
ScreenImage cellsAfter(std::string_view keys) {
  // Works on a machine of its own with no access key, so a screen can be compared with the one
  // reached by a plainer route. The check that the keys ran out proves the menu was still waiting
  // when the picture was taken.
  MenuMachine menu;
  EXPECT_TRUE(menu.run(keys).keysExhausted) << keys;
  return menu.m.machine.screen.cells;
}

std::vector<std::string> ranAndFoundClosed(std::initializer_list<std::string_view> programs) {
  std::vector<std::string> lines;
  for (std::string_view name : programs) lines.push_back(std::string(name) + " open=0");
  return lines;
}

TEST(CostingMenu, FirstScreen) {
  MenuMachine menu;
  ASSERT_TRUE(menu.run("").keysExhausted);
  const std::vector<std::string> expected = {
      "┌──────────────────────────────────────────────────────────────────────────────┐",
      "│ 05-Mar-2004                  SISTEMA DE COSTOS          Derechos reservados  │",
      "│ Menú Principal             RESTAURANTE EL PATIO           CORVAL             │",
      "└──────────────────────────────────────────────────────────────────────────────┘",
      "┌──────────────────────────────────────────────────────────────────────────────┐",
      "│                                                                              │",
      "│                                                                              │",
      "│        ┌─────────────────────────┐                                           │",
      "│        │ 1) Altas, Bajas y Modif │                                           │",
      "│        │ 2) Consultas y Reportes │                                           │",
      "│        │ 3) Reportes             │                                           │",
      "│        │ 4) Mantenimiento        │                                           │",
      "│        └─────────────────────────┘                                           │",
      "│                                                                              │",
      "│                                                                              │",
      "│                                                                              │",
      "│                                                                              │",
      "│                                                                              │",
      "│                                                                              │",
      "│                                                                              │",
      "└──────────────────────────────────────────────────────────────────────────────┘",
      "┌──F1────┬───F2────┬───F3────┬───F4────┬───F5────┬───F6────┬───F7────┬───F8────┐",
      "│Alta de │ Alta de │ Alta de │ Alta de │Recetas a│ Simula  │ Paráme- │Salir del│",
      "│Insumos │ Básicos │ Concepto│ Porcent │Verificar│ Precios │   tros  │ Sistema │",
      "└──────────────────────────────────────────────────────────────────────────────┘",
  };
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(menu.m.row(r), expected[r - 1]) << "row " << r;
  // Item 1 highlighted (15 on 1), the others 15 on 7.
  EXPECT_EQ(menu.m.attr(9, 11), 0x1F);
  // The high digit is the background and the low one the text, so just the background tells the
  // chosen item from its neighbour.
  EXPECT_EQ(menu.m.attr(10, 11), 0x7F);
  EXPECT_TRUE(menu.log().empty());
}

TEST(CostingMenu, EveryLeafStartsItsProgramWithTheMenusFilesClosed) {
  // Each leaf by the digits of its path, then Esc back up to the main menu.
  std::string keys;
  std::vector<std::string> expected;
  for (const CostingMenuEntry& e : costingMenuTree()) {
    if (e.program.empty()) continue;
    int depth = 1;
    for (char c : e.path) {
      if (c == '.') {
        ++depth;
      } else {
        keys += c;
      }
    }
    for (int i = 1; i < depth; ++i) keys += "{Esc}";
    // Entries are collected in tree order, the order in which the keys start them, so the log
    // checks the sequence too.
    expected.push_back(std::string(e.program) + " open=0");
  }
  MenuMachine menu;
  ASSERT_TRUE(menu.run(keys).keysExhausted);
  EXPECT_EQ(menu.log(), expected);
  // Pins the size of the tree; without it, a tree that lost some leaves would still agree with
  // itself.
  EXPECT_EQ(expected.size(), 59u);
  // Back on the main menu as it was drawn, the highlight on the item chosen last.
  EXPECT_EQ(menu.m.machine.screen.cells, cellsAfter("{End}"));
}

TEST(CostingMenu, WalkingTheTreeAndBack) {
  struct Case {
    const char* what;
    const char* keys;
    const char* sameScreenAs;
  };
  // The right-hand keys reach the same screen by a simpler way. Menu 3.4 has eight items and the
  // arrows wrap, so {Up}{Up} from item 1 gives 8 and then 7, the item "347" had chosen. In the
  // last case Enter is enough because menu 4 also still stands on its item 3.
  const Case cases[] = {
      {"Esc in menu 1 brings back the main menu as it was", "1{Esc}", ""},
      {"Enter opens the highlighted menu, Esc closes it", "{Down}{Enter}{Esc}", "{Down}"},
      {"a closed window leaves nothing behind", "4{Esc}3", "3"},
      {"Esc from the fourth level: menu 3.4 on the item chosen last", "348{Esc}", "34{End}"},
      {"the same from menu 3.4.3", "343{Esc}", "34{Down}{Down}"},
      {"and from menu 3.4.7", "347{Esc}", "34{Up}{Up}"},
      {"a report of menu 3.4.8 brings back menu 3.4.8", "3481", "348"},
      {"and Esc three times the main menu on 3) Reportes", "3481{Esc}{Esc}{Esc}", "{Down}{Down}"},
      {"a program of the second level brings back menu 1", "11", "1"},
      {"a program of the third level, then Esc: menu 2 on its item 2", "221{Esc}", "2{Down}"},
      {"chosen with the arrows and Enter", "2{Down}{Down}{Enter}", "2{Down}{Down}"},
      {"Home and End in menu 4, then item 7", "4{End}{Home}7", "4{Up}"},
      {"menu 4.3 keeps its last item while the menu runs", "432{Esc}{Esc}4{Enter}", "43{Down}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Colours are compared along with the characters, so a highlight on the wrong item fails
    // although the text is the same.
    EXPECT_EQ(cellsAfter(c.keys), cellsAfter(c.sameScreenAs));
  }
}

TEST(CostingMenu, SubMenuWindowsStandWhereTheyShould) {
  struct Case {
    const char* keys;
    int top, left, bottom, right;
  };
  // The figures are the corner cells, borders included, so a window holds bottom - top - 1 items:
  // menu 1, from row 10 to 16, has five.
  const Case cases[] = {
      {"1", 10, 24, 16, 43},  {"14", 13, 37, 19, 53}, {"15", 14, 37, 18, 55},
      {"2", 11, 24, 17, 43},  {"21", 15, 38, 19, 64}, {"22", 15, 38, 20, 62},
      {"3", 12, 24, 17, 42},  {"31", 14, 37, 18, 63}, {"32", 14, 39, 19, 63},
      {"33", 15, 39, 19, 61}, {"34", 10, 39, 19, 67}, {"343", 8, 51, 11, 76},
      {"347", 8, 48, 12, 76}, {"348", 8, 49, 14, 76}, {"4", 11, 24, 19, 47},
      {"42", 9, 40, 14, 58},  {"43", 9, 40, 14, 65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    MenuMachine menu;
    ASSERT_TRUE(menu.run(c.keys).keysExhausted);
    const Screen& s = menu.m.machine.screen;
    // Cells hold code page bytes and not Unicode, hence the numbers for the box corners.
    EXPECT_EQ(s.charAt(c.top, c.left), 0xDA);          // ┌
    EXPECT_EQ(s.charAt(c.top, c.right), 0xBF);         // ┐
    EXPECT_EQ(s.charAt(c.bottom, c.left), 0xC0);       // └
    EXPECT_EQ(s.charAt(c.bottom, c.right), 0xD9);      // ┘
    EXPECT_EQ(s.attrAt(c.top + 1, c.left + 1), 0x1F);  // item 1 highlighted
    // The smallest window, menu 3.4.3, has two items, so there is an unlit second line to look at
    // in all the cases.
    EXPECT_EQ(s.attrAt(c.top + 2, c.left + 1), 0x7F);
  }
  // The fourth level of menu 3.4.8, as it stands over menus main, 3 and 3.4.
  MenuMachine menu;
  ASSERT_TRUE(menu.run("348").keysExhausted);
  const std::vector<std::string> window = {
      "┌──────────────────────────┐", "│ 1) Simulación de precios │",
      "│ 2) Captura venta diaria  │", "│ 3) Conceptos por insumo  │",
      "│ 4) Conceptos por básico  │", "│ 5) Recetas a verificar   │",
      "└──────────────────────────┘"};
  for (int r = 8; r <= 14; ++r) {
    EXPECT_EQ(testing::cellText(menu.m.machine.screen, r, 49, 76), window[r - 8]) << r;
  }
}

TEST(CostingMenu, ALeafWithoutItsProgramLeavesTheMenuAsItWas) {
  MenuMachine menu;
  menu.m.machine.notInstalled.insert("INGEDIT");
  menu.m.machine.notInstalled.insert("MGNBYNAM");
  ASSERT_TRUE(menu.run("11").keysExhausted);
  // Opening menu 1 alone already lights item 1, so this case checks that the screen is intact but
  // not that the highlight moved.
  EXPECT_EQ(menu.m.machine.screen.cells, cellsAfter("1"));
  MenuMachine deeper;
  deeper.m.machine.notInstalled.insert("MGNBYNAM");
  ASSERT_TRUE(deeper.run("3432").keysExhausted);
  // Here the missing program is item 2: the highlight moves to it although nothing starts.
  EXPECT_EQ(deeper.m.machine.screen.cells, cellsAfter("343{Down}"));
  EXPECT_TRUE(menu.log().empty());
  EXPECT_TRUE(deeper.log().empty());
}

// The queries themselves in place of their stand-ins: Esc on "Desde" ends them and the menu
// stands as after any program.
TEST(CostingMenu, TheRealQueriesEndOnEscAndTheMenuComesBack) {
  // Kept alive through the loop, since `real` points into it while the entry is copied to the
  // menu's own table.
  const ProgramTable system = systemPrograms();
  for (const char* keys : {"23", "24"}) {
    ProgramTable table = menuTable();
    for (const char* name : {"QSUPER", "QRECIPE"}) {
      const ProgramInfo* real = system.find(name);
      ASSERT_NE(real, nullptr);
      table.add(name, real->entry, real->directories);
    }
    MenuMachine menu("     ", std::move(table));
    // The Esc is taken by the query and not by the menu. Had the query ignored it, its own screen
    // would still be standing; had it reached the menu, the window would have closed.
    ASSERT_TRUE(menu.run(std::string(keys) + "{Esc}").keysExhausted) << keys;
    EXPECT_EQ(menu.m.machine.screen.cells, cellsAfter(keys)) << keys;
  }
}

TEST(CostingMenu, BarKeysRunTheirProgramAndStartTheMenuAgain) {
  struct Case {
    const char* keys;
    const char* program;
  };
  // The keys are pressed from different depths, from the main menu down to the fourth level,
  // because the bar must answer in whichever window is open.
  const Case cases[] = {
      {"{F1}", "INGEDIT"},    {"1{F2}", "BASEDIT"},    {"22{F3}", "RCPEDIT"},
      {"14{F4}", "IDEALPCT"}, {"348{F5}", "IDEALCHK"}, {"43{F6}", "PRICESIM"},
      {"34{F7}", "COSTPARM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    MenuMachine menu;
    ASSERT_TRUE(menu.run(c.keys).keysExhausted);
    EXPECT_EQ(menu.log(), ranAndFoundClosed({c.program}));
    // Drawn again from the start: every menu back on its first item.
    EXPECT_EQ(menu.m.machine.screen.cells, cellsAfter(""));
  }
  MenuMachine menu;
  // The "2" typed after the return opens menu 2 from the main menu. Had the program come back to
  // menu 2.2, the same key would have chosen an item there.
  ASSERT_TRUE(menu.run("22{F3}2").keysExhausted);
  EXPECT_EQ(menu.m.machine.screen.cells, cellsAfter("2"));
}

// The box of the menu's own key, drawn with the raised and sunken boxes.
void expectKeyBox(const Screen& s) {
  const std::vector<std::string> box = {"┌────────────────────┐", "│                 ┌─┐│",
                                        "│ Clave de acceso:│ ││", "│                 └─┘│",
                                        "└────────────────────┘"};
  // Rows 6 to 10 and columns 57 to 78 are the outer box; the sunken one inside it leaves a single
  // cell for typing, at row 8, column 76.
  for (int r = 6; r <= 10; ++r) EXPECT_EQ(testing::cellText(s, r, 57, 78), box[r - 6]) << r;
  EXPECT_EQ(s.attrAt(8, 76), 0x1F);
  EXPECT_EQ(s.attrAt(7, 75), 0x70);  // the sunken box's dark top
}

TEST(CostingMenu, ABarKeyAsksTheMenusKeyAgain) {
  MenuMachine menu("ABCDE");
  ASSERT_TRUE(menu.run("ABCDE22{F3}").keysExhausted);
  // One program has run and the key box stands again: the menu has restarted and waits before
  // showing its tree.
  EXPECT_EQ(menu.log(), ranAndFoundClosed({"RCPEDIT"}));
  expectKeyBox(menu.m.machine.screen);

  MenuMachine again("ABCDE");
  ASSERT_TRUE(again.run("ABCDE22{F3}ABCDE2").keysExhausted);
  // The reference machine has the same access key, so the two runs differ only in the program
  // started in between.
  MenuMachine direct("ABCDE");
  ASSERT_TRUE(direct.run("ABCDE2").keysExhausted);
  EXPECT_EQ(again.m.machine.screen.cells, direct.m.machine.screen.cells);
  EXPECT_EQ(again.flag(), "0");
}

TEST(CostingMenu, TheMenusOwnKey) {
  struct Case {
    const char* stored;
    const char* typed;
    bool accepted;
  };
  // The five characters must match exactly, case included. A short key is stored padded, and the
  // blanks must be typed: in "ABC{Enter} " the Enter takes a place of its own and does not stand
  // for the missing blanks.
  const Case cases[] = {
      {"ABCDE", "ABCDE", true}, {"ABCDE", "ABCDX", false},       {"abcde", "ABCDE", false},
      {"ABC  ", "ABC  ", true}, {"ABC  ", "ABC{Enter} ", false}, {"     ", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " / " + c.typed);
    MenuMachine menu(c.stored);
    testing::RunOutcome out = menu.run(c.typed);
    if (c.accepted) {
      EXPECT_TRUE(out.keysExhausted);
      EXPECT_TRUE(menu.log().empty());
      EXPECT_EQ(menu.m.machine.screen.cells, cellsAfter(""));
      EXPECT_EQ(menu.flag(), "0");
    } else {
      // One try: the suite menu takes its place with the session still open, and no reminder.
      EXPECT_FALSE(out.keysExhausted);
      // BKUPWARN is absent from the log: a refused key skips the reminder that normal leaving
      // shows.
      EXPECT_EQ(menu.log(), std::vector<std::string>{"MAINMENU flag=1 open=0"});
      EXPECT_EQ(menu.flag(), "1");
    }
  }
  MenuMachine waiting("ABCDE");
  // Four characters of five: the box judges nothing until the last one is typed.
  ASSERT_TRUE(waiting.run("ABCD").keysExhausted);
  expectKeyBox(waiting.m.machine.screen);
}

TEST(CostingMenu, LeavingShowsTheBackupReminderAndGoesBackToTheSuiteMenu) {
  struct Case {
    const char* keys;
    const char* program;
  };
  // F8 leaves from any of the depths tried, while Esc leaves from the main menu only, so
  // "1{Esc}{Esc}" spends its first Esc on closing menu 1.
  const Case cases[] = {
      {"{Esc}", "COSTNAV"},   {"{F8}", "COSTNAV"},        {"3{F8}", "COSTNAV"},
      {"348{F8}", "COSTNAV"}, {"1{Esc}{Esc}", "COSTNAV"}, {"{Esc}", "COSTNAVB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.keys);
    MenuMachine menu;
    testing::RunOutcome out = menu.run(c.keys, c.program);
    EXPECT_FALSE(out.keysExhausted);
    EXPECT_EQ(out.result, ShellResult::Ended);
    // The order matters as much as the names: the flag is already "1" and the menu's files are
    // closed before the reminder starts, and the suite menu follows it.
    EXPECT_EQ(menu.log(),
              (std::vector<std::string>{"BKUPWARN flag=1 open=0", "MAINMENU flag=1 open=0"}));
    EXPECT_EQ(menu.flag(), "1");
  }
}

TEST(CostingMenu, InstalledInBothCostingDirectories) {
  ProgramTable t = systemPrograms();
  EXPECT_NE(t.find("\\COSTSYS2\\COSTNAV"), nullptr);
  EXPECT_NE(t.find("\\COSTSYS\\COSTNAV"), nullptr);
  EXPECT_NE(t.find("\\COSTSYS2\\COSTNAVB"), nullptr);
  // COSTNAVB belongs to one directory only; looking it up by full path in the other must find
  // nothing.
  EXPECT_EQ(t.find("\\COSTSYS\\COSTNAVB"), nullptr);
}

}  // namespace
}  // namespace costos
