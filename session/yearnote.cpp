// YEARNOTE: started by the costing entry after its own login. From 25 December to 7 January of
// the date of the last suite login it reminds the user to run the inventory's annual close before
// the new year's movements, drawn over the entry's screen; on other dates it shows nothing.
#include <iterator>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "datafiles/session_date.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/reminder_screen.h"
#include "session/reminders.h"

namespace costos {

namespace {

constexpr std::string_view kTitle = "Recordatorio";

constexpr int kBoxTop = 7;
constexpr int kBoxLeft = 5;
constexpr std::string_view kBoxLines[] = {
    "┌───────────────────────────────────────────────────────────────────────┐",
    "│                                                                       │",
    "│                                                                       │",
    "│                                                                       │",
    "│ AVISO IMPORTANTE:                Recordatorio del 25/dic al 7/ene     │",
    "│ Antes de iniciar la captura de movimientos del siguiente año, ejecute │",
    "│ la función 1.7.3 (CIERRE ANUAL) en el sistema de inventarios.         │",
    "│ Si no ejecuta esta función, acumulará movimientos del año anterior.   │",
    "│ Consulte su manual para ejecutar este proceso.                        │",
    "│                                                                       │",
    "│ Comuniquese con nosotros, si tiene alguna duda de como hacerlo.....   │",
    "└───────────────────────────────────────────────────────────────────────┘",
};
constexpr std::string_view kHeadline =
    "Ejecute la opción de CIERRE ANUAL antes de iniciar el nuevo año";

// 25 December to 7 January, both included.
bool inClosingSeason(std::string_view sessionDate) {
  const double day = basicVal(midText(sessionDate, 5, 2));
  const double month = basicVal(midText(sessionDate, 3, 2));
  if (month == 1) return day <= 7;
  if (month == 12) return day >= 25;
  return false;
}

void showReminder(Program& p, ScreenKit& kit) {
  runStockAux(p);
  drawReminderTitle(p, kit, todaysDate(p), kTitle);

  drawTextBox(p, kBoxTop, kBoxLeft, kBoxLines);
  setColor(p, 1, 7);
  printAt(p, 9, 7, dosText(kHeadline));
  setColor(p, 4, 7);
  printAt(p, 11, 7, "AVISO IMPORTANTE:");
  shadeBoxEdges(p, kBoxTop, kBoxLeft, kBoxLines);

  ringSixBells(p);
  waitOnKeyLine(p, KeyLine{.row = 23,
                           .hint = "ENTER para continuar",
                           .cellColumn = 23,
                           .foreground = 16,
                           .background = 15});
  setColor(p, 7, 0);
}

}  // namespace

void runYearNote(Program& p) {
  ScreenKit kit;
  const SessionDate session = readSessionDate(p);
  if (inClosingSeason(session.date())) showReminder(p, kit);
  closeAllFiles(p);
}

}  // namespace costos
