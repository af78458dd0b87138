// The composition views VIEWBAS, VIEWSUP and VIEWREC as their callers start them: the item handed
// over in ViewParams, the work index, the list with its bar and totals box, paging, the drill-down
// from a recipe to its superbásicos and básicos, and VIEWBAS's printout of the page shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/programs.h"
#include "basic/text.h"
#include "common/handover.h"
#include "common/screen_checks_test.h"
#include "datafiles/list_index.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tests/support/small_catalogue.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::SmallCatalogue;

using testing::Kitchen;

std::string repeatedText(std::string_view utf8, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += utf8;
  return out;
}

std::string singleBytes(float v) {
  std::string out(4, '\0');
  std::memcpy(out.data(), &v, 4);
  return out;
}
std::string doubleBytes(double v) {
  std::string out(8, '\0');
  std::memcpy(out.data(), &v, 8);
  return out;
}
const std::string kKeep("\x01\x00", 2);

struct ViewCase {
  const char* program;
  ViewFile file;
  const char* key;
  const char* description;
  const char* unit;
  const char* index;  // the work index
  std::string firstIndexRecord;
  int firstRow;
  std::vector<std::string> rows;  // from the heading row down to the totals box's bottom
  int barRow;
  int barColumn;
};

TEST(Views, EachViewListsTheLinesOfItsItemWithTheBarOnTheLastAndTheTotals) {
  const ViewCase cases[] = {
      {"VIEWBAS",
       ViewFile::basic,
       "4010002",
       "MASA DULCE",
       "KG  ",
       "C:\\POS\\074001.CST",
       padRight("HARINA DE TRIGO", 45) + "1010002KG  " + singleBytes(2) + doubleBytes(1.5) + kKeep,
       9,
       {"   │  Clave        Descripción           Volumen Unid      Costo       Total  │ ",
        "   │┌────────────────────────────────────────────────────────────────────────┐│ ",
        "   ││1010002 HARINA DE TRIGO              2.0000 KG        1.5000      3.0000││ ",
        "   ││1010003 AZUCAR ESTANDAR              1.0000 KG        2.2500      2.2500││ ",
        "   ││                                                                        ││ ",
        "   ││                                                                        ││ ",
        "   ││                                                                        ││ ",
        "   ││                                                                        ││ ",
        "   ││                                                                        ││ ",
        "   ││     ┌─────────────────────────────────────────────────────────────┐    ││ ",
        "   ││     │4010002 MASA DULCE                     KG       2      5.2500│    ││ ",
        "   ││     └─────────────────────────────────────────────────────────────┘    ││ "},
       12,
       6},
      {"VIEWSUP",
       ViewFile::superbasic,
       "5010002",
       "RELLENO DE CREMA",
       "KG  ",
       "C:\\POS\\075001.CST",
       padRight("MASA DULCE", 37) + "G" + std::string(7, ' ') + "4010002KG  " + singleBytes(2) +
           doubleBytes(5.25) + kKeep,
       8,
       {"  │  Clave         Descripción          Volumen Unid      Costo       Total  │  ",
        "  │┌────────────────────────────────────────────────────────────────────────┐│  ",
        "  ││4010002 MASA DULCE                   2.0000 KG        5.2500     10.5000││  ",
        "  ││1010003 AZUCAR ESTANDAR              1.0000 KG        2.2500      2.2500││  ",
        "  ││                                                                        ││  ",
        "  ││                                                                        ││  ",
        "  ││                                                                        ││  ",
        "  ││                                                                        ││  ",
        "  ││                                                                        ││  ",
        "  ││     ┌─────────────────────────────────────────────────────────────┐    ││  ",
        "  ││     │5010002 RELLENO DE CREMA               KG       2     12.7500│    ││  ",
        "  ││     └─────────────────────────────────────────────────────────────┘    ││  "},
       11,
       5},
      {"VIEWREC",
       ViewFile::recipe,
       "6010002",
       "PASTEL DE TRES LECHES",
       "PZA ",
       "C:\\POS\\076001.CST",
       padRight("HARINA DE TRIGO", 64) + "1010002KG  " + singleBytes(2) + doubleBytes(1.5) +
           singleBytes(10) + kKeep,
       7,
       {" │  Clave     Descripción        Volumen Unid      Costo  %Desp      Total  │   ",
        " │┌────────────────────────────────────────────────────────────────────────┐│   ",
        " ││1010002 HARINA DE TRIGO        2.0000 KG        1.5000 10.00      3.3000││   ",
        " ││4010002 MASA DULCE             1.0000 KG        5.2500  0.00      5.2500││   ",
        " ││5010002 RELLENO DE CREMA       1.0000 KG       12.7500  0.00     12.7500││   ",
        " ││2010002 COCINERO               0.5000 HR       50.0000  0.00     25.0000││   ",
        " ││                                                                        ││   ",
        " ││                                                                        ││   ",
        " ││                                                                        ││   ",
        " ││     ┌─────────────────────────────────────────────────────────────┐    ││   ",
        " ││     │6010002 PASTEL DE TRES LECHES          PZA      4     46.3000│    ││   ",
        " ││     └─────────────────────────────────────────────────────────────┘    ││   "},
       12,
       4},
  };
  for (const ViewCase& c : cases) {
    Kitchen k;
    k.handOver(c.file, c.key, c.description, c.unit);
    const std::string before = k.screen();
    EXPECT_TRUE(k.run(c.program).keysExhausted) << c.program;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(k.m.row(c.firstRow + static_cast<int>(i)), c.rows[i]) << c.program << " " << i;
    }
    EXPECT_EQ(k.m.attr(c.barRow, c.barColumn), 0x1F) << c.program;
    EXPECT_EQ(k.m.attr(c.barRow - 1, c.barColumn), 0x7F) << c.program;
    EXPECT_EQ(k.m.row(23), " " + repeatedText("─", 78) + " ") << c.program;
    const std::string index = k.m.readFile(c.index);
    EXPECT_EQ(index.substr(0, c.firstIndexRecord.size()), c.firstIndexRecord) << c.program;
    // End gives the caller's screen back, and "C" and "c" do the same.
    for (const char* leave : {"{End}", "C", "c"}) {
      Kitchen again;
      again.handOver(c.file, c.key, c.description, c.unit);
      EXPECT_FALSE(again.run(c.program, leave).keysExhausted);
      EXPECT_EQ(again.screen(), before) << c.program << leave;
    }
  }
}

