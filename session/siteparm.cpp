// SITEPARM ("Crear titulos"): before the database of a new company is created, the installer
// states the drive of its data files, the company code that names them, the company's name and
// its first system password. Every completed pass of the four fields is written to
// "EMPRESA.CRV" at once; Esc or Up on the drive ends the program.
//
// The company code becomes part of every data-file name, so a code a DOS file name cannot hold
// (a blank would name "INS   .CST", a slash a file in another folder) is refused like a short
// one.
#include "session/siteparm.h"

#include <string>

#include "basic/dates.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/field_editor.h"
#include "common/messages.h"
#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "datafiles/site_params.h"
#include "platform/clock.h"
#include "platform/dos_paths.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr std::string_view kSystemTitle = "SISTEMAS DE OPERACION";
constexpr std::string_view kProgramTitle = "Crear titulos";
constexpr std::string_view kReplacementDate = "930101";
constexpr int kValueColumn = 11;

constexpr std::string_view kDriveHelp =
    " Cara del disco donde se generarán los archivos.  ESC=terminar.";
constexpr std::string_view kCodeHelp =
    " 3 caracteres de la empresa que identifiquen a los archivos.";
constexpr std::string_view kNameHelp = " Nombre de la empresa, como aparecerá en los títulos.";
constexpr std::string_view kPasswordHelp =
    " Clave de acceso al sistema. Apunte esta clave para recordar.";
constexpr std::string_view kEndText = "Fin de proceso...";

struct Cell {
  int row;
  int length;
};
constexpr Cell kDriveCell{7, 1};
constexpr Cell kCodeCell{9, 3};
constexpr Cell kNameCell{11, 30};
constexpr Cell kPasswordCell{13, 4};

constexpr std::string_view kInfoLines[] = {
    "Este programa crea el archivo",
    "de parámetros EMPRESA.CRV.",
    "El programa de instalación",
    "NEWBASE, lee los parámetros de",
    "este archivo.",
};

struct SiteForm {
  ScreenKit kit;
  SiteParams record;
  std::string drive;
  std::string code;
  std::string name;
  std::string password;
};

void clearCell(Program& p, const Cell& cell) {
  setColor(p, 16, 15);
  printAt(p, cell.row, kValueColumn, std::string(cell.length, ' '));
}

void showCell(Program& p, const Cell& cell, std::string_view value) {
  setColor(p, 16, 15);
  printAt(p, cell.row, kValueColumn, padRight(value, cell.length));
}

void clearDriveCell(Program& p) {
  clearCell(p, kDriveCell);
}
void clearCompanyCodeCell(Program& p) {
  clearCell(p, kCodeCell);
}
void clearCompanyNameCell(Program& p) {
  clearCell(p, kNameCell);
}
void clearSiteAccessKeyCell(Program& p) {
  clearCell(p, kPasswordCell);
}

// Edits one cell in 15 on 1, starting with `start`, and gives back the exit key and the text as
// typed (empty when the field was left empty).
int editCell(Program& p, SiteForm& form, const Cell& cell, std::string_view help,
             std::string_view start, std::string& typed) {
  form.kit.helpText = dosText(help);
  showHelpLine(p, form.kit);
  form.kit.field.fieldType = FieldType::freeText;
  typed = trimRight(start);
  setColor(p, 15, 1);
  return form.kit.editor(p, form.kit.field, kValueColumn, cell.row, cell.length, typed);
}

std::string workingDate(Program& p) {
  std::string date = computerDate(dosDate(p.machine));
  return checkDate(date) == 0 ? date : std::string(kReplacementDate);
}

void drawSiteScreen(Program& p, ScreenKit& kit) {
  drawTitle(p, kit);
  setColor(p, 0, 7);
  printAt(p, 7, 2, "Cara    ");
  printAt(p, 9, 2, "Empresa ");
  printAt(p, 11, 2, "Nombre  ");
  printAt(p, 13, 2, "Clave   ");

  setColor(p, 15, 7);
  printAt(p, 7, 46, dosText("┌───────────────────────────────┐"));
  for (int i = 0; i < 5; ++i) {
    printAt(p, 8 + i, 46, dosText("│ ") + padRight(dosText(kInfoLines[i]), 30) + dosText("│"));
  }
  printAt(p, 13, 46, dosText("└───────────────────────────────┘"));
  setColor(p, 4, 7);
  printAt(p, 9, 62, "EMPRESA.CRV");
  shadeBoxEdges(p, 7, 46, 7, "└───────────────────────────────┘");

  clearDriveCell(p);
  clearCompanyCodeCell(p);
  clearCompanyNameCell(p);
  clearSiteAccessKeyCell(p);
}

