#include <string>
#include <string_view>

#include "basic/text.h"
#include "common/boxes.h"
#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/install_screens.h"
#include "session/reminder_screen.h"

namespace costos {

namespace {

constexpr std::string_view kTitle = "Respaldar";

}  // namespace

void showBackupScreen(Program& p, const BackupScreen& screen) {
  ScreenKit kit;
  const std::string today = validOrReplacementDate(todaysDate(p));
  runStockAux(p);
  drawReminderTitle(p, kit, today, kTitle);
  setColor(p, 7, 0);
  drawTextBox(p, screen.top, screen.left, screen.lines);
  setColor(p, 4, 7);
  printAt(p, screen.highlightRow, screen.highlightColumn, dosText(screen.highlight));
  shadeBoxEdges(p, screen.top, screen.left, screen.lines);
  waitOnKeyLine(
      p, KeyLine{
             .row = 23, .hint = screen.hint, .cellColumn = 23, .foreground = 16, .background = 15});
  closeAllFiles(p);
}

}  // namespace costos
