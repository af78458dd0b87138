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
#include "platform/output.h"
#include "platform/program.h"
#include "session/admin_files.h"
#include "session/admin_programs.h"

namespace costos {

namespace {

constexpr std::size_t kLongestLine = 255;
constexpr char kBackspace = 8;
constexpr char kEnter = 13;

// A line ended by Enter, one mark shown per character; Backspace takes the last one back.
std::string readMaskedLine(Program& p) {
  std::string line;
  while (true) {
    Key key = readKey(p);
    if (keys::scanOf(key) || key.size() != 1) continue;
    char c = key[0];
    if (c == kEnter) break;
    if (c == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      Cursor at = p.machine.screen.cursor;
      locate(p, at.row, at.col - 1);
      print(p, " ");
      locate(p, at.row, at.col - 1);
      continue;
    }
    if (static_cast<unsigned char>(c) < 32 || line.size() >= kLongestLine) continue;
    line += c;
    print(p, "*");
  }
  printLine(p);
  return line;
}

}  // namespace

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
  std::string line = readMaskedLine(p);
  record.setCostingPassword(padRight(line, 4));
  putRecord(p, kCompanyConfigFileNumber, 1, record.bytes());
  closeAllFiles(p);
}

}  // namespace costos
