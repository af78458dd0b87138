// OLDGATE: the entry program of the older generation, started by hand in "\COSTSYS". Every file
// it reads is the current directory's, and the data-file names of "CORVAL.CST" ("C:INS001.CST")
// name files of their drive's current directory.
#include <string>

#include "basic/dates.h"
#include "basic/number_format.h"
#include "basic/text.h"
#include "common/dates2.h"
#include "common/legacy_kit.h"
#include "common/password_gate.h"
#include "datafiles/chain_common.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "datafiles/file_name_table.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "session/legacy_programs.h"

namespace costos {

namespace {

using legacy::FieldType;

constexpr std::string_view kVersionLine = " VERSION 3.20     15-NOV-1994";
constexpr int kVersionRow = 18;
constexpr int kPrinterWidth = 132;

constexpr std::string_view kRightsLine = "     AVISO DE DERECHOS RESERVADOS";
constexpr std::string_view kTermsOfUse[] = {
    "     ESTE PROGRAMA Y SU DOCUMENTACION ESTAN PROTEGIDOS POR LAS LEYES DE DERECHOS",
    "     DE AUTOR. SE AUTORIZA SU USO UNICAMENTE EN LA INSTALACION PARA LA QUE FUE",
    "     LICENCIADO.",
    "",
    "     QUEDA PROHIBIDA SU REPRODUCCION, COPIA O DISTRIBUCION, TOTAL O PARCIAL,",
    "     POR CUALQUIER MEDIO, SIN EL PERMISO ESCRITO DEL TITULAR DE LOS DERECHOS.",
    "",
    "     OPRIMA <ENTER> PARA CONTINUAR.",
};

constexpr std::string_view kCompanyMenuPage = "HLP000.CST";
constexpr std::string_view kSelectionLabel = "SELECCION:";
constexpr int kSelectionRow = 22;
constexpr int kSelectionLabelColumn = 29;
constexpr int kSelectionColumn = 40;
constexpr std::string_view kEndOfProcess = "FIN DE PROCESO...";

constexpr int kFileNameTableNumber = 6;
constexpr int kOlderConfigLength = 259;
constexpr int kCompanyNameLength = 35;
constexpr int kCapacitiesAt = 36;

constexpr std::string_view kPasswordPrompt = "CLAVE DEL SISTEMA . : ▒";
constexpr int kPasswordRow = 2;
constexpr int kPasswordColumn = 24;
constexpr std::string_view kPasswordRefused = " CLAVE INVALIDA...";
constexpr int kPasswordRefusedColumn = 60;
constexpr int kMessageWidth = 78;  // a text at (23, 2) clears the row up to column 79

constexpr std::string_view kDateLabel = "FECHA DE HOY .......:";
constexpr std::string_view kDatePattern = "aammdd";
constexpr int kDateRow = 4;
constexpr int kFieldColumn = 24;

constexpr std::string_view kReferenceLabel = "NOMBRE REFERENCIA ..: ";
constexpr int kReferenceRow = 6;
constexpr int kReferenceLength = 20;

constexpr std::string_view kPleaseWait = " FAVOR DE ESPERAR ...";
constexpr std::string_view kOlderMainMenu = "OLDMAIN";

// The data files and the numbers and record lengths they travel under.
struct DataFileOpen {
  int number;
  DataFile file;
  int recordLength;
};
constexpr DataFileOpen kDataFileOpens[] = {
    {1, DataFile::Ingredient, 123}, {2, DataFile::CompanyConfig, kOlderConfigLength},
    {3, DataFile::Basic, 270},      {7, DataFile::SuperBasic, 270},
    {4, DataFile::Recipe, 673},     {5, DataFile::Par, 68},
};

struct OldGate {
  legacy::LegacyKit kit;
  LegacyContext context;
};

void showVersion(Program& p, const OldGate& g) {
  printAt(p, kVersionRow, 1, kVersionLine);
  legacy::waitEnterOrTimeout(p, g.kit);
}

void showRightsNotice(Program& p, const OldGate& g) {
  clearScreen(p);
  for (int i = 0; i < 4; ++i) printLine(p);
  printLine(p, kRightsLine);
  printLine(p);
  for (std::string_view line : kTermsOfUse) printLine(p, line);
  legacy::waitEnterOrTimeout(p, g.kit);
  legacy::waitEnterOrTimeout(p, g.kit);
}

// The company's number on the menu page, 1 to the page's count; Esc ends the program.
int chooseCompany(Program& p, OldGate& g) {
  legacy::showFormTextPage(p, g.kit, kCompanyMenuPage);
  legacy::color10(p);
  printAt(p, kSelectionRow, kSelectionLabelColumn, kSelectionLabel);
  while (true) {
    legacy::keyFieldInputAuto(p, g.kit, kSelectionRow, kSelectionColumn, 2, FieldType::digits);
    if (g.kit.lastKey == keys::plain(keys::kEsc)) {
      printAt(p, kSelectionRow, 2, kEndOfProcess);
      legacy::color2(p);
      endProgram(p);
    }
    int s = static_cast<int>(basicVal(g.kit.typed));
    if (s >= 1 && s <= g.kit.highestSelection) return s;
    bell(p);
  }
}

// CompanyConfig bytes 1-35 without the blanks at their end; a name of blanks only stays whole.
std::string trimmedCompanyName(const std::string& name) {
  std::string trimmed = trimRight(name);
  return trimmed.empty() ? name : trimmed;
}

void openCompany(Program& p, OldGate& g, int company) {
  openRandom(p, kFileNameTableNumber, kFileNameTableFile, static_cast<int>(FileNameTable::kLength));
  g.context.companyRecord = company;
  g.context.fileNames = FileNameTable(getRecord(p, kFileNameTableNumber, company));
  for (const DataFileOpen& open : kDataFileOpens) {
    openRandom(p, open.number, g.context.fileNames.name(open.file), open.recordLength);
  }
  RecordBytes config(getRecord(p, kCompanyConfigFileNumber, 1), kOlderConfigLength);
  g.context.companyName = trimmedCompanyName(config.text(1, kCompanyNameLength));
  g.context.capacities = readCapacityTable(config, kCapacitiesAt);
  g.kit.capacities = g.context.capacities;
}

void showOnMessageRow(Program& p, std::string_view text) {
  printAt(p, 23, 2, padRight(text, kMessageWidth));
}

// The administrator's password: 7 keys at (2, 24), two tries; the second refusal closes every
// file and ends the program without a word.
void askSystemPassword(Program& p) {
  PasswordGateScreen screen;
  screen.prompt = [](Program& q) {
    printAt(q, kPasswordRow, 2, dosText(kPasswordPrompt));
    legacy::gotoXY(q, kPasswordRow, kPasswordColumn);
  };
  screen.refused = [](Program& q) {
    legacy::ringBell(q);
    printAt(q, kPasswordRow, kPasswordRefusedColumn, kPasswordRefused);
  };
  screen.help = [](Program& q, std::string_view text) { showOnMessageRow(q, text); };
  screen.message = [](Program& q, std::string_view text) {
    showOnMessageRow(q, text);
    readKey(q);
  };
  if (passPasswordGate(p, InstallationPassword::admin, screen)) {
    showOnMessageRow(p, "");  // a first-time choice leaves its texts there
    return;
  }
  closeAllFiles(p);
  endProgram(p);
}

// "aammdd" until checkDateV2 passes it; Esc or an empty field is refused like a bad date.
void askWorkingDate(Program& p, OldGate& g) {
  printAt(p, kDateRow, 2, kDateLabel);
  legacy::color10(p);
  while (true) {
    printAt(p, kDateRow, kFieldColumn, kDatePattern);
    legacy::keyFieldInputAuto(p, g.kit, kDateRow, kFieldColumn, 6, FieldType::digits);
    bool refused = g.kit.lastKey == keys::plain(keys::kEsc) || g.kit.typed.empty() ||
                   checkDateV2(g.kit.typed) != 0;
    if (!refused) break;
    bell(p);
  }
  g.context.workingDate = g.kit.typed;
  g.context.day = midText(g.kit.typed, 5, 2);
  g.context.month = monthName(g.kit.typed);
  g.context.year = midText(g.kit.typed, 1, 2);
}

void askReferenceName(Program& p, OldGate& g) {
  legacy::color2(p);
  printAt(p, kReferenceRow, 2, std::string(kReferenceLabel) + legacy::shadeCells(kReferenceLength));
  legacy::color10(p);
  legacy::keyFieldInput(p, g.kit, kReferenceRow, kFieldColumn, kReferenceLength, FieldType::text);
  g.context.referenceName = g.kit.typed;
}

}  // namespace

void runOldGate(Program& p) {
  OldGate g;
  g.kit.settings = legacy::loadTerminalSettings(p);
  g.context.settings = g.kit.settings;
  legacy::drawLogo(p, g.kit);
  showVersion(p, g);
  setPrinterWidth(p, kPrinterWidth);
  showRightsNotice(p, g);
  int company = chooseCompany(p, g);
  openCompany(p, g, company);
  clearScreen(p);
  legacy::color2(p);
  legacy::drawBlockFrame79(p);
  askSystemPassword(p);
  askWorkingDate(p, g);
  askReferenceName(p, g);
  closeFile(p, kFileNameTableNumber);
  printAt(p, 23, 2, kPleaseWait);
  ChainCommon common;
  common.legacy = g.context;
  handChainCommon(p, common);
  chain(p, kOlderMainMenu);
}

}  // namespace costos
