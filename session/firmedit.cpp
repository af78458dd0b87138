// FIRMEDIT: the administrator changes the company name and the system password in a company
// configuration file named by hand ("TEM002.CST"). Only a file that exists and bears a company
// configuration's name is opened: a mistyped name would otherwise leave an empty configuration
// file behind.
#include <string>

#include "basic/dates.h"
#include "basic/text.h"
#include "common/field_editor.h"
#include "common/frames2.h"
#include "common/messages2.h"
#include "common/password_gate.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "platform/clock.h"
#include "platform/dos_paths.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/admin_files.h"
#include "session/admin_programs.h"
#include "session/siteparm.h"

namespace costos {

namespace {

constexpr int kValueColumn = 15;
constexpr int kFileRow = 10;
constexpr int kNameRow = 12;
constexpr int kPasswordRow = 13;
constexpr int kFileLength = 10;
constexpr int kNameLength = 35;
constexpr int kPasswordLength = 4;

void help(Program& p, ScreenKit2& kit, std::string_view text) {
  kit.helpText = dosText(text);
  showHelpLineV2(p, kit);
}

void drawScreen(Program& p, ScreenKit2& kit) {
  DateParts today = splitDate(computerDate(dosDate(p.machine)));
  kit.title.day = today.day;
  kit.title.month = today.month;
  kit.title.year = today.year;
  kit.title.systemTitle = "SISTEMA DE COSTOS";
  kit.title.programTitle = dosText("Modificar título");
  kit.title.companyName.clear();
  clearScreen(p);
  drawTitledFrame(p, kit);
  drawTitleV2(p, kit);
  shadeRectangle(p, kit, ShadeArea{5, 21, 2, 78});
  color14on4(p);
  writeAt(p, kit, kFileRow, 2, "TEMxxx.CST");
  writeAt(p, kit, kFileRow, kValueColumn, std::string(kFileLength, ' '));
}

// [d:]TEMccc.CST: only a company configuration is edited here. Any other file (an ingredient
// file, say) would have its record 1 read as a name and a password and written back changed.
bool isCompanyConfigName(std::string_view name) {
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  const std::string upper = upperAscii(name);
  return upper.size() == 10 && upper.starts_with("TEM") && upper.ends_with(".CST") &&
         validCompanyCode(name.substr(3, 3));
}

// The name and the password of the open file; returns when it is saved or left.
void editRecord(Program& p, ScreenKit2& kit) {
  color15on7(p);
  writeAt(p, kit, kNameRow, 2, "EMPRESA");
  writeAt(p, kit, kPasswordRow, 2, "CLAVE  ");
  CompanyConfig stored(getRecord(p, kCompanyConfigFileNumber, 1));
  std::string name = stored.companyName();
  color14on1(p);
  writeAt(p, kit, kNameRow, kValueColumn, name);
  writeAt(p, kit, kPasswordRow, kValueColumn, std::string(kPasswordLength, ' '));
  while (true) {
    help(p, kit, " Nombre de la empresa.");
    color14on1(p);
    kit.field.fieldType = FieldType::freeText;
    std::string typed = trimRight(name);
    int key = kit.editor(p, kit.field, kValueColumn, kNameRow, kNameLength, typed);
    if (isEscOrUp(key)) {
      color14on1(p);
      writeAt(p, kit, kNameRow, kValueColumn, padRight(name, kNameLength));
      closeFile(p, kCompanyConfigFileNumber);
      return;
    }
    if (!typed.empty()) name = typed;
    color14on1(p);
    writeAt(p, kit, kNameRow, kValueColumn, padRight(name, kNameLength));

    help(p, kit, " Clave de acceso al sistema.");
    color14on1(p);
    std::string password;
    key =
        editFieldReverseMasked(p, kit.field, kValueColumn, kPasswordRow, kPasswordLength, password);
    if (isEscOrUp(key)) continue;
    CompanyConfig record(getRecord(p, kCompanyConfigFileNumber, 1));
    record.setCompanyName(name);
    if (!password.empty()) record.setCostingPassword(password);
    putRecord(p, kCompanyConfigFileNumber, 1, record.bytes());
    closeFile(p, kCompanyConfigFileNumber);
    return;
  }
}

}  // namespace

void runFirmEdit(Program& p) {
  ScreenKit2 kit = screenKit2With(editFieldReverse);
  loadColorSet(p, kit);
  clearScreen(p);
  drawBlockFrame(p, kit);
  askAdminPassword(p, kit);
  drawScreen(p, kit);

  std::string fileName;
  while (true) {
    help(p, kit, " Archivo temporal TEMxxx.CST.  xxx=3 digitos de empresa.  ESC=terminar.");
    color14on1(p);
    kit.field.fieldType = FieldType::freeText;
    std::string typed = fileName;
    int key = kit.editor(p, kit.field, kValueColumn, kFileRow, kFileLength, typed);
    if (isEscOrUp(key)) break;
    if (!typed.empty()) fileName = typed;
    if (trimRight(fileName).empty()) {
      msgInvalidV2(p, kit);
      continue;
    }
    color14on1(p);
    writeAt(p, kit, kFileRow, kValueColumn, padRight(fileName, kFileLength));
    if (!isCompanyConfigName(trimRight(fileName)) || !fileExists(p, trimRight(fileName))) {
      msgNotFoundV2(p, kit);
      continue;
    }
    openRandom(p, kCompanyConfigFileNumber, trimRight(fileName),
               recordLength(DataFile::CompanyConfig));
    editRecord(p, kit);
  }
  endAdminProgram(p, kit);
}

}  // namespace costos
