/*
 * Draws a box with the names of twenty selection groups in two columns of ten and returns, leaving
 * the box on the screen. The names are read from the group file one by one as the rows are
 * printed, and all files are closed at the end.
 */
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/program_frame.h"
#include "datafiles/data_file_names.h"
#include "datafiles/selection_group_record.h"
#include "lookup/popups.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr int kGroupFileNumber = 8;
constexpr int kGroupsPerColumn = 10;
constexpr std::string_view kHeading = "No  Descripción    No  Descripción";

// Group names start after the first ten records: group 1 is record 11 and group 20 is record 30.
std::string groupName(Program& p, int group) {
  return SelectionGroupRecord(getRecord(p, kGroupFileNumber, group + 10)).groupName();
}

}  // namespace

void runSubPop(Program& p) {
  ScreenKit kit;
  kit.messageLine = MessageLine::row24;
  CostingFrame frame;
  p.onError = handleRuntimeError24(kit);
  openDataFiles(p, frame, kit);
  // The file name is built from frame.ingredientFile, so openDataFiles has to run first.
  openRandom(p, kGroupFileNumber,
             inventoryFileName(frame.ingredientFile, inventory_kind::kSelectionGroup),
             SelectionGroupRecord::kLength);

  drawRaisedBox(p, {6, 39, 13, 39});
  drawSunkenBox(p, {8, 40, 10, 37});
  setColor(p, 0, 7);
  printAt(p, 7, 41, padRight(dosText(kHeading), 37));
  setColor(p, 15, 7);
  for (int i = 1; i <= kGroupsPerColumn; ++i) {
    const int row = 8 + i;
    // Each row shows a group and the one ten after it: i = 3 prints groups 3 and 13 on row 11.
    printAt(p, row, 41, printUsingCell("## ", {i}));
    printAt(p, row, 44, groupName(p, i));
    printAt(p, row, 60, printUsingCell("## ", {i + kGroupsPerColumn}));
    printAt(p, row, 63, groupName(p, i + kGroupsPerColumn));
  }
  setColor(p, 7, 0);
  closeAllFiles(p);
}

}  // namespace costos
