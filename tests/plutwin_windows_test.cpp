// The two pick windows of PLUTWIN under F8, as the editor opens them: the screens they draw, the
// list keys over short and long lists, the name parts, the recipe index kept for a later blank
// look-up of the same run, the index files on the company's data drive, and a failed sort.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/recipe_record.h"
#include "datafiles/session_params.h"
#include "pos/plutwin.h"
#include "tests/support/pos_company.h"
#include "tests/support/session_files.h"
#include "tests/support/suite_fixture.h"

namespace costos {
namespace {

using testing::screenColumns;
using testing::ScriptedMachine;

std::string recipeNumber(int item) {
  char text[16];
  std::snprintf(text, sizeof text, "601%04d", item % 10000);
  return text;
}

// One category of 40 recipes: item 1 its title, items 2 to n + 1 named "NOMBRE 101" and on, the
// others free; "ASC-B" with a heading and m sale items 11101 and on named "PLU 101" and on. On
// drive D: the
// session names every data file there.
struct TwinCompany : ScriptedMachine {
  std::string dataDir;  // where the data files lie, as a DOS path with its backslash

  TwinCompany(int recipes, int items, char drive = 'C')
      : ScriptedMachine(testing::tableWithSpies({"POSBATCH"})),
        dataDir(drive == 'C' ? "C:\\POS\\" : std::string(1, drive) + ":\\") {
    CapacityTable capacities;
    capacities.set(item_kind::kRecipe, 1, 40);
    testing::installPosCompany(*this, capacities, 16, 15);
    if (drive != 'C') onDrive(drive);
    for (int item = 1; item <= 40; ++item) {
      if (item == 1) {
        recipe(item, makeCategoryHeader<RecipeRecord>(recipeNumber(1), "ZZZ TITULO"));
      } else if (item <= recipes + 1) {
        named(item, "NOMBRE " + std::to_string(99 + item));
      } else {
        recipe(item, makeFreeSlot<RecipeRecord>(recipeNumber(item)));
      }
    }
    // A heading first: never listed.
    std::string text = testing::posItem("10000", {"0", "0", "0", "0"}, "GRUPO");
    for (int i = 1; i <= items; ++i) {
      text += testing::posItem(std::to_string(11100 + i), {"100", "0", "0", "0"},
                               "PLU " + std::to_string(100 + i));
    }
    writeFile(testing::kPosItemFile, text);
  }

  void onDrive(char drive) {
    SessionParams s(readFile(testing::kPosSessionFile));
    testing::setSessionFiles(s, drive);
    writeFile(testing::kPosSessionFile, s.bytes());
    writeFile(dataDir + "TEM001.CST", readFile(testing::kPosConfigFile));
  }

