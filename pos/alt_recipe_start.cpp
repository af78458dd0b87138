/*
 * Shared start-up, screen drawing and message boxes for programs that keep their state in an
 * AltRecipeProgram. The start routine installs the error handler, opens the data files and copies
 * the colour set from the frame to the kit. The drawing routines then work through that same kit,
 * so the start comes first.
 */
#include "pos/alt_recipe_start.h"

#include <string>

#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages2.h"
#include "common/pos_files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

// The handler keeps references to the kit and may keep a pointer into the frame, so `a` must
// outlive its use.
ErrorHandler altRecipeErrorHandler(AltRecipeProgram& a, bool fileMayBeMissing) {
  RuntimeErrorStyle style;
  style.row = 23;
  style.busyColour = {30, std::nullopt};
  ScreenKit2& kit = a.kit;
  style.printerMessage = [&kit](Program& p) { msgCheckPrinterV2(p, kit); };
  style.waitAfterError = true;
  if (fileMayBeMissing) style.fileMissingFlag = &a.frame.fileMissingFlag;
  style.writeLine = [&kit](Program& p, std::string_view text) { writeAt(p, kit, 23, 1, text); };
  return makeRuntimeErrorHandler(std::move(style));
}

void startAltRecipeProgram(Program& p, AltRecipeProgram& a, bool fileMayBeMissing) {
  // Installed before the open, so that errors raised while opening already reach this handler.
  p.onError = altRecipeErrorHandler(a, fileMayBeMissing);
  openDataFiles(p, a.frame, a.kit);
  a.kit.colorSetText = a.frame.colorSet;
}

void drawAltRecipeScreen(Program& p, AltRecipeProgram& a, std::string_view programTitle,
                         TitleYear year) {
  clearScreen(p);
  drawTitledFrame(p, a.kit);
  a.kit.title.programTitle = dosText(programTitle);
  drawTitleV2(p, a.kit, year);
  color7on0(p);
  shadeRectangle(p, a.kit, ShadeArea{5, 21, 2, 78});
}

void showAltHelp(Program& p, ScreenKit2& kit, std::string_view text) {
  kit.helpText = dosText(text);
  showHelpLineV2(p, kit);
}

void showMissingFileBoxAt(Program& p, ScreenKit2& kit, const MissingFileBoxPlace& place) {
  ScreenBuffer saved;
  saveScreen(p, saved);
  setColor(p, place.foreground, 4);
  int row = place.top;
  for (std::string_view line : kMissingPluFileBoxLines)
    writeAt(p, kit, row++, place.left, dosText(line));
  setColor(p, place.foreground, 1);
  // Painted after the loop because it overwrites part of the box's third line.
  writeAt(p, kit, place.top + 2, place.left + 12, "POS-B");
  color7on0(p);
  writeAt(p, kit, 23, 2, std::string(78, ' '));
  setColor(p, 14, 4);
  writeAt(p, kit, 23, 2, " Enter para continuar ");
  readKey(p);
  color7on0(p);
  restoreScreen(p, saved);
}

}  // namespace costos
