/*
 * Draws the boxes of one message screen in turn, then shows the prompt and waits in a
 * one-character field on the same row.
 */
#include "session/install_screens.h"

#include "basic/text.h"
#include "common/key_field_input.h"
#include "common/screen_kit2.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr std::string_view kEnterToGoOn = " Enter para continuar ";
// The prompt starts at column 2 and is 22 characters long, so column 23 is its last blank.
constexpr int kKeyColumn = 23;

void writeBox(Program& p, ScreenKit2& kit, const InstallBox& box) {
  box.colour(p);
  int row = box.top;
  for (std::string_view line : box.lines) writeAt(p, kit, row++, box.column, dosText(line));
}

}  // namespace

void showInstallScreen(Program& p, const InstallScreen& screen) {
  ScreenKit2 kit;
  clearScreen(p);
  bool first = true;
  for (const InstallBox& box : screen.boxes) {
    // The reset runs only between boxes; the last box is followed by the one after the loop.
    if (!first) {
      color7on0(p);
      setNormalColour(p);
    }
    first = false;
    writeBox(p, kit, box);
  }
  color7on0(p);
  setNormalColour(p);
  color14on4(p);
  writeAtAndStay(p, kit, screen.promptRow, 2, kEnterToGoOn);
  color7on0(p);
  kit.field.row = screen.promptRow;
  kit.field.column = kKeyColumn;
  kit.keyField.length = 1;
  kit.keyField.type = 3;
  keyFieldInputV2(p, kit);
  color15(p);
  if (screen.endsOnRow24) writeAt(p, kit, 23, 2, "");
}

}  // namespace costos
