#include "session/menu_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "platform/output.h"

namespace costos {
namespace {

using testing::cellText;
using testing::colourLetter;
using testing::ProgramFixture;

// The library's colour letters, plus G for the grey blanks (7 on 7) of the menu frame.
std::string colours(const Screen& s, int row, int first, int last) {
  std::string out;
  for (int c = first; c <= last; ++c) {
    std::uint8_t a = s.attrAt(row, c);
    out += a == 0x77 ? 'G' : colourLetter(a);
  }
  return out;
}

std::string times(std::string_view glyph, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += glyph;
  return out;
}

MenuItems fiveItems() {
  return {"1) Uno", "2) Dos", "3) Tres", "4) Cuatro", "5) Cinco"};
}

struct PullDownResult {
  int selection = 0;
  int escKey = -1;
  bool keysExhausted = false;
};

// The five-item list of rows 9-13 in the frame of rows 8-14, columns 10-30.
PullDownResult runFive(ProgramFixture& f, std::string_view keys, int selection, int drawn = 0) {
  MenuItems items = fiveItems();
  PullDownResult r;
  r.selection = selection;
  r.keysExhausted = f.typing(keys, [&] {
    pullDownMenu(f.p, 8, 10, 14, 30, 5, items, FrameStyle::singleLine, r.selection, drawn,
                 r.escKey);
  });
  return r;
}

// The colour letter of the first cell of each item row 9-13.
std::string itemShades(const ProgramFixture& f) {
  std::string out;
  for (int row = 9; row <= 13; ++row) out += colourLetter(f.screen().attrAt(row, 11));
  return out;
}

TEST(PullDownMenu, KeysAndTheChoiceTheyReturn) {
  struct Case {
    const char* what;
    const char* keys;
    int start;
    int selection;  // on return, or where the highlight stands when the keys ran out
    int escKey;
    bool waits;  // the keys ran out with the list still waiting
    const char* shades;
  };
  const Case cases[] = {
      {"Down from the last item wraps to the first", "{Down}{Enter}", 5, 1, 0, false, "IHHHH"},
      {"Up from the first item wraps to the last", "{Up}{Enter}", 1, 5, 0, false, "HHHHI"},
      {"Down twice", "{Down}{Down}{Enter}", 2, 4, 0, false, "HHHIH"},
      {"a digit chooses at once, without Enter", "3", 1, 3, 0, false, "HHIHH"},
      {"a digit past the count is ignored", "6", 2, 2, 0, true, "HIHHH"},
      {"zero is ignored", "0", 2, 2, 0, true, "HIHHH"},
      {"F1 gives 101", "{F1}", 2, 101, 0, false, "HIHHH"},
      {"F8 gives 108", "{Down}{F8}", 2, 108, 0, false, "HHIHH"},
      {"F9 and F10 are ignored", "{F9}{F10}", 2, 2, 0, true, "HIHHH"},
      {"Esc leaves the selection on the last highlight", "{Down}{Esc}", 1, 2, 27, false, "HIHHH"},
      {"Home as the first key", "{Home}{Enter}", 4, 1, 0, false, "IHHHH"},
      {"End as the first key", "{End}{Enter}", 2, 5, 0, false, "HHHHI"},
      {"letters, Tab and Left are ignored", "ab{Tab}{Left}{Right}{PgDn}", 3, 3, 0, true, "HHIHH"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture f;
    PullDownResult r = runFive(f, c.keys, c.start);
    EXPECT_EQ(r.keysExhausted, c.waits);
    EXPECT_EQ(r.selection, c.selection);
    EXPECT_EQ(itemShades(f), c.shades);
    if (c.waits) {
      // Parked while it waits.
      EXPECT_EQ(f.screen().cursor.row, 25);
      EXPECT_EQ(f.screen().cursor.col, 79);
      EXPECT_FALSE(f.screen().cursor.shown);
    } else {
      EXPECT_EQ(r.escKey, c.escKey);
    }
  }
}

TEST(PullDownMenu, ItemsArePaddedToTheFrameWidth) {
  ProgramFixture f;
  MenuItems items = {"1) COSTOS", "2) INVENTARIOS"};
  int selection = 2, escKey = 0;
  f.typing("", [&] {
    pullDownMenu(f.p, 8, 10, 11, 34, 2, items, FrameStyle::singleLine, selection, 0, escKey);
  });
  EXPECT_EQ(items[0], " 1) COSTOS" + std::string(13, ' '));
  EXPECT_EQ(items[0].size(), 23u);
  EXPECT_EQ(cellText(f.screen(), 9, 10, 34), "│" + padRight(" 1) COSTOS", 23) + "│");
  EXPECT_EQ(cellText(f.screen(), 10, 10, 34), "│" + padRight(" 2) INVENTARIOS", 23) + "│");
  EXPECT_EQ(colours(f.screen(), 9, 10, 34), std::string(24, 'H') + "D");
  EXPECT_EQ(colours(f.screen(), 10, 10, 34), "H" + std::string(23, 'I') + "D");

  // An item wider than the frame is left as it is (only the leading blank is added).
  MenuItems wide = {"1) Una opcion muy larga de menu"};
  int one = 1;
  f.typing("", [&] {
    pullDownMenu(f.p, 8, 10, 10, 20, 1, wide, FrameStyle::singleLine, one, 0, escKey);
  });
  EXPECT_EQ(wide[0], " 1) Una opcion muy larga de menu");
}

TEST(PullDownMenu, FrameAndTheBarEdges) {
  ProgramFixture f;
  PullDownResult r = runFive(f, "", 1);
  ASSERT_TRUE(r.keysExhausted);
  const Screen& s = f.screen();
  const std::string line = times("─", 19);
  EXPECT_EQ(cellText(s, 8, 10, 30), "┌" + line + "┐");
  EXPECT_EQ(cellText(s, 9, 10, 30), "│" + padRight(" 1) Uno", 19) + "│");
  EXPECT_EQ(cellText(s, 13, 10, 30), "│" + padRight(" 5) Cinco", 19) + "│");
  EXPECT_EQ(cellText(s, 14, 10, 30), "└" + line + "┘");
  EXPECT_EQ(colours(s, 8, 10, 30), std::string(21, 'H'));
  EXPECT_EQ(colours(s, 9, 10, 30), "H" + std::string(19, 'I') + "D");
  EXPECT_EQ(colours(s, 10, 10, 30), std::string(20, 'H') + "D");
  EXPECT_EQ(colours(s, 14, 10, 30), "H" + std::string(20, 'D'));
  // The bar's right and bottom edges are dark after every frame.
  EXPECT_EQ(cellText(s, 23, 80, 80), "│");
  EXPECT_EQ(cellText(s, 24, 80, 80), "│");
  EXPECT_EQ(cellText(s, 25, 1, 80), " " + times("─", 78) + "┘");
  EXPECT_EQ(colours(s, 25, 2, 80), std::string(79, 'D'));
  EXPECT_EQ(colours(s, 23, 80, 80) + colours(s, 24, 80, 80), "DD");
  EXPECT_FALSE(s.cursor.shown);
}

TEST(PullDownMenu, DrawnMenusGetOnlyTheirHighlight) {
  ProgramFixture f;
  PullDownResult r = runFive(f, "", 3, 1);
  ASSERT_TRUE(r.keysExhausted);
  const Screen& s = f.screen();
  EXPECT_EQ(cellText(s, 8, 10, 30), std::string(21, ' '));  // no frame
  EXPECT_EQ(cellText(s, 9, 10, 30), std::string(21, ' '));  // no other item
  EXPECT_EQ(cellText(s, 11, 11, 29), padRight(" 3) Tres", 19));
  EXPECT_EQ(colours(s, 11, 11, 29), std::string(19, 'I'));
}

TEST(MenuScreenFrame, TitleBoxAndWorkBox) {
  ProgramFixture f;
  printAt(f.p, 24, 1, "left over");
  drawMenuScreenFrame(f.p);
  const Screen& s = f.screen();
  const std::string line = times("─", 78);
  const std::string top = "┌" + line + "┐", bottom = "└" + line + "┘";
  const std::string middle = "│" + std::string(78, ' ') + "│";
  for (int row = 1; row <= 25; ++row) {
    std::string want = row == 1 || row == 5    ? top
                       : row == 4 || row == 21 ? bottom
                       : row <= 21             ? middle
                                               : std::string(80, ' ');
    EXPECT_EQ(cellText(s, row, 1, 80), want) << "row " << row;
  }
  const std::string inner = "H" + std::string(78, 'G') + "D";
  for (int row : {2, 3, 6, 20}) EXPECT_EQ(colours(s, row, 1, 80), inner) << "row " << row;
  for (int row : {1, 5}) EXPECT_EQ(colours(s, row, 1, 80), std::string(80, 'H')) << row;
  for (int row : {4, 21}) EXPECT_EQ(colours(s, row, 1, 80), "H" + std::string(79, 'D')) << row;
  EXPECT_EQ(colours(s, 22, 1, 80), std::string(80, '.'));
}

TEST(MenuBar, LabelColumns) {
  struct Case {
    int x;
    const char* line;
    int column;
  };
  const Case cases[] = {
      {1, "Sistema", 2},     {1, "Costos", 2},    {61, "Paráme-", 62}, {61, "tros", 64},
      {71, "Terminar", 72},  {11, "Alta de", 12}, {11, "Insumos", 12}, {41, "Recetas a", 41},
      {21, "Concepto", 22},  {31, "Porcent", 32}, {51, "Simula", 52},  {51, "Precios", 52},
      {71, "Salir del", 71}, {71, "Sistema", 72}, {1, "", 6},          {1, "X", 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(menuBarLabelColumn(c.x, dosText(c.line)), c.column) << c.x << " " << c.line;
  }
}

TEST(MenuBar, CellsLabelsAndKeys) {
  ProgramFixture f;
  const MenuBarLabels labels = {dosText("Sistema,Costos"), "Uno",     "Dos,Tres", "", "", "",
                                dosText("Paráme-,tros"),   "Terminar"};
  drawMenuBar(f.p, 22, labels);
  const Screen& s = f.screen();
  EXPECT_EQ(cellText(s, 22, 1, 80),
            "┌──F1────┬───F2────┬───F3────┬───F4────┬───F5────┬───F6────┬───F7────┬───F8────┐");
  EXPECT_EQ(cellText(s, 23, 1, 80),
            "│Sistema │   Uno   │   Dos   │         │         │         │ Paráme- │ Terminar│");
  EXPECT_EQ(cellText(s, 24, 1, 80),
            "│Costos  │         │   Tres  │         │         │         │   tros  │         │");
  EXPECT_EQ(cellText(s, 25, 1, 80), "└" + times("─", 78) + "┘");
  for (int row = 22; row <= 25; ++row) {
    EXPECT_EQ(colours(s, row, 1, 80), std::string(80, 'H')) << "row " << row;
  }
  EXPECT_EQ(colourLetter(f.p.attribute()), '.');
}

}  // namespace
}  // namespace costos
