#pragma once
// The file-name table "CORVAL.CST" (72 bytes, record 1): the six data-file names of the company,
// 12 characters each, in the order INS, BAS, CON, PRE, TEM, SPB. Written only by the generators.
#include <string>
#include <string_view>

#include "datafiles/data_file_names.h"
#include "datafiles/record.h"

namespace costos {

struct FileNameTable : FixedRecord<72> {
  using FixedRecord::FixedRecord;

  std::string name(DataFile file) const { return raw.text(position(file), 12); }
  void setName(DataFile file, std::string_view v) { raw.setText(position(file), 12, v); }

 private:
  static int position(DataFile file) { return 1 + 12 * static_cast<int>(file); }
};

struct Program;

// "CORVAL.CST" of the current directory opened as file 6 and its record 1; the file stays open.
FileNameTable openFileNameTable(Program& p);
// The six data files under the table's names, exactly as stored, at their usual numbers and
// record lengths (a missing file is created empty).
void openNamedDataFiles(Program& p, const FileNameTable& names);

}  // namespace costos
