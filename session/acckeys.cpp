// ACCKEYS: the manager's editor of the per-option access keys. One line of the form holds a
// record of "PSWACC.CST" (menu option, description, key) and its program name in "PSWACE.CST";
// every save or deletion is written at once.
#include <optional>
#include <string>

#include "basic/dates.h"
#include "basic/text.h"
#include "common/field_editor.h"
#include "common/frames2.h"
#include "common/messages2.h"
#include "common/password_gate.h"
#include "common/program_frame.h"
#include "datafiles/company_config.h"
#include "datafiles/menu_access_key.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "session/admin_files.h"
#include "session/admin_programs.h"
#include "session/option_lookup.h"

namespace costos {

namespace {

constexpr int kAccessKeyLimit = 1000;
constexpr int kFormRow = 11;
constexpr int kF8 = 66;
constexpr int kF9 = 67;

struct Cell {
  int column;
  int length;
};
constexpr Cell kNumberCell{15, 4};
constexpr Cell kMenuCell{20, 7};
constexpr Cell kDescriptionCell{28, 30};
constexpr Cell kKeyCell{59, 5};
constexpr Cell kProgramCell{65, 6};

struct AccKeys {
  ScreenKit2 kit = screenKit2With(editFieldReverse);
  std::string companyName;
  OptionSearch search;  // the look-up and the list type their text in the description cell
};

void help(Program& p, ScreenKit2& kit, std::string_view text) {
  kit.helpText = dosText(text);
  showHelpLineV2(p, kit);
}

void drawCell(Program& p, ScreenKit2& kit, const Cell& cell, std::string_view value) {
  writeAt(p, kit, kFormRow, cell.column, padRight(value, cell.length));
}

void blankCells(Program& p, ScreenKit2& kit) {
  colorPair3(p, kit);
  drawCell(p, kit, kNumberCell, "");
  colorPair4(p, kit);
  for (const Cell& c : {kMenuCell, kDescriptionCell, kKeyCell, kProgramCell})
    drawCell(p, kit, c, "");
}

void drawAccessKeyScreen(Program& p, AccKeys& a) {
  ScreenKit2& kit = a.kit;
  clearScreen(p);
  drawTitledFrame(p, kit);
  drawTitleV2(p, kit);
  shadeRectangle(p, kit, ShadeArea{5, 21, 2, 78});
  color14on0(p);
  writeAt(p, kit, 8, 14, dosText("┌────┬───────┬──────────────────────────────┬─────┬──────┐"));
  writeAt(p, kit, 9, 14, dosText("│    │       │                              │     │      │"));
  writeAt(p, kit, 10, 14, dosText("├────┼───────┼──────────────────────────────┼─────┼──────┤"));
  writeAt(p, kit, 11, 14, dosText("│    │       │                              │     │      │"));
  writeAt(p, kit, 12, 14, dosText("└────┴───────┴──────────────────────────────┴─────┴──────┘"));
  color14on4(p);
  constexpr std::string_view kLegend[] = {
      "┌──────────────────────────────┐", "│CST Costos        ALT Altas   │",
      "│STK Inventarios   CON Consulta│", "│BUY Compras       REP Reportes│",
      "│POS Interfase     MAN Mantenim│", "│MFG Prog Prod                 │",
      "│PCH Ord Compra                │", "└──────────────────────────────┘"};
  for (int i = 0; i < 8; ++i) writeAt(p, kit, 13 + i, 27, dosText(kLegend[i]));
  writeAt(p, kit, 9, 15, " NUM");
  writeAt(p, kit, 9, 20, "  MENU ");
  writeAt(p, kit, 9, 28, "         DESCRIPCION          ");
  writeAt(p, kit, 9, 59, "CLAVE");
  writeAt(p, kit, 9, 65, "PROGRM");
  blankCells(p, kit);
}

// The numeric value of the leading digits; none gives 0.
int leadingNumber(std::string_view text) {
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || n > kAccessKeyLimit) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string padOptionNumber(int n) {
  std::string digits = std::to_string(n);
  return std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
}

struct Values {
  std::string menu = std::string(7, ' ');
  std::string description = std::string(30, ' ');
  std::string key = std::string(5, ' ');
  std::string program = std::string(6, ' ');
};

// The four fields in turn; true when the record is to be saved.
bool editValues(Program& p, ScreenKit2& kit, Values& v) {
  struct Field {
    const Cell* cell;
    std::string* value;
    std::string_view help;
  };
  const Field fields[] = {
      {&kMenuCell, &v.menu, " Opción de menú. 9.9.9.9 "},
      {&kDescriptionCell, &v.description, " Descripción.  SSS MMM xxxxxxxxxxxxxxxxxxxxxx "},
      {&kKeyCell, &v.key, " Clave de acceso.  xxxxx "},
      {&kProgramCell, &v.program, " Programa.  xxxxxx "},
  };
  int i = 0;
  while (i < 4) {
    const Field& f = fields[i];
    help(p, kit, f.help);
    colorPair4(p, kit);
    kit.field.fieldType = FieldType::freeText;
    std::string typed = trimBlanks(*f.value).empty() ? std::string() : *f.value;
    int key = kit.editor(p, kit.field, f.cell->column, kFormRow, f.cell->length, typed);
    if (!typed.empty()) {
      *f.value = padRight(typed, f.cell->length);
      colorPair4(p, kit);
      drawCell(p, kit, *f.cell, *f.value);
    }
    if (isEscOrUp(key)) {
      if (i == 0) return false;
      --i;
      continue;
    }
    ++i;
  }
  return true;
}

// Step 7 of the loop: an option in use may be deleted. True when it was.
bool offerDeletion(Program& p, ScreenKit2& kit, int n, int& key) {
  colorPair4(p, kit);
  writeAt(p, kit, 7, 15, " ");
  writeAt(p, kit, 7, 17, "<1> baja");
  help(p, kit, " Si indica 1, el insumo será borrado. Enter para modificar. ESC para regresar");
  kit.field.fieldType = FieldType::digitsOnly;
  std::string answer;
  key = kit.editor(p, kit.field, 15, 7, 1, answer);
  color7on0(p);
  writeAt(p, kit, 7, 15, std::string(10, '\xB0'));
  if (isEscOrUp(key) || answer != "1") return false;
  MenuAccessKey freed;
  freed.setKeyStatus(kStatusFree);
  putRecord(p, kMenuAccessKeyFileNumber, n, freed.bytes());
  return true;
}

void editAccessKeyRecord(Program& p, AccKeys& a) {
  ScreenKit2& kit = a.kit;
  while (true) {
    help(p, kit, " Indicar 0000 para número autoasignado.  F8=consulta.  F9=imprime. ");
    colorPair3(p, kit);
    kit.field.fieldType = FieldType::digitsOnly;
    std::string typed;
    int key = kit.editor(p, kit.field, kNumberCell.column, kFormRow, kNumberCell.length, typed);
    if (isEscOrUp(key)) return;
    if (key == kF9) {
      printOptionKeyList(p, kit, a.search);
      continue;
    }
    if (key == kF8) {
      const std::optional<int> chosen = pickOptionByName(p, kit, a.search);
      if (!chosen) continue;
      typed = padOptionNumber(*chosen);  // stands as the typed number
    }
    int n = 0;
    bool fresh = false;
    if (typed == "0000") {
      for (int r = 1; r <= kAccessKeyLimit && n == 0; ++r) {
        if (MenuAccessKey(getRecord(p, kMenuAccessKeyFileNumber, r)).isFree()) n = r;
      }
      if (n == 0) {
        msgNoSpaceV2(p, kit);
        continue;
      }
      fresh = true;
    } else {
      n = leadingNumber(typed);
    }
    colorPair3(p, kit);
    drawCell(p, kit, kNumberCell, padOptionNumber(n));
    if (n < 1 || n > kAccessKeyLimit) {
      msgInvalidV2(p, kit);
      blankCells(p, kit);
      continue;
    }
    Values v;
    MenuAccessKey record(getRecord(p, kMenuAccessKeyFileNumber, n));
    if (!fresh && !record.isFree()) {
      v.menu = record.menuOption();
      v.description = record.optionDescription();
      v.key = record.accessKey();
      v.program = MenuProgram(getRecord(p, kMenuProgramFileNumber, n)).optionProgram();
      colorPair4(p, kit);
      drawCell(p, kit, kMenuCell, v.menu);
      drawCell(p, kit, kDescriptionCell, v.description);
      drawCell(p, kit, kKeyCell, v.key);
      drawCell(p, kit, kProgramCell, v.program);
      int answerKey = 0;
      if (offerDeletion(p, kit, n, answerKey)) {
        ringBell(p, kit);
        blankCells(p, kit);
        continue;
      }
      if (isEscOrUp(answerKey)) {
        blankCells(p, kit);
        continue;
      }
    }
    if (editValues(p, kit, v)) {
      MenuAccessKey saved;
      saved.setKeyStatus(0);
      saved.setMenuOption(v.menu);
      saved.setOptionDescription(v.description);
      saved.setAccessKey(v.key);
      putRecord(p, kMenuAccessKeyFileNumber, n, saved.bytes());
      MenuProgram program;
      program.setOptionProgram(v.program);
      putRecord(p, kMenuProgramFileNumber, n, program.bytes());
      ringBell(p, kit);
    }
    blankCells(p, kit);
  }
}

}  // namespace

void runAccKeys(Program& p) {
  AccKeys a;
  ScreenKit2& kit = a.kit;
  loadColorSet(p, kit);
  p.onError = handleRuntimeErrorV2(kit);
  setPrinterWidth(p, kCostingPrinterWidth);
  FileNameTable names = openFileNameTable(p);
  openNamedDataFiles(p, names);
  a.search = OptionSearch{kFormRow, kDescriptionCell.column, names.name(DataFile::Ingredient)};
  CompanyConfig config(getRecord(p, kCompanyConfigFileNumber, 1));
  a.companyName = cutCompanyName(config.companyName());
  clearScreen(p);
  writeAt(p, kit, 2, 30, a.companyName);
  drawBlockFrame(p, kit);
  askManagerPassword(p, kit);

  DateParts today = splitDate(computerDate(dosDate(p.machine)));
  kit.title.day = today.day;
  kit.title.month = today.month;
  kit.title.year = today.year;
  kit.title.systemTitle = "SISTEMAS DE OPERACION";
  kit.title.programTitle = "Altas";
  kit.title.companyName = a.companyName;
  closeFile(p, kFileNameTableFileNumber);
  openRandom(p, kMenuAccessKeyFileNumber, kMenuAccessKeyFile, 43);
  openRandom(p, kMenuProgramFileNumber, kMenuProgramFile, 6);

  drawAccessKeyScreen(p, a);
  editAccessKeyRecord(p, a);
  color7on0(p);
  writeAt(p, kit, 23, 2, std::string(78, ' '));
  colorPair5(p, kit);
  writeAt(p, kit, 23, 2, "FIN DE PROCESO...");
  closeAllFiles(p);
}

}  // namespace costos
