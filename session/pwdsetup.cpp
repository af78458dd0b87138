// PWDSETUP: the administrator changes the company name, the system password of the costing login
// and the budget password of the company the file-name table names. The stored passwords are
// never shown, and a new one shows only as marks while it is typed.
#include <optional>
#include <string>

#include "basic/dates.h"
#include "basic/text.h"
#include "common/dates2.h"
#include "common/field_editor.h"
#include "common/frames2.h"
#include "common/messages2.h"
#include "common/password_gate.h"
#include "datafiles/company_config.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/admin_files.h"
#include "session/admin_programs.h"

namespace costos {

namespace {

constexpr int kValueColumn = 24;
constexpr int kNameRow = 7;
constexpr int kCostingRow = 8;
constexpr int kBudgetRow = 9;
constexpr int kNameLength = 35;
constexpr int kPasswordLength = 4;

struct PwdSetup {
  ScreenKit2 kit = screenKit2With(editFieldReverse);
};

void help(Program& p, ScreenKit2& kit, std::string_view text) {
  kit.helpText = dosText(text);
  showHelpLineV2(p, kit);
}

// The working date, typed or the computer's; only shown. False when the user leaves.
bool askWorkingDate(Program& p, ScreenKit2& kit) {
  color14on4(p);
  writeAt(p, kit, 4, 2, "FECHA DE HOY         ");
  writeAt(p, kit, 4, kValueColumn, "aammdd");
  while (true) {
    help(p, kit, " Si indica Enter, el sistema asume la fecha de la computadora.");
    colorPair3(p, kit);
    kit.field.fieldType = FieldType::digitsOnly;
    std::string date;
    int key = kit.editor(p, kit.field, kValueColumn, 4, 6, date);
    if (isEscOrUp(key)) return false;
    if (trimRight(date).empty()) date = computerDate(dosDate(p.machine));
    if (checkDateV2(date) != 0) {
      ringBell(p, kit);
      continue;
    }
    color14on4(p);
    writeAt(p, kit, 4, kValueColumn, padRight(date, 6));
    DateParts parts = splitDate(date);
    color14on1(p);
    writeAt(p, kit, 4, 32, shortDate(parts.day, parts.month, parts.year));
    return true;
  }
}

void drawForm(Program& p, ScreenKit2& kit, const CompanyConfig& config) {
  color15on7(p);
  writeAt(p, kit, kNameRow, 2, "NOMBRE DE LA EMPRESA ");
  writeAt(p, kit, kCostingRow, 2, "CLAVE COSTEO         ");
  writeAt(p, kit, kBudgetRow, 2, "CLAVE PRESUPUESTOS   ");
  color14on1(p);
  writeAt(p, kit, kNameRow, kValueColumn, config.companyName());
  writeAt(p, kit, kCostingRow, kValueColumn, std::string(kPasswordLength, ' '));
  writeAt(p, kit, kBudgetRow, kValueColumn, std::string(kPasswordLength, ' '));
}

// A new password typed in marks; none when the field was left empty. Sets `key`.
std::optional<std::string> askPassword(Program& p, ScreenKit2& kit, int row, std::string_view text,
                                       int& key) {
  help(p, kit, text);
  color14on1(p);
  kit.field.fieldType = FieldType::freeText;
  std::string typed;
  key = editFieldReverseMasked(p, kit.field, kValueColumn, row, kPasswordLength, typed);
  if (isEscOrUp(key) || typed.empty()) return std::nullopt;
  color14on1(p);
  writeAt(p, kit, row, kValueColumn, maskedPassword(typed, kPasswordLength));
  return typed;
}

// The edit loop; returns when the user leaves from the company name.
void editCompany(Program& p, ScreenKit2& kit) {
  enum class Step { name, costing, budget, save };
  CompanyConfig stored(getRecord(p, kCompanyConfigFileNumber, 1));
  std::string name;
  std::optional<std::string> costing;
  std::optional<std::string> budget;
  Step step = Step::name;
  while (true) {
    int key = 0;
    switch (step) {
      case Step::name: {
        help(p, kit, " Nombre de la empresa.");
        color14on1(p);
        kit.field.fieldType = FieldType::freeText;
        std::string typed = trimRight(stored.companyName());
        key = kit.editor(p, kit.field, kValueColumn, kNameRow, kNameLength, typed);
        if (isEscOrUp(key)) return;
        name = typed.empty() ? stored.companyName() : typed;
        color14on1(p);
        writeAt(p, kit, kNameRow, kValueColumn, padRight(name, kNameLength));
        step = Step::costing;
        break;
      }
      case Step::costing:
        costing = askPassword(p, kit, kCostingRow, " Clave de costos.", key);
        step = isEscOrUp(key) ? Step::name : Step::budget;
        break;
      case Step::budget:
        budget = askPassword(p, kit, kBudgetRow, " Clave de presupuestos.", key);
        step = isEscOrUp(key) ? Step::costing : Step::save;
        break;
      case Step::save:
        askSaveCancelBackV2(p, kit);
        if (kit.answerText == "\x1b") {
          step = Step::budget;
          break;
        }
        if (kit.answerText == "1") {
          CompanyConfig record(getRecord(p, kCompanyConfigFileNumber, 1));
          if (costing) record.setCostingPassword(*costing);
          record.setCompanyName(name);
          if (budget) record.setBudgetPassword(*budget);
          putRecord(p, kCompanyConfigFileNumber, 1, record.bytes());
          ringBell(p, kit);
          stored = record;
        }
        step = Step::name;
        break;
    }
  }
}

}  // namespace

void runPwdSetup(Program& p) {
  PwdSetup s;
  ScreenKit2& kit = s.kit;
  loadColorSet(p, kit);
  FileNameTable names = openFileNameTable(p);
  openNamedDataFiles(p, names);
  CompanyConfig config(getRecord(p, kCompanyConfigFileNumber, 1));

  clearScreen(p);
  writeAt(p, kit, 2, 30, cutCompanyName(config.companyName()));
  drawBlockFrame(p, kit);
  askAdminPassword(p, kit);

  if (askWorkingDate(p, kit)) {
    closeFile(p, kFileNameTableFileNumber);
    drawForm(p, kit, config);
    editCompany(p, kit);
  }
  endAdminProgram(p, kit);
}

}  // namespace costos
