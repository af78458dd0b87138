#pragma once
// The terminal settings "CRVCRT.GRL" of the older programs (104-byte records, record 1 of the
// current directory), prepared outside the system and only read. 36 numbers written as decimal
// text, each read as VAL of its characters (blanks, NULs and a missing file give 0):
//
//   settings  1-6   2 characters each, bytes  1-12  (setting k at 2k - 1)
//   settings  7-30  3 characters each, bytes 13-84  (setting k at 13 + 3(k - 7))
//   settings 31-32  4 characters each, bytes 85-92  (setting k at 85 + 4(k - 31))
//   settings 33-36  3 characters each, bytes 93-104 (setting k at 93 + 3(k - 33))
//
// The older programs use two: 20, the code sent to the printer as the form feed after each page,
// and 31, the length of their message pause in counting steps. The others are read and kept.
#include <string_view>

#include "datafiles/record.h"

namespace costos {

constexpr std::string_view kTerminalSettingsFile = "CRVCRT.GRL";

struct TerminalSettings : FixedRecord<104> {
  using FixedRecord::FixedRecord;
  static constexpr int kCount = 36;
  static constexpr int kFormFeedCode = 20;
  static constexpr int kPauseSteps = 31;

  // Setting k (1 to 36) as VAL reads its characters; 0 for any other k.
  double setting(int k) const;
  // Where setting k stands and how many characters it has (0 for a k outside 1 to 36).
  static int position(int k);
  static int width(int k);
};

}  // namespace costos