void readSiteParameters(Program& p, SiteForm& form) {
  openRandom(p, kSiteParamsFileNumber, kSiteParamsFile, static_cast<int>(SiteParams::kLength));
  form.record = SiteParams(getRecord(p, kSiteParamsFileNumber, 1));
  form.drive = form.record.dataDrive();
  form.code = form.record.companyCode();
  form.name = form.record.companyName();
  form.password = form.record.password();
}

void writeSiteParameters(Program& p, SiteForm& form) {
  form.record.setCompanyName(form.name);
  form.record.setDataDrive(form.drive);
  form.record.setCompanyCode(form.code);
  form.record.setPassword(form.password);
  putRecord(p, kSiteParamsFileNumber, 1, form.record.bytes());
  closeFile(p, kSiteParamsFileNumber);
  bell(p);
  clearDriveCell(p);
  clearCompanyCodeCell(p);
  clearCompanyNameCell(p);
  clearSiteAccessKeyCell(p);
}

bool validDrive(std::string_view drive) {
  return drive >= "C" && drive <= "N";
}

bool validName(std::string_view name) {
  return !trimRight(name).empty();
}

// The four fields; false when the user leaves from the drive. An empty answer counts as blanks
// over the whole cell, which no field accepts but the password, where it keeps the stored one.
bool editSiteParameters(Program& p, SiteForm& form) {
  enum class Field { drive, code, name, password };
  Field field = Field::drive;
  std::string typed;
  while (true) {
    switch (field) {
      case Field::drive: {
        const int key = editCell(p, form, kDriveCell, kDriveHelp, form.drive, typed);
        if (isEscOrUp(key)) return false;
        const std::string drive = padRight(typed, kDriveCell.length);
        if (!validDrive(drive)) {
          msgInvalid(p, form.kit);
          break;
        }
        form.drive = drive;
        showCell(p, kDriveCell, form.drive);
        field = Field::code;
        break;
      }
      case Field::code: {
        const int key = editCell(p, form, kCodeCell, kCodeHelp, form.code, typed);
        if (isEscOrUp(key)) {
          showCell(p, kCodeCell, form.code);
          field = Field::drive;
          break;
        }
        const std::string code = typed.empty() ? std::string(kCodeCell.length, ' ') : typed;
        if (!validCompanyCode(code)) {
          msgInvalid(p, form.kit);
          break;
        }
        form.code = code;
        field = Field::name;
        break;
      }
      case Field::name: {
        const int key = editCell(p, form, kNameCell, kNameHelp, form.name, typed);
        if (isEscOrUp(key)) {
          showCell(p, kNameCell, form.name);
          field = Field::code;
          break;
        }
        if (!validName(typed)) {
          msgInvalid(p, form.kit);
          break;
        }
        form.name = padRight(typed, kNameCell.length);
        field = Field::password;
        break;
      }
      case Field::password: {
        // A stored password is never shown: the field starts empty.
        const int key = editCell(p, form, kPasswordCell, kPasswordHelp, "", typed);
        if (isEscOrUp(key)) {
          clearSiteAccessKeyCell(p);
          field = Field::name;
          break;
        }
        const std::string password =
            typed.empty() ? form.password : padRight(typed, kPasswordCell.length);
        if (trimRight(password).empty()) {
          msgInvalid(p, form.kit);
          break;
        }
        form.password = password;
        return true;
      }
    }
  }
}

void showSiteParameters(Program& p, SiteForm& form) {
  while (true) {
    readSiteParameters(p, form);
    showCell(p, kDriveCell, form.drive);
    showCell(p, kCodeCell, form.code);
    showCell(p, kNameCell, form.name);
    if (!editSiteParameters(p, form)) return;
    writeSiteParameters(p, form);
  }
}

}  // namespace

bool validCompanyCode(std::string_view code) {
  if (code.size() != 3) return false;
  for (char c : code) {
    if (c == '.' || c == '/' || c == '\\') return false;
  }
  return validDosName(code);
}

void runSiteParm(Program& p) {
  SiteForm form;
  p.onError = handleRuntimeError(form.kit);
  const DateParts date = splitDate(workingDate(p));
  form.kit.title.day = date.day;
  form.kit.title.month = date.month;
  form.kit.title.year = date.year;
  form.kit.title.systemTitle = kSystemTitle;
  form.kit.title.programTitle = kProgramTitle;

  runStockAux(p);
  drawSiteScreen(p, form.kit);
  showSiteParameters(p, form);

  setColor(p, 16, 15);
  printAt(p, 23, 1, std::string(80, ' '));
  printAt(p, 23, 2, kEndText);
  setColor(p, 7, 0);
  closeAllFiles(p);
}

}  // namespace costos
