// BKUPWARN: started when the user leaves the suite menu or the costing menu. When the backup
// stamp is three or more days older than today, a box says so with the date of the last backup and
// the days since; otherwise nothing shows. A stamp never written counts from 1 January 1993.
#include <string>
#include <string_view>

#include "basic/dates.h"
#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/screen_kit.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/reminder_screen.h"
#include "session/reminders.h"

namespace costos {

namespace {

constexpr double kWarnFromDays = 3;

constexpr std::string_view kTitle = "Fecha último respaldo";
struct TextLine {
  int row;
  std::string_view text;  // UTF-8
};
constexpr TextLine kWarningLines[] = {
    {11, "AVISO IMPORTANTE:                      El último respaldo que usted"},
    {12, "Respalde su información!!!.            realizó fué el:              "},
    {13, "La falla de un equipo no es grave      "},
    {14, "si tiene respaldados sus datos.        "},
    {15, "Evite recapturar meses de trabajo.     "},
    {17, "Comuniquese con nosotros si tiene alguna duda de como respaldar...."},
};
constexpr std::string_view kDaysLine = "La última fecha en que respaldó sus archivos fué hace: ";

std::string longDateOf(std::string_view date) {
  const DateParts parts = splitDate(date);
  return longDate(parts.day, parts.month, parts.year);
}

void showWarning(Program& p, ScreenKit& kit, const std::string& today, const BackupStamp& stamp,
                 const std::string& stampDate, double days) {
  drawEditorFrame(p);
  drawReminderTitle(p, kit, today, kTitle);
  setColor(p, 7, 0);
  drawRaisedBox(p, BoxGeometry{7, 5, 10, 71});
  drawSunkenBox(p, BoxGeometry{13, 47, 1, 26});

  setColor(p, 15, 7);
  for (const TextLine& line : kWarningLines) printAt(p, line.row, 8, dosText(line.text));
  setColor(p, 4, 7);
  printAt(p, 11, 8, "AVISO IMPORTANTE:");

  setColor(p, 16, 15);
  printAt(p, 14, 52, longDateOf(stampDate));
  printAt(p, 14, 65, stamp.backupTime());

  setColor(p, 15, 7);
  printAt(p, 9, 10, dosText(kDaysLine) + printUsingCell("#### dias", {days}));
  drawSunkenBox(p, BoxGeometry{8, 64, 1, 4});
  setColor(p, 16, 15);
  printAt(p, 9, 65, printUsingCell("####", {days}));

  ringSixBells(p);
  waitOnKeyLine(p, KeyLine{.row = 24, .hint = "Enter=continuar", .cellColumn = 18});
}

}  // namespace

void runBkupWarn(Program& p) {
  ScreenKit kit;
  const std::string today = validOrReplacementDate(todaysDate(p));
  const BackupStamp stamp = openBackupStamp(p);
  const std::string stampDate = validOrReplacementDate(stamp.backupDate());
  const double days = dayNumber(today) - dayNumber(stampDate);
  if (days >= kWarnFromDays) showWarning(p, kit, today, stamp, stampDate, days);
  closeAllFiles(p);
}

}  // namespace costos
