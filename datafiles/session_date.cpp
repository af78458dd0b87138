#include "datafiles/session_date.h"

#include "basic/dates.h"
#include "datafiles/session_flag.h"
#include "platform/files.h"

namespace costos {

SessionDate makeSessionDate(std::string_view dateText) {
  DateParts parts = splitDate(dateText);
  SessionDate record;
  record.setDate(parts.date);
  record.setDay(parts.day);
  record.setMonthName(parts.month);
  record.setYear(parts.year);
  return record;
}

void writeSessionDate(Program& p, const SessionDate& date) {
  openRandom(p, kSessionFileNumber, kSessionDateFile, SessionDate::kLength);
  putRecord(p, kSessionFileNumber, 1, date.bytes());
  closeFile(p, kSessionFileNumber);
}

SessionDate readSessionDate(Program& p) {
  openRandom(p, kSessionFileNumber, kSessionDateFile, SessionDate::kLength);
  SessionDate date(getRecord(p, kSessionFileNumber, 1));
  closeFile(p, kSessionFileNumber);
  return date;
}

}  // namespace costos
