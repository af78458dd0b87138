#include "common/boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "platform/output.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::colourLetter;
using testing::ProgramFixture;

// Every cell a different character and colour, so a cell put back wrong shows.
void fillWithPattern(Screen& s, int seed) {
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      s.put(r, c, static_cast<std::uint8_t>(r * 7 + c + seed), static_cast<std::uint8_t>(r + c));
    }
  }
}

TEST(ScreenSave, RestoreBringsBackEveryCellAndColour) {
  ProgramFixture f;
  Screen& s = f.m.machine.screen;
  fillWithPattern(s, 0);
  const ScreenImage before = s.cells;
  ScreenBuffer buffer{};
  saveScreen(f.p, buffer);
  drawEditorFrame(f.p);
  drawRaisedBox(f.p, BoxGeometry{6, 57, 3, 20});
  restoreScreen(f.p, buffer);
  EXPECT_EQ(s.cells, before);
}

TEST(ScreenSave, TheLastSaveComesBackAndCanComeBackTwice) {
  ProgramFixture f;
  Screen& s = f.m.machine.screen;
  ScreenKit kit;
  fillWithPattern(s, 0);
  saveScreen(f.p, kit.buffers[0]);
  fillWithPattern(s, 1);
  const ScreenImage second = s.cells;
  saveScreen(f.p, kit.buffers[0]);
  drawSunkenBox(f.p, BoxGeometry{1, 1, 23, 78});
  restoreScreen(f.p, kit.buffers[0]);
  EXPECT_EQ(s.cells, second);
  clearScreen(f.p);
  restoreScreen(f.p, kit.buffers[0]);
  EXPECT_EQ(s.cells, second);
}

TEST(Boxes, CellsAndShades) {
  struct Case {
    const char* what;
    void (*draw)(Program&, const BoxGeometry&);
    BoxGeometry box;
    std::vector<std::string> rows;     // from row top - 1, columns left - 1 .. right + 1
    std::vector<std::string> colours;  // the same cells
  };
  const Case cases[] = {
      {"raised: light top and left edges",
       drawRaisedBox,
       {3, 5, 2, 4},
       {"        ", " ┌────┐ ", " │    │ ", " │    │ ", " └────┘ ", "        "},
       {"........", ".HHHHHH.", ".HHHHHD.", ".HHHHHD.", ".HDDDDD.", "........"}},
      {"sunken: dark top and left edges",
       drawSunkenBox,
       {3, 5, 2, 4},
       {"        ", " ┌────┐ ", " │    │ ", " │    │ ", " └────┘ ", "        "},
       {"........", ".DDDDDD.", ".DHHHHH.", ".DHHHHH.", ".DHHHHH.", "........"}},
      {"no inner rows: only the top and bottom edges",
       drawRaisedBox,
       {3, 5, 0, 4},
       {"        ", " ┌────┐ ", " └────┘ ", "        "},
       {"........", ".HHHHHH.", ".HDDDDD.", "........"}},
      {"no inner columns",
       drawSunkenBox,
       {3, 5, 1, 0},
       {"    ", " ┌┐ ", " ││ ", " └┘ ", "    "},
       {"....", ".DD.", ".DH.", ".DH.", "...."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture f;
    c.draw(f.p, c.box);
    int right = c.box.left + c.box.innerWidth + 1;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      int row = c.box.top - 1 + static_cast<int>(i);
      EXPECT_EQ(cellText(f.screen(), row, c.box.left - 1, right + 1), c.rows[i]) << "row " << row;
      EXPECT_EQ(cellColours(f.screen(), row, c.box.left - 1, right + 1), c.colours[i])
          << "row " << row;
    }
  }
}

TEST(Boxes, EditorFrame) {
  ProgramFixture f;
  fillWithPattern(f.m.machine.screen, 3);
  drawEditorFrame(f.p);
  std::string edge, inside(78, ' ');
  for (int i = 0; i < 78; ++i) edge += "─";
  const std::string top = "┌" + edge + "┐", middle = "│" + inside + "│", bottom = "└" + edge + "┘";
  std::vector<std::string> expected = {top, middle, middle, bottom, top};
  for (int i = 0; i < 17; ++i) expected.push_back(middle);
  expected.push_back(bottom);
  expected.push_back(std::string(80, ' '));
  expected.push_back(std::string(80, ' '));
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(cellText(f.screen(), row, 1, 80), expected[row - 1]) << "row " << row;
  }
  // Light top and left edges, dark right and bottom edges; row 24 stays as the screen was cleared.
  const std::string light(80, 'H');
  const std::string lightLeft = std::string(79, 'H') + "D";
  const std::string darkBottom = "H" + std::string(79, 'D');
  const std::pair<int, std::string> colours[] = {
      {1, light},      {2, lightLeft},   {3, lightLeft},
      {4, darkBottom}, {5, light},       {6, lightLeft},
      {22, lightLeft}, {23, darkBottom}, {24, std::string(80, '.')},
      {25, light}};
  for (const auto& [row, want] : colours) {
    EXPECT_EQ(cellColours(f.screen(), row, 1, 80), want) << "row " << row;
  }
  EXPECT_EQ(colourLetter(f.p.attribute()), 'H');
}

