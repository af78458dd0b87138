#include "session/reminder_screen.h"

#include <cctype>

#include "basic/dates.h"
#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/dates2.h"
#include "datafiles/file_name_table.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr int kNameTableFileNumber = 6;

long numericPart(std::string_view date, std::size_t start) {
  return static_cast<long>(basicVal(midText(date, start, 2)));
}

// INT of a value given in hundredths. The factors 365.25 and 30.55 are not exact in binary; in
// hundredths every product is an exact integer and INT never falls one short.
long integerPart(long hundredths) {
  return hundredths / 100;
}

}  // namespace

std::string todaysDate(Program& p) {
  return computerDate(dosDate(p.machine));
}

std::string validOrReplacementDate(std::string_view date) {
  return checkDateV2(date) == 0 ? std::string(date) : std::string(kReplacementDate);
}

double dayNumber(std::string_view date) {
  const long d = numericPart(date, 5);
  const long m = numericPart(date, 3);
  const long y = numericPart(date, 1);
  // The screens' century, not a window of 00-50: with a working date from 2051 on, a stamp of
  // 2050 or before must still count as past.
  const long year = (y >= 0 && y < 80) ? y + 2000 : y + 1900;
  const long after = m > 2 ? 1 : 0;
  const long leap = (m > 2 && year % 4 == 0) ? 1 : 0;
  return static_cast<double>(integerPart(36525 * year - 72027225) + integerPart(3055 * m - 2995) -
                             2 * after + d + leap);
}

void drawReminderTitle(Program& p, ScreenKit& kit, std::string_view date,
                       std::string_view programTitle, std::string_view systemTitle) {
  const DateParts parts = splitDate(date);
  kit.title.day = parts.day;
  kit.title.month = parts.month;
  kit.title.year = parts.year;
  kit.title.systemTitle = std::string(systemTitle);
  kit.title.programTitle = dosText(programTitle);
  drawTitle(p, kit);
}

void waitOnKeyLine(Program& p, const KeyLine& line) {
  const std::string hint = dosText(line.hint);
  std::size_t wordEnd = 0;
  while (wordEnd < hint.size() && std::isalpha(static_cast<unsigned char>(hint[wordEnd]))) {
    ++wordEnd;
  }
  setColor(p, line.foreground, line.background);
  printAt(p, line.row, 1, std::string(80, ' '));
  printAt(p, line.row, 2, hint);
  setColor(p, 16, 15);
  printAt(p, line.row, 2, hint.substr(0, wordEnd));
  setColor(p, 15, 1);
  printAt(p, line.row, line.cellColumn, " ");
  locate(p, line.row, line.cellColumn);
  setCursorShown(p, true);
  readKey(p);
}

void ringSixBells(Program& p) {
  for (int i = 0; i < 6; ++i) bell(p);
}

BackupStamp openBackupStamp(Program& p) {
  openRandom(p, kNameTableFileNumber, kFileNameTableFile, static_cast<int>(FileNameTable::kLength));
  const FileNameTable names(getRecord(p, kNameTableFileNumber, 1));
  openRandom(p, kBackupStampFileNumber, backupStampFileName(names.name(DataFile::Ingredient)),
             static_cast<int>(BackupStamp::kLength));
  return BackupStamp(getRecord(p, kBackupStampFileNumber, 1));
}

}  // namespace costos
