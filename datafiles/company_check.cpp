#include "datafiles/company_check.h"

#include <string>

#include "basic/text.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "datafiles/file_name_table.h"
#include "platform/dos_paths.h"
#include "platform/files.h"
#include "platform/program.h"

namespace costos {

bool companyInstalled(Machine& m) {
  if (changeDirectory(m.dos, "C:\\POS") != 0) return false;
  Program p(m, "COSTOS", StartedBy::User);
  // A damaged table or configuration is no company; nothing here may stop to report it.
  p.onError = [](Program&, int, int) { return ErrorAnswer::Continue; };
  if (!fileExists(p, kFileNameTableFile)) return false;
  constexpr int kTable = 6;
  openRandom(p, kTable, kFileNameTableFile, static_cast<int>(FileNameTable::kLength));
  const FileNameTable names(getRecord(p, kTable, 1));
  closeFile(p, kTable);
  const std::string config = trimBlanks(names.name(DataFile::CompanyConfig));
  if (config.empty() || !fileExists(p, config)) return false;
  openRandom(p, kCompanyConfigFileNumber, config, static_cast<int>(CompanyConfig::kLength));
  const bool hasRecord = recordCount(p, kCompanyConfigFileNumber) >= 1;
  closeAllFiles(p);
  return hasRecord;
}

}  // namespace costos
