#include "pos/pludump.h"

#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr std::string_view kPosItemFile = "POS-B";
constexpr int kPosItemFileNumber = 33;
constexpr int kPosItemRecordLength = 128;
constexpr std::size_t kHalfRecord = 64;
constexpr std::string_view kStopKey = "P";  // upper case only

// The record's two halves, as read: a short last record is padded with zero bytes by GET.
void showRecord(Program& p, long number, std::string_view record) {
  printLine(p, printUsing("I:##### ", {number}) + std::string(record.substr(0, kHalfRecord)));
  printLine(p, std::string(8, ' ') + std::string(record.substr(kHalfRecord, kHalfRecord)));
}

}  // namespace

void runPluDump(Program& p) {
  // Opening creates a missing file empty, which then shows nothing.
  openRandom(p, kPosItemFileNumber, kPosItemFile, kPosItemRecordLength);
  for (long i = 1; i <= recordCount(p, kPosItemFileNumber); ++i) {
    std::string record = getRecord(p, kPosItemFileNumber, i);
    record.resize(kPosItemRecordLength, '\0');
    showRecord(p, i, record);
    if (readKey(p) == kStopKey) break;
  }
  closeAllFiles(p);
}

}  // namespace costos
