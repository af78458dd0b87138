// FAREWELL: the suite's last screen, started by the suite menu when the user leaves it: the end
// of the work with today's date and time, under the title of the session's working date.
#include <string>
#include <string_view>

#include "basic/dates.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "datafiles/session_params.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/reminder_screen.h"
#include "session/reminders.h"

namespace costos {

namespace {

constexpr std::string_view kTitle = "Menú principal";

// Until the costing system has been entered once the session names no data files, and opening
// a blank name is an error that would end the suite with an error report instead of this screen:
// the title then comes from the session alone and no file is opened.
void openSessionFiles(Program& p, CostingFrame& frame, ScreenKit& kit) {
  const SessionParams session = readSessionParams(p);
  if (!trimBlanks(session.ingredientFile()).empty()) {
    openDataFiles(p, frame, kit);
    return;
  }
  kit.title.day = session.day();
  kit.title.month = session.monthName();
  kit.title.year = session.year();
  kit.title.companyName = session.companyName();
}

}  // namespace

void runFarewell(Program& p) {
  CostingFrame frame;
  ScreenKit kit;
  openSessionFiles(p, frame, kit);
  drawEditorFrame(p);
  kit.title.systemTitle = std::string(kClosingSystemTitle);
  kit.title.programTitle = dosText(kTitle);
  drawTitle(p, kit);

  setColor(p, 7, 0);
  drawRaisedBox(p, BoxGeometry{8, 19, 5, 37});
  drawSunkenBox(p, BoxGeometry{10, 25, 1, 25});
  setColor(p, 15, 7);
  printAt(p, 9, 25, std::string(kSuiteSystemTitle));
  printAt(p, 13, 25, "      FIN DE PROCESO       ");

  // The computer's date as it is, not replaced when it fails the date check.
  const DateParts today = splitDate(todaysDate(p));
  setColor(p, 16, 15);
  printAt(p, 11, 27, longDate(today.day, today.month, today.year));
  printAt(p, 11, 42, dosTime(p.machine));

  waitOnKeyLine(p, KeyLine{.row = 24, .hint = "Enter=terminar", .cellColumn = 17});
  setColor(p, 0, 7);
  closeAllFiles(p);
}

}  // namespace costos
