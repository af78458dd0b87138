// BKUPSTMP: run by the backup procedure once the files are copied; the date and time it writes
// are what the backup reminder counts from.
#include <string>

#include "basic/text.h"
#include "datafiles/backup_stamp.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/program.h"
#include "session/reminder_screen.h"
#include "session/reminders.h"

namespace costos {

void runBkupStmp(Program& p) {
  const std::string today = validOrReplacementDate(todaysDate(p));
  BackupStamp stamp = openBackupStamp(p);
  stamp.setBackupDate(today);
  stamp.setBackupTime(leftText(dosTime(p.machine), 5));
  putRecord(p, kBackupStampFileNumber, 1, stamp.bytes());
  closeAllFiles(p);
}

}  // namespace costos