// Básico 4010003 with `lines` ingredient lines, INSUMO 1 to INSUMO n, 1 of each at 1 + e/100.
struct LongBasic : Kitchen {
  explicit LongBasic(int lines) {
    BasicRecord b = composition(4, 3, "MASA LARGA", "KG  ");
    for (int e = 1; e <= lines; ++e) {
      put(ingredient(1, e + 4, "INSUMO " + std::to_string(e), "KG  ", 1 + e / 100.0));
      b.setComponent(e, {number(1, e + 4), 1});
    }
    put(b);
    handOver(ViewFile::basic, number(4, 3), padRight("MASA LARGA", 37) + "G", "KG  ");
  }
  // The entry shown on a list row (its ingredient's item less 4).
  int entryOn(int row) const { return std::stoi(cells(row, 9, 4)) - 4; }
};

TEST(Views, PagingKeepsFullPagesAndTheEdgesRedrawNothing) {
  struct Case {
    int lines;
    const char* keys;
    int first;   // entry on row 11
    int barRow;  // 0: the totals box still covers rows 18-20
    int barEntry;
  };
  const Case cases[] = {
      {9, "", 1, 0, 9},
      {9, "{PgDn}", 1, 19, 9},
      {9, "{PgDn}{PgUp}", 1, 11, 1},
      {9, "{Down}", 1, 0, 9},   // the last line: nothing moves, the totals stay
      {9, "{Enter}", 1, 0, 9},  // Enter is Down
      {9, "{Up}", 1, 18, 8},
      {9, "{PgUp}{F10}{Up}", 1, 0, 1},  // the first line: nothing moves
      {12, "{PgDn}", 3, 20, 12},
      {12, "{Up}{Up}{Up}{Down}", 1, 18, 8},
      {15, "{PgDn}", 6, 20, 15},
      {15, "{PgDn}{PgUp}", 1, 11, 1},
      {15, "{Down}", 2, 20, 11},  // Down on the last row scrolls
      {15, "{PgUp}{Up}", 1, 11, 1},
      {15, "{PgDn}{PgDn}{Enter}", 6, 20, 15},
  };
  for (const Case& c : cases) {
    LongBasic k(c.lines);
    EXPECT_TRUE(k.run("VIEWBAS", c.keys).keysExhausted);
    EXPECT_EQ(k.entryOn(11), c.first) << c.lines << c.keys;
    if (c.barRow == 0) {
      EXPECT_EQ(k.cells(19, 12, 7), "4010003") << c.lines << c.keys;
    } else {
      EXPECT_EQ(k.entryOn(c.barRow), c.barEntry) << c.lines << c.keys;
      EXPECT_EQ(k.m.attr(c.barRow, 6), 0x1F) << c.lines << c.keys;
    }
    const int shown = std::min(c.lines, 10);
    if (c.barRow != 0) {
      for (int row = 11; row < 11 + shown; ++row) {
        EXPECT_EQ(k.entryOn(row), c.first + row - 11) << c.lines << c.keys << row;
      }
    }
  }
}

