// REFINIT: the one-time update. It blanks the inventory system's reference file from record 1 on,
// as many records as the inventory configuration counts; the records after them keep what they
// held. The files are found through the inventory system's own file-name table.
#include <string>

#include "basic/text.h"
#include "datafiles/inventory_config_record.h"
#include "datafiles/inventory_reference_record.h"
#include "datafiles/stock_file_name_table.h"
#include "platform/files.h"
#include "platform/program.h"
#include "session/one_time_update.h"

namespace costos {

namespace {

constexpr int kReferenceBaseFileNumber = 5;
constexpr int kInventoryConfigFileNumber = 4;
constexpr int kReferenceFileNumber = 57;

InventoryReferenceRecord blankReference() {
  InventoryReferenceRecord record;
  record.setFirstField("");
  record.setSecondField("");
  return record;
}

}  // namespace

void runRefInit(Program& p) {
  openRandom(p, kStockFileNameTableFileNumber, kStockFileNameTableFile,
             static_cast<int>(StockFileNameTable::kLength));
  const StockFileNameTable names(getRecord(p, kStockFileNameTableFileNumber, 1));
  const std::string baseName = names.name(kReferenceBaseName);
  const std::string configName = names.name(kInventoryConfigName);
  // Without the inventory system there is no table and nothing to blank; opening its blank names
  // would end the suite's start with an error report.
  if (trimBlanks(baseName).empty() || trimBlanks(configName).empty()) {
    closeAllFiles(p);
    return;
  }
  openRandom(p, kReferenceBaseFileNumber, baseName, kReferenceBaseRecordLength);
  openRandom(p, kInventoryConfigFileNumber, configName,
             static_cast<int>(InventoryConfigRecord::kLength));
  openRandom(p, kReferenceFileNumber, referenceFileName(baseName), kReferenceRecordLength);

  const InventoryConfigRecord config(getRecord(p, kInventoryConfigFileNumber, 1));
  const std::string blank = blankReference().bytes();
  for (long record = 1; record <= config.referenceCount(); ++record) {
    putRecord(p, kReferenceFileNumber, record, blank);
  }
  closeAllFiles(p);
}

}  // namespace costos
