#pragma once
// A record of a preparation-text file (d:PRPccc.CST, PRB, PRS; 1170 bytes): 15 lines of 78
// characters. Record r belongs to record r of the recipe, básico or superbásico file; a new or
// free record is all blanks.
#include <string>
#include <string_view>

#include "datafiles/record.h"

namespace costos {

// The file number every program opens a preparation-text file under.
constexpr int kPrepTextFileNumber = 11;

struct PrepTextRecord : FixedRecord<1170> {
  static constexpr int kLines = 15;
  static constexpr int kLineWidth = 78;
  using FixedRecord::FixedRecord;

  // Line 1 to 15.
  std::string line(int k) const { return raw.text(position(k), kLineWidth); }
  void setLine(int k, std::string_view v) { raw.setText(position(k), kLineWidth, v); }

 private:
  static int position(int k) { return kLineWidth * k - kLineWidth + 1; }
};

}  // namespace costos
