/*
 * Draws the header on the fixture's screen and reads the cells back. One test compares texts and
 * colour letters for a sample recipe; the other compares the whole screen before the recipe is
 * shown and after it is cleared.
 */
#include "common/recipe_header.h"

#include <gtest/gtest.h>

#include <string>

#include "common/boxes.h"
#include "common/screen_checks_test.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::ProgramFixture;

RecipeRecord sampleRecipe() {
  RecipeRecord r(std::string(673, ' '));
  r.setItemNumber("6010002");
  r.setSaleUnit("PZA");
  r.setGroup("C");
  r.setDescriptionLine(1, "SOPA DE TORTILLA");
  // Fills the whole width, columns 13 to 76, so a row that is cut short or shifted fails the
  // comparison.
  r.setDescriptionLine(2, std::string(64, 'X'));
  r.setDescriptionLine(3, "FIN");
  return r;
}

TEST(RecipeHeader, BoxesLabelsAndTheRecipeInTheirCells) {
  ProgramFixture f;
  drawEditorFrame(f.p);
  drawRecipeHeader(f.p);
  showRecipeHeader(f.p, sampleRecipe());
  const Screen& s = f.screen();
  EXPECT_EQ(cellText(s, 7, 3, 51), "Clave    │6010002│     Unidad │PZA │    Grupo │C│");
  EXPECT_EQ(cellColours(s, 7, 3, 7), "DDDDD");
  EXPECT_EQ(cellColours(s, 7, 13, 19), "HHHHHHH");
  EXPECT_EQ(cellText(s, 10, 3, 77),
            "Descripc │SOPA DE TORTILLA                                                │");
  EXPECT_EQ(cellText(s, 11, 13, 76), std::string(64, 'X'));
  EXPECT_EQ(cellText(s, 12, 13, 16), "FIN ");
  EXPECT_EQ(cellColours(s, 12, 13, 76), std::string(64, 'H'));
}

TEST(RecipeHeader, ClearingBlanksEveryCellAndLeavesTheBoxes) {
  ProgramFixture f;
  drawEditorFrame(f.p);
  drawRecipeHeader(f.p);
  // Taken before the recipe is shown, so equality at the end proves both blank cells and untouched
  // boxes.
  const ScreenImage empty = f.screen().cells;
  showRecipeHeader(f.p, sampleRecipe());
  clearRecipeHeader(f.p);
  EXPECT_EQ(f.screen().cells, empty);
}

}  // namespace
}  // namespace costos