TEST(Views, ARecipeOpensTheViewsOfItsLinesAndComesBackUnchanged) {
  struct Case {
    const char* keys;    // from the start of VIEWREC
    const char* opened;  // what stands on the screen then
    const char* back;    // the VIEWREC keys whose screen comes back with End
  };
  const Case cases[] = {
      {"{Up}{Up}{F9}", "básico", "{Up}{Up}"},
      {"{Up}{F9}", "superbásico", "{Up}"},
      {"{Up}{F9}{Up}{F9}", "básico of the superbásico", "{Up}"},
      {"{Up}{Up}{Up}{F9}", "", "{Up}{Up}{Up}"},  // an ingredient line: nothing
      {"{F9}", "", ""},                          // a labour line: nothing
  };
  for (const Case& c : cases) {
    Kitchen k;
    k.handOver(ViewFile::recipe, "6010002", "PASTEL DE TRES LECHES", "PZA ");
    k.run("VIEWREC", c.back);
    const std::string recipeScreen = k.screen();
    Kitchen o;
    o.handOver(ViewFile::recipe, "6010002", "PASTEL DE TRES LECHES", "PZA ");
    o.run("VIEWREC", c.keys);
    const std::string opened = c.opened;
    if (opened == "básico") {
      // Two rows lower and two columns right: VIEWBAS over VIEWREC.
      EXPECT_EQ(o.cells(19, 12, 18), "4010002 MASA DULCE");
      EXPECT_EQ(o.cells(11, 6, 15), "1010002 HARINA ");
      EXPECT_EQ(o.m.readFile("C:\\POS\\BASFFF.CST"),
                "4010002" + padRight("MASA DULCE", 37) + "GKG  " + doubleBytes(5.25) +
                    "C:INS001.CST" +
                    std::string("\x01\x00\x14\x00\x01\x00\x05\x00\x01\x00\x05\x00"
                                "\x01\x00\x14\x00\x01\x00\x14\x00\x01\x00\x14\x00",
                                24));
    } else if (opened == "superbásico") {
      EXPECT_EQ(o.cells(18, 11, 24), "5010002 RELLENO DE CREMA");
    } else if (opened == "básico of the superbásico") {
      EXPECT_EQ(o.cells(19, 12, 18), "4010002 MASA DULCE");
      EXPECT_EQ(o.cells(6, 2, 2), "\xDA\xC4");  // VIEWREC's corner, VIEWSUP's a row lower
      EXPECT_EQ(o.cells(7, 2, 3), "\xB3\xDA\xC4");
    } else {
      EXPECT_EQ(o.screen(), recipeScreen) << c.keys;
    }
    std::string keys = std::string(c.keys);
    const std::size_t levels = opened.empty() ? 0 : (opened == "básico of the superbásico" ? 2 : 1);
    for (std::size_t i = 0; i < levels; ++i) keys += "{End}";
    Kitchen b;
    b.handOver(ViewFile::recipe, "6010002", "PASTEL DE TRES LECHES", "PZA ");
    b.run("VIEWREC", keys);
    EXPECT_EQ(b.screen(), recipeScreen) << keys;
  }
}

std::vector<std::string> spoolFiles(const SmallCatalogue& k) {
  std::vector<std::filesystem::path> paths;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(k.m.folder.path() / "LPT1", ec)) {
    paths.push_back(e.path());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> out;
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out.push_back(bytes.str());
  }
  return out;
}

std::string esc(int n) {
  return std::string{'\x1b', '!', static_cast<char>(n)};
}

// `text` at printed position `column`: the print-mode codes take none.
void putAt(std::string& line, int column, const std::string& text) {
  std::size_t codes = 0;
  for (std::size_t i = 0; i + 2 < line.size(); ++i) {
    if (line[i] == '\x1b' && line[i + 1] == '!') codes += 3;
  }
  const std::size_t printed = line.size() - codes;
  if (printed < static_cast<std::size_t>(column - 1)) line.append(column - 1 - printed, ' ');
  line += text;
}

