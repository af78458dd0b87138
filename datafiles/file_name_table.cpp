#include "datafiles/file_name_table.h"

#include "platform/files.h"

namespace costos {

FileNameTable openFileNameTable(Program& p) {
  openRandom(p, kFileNameTableFileNumber, kFileNameTableFile,
             static_cast<int>(FileNameTable::kLength));
  return FileNameTable(getRecord(p, kFileNameTableFileNumber, 1));
}

void openNamedDataFiles(Program& p, const FileNameTable& names) {
  for (DataFile file : kDataFiles) {
    openRandom(p, fileNumber(file), names.name(file), recordLength(file));
  }
}

}  // namespace costos
