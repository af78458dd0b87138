/*
 * Shows the missing-file box over the current screen, waits for one key and then restores what was
 * there.
 */
#include "pos/noplumsg.h"

#include <string>
#include <string_view>

#include "common/boxes.h"
#include "common/pos_files.h"
#include "platform/keyboard.h"
#include "platform/output.h"

namespace costos {

namespace {

constexpr int kBoxTop = 7;
constexpr int kBoxLeft = 28;
constexpr int kFileNameRow = 9;
constexpr int kFileNameColumn = 40;
constexpr std::string_view kFileName = "POS-B";
constexpr std::string_view kContinueText = " Enter para continuar ";

}  // namespace

// No file is opened: the caller's files and screen are all it leaves behind.
void runNoPluMessage(Program& p) {
  // Saved before the first drawing call, so that the restore brings back the caller's untouched
  // screen.
  ScreenBuffer saved;
  saveScreen(p, saved);
  drawTextBox(p, kBoxTop, kBoxLeft, kMissingPluFileBoxLines);
  shadeBoxEdges(p, kBoxTop, kBoxLeft, kMissingPluFileBoxLines);
  setColor(p, 4, 7);
  // Drawn after the box, which would otherwise cover the highlighted name.
  printAt(p, kFileNameRow, kFileNameColumn, kFileName);
  setColor(p, 16, 15);
  // Blanks the full row first, so no earlier text remains around the prompt.
  printAt(p, 23, 1, std::string(80, ' '));
  printAt(p, 23, 2, kContinueText);
  readKey(p);
  restoreScreen(p, saved);
}

}  // namespace costos
