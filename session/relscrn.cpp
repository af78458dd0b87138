// RELSCRN: the version screen of the suite menu's maintenance options: who makes the system and
// how to reach them, and the date of this version, drawn over the menu's screen.
#include <iterator>
#include <string>
#include <string_view>

#include "basic/dates.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/reminder_screen.h"
#include "session/reminders.h"

namespace costos {

namespace {

constexpr std::string_view kTitle = "Fecha de la versión";

// The date this version was released, "aammdd".
constexpr std::string_view kVersionDate = "250701";

constexpr int kBoxLeft = 23;
constexpr int kMakerBoxTop = 8;
constexpr int kVersionBoxTop = 16;
constexpr std::string_view kMakerBox[] = {
    "┌────────────────────────────────┐", "│             CORVAL             │",
    "│   Sistemas para restaurantes   │", "│   Av. Principal 100, Centro    │",
    "│   C.P. 00000                   │", "│   Teléfono: (00) 0000-0000     │",
    "│   Fax:      (00) 0000-0001     │", "└────────────────────────────────┘",
};
constexpr std::string_view kVersionBox[] = {
    "┌────────────────────────────────┐",
    "│      Versión: 99-xxx-9999      │",
    "└────────────────────────────────┘",
};

}  // namespace

void runRelScrn(Program& p) {
  ScreenKit kit;
  const std::string today = validOrReplacementDate(todaysDate(p));
  runStockAux(p);
  drawReminderTitle(p, kit, today, kTitle);

  drawTextBox(p, kMakerBoxTop, kBoxLeft, kMakerBox);
  drawTextBox(p, kVersionBoxTop, kBoxLeft, kVersionBox);
  const DateParts version = splitDate(kVersionDate);
  setColor(p, 4, 7);
  printAt(p, kVersionBoxTop + 1, 39, longDate(version.day, version.month, version.year));
  shadeBoxEdges(p, kMakerBoxTop, kBoxLeft, kMakerBox);
  shadeBoxEdges(p, kVersionBoxTop, kBoxLeft, kVersionBox);

  ringSixBells(p);
  waitOnKeyLine(p, KeyLine{.row = 23, .hint = "ENTER para continuar ", .cellColumn = 23});
  setColor(p, 7, 0);
}

}  // namespace costos