// The paper of F1 on the second page of the 15-line básico: its line, entries 6 to 15, and the
// sheet filled to `fill` lines.
std::string basicViewPaper(int fill) {
  std::vector<std::string> lines;
  lines.push_back(esc(8) + " ");
  lines.push_back(std::string(76, '\xCD') + esc(0) + " ");
  std::string date;
  putAt(date, 2, "FECHA: 07-Mar-2024");
  putAt(date, 68, "HOJA:   1");
  lines.push_back(date);
  std::string kind = esc(40);
  putAt(kind, 18, "BASICOS");
  lines.push_back(kind);
  lines.push_back(esc(0));
  std::string title;
  putAt(title, 2, "SISTEMA DE COSTOS");
  putAt(title, 68, "ANALITICO");
  lines.push_back(title + esc(4) + " ");
  lines.push_back(dosText(
      "╒═════════╤═════════╤═══════════════════════════════════════════╤═╤════════╤════╤════════"
      "════════╤════════════════╤═══════════════╕"));
  lines.push_back(dosText(
      "│  BASICO │  INSUMO │           D E S C R I P C I O N           │G│ VOLUMEN│UNID│      CO"
      "STO     │      TOTAL     │ COSTO DIRECTO │"));
  lines.push_back(dosText(
      "└─────────┴─────────┴───────────────────────────────────────────┴─┴────────┴────┴────────"
      "────────┴────────────────┴───────────────┘"));
  // 15 lines of 1 + e/100: 15 + 1.20 = 16.2.
  std::string basic = esc(20) + " 4-01-0003";
  putAt(basic, 13, padRight("MASA LARGA", 37));
  putAt(basic, 67, "G");
  putAt(basic, 78, "KG  ");
  putAt(basic, 111, "   15");
  putAt(basic, 117, "        16.2000");
  lines.push_back(basic + esc(4));
  for (int e = 6; e <= 15; ++e) {
    char cost[32];
    std::snprintf(cost, sizeof cost, "%16.4f", 1 + e / 100.0);
    std::string line = esc(4);
    putAt(line, 13,
          "1-01-00" + std::to_string(e + 4 < 10 ? 0 : (e + 4) / 10) + std::to_string((e + 4) % 10));
    putAt(line, 23, padRight("INSUMO " + std::to_string(e), 37));
    putAt(line, 67, " ");
    putAt(line, 69, "  1.0000");
    putAt(line, 78, "KG  ");
    putAt(line, 83, cost);
    putAt(line, 100, cost);
    lines.push_back(line);
  }
  for (int i = 0; i < fill; ++i) lines.push_back("");
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

TEST(Views, F1PrintsThePageShownAndTheSecondEndsOneLineShort) {
  LongBasic k(15);
  setClock(k.m.machine, "03-07-2024", "10:00:00");
  k.run("VIEWBAS", "{PgDn}{F1}");
  const std::string afterOne = k.screen();
  LongBasic twice(15);
  setClock(twice.m.machine, "03-07-2024", "10:00:00");
  twice.run("VIEWBAS", "{PgDn}{F1}{F1}");
  // The list, its bar and the totals box are as they were before F1.
  EXPECT_EQ(twice.screen(), afterOne);
  EXPECT_EQ(twice.entryOn(11), 6);
  const std::vector<std::string> spools = spoolFiles(twice);
  ASSERT_EQ(spools.size(), 2u);
  // One page: 11 counted lines, filled to 57 on the first printout and to 56 on the next.
  EXPECT_EQ(spools[0], basicViewPaper(57 - 11));
  EXPECT_EQ(spools[1], basicViewPaper(56 - 11));
  EXPECT_EQ(twice.m.bells(), 2u);
}

TEST(Views, AnItemWithoutListedLinesSaysSoAndGivesTheScreenBack) {
  struct Case {
    const char* program;
    ViewFile file;
    const char* key;
    int row;
    const char* message;
  };
  const Case cases[] = {
      {"VIEWBAS", ViewFile::basic, "4010004", 24, " No encontró el básico..."},
      {"VIEWSUP", ViewFile::superbasic, "5010004", 24, " No encontró el superbásico..."},
      {"VIEWREC", ViewFile::recipe, "6010004", 23, " No encontró el insumo..."},
      {"VIEWBAS", ViewFile::basic, "4019999", 24, " No encontró el básico..."},  // no such slot
  };
  for (const Case& c : cases) {
    Kitchen k;
    // Item 4: only lines of quantity 0, of a free ingredient, or after a blank slot.
    BasicRecord b = k.composition(4, 4, "VACIO", "KG  ");
    b.setComponent(1, {SmallCatalogue::number(1, 2), 0});
    b.setComponent(2, {SmallCatalogue::number(1, 9), 1});
    b.setComponent(4, {SmallCatalogue::number(1, 2), 1});
    k.put(b);
    BasicRecord s = k.composition(5, 4, "VACIO", "KG  ");
    s.setComponent(1, {SmallCatalogue::number(4, 9), 1});
    k.put(s);
    RecipeRecord r = k.recipe(4, "VACIA");
    r.setRawMaterialLine(1, {SmallCatalogue::number(1, 2), 0});
    r.setLabourLine(1, {"6010002", 1});
    k.put(r);
    k.handOver(c.file, c.key, "VACIO", "KG  ");
    const std::string before = k.screen();
    EXPECT_TRUE(k.run(c.program).keysExhausted);
    EXPECT_EQ(trimRight(k.cells(c.row, 2, 79)), dosText(c.message)) << c.program;
    EXPECT_EQ(k.m.attr(c.row, 2), 0xF0) << c.program;
    EXPECT_EQ(k.m.bells(), 1u) << c.program;
    Kitchen again;
    again.put(b);
    again.put(s);
    again.put(r);
    again.handOver(c.file, c.key, "VACIO", "KG  ");
    EXPECT_FALSE(again.run(c.program, "x").keysExhausted);
    EXPECT_EQ(again.screen(), before) << c.program;
  }
}

// Whatever the hand-over holds, a view ends after a key, draws inside the screen, and writes
// nothing but its index.
TEST(Views, AnyHandOverEndsWithoutHarm) {
  struct Case {
    const char* name;
    std::string bytes;  // of BASFFF.CST; empty: no file
  };
  std::string garbage(93, '\0');
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 37 + 11);
  std::string blankNames(93, ' ');
  std::string huge = "4010002" + padRight("MASA", 38) + "KG  " + std::string(8, '\0') +
                     "C:INS001.CST" + std::string(24, '\xFF');
  std::string zero = "4010002" + padRight("MASA", 38) + "KG  " + std::string(8, '\0') +
                     "C:INS001.CST" + std::string(24, '\0');
  std::string largest =
      "4010002" + padRight("MASA", 38) + "KG  " + std::string(8, '\0') + "C:INS001.CST";
  for (int i = 0; i < 12; ++i) largest += std::string("\xFF\x7F", 2);
  const Case cases[] = {{"missing", ""},    {"garbage", garbage}, {"blank", blankNames},
                        {"negative", huge}, {"zero", zero},       {"32767", largest}};
  for (const Case& c : cases) {
    Kitchen k;
    std::filesystem::remove(k.m.host("C:\\POS\\BASFFF.CST"));
    if (!c.bytes.empty()) k.m.writeFile("C:\\POS\\BASFFF.CST", c.bytes);
    std::vector<std::string> before;
    for (const auto& e : std::filesystem::recursive_directory_iterator(k.m.folder.path())) {
      before.push_back(e.path().string());
    }
    const testing::RunOutcome out = k.run("VIEWBAS", "x{End}");
    EXPECT_FALSE(out.keysExhausted) << c.name;
    std::vector<std::string> after;
    for (const auto& e : std::filesystem::recursive_directory_iterator(k.m.folder.path())) {
      const std::string path = e.path().string();
      if (std::find(before.begin(), before.end(), path) == before.end()) after.push_back(path);
    }
    for (const std::string& added : after) {
      EXPECT_NE(added.find("074"), std::string::npos) << c.name << " wrote " << added;
    }
  }
}
// Quantities and prices that are no numbers or too wide for their cells: each cell keeps to its
// own columns and the view ends as any other.
TEST(Views, NoNumbersAndHugeValuesStayInTheirCells) {
  Kitchen k;
  k.put(k.ingredient(1, 7, "ENORME", "KG  ", 1e300));
  BasicRecord b = k.composition(4, 5, "RARO", "KG  ");
  b.setComponent(1, {SmallCatalogue::number(1, 7), 123456789.0f});
  b.setComponent(2, {SmallCatalogue::number(1, 2), std::numeric_limits<float>::quiet_NaN()});
  b.setComponent(3, {SmallCatalogue::number(1, 3), -std::numeric_limits<float>::infinity()});
  k.put(b);
  k.handOver(ViewFile::basic, "4010005", "RARO", "KG  ");
  EXPECT_TRUE(k.run("VIEWBAS", "{F1}").keysExhausted);
  for (int row = 11; row <= 13; ++row) {
    EXPECT_EQ(k.cells(row, 5, 1), "\xB3") << row;  // the sunken box's edges stand
    EXPECT_EQ(k.cells(row, 78, 1), "\xB3") << row;
  }
  EXPECT_EQ(k.cells(11, 6, 7), "1010007");
  EXPECT_FALSE(k.run("VIEWBAS", "{F1}{End}").keysExhausted);
}

}  // namespace
}  // namespace costos
