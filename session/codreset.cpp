// CODRESET: a new system password for the company the file-name table names, in one question
// that follows the administrator's gate on the console. The answer shows as marks.
#include <string>

#include "basic/text.h"
#include "common/password_gate.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/line_input.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/admin_files.h"
#include "session/admin_programs.h"

namespace costos {

void runCodReset(Program& p) {
  // The colour set is read as its sibling programs read it: without it the gate's help line
  // would stand in black on black and the administrator could not read what is asked.
  ScreenKit2 kit;
  loadColorSet(p, kit);
  askAdminPassword(p, kit);
  FileNameTable names = openFileNameTable(p);
  openRandom(p, kCompanyConfigFileNumber, names.name(DataFile::CompanyConfig),
             recordLength(DataFile::CompanyConfig));
  CompanyConfig record(getRecord(p, kCompanyConfigFileNumber, 1));
  print(p, "NUEVO PASWORD ");
  std::string line = inputLine(p, '*');
  record.setCostingPassword(padRight(line, 4));
  putRecord(p, kCompanyConfigFileNumber, 1, record.bytes());
  closeAllFiles(p);
}

}  // namespace costos