  void recipe(int item, const RecipeRecord& r) const {
    testing::writeRecordAt(*this, dataDir + "CON001.CST", item, r.bytes());
  }
  void named(int item, std::string_view name) const {
    RecipeRecord r = makeFreeSlot<RecipeRecord>(recipeNumber(item));
    r.setStatus(kStatusInUse);
    r.setDescriptionLine(1, name);
    recipe(item, r);
  }
  std::string cells(int row, int first, int last) const {
    return testing::cellText(machine.screen, row, first, last);
  }
};

std::string times(std::string_view text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}
std::string shaded(int count) {
  return times("░", count);
}
std::string boxTop(int width) {
  return "┌" + times("─", width) + "┐";
}
std::string boxBottom(int width) {
  return "└" + times("─", width) + "┘";
}
std::string boxLine(std::string_view inside, int width) {
  return "│" + padRight(inside, static_cast<std::size_t>(width)) + "│";
}

// What differs between the two windows as the tests open them.
struct Window {
  const char* name;
  const char* open;  // the keys from the start of PLUTWIN to the window's name field
  int listColumn;
  int width;
  std::string (*line)(int entry);  // the list line of entry i (1..n)
  std::string_view notFound;
};

std::string recipeLine(int entry) {
  return padRight(recipeNumber(entry + 1) + " NOMBRE " + std::to_string(100 + entry), 40);
}
std::string pluLine(int entry) {
  return padRight(std::to_string(11100 + entry) + " PLU " + std::to_string(100 + entry), 30);
}

const Window kRecipeWindow{"recipes", "{F8}", 12, 40, recipeLine, " No encontró el concepto..."};
const Window kPluWindow{"PLUs", "6010002{F8}", 37, 30, pluLine, " No encontró el plu..."};

constexpr std::uint8_t kBox = 0x0E;
constexpr std::uint8_t kEntry = 0x4E;
constexpr std::uint8_t kBar = 0x70;
constexpr std::uint8_t kEmptyLine = 0x44;

// A row of the screen: the text and blanks to column 80.
std::string screenRow(std::string_view text) {
  return std::string(text) + std::string(static_cast<std::size_t>(80 - screenColumns(text)), ' ');
}

const std::string kListKeysRow =
    screenRow("   <↑ ↓ PgDn PgUp> desplazarse   <Enter> seleccionar   <END o C> cancelar ");

TEST(PluTwinWindows, TheRecipeWindowOverTheEditor) {
  TwinCompany m(4, 3);
  ASSERT_TRUE(m.run("PLUTWIN", "{F8}{Enter}").keysExhausted);
  const auto list = [](int entry) { return boxLine(entry ? recipeLine(entry) : "", 40); };
  const std::vector<std::string> rows = {
      "│" + shaded(78) + "│",
      "│CONCEPTO " + boxTop(40) + " ░    " + shaded(21) + "│",
      "│DESCRIPCI" + list(1) + std::string(26, ' ') + "░│",
      "│TIPO░ ░░░" + list(2) + std::string(26, ' ') + "░│",
      "│" + shaded(9) + list(3) + shaded(27) + "│",
      "│CONC ALTE" + list(4) + shaded(27) + "│",
      "│" + shaded(9) + list(0) + std::string(26, ' ') + "░│",
      "│" + shaded(9) + list(0) + std::string(26, ' ') + "░│",
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(m.row(static_cast<int>(i) + 5), rows[i]) << "row " << i + 5;
  }
  for (int row = 13; row <= 20; ++row) {
    EXPECT_EQ(m.row(row), "│" + shaded(9) + list(0) + shaded(27) + "│") << row;
  }
  EXPECT_EQ(m.row(21), "│" + shaded(9) + boxBottom(40) + shaded(27) + "│");
  EXPECT_EQ(m.row(22), "└" + times("─", 78) + "┘");
  EXPECT_EQ(m.row(23), kListKeysRow);
  // The box in 14 on 0, the entries in 14 on 4, the bar in 0 on 7, the empty lines in 4 on 4.
  for (int row = 6; row <= 21; ++row) {
    EXPECT_EQ(m.attr(row, 11), kBox) << row;
    EXPECT_EQ(m.attr(row, 52), kBox) << row;
  }
  for (int column = 12; column <= 51; ++column) {
    EXPECT_EQ(m.attr(9, column), kEntry) << column;
    EXPECT_EQ(m.attr(10, column), kBar) << column;
    EXPECT_EQ(m.attr(11, column), kEmptyLine) << column;
  }
  EXPECT_EQ(m.attr(23, 2), 0x4E);
  EXPECT_EQ(m.attr(23, 74), 0x4E);
  EXPECT_EQ(m.attr(23, 75), 0x07);
}

TEST(PluTwinWindows, ThePluWindowOverTheEditor) {
  TwinCompany m(4, 3);
  ASSERT_TRUE(m.run("PLUTWIN", "6010002{F8}PLU{Enter}").keysExhausted);
  const auto list = [](int entry) { return boxLine(entry ? pluLine(entry) : "", 30); };
  const std::string inside = std::string(21, ' ');
  const std::vector<std::string> rows = {
      // The name part typed stays in its field above the window.
      "│" + shaded(13) + padRight("PLU", 24) + shaded(41) + "│",
      "│CONCEPTO    ░6010002░░░PLU░     ░░" + boxTop(30) + shaded(12) + "│",
      "│DESCRIPCION ░" + padRight("NOMBRE 101", 21) + list(1) + std::string(11, ' ') + "░│",
      "│TIPO░ ░░░░░░░" + inside + list(2) + std::string(11, ' ') + "░│",
      "│" + shaded(34) + list(3) + shaded(12) + "│",
      "│CONC ALTERNO░       " + shaded(14) + list(0) + shaded(12) + "│",
      "│" + shaded(13) + inside + list(0) + std::string(11, ' ') + "░│",
      "│" + shaded(13) + inside + list(0) + std::string(11, ' ') + "░│",
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(m.row(static_cast<int>(i) + 5), rows[i]) << "row " << i + 5;
  }
  for (int row = 13; row <= 20; ++row) {
    EXPECT_EQ(m.row(row), "│" + shaded(34) + list(0) + shaded(12) + "│") << row;
  }
  EXPECT_EQ(m.row(21), "│" + shaded(34) + boxBottom(30) + shaded(12) + "│");
  EXPECT_EQ(m.row(23), kListKeysRow);
  EXPECT_EQ(m.attr(5, 15), 0x0E);  // the name part in pair 3
  for (int row = 6; row <= 21; ++row) {
    EXPECT_EQ(m.attr(row, 36), kBox) << row;
    EXPECT_EQ(m.attr(row, 67), kBox) << row;
  }
  for (int column = 37; column <= 66; ++column) {
    EXPECT_EQ(m.attr(8, column), kEntry) << column;
    EXPECT_EQ(m.attr(9, column), kBar) << column;
    EXPECT_EQ(m.attr(10, column), kEmptyLine) << column;
  }
}

// The name field of each F8, blank, with the window's help on row 23.
TEST(PluTwinWindows, TheNameFieldAtTheCallersPlace) {
  struct Case {
    const char* keys;
    int row;
    int column;
    int width;
    std::string_view help;
  };
  const Case cases[] = {
      {"{F8}", 7, 15, 32, " Nombre del concepto a insertar.  Enter es todos."},
      {"6010002{Enter}{F8}", 11, 15, 32, " Nombre del concepto a insertar.  Enter es todos."},
      {"6010002{F8}", 5, 15, 24, " Nombre del PLU a buscar.  Enter es todos."},
  };
  for (const Case& c : cases) {
    TwinCompany m(4, 3);
    ASSERT_TRUE(m.run("PLUTWIN", c.keys).keysExhausted) << c.keys;
    EXPECT_EQ(m.cells(c.row, c.column, c.column + c.width - 1),
              std::string(static_cast<std::size_t>(c.width), ' '))
        << c.keys;
    EXPECT_EQ(m.row(23).find(c.help), 1u) << c.keys << ": " << m.row(23);
  }
}

// n entries of each window; what the list shows after the keys, and what Enter then chooses.
TEST(PluTwinWindows, TheListKeysOverShortAndLongLists) {
  struct Case {
    int n;
    const char* keys;
    int first;  // the entry on row 7
    int barRow;
  };
  const Case cases[] = {
      {14, "", 1, 20},
      {14, "{Down}", 1, 20},
      {14, "{PgDn}", 1, 20},
      {14, "{PgUp}", 1, 7},
      {14, "{Up}", 1, 19},
      {14, "{PgUp}{Up}{Down}", 1, 8},
      {15, "", 1, 20},
      {15, "x{Right}{Left}{Home}", 1, 20},
      {15, "{Down}", 2, 20},
      {15, "{Down}{Down}", 2, 20},
      {15, "{Down}{Up}", 2, 19},
      {15, "{PgDn}", 2, 20},
      {15, "{PgDn}{PgUp}", 1, 7},
      {15, "{PgUp}{Up}{Up}", 1, 7},
      {30, "", 1, 20},
      {30, "{Down}", 2, 20},
      {30, "{PgDn}", 15, 20},
      {30, "{PgDn}{Up}", 15, 19},
      {30, "{PgDn}{PgDn}", 17, 20},
      {30, "{PgDn}{PgDn}{Down}", 17, 20},
      {30, "{PgDn}{PgDn}{PgDn}", 17, 20},
      {30, "{PgDn}{PgDn}{PgUp}", 3, 7},
      {30, "{PgDn}{PgDn}{PgUp}{Up}", 2, 7},
      {30, "{PgDn}{PgUp}{PgUp}{Up}", 1, 7},
  };
  for (const Window* w : {&kRecipeWindow, &kPluWindow}) {
    for (const Case& c : cases) {
      const std::string label = std::string(w->name) + " n=" + std::to_string(c.n) + " " + c.keys;
      TwinCompany m(c.n, c.n);
      const std::string keys = std::string(w->open) + "{Enter}" + c.keys;
      ASSERT_TRUE(m.run("PLUTWIN", keys).keysExhausted) << label;
      const int shown = std::min(c.n, 14);
      for (int row = 7; row <= 20; ++row) {
        const int entry = c.first + row - 7;
        const bool listed = row - 7 < shown;
        EXPECT_EQ(m.cells(row, w->listColumn, w->listColumn + w->width - 1),
                  listed ? w->line(entry) : std::string(static_cast<std::size_t>(w->width), ' '))
            << label << " row " << row;
        EXPECT_EQ(m.attr(row, w->listColumn), !listed           ? kEmptyLine
                                              : row == c.barRow ? kBar
                                                                : kEntry)
            << label << " row " << row;
      }
      // Enter takes the entry under the bar.
      TwinCompany chosen(c.n, c.n);
      ASSERT_TRUE(chosen.run("PLUTWIN", keys + "{Enter}").keysExhausted) << label;
      const int entry = c.first + c.barRow - 7;
      if (w == &kRecipeWindow) {
        EXPECT_EQ(chosen.cells(6, 15, 21), recipeNumber(entry + 1)) << label;
      } else {
        EXPECT_EQ(chosen.cells(6, 29, 33), std::to_string(11100 + entry)) << label;
        EXPECT_EQ(chosen.cells(5, 15, 38), padRight("PLU " + std::to_string(100 + entry), 24))
            << label;
      }
    }
  }
}

// No entry: the window's message and the bell, one key, and back to the field with nothing
// chosen.
TEST(PluTwinWindows, AnEmptyListWaitsForAKeyAndChoosesNothing) {
  for (const Window* w : {&kRecipeWindow, &kPluWindow}) {
    TwinCompany m(0, 0);
    const std::string keys = std::string(w->open) + "{Enter}";
    ASSERT_TRUE(m.run("PLUTWIN", keys).keysExhausted) << w->name;
    EXPECT_EQ(m.row(23), screenRow(" " + std::string(w->notFound))) << w->name;
    EXPECT_EQ(m.attr(23, 2), 0x4E);
    EXPECT_EQ(m.bells(), w == &kRecipeWindow ? 1u : 2u) << w->name;  // the free slot's alternate
    TwinCompany after(0, 0);
    const bool recipeWindow = w == &kRecipeWindow;
    ASSERT_TRUE(after.run("PLUTWIN", keys + "x").keysExhausted) << w->name;
    EXPECT_NE(after.row(23).find(recipeWindow ? "Indique el concepto o receta." : "PLU de venta"),
              std::string::npos)
        << w->name;
    EXPECT_EQ(after.cells(6, 15, 21), recipeWindow ? "       " : "6010002") << w->name;
    EXPECT_EQ(after.cells(6, 29, 33), "     ") << w->name;
  }
}

// The entries a name part lists, in their order: what each window's list shows in its number
// or code column, a blank line after them.
std::vector<std::string> listed(const TwinCompany& m, const Window& w) {
  std::vector<std::string> out;
  const int width = &w == &kRecipeWindow ? 7 : 5;
  for (int row = 7; row <= 20; ++row) {
    const std::string cell = m.cells(row, w.listColumn, w.listColumn + width - 1);
    if (cell == std::string(static_cast<std::size_t>(width), ' ')) break;
    out.push_back(cell);
  }
  return out;
}

// Recipe descriptions and sale-item names with "ZZZ" just inside and just past the characters
// the windows compare (32 and 24), in small letters, blank, and where no item is listed.
TEST(PluTwinWindows, NamePartsWithinTheComparedCharacters) {
  TwinCompany m(0, 0);
  m.named(2, padRight("A", 29) + "ZZZ");  // characters 30-32
  m.named(3, padRight("B", 30) + "ZZZ");  // 31-33
  m.named(4, padRight("C", 31) + "ZZZ");  // 32-34
  m.named(5, "zzz minusculas");
  m.named(6, "");
  RecipeRecord free = makeFreeSlot<RecipeRecord>(recipeNumber(7));
  free.setDescriptionLine(1, "ZZZ LIBRE");
  m.recipe(7, free);
  m.writeFile(testing::kPosItemFile,
              testing::posItem("11101", {"1", "0", "0", "0"}, padRight("A", 21) + "ZZZ") +
                  testing::posItem("11102", {"1", "0", "0", "0"}, padRight("B", 22) + "ZZZ") +
                  testing::posItem("11103", {"1", "0", "0", "0"}, padRight("C", 23) + "ZZZ") +
                  testing::posItem("11104", {"1", "0", "0", "0"}, "") +  // listed as CORTO
                  testing::posItem("11105", {"1", "0", "0", "0"}, "zzz minusculas") +
                  testing::posItem("10000", {"1", "0", "0", "0"}, "ZZZ GRUPO") +
                  testing::posItem("90001", {"1", "0", "0", "0"}, "ZZZ NUEVE"));
  struct Case {
    const Window* window;
    std::string part;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {&kRecipeWindow, "ZZZ", {"6010002"}},
      {&kRecipeWindow, "ZZ", {"6010002", "6010003"}},
      {&kRecipeWindow, "Z", {"6010002", "6010003", "6010004"}},
      {&kRecipeWindow, padRight("A", 29) + "ZZZ", {"6010002"}},
      {&kRecipeWindow, "zzz", {"6010005"}},
      {&kRecipeWindow, "", {"6010006", "6010002", "6010003", "6010004", "6010005"}},
      {&kRecipeWindow, "LIBRE", {}},
      {&kRecipeWindow, "TITULO", {}},
      {&kPluWindow, "ZZZ", {"11101"}},
      {&kPluWindow, "ZZ", {"11101", "11102"}},
      {&kPluWindow, "Z", {"11101", "11102", "11103"}},
      {&kPluWindow, "zzz", {"11105"}},
      {&kPluWindow, "", {"11101", "11102", "11103", "11104", "11105"}},
      {&kPluWindow, "CORTO", {}},
      {&kPluWindow, "GRUPO", {}},
      {&kPluWindow, "NUEVE", {}},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.window->name) + " \"" + c.part + "\"";
    // A part that fills the field ends it without Enter.
    const bool full = c.part.size() == (c.window == &kRecipeWindow ? 32u : 24u);
    ASSERT_TRUE(m.run("PLUTWIN", c.window->open + c.part + (full ? "" : "{Enter}")).keysExhausted)
        << label;
    EXPECT_EQ(listed(m, *c.window), c.entries) << label;
    if (c.entries.empty()) {
      EXPECT_NE(m.row(23).find(c.window->notFound), std::string::npos) << label;
    }
  }
  // The blank name is listed under the short name and 16 blanks.
  ASSERT_TRUE(m.run("PLUTWIN", "6010002{F8}{Enter}").keysExhausted);
  EXPECT_EQ(m.cells(10, 37, 66), "11104 CORTO                   ");
  EXPECT_EQ(m.readFile("C:\\POS\\105001.CST").substr(3 * 31, 31),
            padRight("CORTO", 24) + "11104" + std::string("\x01\x00", 2));
}

// What the index writes of the recipe window count: one record for each recipe listed.
struct IndexWrites {
  int recipes = 0;
  int plus = 0;
};
void countIndexWrites(TwinCompany& m, IndexWrites& writes) {
  m.machine.afterRecordWrite = [&writes](std::int64_t, std::size_t length) {
    if (length == 73) ++writes.recipes;
    if (length == 31) ++writes.plus;
  };
}

TEST(PluTwinWindows, ABlankRecipeIndexServesTheNextBlankLookUpOfTheRun) {
  struct Case {
    const char* keys;
    int recipeWrites;  // four recipes each time the index is built
    int shown;         // entries the last window lists
  };
  const Case cases[] = {
      {"{F8}{Enter}", 4, 4},
      {"{F8}{Esc}", 0, 0},  // no window
      {"{F8}{Enter}{End}{F8}{Enter}", 4, 4},
      {"{F8}{Enter}C{F8}{Enter}{End}{F8}{Enter}", 4, 4},
      {"{F8}{Esc}{F8}{Enter}", 4, 4},
      {"{F8}NOMBRE{Enter}{End}{F8}{Enter}", 8, 4},
      {"{F8}NOMBRE{Enter}{End}{F8}NOMBRE{Enter}", 8, 4},
      {"{F8}{Enter}{End}{F8}NOMBRE 10{Enter}{End}{F8}{Enter}", 12, 4},
      {"{F8}QQQ{Enter}x{F8}{Enter}", 4, 4},
      {"{F8}{Enter}{End}{F8}QQQ{Enter}x{F8}{Enter}", 8, 4},
      // In the alternate field, after the PLU window listed three items.
      {"{F8}{Enter}{Enter}{F8}{Enter}{End}{Enter}{F8}{Enter}", 4, 4},
      {"6010002{Enter}{F8}{Enter}{Enter}{Esc}{F8}{Enter}", 4, 4},
  };
  for (const Case& c : cases) {
    TwinCompany m(4, 3);
    IndexWrites writes;
    countIndexWrites(m, writes);
    ASSERT_TRUE(m.run("PLUTWIN", c.keys).keysExhausted) << c.keys;
    EXPECT_EQ(writes.recipes, c.recipeWrites) << c.keys;
    if (c.shown == 0) continue;
    EXPECT_EQ(listed(m, kRecipeWindow).size(), static_cast<std::size_t>(c.shown)) << c.keys;
    EXPECT_EQ(m.attr(6 + c.shown, 12), kBar) << c.keys;
  }
}

// The indexes 097 and 105 other programs left on drive C: are not this editor's: the first blank
// look-up of a run builds its own, and so does the first of the next run.
TEST(PluTwinWindows, AnIndexLeftBeforeTheRunIsBuiltAgain) {
  TwinCompany m(4, 3);
  m.writeFile("C:\\POS\\097001.CST", std::string(3 * 74, 'Q'));
  IndexWrites writes;
  countIndexWrites(m, writes);
  ASSERT_TRUE(m.run("PLUTWIN", "{F8}{Enter}").keysExhausted);
  EXPECT_EQ(writes.recipes, 4);
  EXPECT_EQ(m.readFile("C:\\POS\\097001.CST").size(), 4u * 73);
  EXPECT_EQ(listed(m, kRecipeWindow),
            (std::vector<std::string>{"6010002", "6010003", "6010004", "6010005"}));
  m.named(6, "NOMBRE 000");
  ASSERT_TRUE(m.run("PLUTWIN", "{F8}{Enter}").keysExhausted);
  EXPECT_EQ(writes.recipes, 4 + 5);
  EXPECT_EQ(listed(m, kRecipeWindow).front(), "6010006");
  // The PLU window builds its index at every call, over what the recipe editor's picker left.
  m.writeFile("C:\\POS\\105001.CST", std::string(2 * 47, 'Q'));
  ASSERT_TRUE(m.run("PLUTWIN", "6010002{F8}{Enter}{End}{F8}{Enter}").keysExhausted);
  EXPECT_EQ(writes.plus, 6);
  EXPECT_EQ(m.readFile("C:\\POS\\105001.CST").size(), 3u * 31);
  EXPECT_EQ(listed(m, kPluWindow), (std::vector<std::string>{"11101", "11102", "11103"}));
}

// A company on drive D:: both indexes lie beside its data files, in their own record forms, and a
// save writes its files there.
TEST(PluTwinWindows, TheIndexesOnTheDataDrive) {
  TwinCompany m(4, 3, 'D');
  ASSERT_TRUE(m.run("PLUTWIN", "{F8}{Enter}{Enter}{F8}{Enter}{Enter}{F8}{Enter}{Up}{Enter}1")
                  .keysExhausted);
  const std::string flag("\x01\x00", 2);
  const std::string recipes = m.readFile("D:\\097001.CST");
  ASSERT_EQ(recipes.size(), 4u * 73);
  EXPECT_EQ(recipes.substr(0, 73), padRight("NOMBRE 101", 64) + "6010002" + flag);
  EXPECT_EQ(recipes.substr(3 * 73, 73), padRight("NOMBRE 104", 64) + "6010005" + flag);
  const std::string plus = m.readFile("D:\\105001.CST");
  ASSERT_EQ(plus.size(), 3u * 31);
  EXPECT_EQ(plus.substr(0, 31), padRight("PLU 101", 24) + "11101" + flag);
  EXPECT_FALSE(std::filesystem::exists(m.host("C:\\POS\\097001.CST")));
  EXPECT_FALSE(std::filesystem::exists(m.host("C:\\POS\\105001.CST")));
  // Recipe 6010005 with the PLU 11103 and the alternate 6010004.
  EXPECT_EQ(testing::readRecordAt(m, "D:\\XX2001.KEV", 5, 7), "6010004");
  EXPECT_EQ(testing::readRecordAt(m, "D:\\LCC001.CST", 5, 941).substr(0, 5), "11103");
  EXPECT_FALSE(std::filesystem::exists(m.host("C:\\POS\\XX2001.KEV")));
}

// Row 23 while an index is built: the message in 14 on 4, the progress in pair 3.
TEST(PluTwinWindows, TheProgressWhileBuilding) {
  TwinCompany m(4, 3);
  std::vector<std::string> recipeRows, pluRows;
  std::vector<int> recipeColours, pluColours;  // of the message and of the progress's last cell
  m.machine.afterRecordWrite = [&](std::int64_t, std::size_t length) {
    const int colours = m.attr(23, 2) * 256 + m.attr(23, 74);
    if (length == 73) {
      recipeRows.push_back(m.row(23));
      recipeColours.push_back(colours);
    }
    if (length == 31) {
      pluRows.push_back(m.row(23));
      pluColours.push_back(colours);
    }
  };
  ASSERT_TRUE(m.run("PLUTWIN", "{F8}{Enter}{Enter}{F8}{Enter}").keysExhausted);
  const std::string creating = " Creando Indice, Favor de Esperar...  " + std::string(42, ' ');
  const auto row = [&creating](std::string_view progress) {
    return creating.substr(0, 69) + std::string(progress) + creating.substr(69 + progress.size());
  };
  // Recipes 2 to 5 of 40 taken; the percentage shown is that of the record read.
  EXPECT_EQ(recipeRows,
            (std::vector<std::string>{row("  5.0%"), row("  7.5%"), row(" 10.0%"), row(" 12.5%")}));
  EXPECT_EQ(recipeColours, std::vector<int>(4, 0x4E0E));
  // Items counted after each is written.
  EXPECT_EQ(pluRows, (std::vector<std::string>{row(""), row("    1"), row("    2")}));
  EXPECT_EQ(pluColours, (std::vector<int>{0x4E4E, 0x4E0E, 0x4E0E}));
}

void failingSort(Program&, std::string_view, int& returnCode, long& count) {
  returnCode = 5;
  count = 3;
}
void runFailingPluTwin(Program& p) {
  runPluTwinSortingWith(p, failingSort);
}

// A kit that sorts only what the windows must ask for, and refuses anything else with code 7.
void strictSort(Program& p, std::string_view parameters, int& returnCode, long& count) {
  constexpr std::string_view kRecipes =
      "2\\1\\0\\0\\C:097001.CST\\C:097001.CST\\0\\73\\N\\N\\0\\01\\64\\A\\A\\0\\Y\\D\\72\\2\\I\\E"
      "\\0\\0";
  constexpr std::string_view kPlus =
      "2\\1\\0\\0\\C:105001.CST\\C:105001.CST\\0\\31\\N\\N\\0\\01\\24\\A\\A\\0\\Y\\D\\30\\2\\I\\E"
      "\\0\\0";
  if (parameters != kRecipes && parameters != kPlus) {
    returnCode = 7;
    count = 0;
    return;
  }
  sortKit(p, parameters, returnCode, count);
}
void runStrictPluTwin(Program& p) {
  runPluTwinSortingWith(p, strictSort);
}

TEST(PluTwinWindows, TheSortKitIsAskedForTheIndexesForms) {
  TwinCompany m(4, 3);
  m.table.add("TWINSORT", runStrictPluTwin, {"\\COSTSYS2"});
  ASSERT_TRUE(m.run("TWINSORT", "{F8}{Enter}").keysExhausted);
  EXPECT_EQ(listed(m, kRecipeWindow).size(), 4u);
  ASSERT_TRUE(m.run("TWINSORT", "6010002{F8}{Enter}").keysExhausted);
  EXPECT_EQ(listed(m, kPluWindow).size(), 3u);
}

// A failed sort ends the program: the recipe window after a key, the PLU window at once.
TEST(PluTwinWindows, AFailedSortEndsTheProgram) {
  struct Case {
    const char* keys;
    bool waits;
  };
  const Case cases[] = {
      {"{F8}{Enter}", true},
      {"6010002{Enter}{F8}{Enter}", true},
      {"6010002{F8}{Enter}", false},
  };
  for (const Case& c : cases) {
    TwinCompany m(4, 3);
    m.table.add("TWINFAIL", runFailingPluTwin, {"\\COSTSYS2"});
    const std::string alternates = m.readFile("C:\\POS\\XX2001.KEV");
    ASSERT_EQ(m.run("TWINFAIL", c.keys).keysExhausted, c.waits) << c.keys;
    const std::string screen = m.screen();
    EXPECT_NE(screen.find("Ordenando Indice, Favor de Esperar..."), std::string::npos) << c.keys;
    EXPECT_NE(screen.find("*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO "
                          "SUFICIENTE 5 "),
              std::string::npos)
        << c.keys;
    if (c.waits) {
      // One key ends it; the keys after it are not read.
      EXPECT_FALSE(m.run("TWINFAIL", std::string(c.keys) + "x6010002").keysExhausted) << c.keys;
      EXPECT_EQ(m.screen(), screen) << c.keys;
    }
  }
}

// Every exit but Enter on an entry gives the caller's screen back and chooses nothing, also after
// an earlier choice.
TEST(PluTwinWindows, EveryOtherExitChoosesNothing) {
  struct Case {
    const char* before;  // where the window is opened
    const char* keys;
  };
  const Case cases[] = {
      {"", "{F8}{Esc}"},
      {"", "{F8}{Up}"},
      {"", "{F8}{Enter}{End}"},
      {"", "{F8}{Enter}C"},
      {"", "{F8}{Enter}{Down}c"},
      {"", "{F8}QQQ{Enter}x"},
      {"", "{F8}{Enter}{Enter}{Esc}{F8}{Esc}"},
      {"", "{F8}{Enter}{Enter}{Esc}{F8}QQQ{Enter}x"},
      {"6010002", "{F8}{Esc}"},
      {"6010002", "{F8}{Enter}{End}"},
      {"6010002", "{F8}{Enter}C"},
      {"6010002", "{F8}QQQ{Enter}x"},
      {"6010002{Enter}", "{F8}{Esc}"},
      {"6010002{Enter}", "{F8}{Enter}c"},
  };
  for (const Case& c : cases) {
    TwinCompany caller(4, 3);
    ASSERT_TRUE(caller.run("PLUTWIN", c.before).keysExhausted) << c.keys;
    TwinCompany m(4, 3);
    ASSERT_TRUE(m.run("PLUTWIN", std::string(c.before) + c.keys).keysExhausted) << c.keys;
    EXPECT_EQ(m.screen(), caller.screen()) << c.before << c.keys;
  }
}

}  // namespace
}  // namespace costos