TEST(Title, CentreColumn) {
  struct Case {
    int length;
    int width;
    int column;
  };
  const Case cases[] = {{35, 79, 23}, {34, 79, 23}, {1, 79, 40}, {17, 79, 32},
                        {0, 79, 40},  {79, 79, 1},  {85, 79, 1}};
  for (const auto& c : cases) {
    EditFieldState field;
    field.row = 9;
    field.column = 33;
    EXPECT_EQ(centreColumn(field, std::string(c.length, 'x'), c.width), c.column) << c.length;
    EXPECT_EQ(field.row, 1);
    EXPECT_EQ(field.column, 1);
  }
}

TEST(Title, TheCenturyIsAddedOnce) {
  struct Case {
    const char* year;
    const char* shown;
  };
  const Case cases[] = {{"79", "2079"}, {"80", "1980"}, {"99", "1999"},
                        {"03", "2003"}, {"00", "2000"}, {"2004", "2004"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    ProgramFixture f;
    ScreenKit kit;
    kit.title.day = "05";
    kit.title.month = "Mar";
    kit.title.year = c.year;
    drawTitle(f.p, kit);
    drawTitle(f.p, kit);
    EXPECT_EQ(kit.title.year, c.shown);
    EXPECT_EQ(cellText(f.screen(), 2, 3, 13), std::string("05-Mar-") + c.shown);
  }
}

TEST(Title, RowsTwoAndThree) {
  ProgramFixture f;
  ScreenKit kit;
  kit.title.day = "05";
  kit.title.month = "Mar";
  kit.title.year = "04";
  kit.title.programTitle = dosText("Simulación precios");
  kit.title.companyName = "RESTAURANTE EL PATIO";  // 20 characters: centred at column 30
  kit.field.row = 12;
  drawEditorFrame(f.p);
  drawTitle(f.p, kit);
  const Screen& s = f.screen();
  // Columns 2-79 inside the box edges, with each text at its column.
  auto inside = [](std::vector<std::pair<int, std::string>> texts) {
    std::string row(78, ' ');
    for (const auto& [column, text] : texts) row.replace(column - 2, text.size(), text);
    return row;
  };
  EXPECT_EQ(cellText(s, 2, 2, 79),
            inside({{3, "05-Mar-2004"}, {32, "SISTEMA DE COSTOS"}, {59, "Derechos reservados"}}));
  EXPECT_EQ(cellText(s, 3, 2, 79), cp437ToUtf8(inside({{3, dosText("Simulación precios")},
                                                       {30, "RESTAURANTE EL PATIO"},
                                                       {61, "CORVAL"}})));
  for (int row : {2, 3}) {
    EXPECT_EQ(cellColours(s, row, 1, 80), "H" + std::string(78, 'H') + "D") << "row " << row;
  }
  EXPECT_EQ(colourLetter(f.p.attribute()), '.');
  EXPECT_EQ(kit.field.row, 1);
  EXPECT_EQ(kit.field.column, 1);
}

TEST(Title, RightsNoticeAlone) {
  ProgramFixture f;
  setColor(f.p, 15, 1);
  drawRightsNotice(f.p);
  const Screen& s = f.screen();
  EXPECT_EQ(cellText(s, 2, 58, 78), " Derechos reservados ");
  EXPECT_EQ(cellColours(s, 2, 58, 78), "." + std::string(19, 'H') + ".");
  EXPECT_EQ(cellText(s, 3, 60, 67), " CORVAL ");
  EXPECT_EQ(cellColours(s, 3, 60, 67), ".HHHHHH.");
  EXPECT_EQ(colourLetter(f.p.attribute()), '.');
}

}  // namespace
}  // namespace costos
