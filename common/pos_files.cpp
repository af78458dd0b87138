#include "common/pos_files.h"

#include <string>

#include "basic/text.h"
#include "common/boxes.h"
#include "common/pos_item_reader.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr int kBoxTop = 17;
constexpr int kBoxLeft = 27;
constexpr int kFileNameRow = 19;
constexpr int kFileNameColumn = 39;
constexpr std::string_view kFileName = "POS-B";
constexpr std::string_view kContinueText = " Enter para continuar ";

}  // namespace

void runPosBatch(Program& p) {
  shell(p, kPosBatchCommand);
}

bool testPosItemText(Program& p, int& fileMissingFlag) {
  fileMissingFlag = 0;
  openPosItemText(p);
  closeFile(p, kPosItemTextFileNumber);
  return fileMissingFlag == 0;
}

void showMissingPluFileBox(Program& p) {
  ScreenBuffer saved;
  saveScreen(p, saved);
  setColor(p, 15, 7);
  int row = kBoxTop;
  for (std::string_view line : kMissingPluFileBoxLines) printAt(p, row++, kBoxLeft, dosText(line));
  setColor(p, 4, 7);
  printAt(p, kFileNameRow, kFileNameColumn, kFileName);
  setColor(p, 16, 15);
  printAt(p, 23, 1, std::string(80, ' '));
  printAt(p, 23, 2, kContinueText);
  locate(p, 23, 24);
  setCursorShown(p, true);
  readKey(p);
  restoreScreen(p, saved);
}

}  // namespace costos
