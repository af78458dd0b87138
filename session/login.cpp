/*
 * Opens a session by one of two roads that meet in loadCompany. startNewSession shows the two
 * notices, reads the file-name table and hands over to openNewSession, which loads the company,
 * asks for the password and the working date, and fills the Session. resumeSession loads the
 * company through the same code and reads the date back from disk without asking. The caller picks
 * the road with loginIsDue, which relies on the loginAccepted mark that askPassword leaves on the
 * machine. Both roads close the file-name table as their last step, while a refused login ends the
 * program instead of returning.
 */
#include "session/login.h"

#include <string>

#include "basic/dates.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "datafiles/file_enlarger.h"
#include "datafiles/session_date.h"
#include "datafiles/session_flag.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr int kLight = 15;
constexpr int kDark = 0;
constexpr int kGrey = 7;
constexpr int kBlue = 1;

constexpr std::string_view kSuiteMenuHelp =
    " Indique su clave confidencial de acceso a los sistemas.";
constexpr std::string_view kCostingEntryHelp =
    " Indique su clave confidencial de acceso al sistema de costos.";
constexpr std::string_view kDateHelp =
    "aammdd, aa=año, mm=mes, dd=dia.  Enter=fecha de la computadora.";
constexpr std::string_view kDatePlaceholder = "aammdd";
constexpr std::string_view kPasswordLabel = "Clave del sistema";
constexpr std::string_view kPasswordRefused = "Clave inválida";
constexpr std::string_view kDateLabel = "Fecha de hoy";

// Each box gives its top row and left column, then the rows and columns inside its edges.
// kPasswordBox at (2, 20) with 1 by 1 inside therefore has its cell at (3, 21), where askPassword
// writes.
constexpr BoxGeometry kWholeScreenBox{1, 1, 21, 78};
constexpr BoxGeometry kPasswordBox{2, 20, 1, 1};
constexpr BoxGeometry kCompanyBox{2, 24, 1, 35};
constexpr BoxGeometry kRefusedBox{2, 62, 1, 14};
constexpr BoxGeometry kDateBox{5, 20, 1, 6};
constexpr BoxGeometry kLogoBox{4, 3, 13, 75};
constexpr BoxGeometry kRightsBox{5, 8, 10, 63};

constexpr int kPasswordLength = 4;
constexpr int kEnterPolls = 5000;
constexpr int kLoginPrinterWidth = 150;

// The maker's name in block letters, "#" for a full block; each letter nine columns wide.
constexpr std::string_view kLogo[] = {
    " #######     #######    ########    ###   ###      ###      ###      ",
    "#########   #########   #########   ###   ###     #####     ###      ",
    "###   ###   ###   ###   ###   ###   ###   ###    ### ###    ###      ",
    "###         ###   ###   ###   ###   ###   ###   ###   ###   ###      ",
    "###         ###   ###   ###   ###   ###   ###   ###   ###   ###      ",
    "###         ###   ###   ########    ###   ###   #########   ###      ",
    "###         ###   ###   ########    ###   ###   #########   ###      ",
    "###         ###   ###   ###  ###     ### ###    ###   ###   ###      ",
    "###   ###   ###   ###   ###   ###    ### ###    ###   ###   ###      ",
    "#########   #########   ###   ###     #####     ###   ###   #########",
    " #######     #######    ###   ###      ###      ###   ###   #########",
};
// The eleven patterns fill rows 5 to 15, row 16 stays empty and the rights line takes row 17, the
// last one inside kLogoBox.
constexpr int kLogoFirstRow = 5;
constexpr int kLogoColumn = 4;
constexpr int kLogoWidth = 75;
constexpr int kLogoRightsRow = 17;

constexpr std::string_view kRightsText[] = {
    "AVISO DE DERECHOS RESERVADOS",
    "Este sistema y su documentación son propiedad de CORVAL y",
    "están protegidos por las leyes de derechos de autor.",
    "Su uso se concede bajo licencia para una sola instalación.",
    "Queda prohibida su copia, reproducción o distribución, total",
    "o parcial, sin la autorización por escrito de CORVAL.",
    "El uso del sistema implica la aceptación de estos términos.",
    "",
    "Oprima <Enter> para continuar",
};
constexpr int kRightsColumn = 10;
constexpr int kRightsWidth = 61;

// Counts bytes, so accented text must pass through dosText first. An odd blank goes to the right:
// the 28 characters of the rights title in 61 columns get 16 blanks before and 17 after. Text
// wider than the field starts at its left edge.
std::string centred(std::string_view text, int width) {
  int left = (width - static_cast<int>(text.size())) / 2;
  return padRight(std::string(left > 0 ? left : 0, ' ') + std::string(text), width);
}

std::string blockLetters(std::string_view pattern) {
  std::string line(pattern);
  for (char& c : line) {
    if (c == '#') c = '\xDB';
  }
  return line;
}

std::string_view passwordHelp(LoginProgram program) {
  return program == LoginProgram::suiteMenu ? kSuiteMenuHelp : kCostingEntryHelp;
}

// The four keys typed, none shown. A cursor key is two bytes and so never matches a character.
std::string readHiddenKeys(Program& p, int count) {
  std::string typed;
  for (int i = 0; i < count; ++i) typed += readKey(p);
  return typed;
}

// A password of blanks was never chosen (a configuration never written, emptied or cut short):
// four blanks typed must not open the company.
bool passwordMatches(std::string_view typed, std::string_view stored) {
  return typed == stored && !trimRight(stored).empty();
}

// The callers have no return after it and count on it not coming back: askWorkingDate would
// otherwise go on to check the date of a user who pressed Esc.
[[noreturn]] void endLogin(Program& p) {
  setColor(p, 7, 0);
  closeAllFiles(p);
  endProgram(p);
}

void drawPasswordScreen(Program& p, std::string_view companyName) {
  drawRaisedBox(p, kWholeScreenBox);
  setColor(p, kLight, kGrey);
  printAt(p, 25, 1, std::string(80, ' '));
  locate(p, 23, 2);
  setColor(p, kDark, kGrey);
  printAt(p, 3, 2, kPasswordLabel);
  drawSunkenBox(p, kPasswordBox);
  setColor(p, kLight, kBlue);
  printAt(p, 3, 21, " ");
  drawSunkenBox(p, kCompanyBox);
  setColor(p, kLight, kGrey);
  printAt(p, 3, 25, companyName);
}

// Each kind takes two neighbouring places, categories first and items per category second, so the
// third kind of kCapacityOrder lands in places 4 and 5. The order of that list therefore fixes the
// meaning of every place.
void takeCapacities(const CompanyConfig& config, SessionValues& values) {
  CapacityTable table = config.capacities();
  int label = 0;
  for (int kind : kCapacityOrder) {
    values.capacities[label++] = table.categories(kind);
    values.capacities[label++] = table.itemsPerCategory(kind);
  }
}

}  // namespace

ScreenKit loginScreenKit() {
  ScreenKit kit;
  kit.editor = editFieldFiltered;
  kit.messageLine = MessageLine::row24;
  return kit;
}

bool loginIsDue(const Program& p, std::string_view flag) {
  // All three conditions must hold to skip the login; an open flag on a machine without an
  // accepted password still gives true.
  return !(sessionIsOpen(flag) && p.reachedByReplace() && p.machine.loginAccepted);
}

void drawSplashFrame(Program& p) {
  drawRaisedBox(p, kWholeScreenBox);
  setColor(p, kLight, kGrey);
  printAt(p, 24, 1, std::string(80, ' '));
  printAt(p, 25, 1, std::string(80, ' '));
  locate(p, 23, 2);
}

void showLogoScreen(Program& p) {
  drawSplashFrame(p);
  drawSunkenBox(p, kLogoBox);
  setColor(p, kLight, kGrey);
  int row = kLogoFirstRow;
  for (std::string_view pattern : kLogo) {
    printAt(p, row++, kLogoColumn, blockLetters(centred(pattern, kLogoWidth)));
  }
  std::string notice = std::string(kRightsLine) + "  " + std::string(kMakerName);
  printAt(p, kLogoRightsRow, kLogoColumn, centred(notice, kLogoWidth));
  locate(p, 23, 2);
}

void showRightsScreen(Program& p) {
  drawSplashFrame(p);
  drawSunkenBox(p, kRightsBox);
  setColor(p, kLight, kGrey);
  int row = 6;
  for (std::string_view line : kRightsText) {
    printAt(p, row, kRightsColumn, centred(dosText(line), kRightsWidth));
    // The title stands on row 6 and a blank row follows it; the other eight lines run from row 8
    // to row 15, the last row inside the box.
    row += row == 6 ? 2 : 1;
  }
  locate(p, 23, 2);
}

void waitForEnter(Program& p) {
  setColor(p, kLight, kGrey);
  // The original polled 5000 times; the polls are clock steps here, and a key that is not Enter
  // takes one of them.
  for (long polls = kEnterPolls; polls > 0; --polls) {
    locate(p, 23, 2);
    auto key = waitKeyFor(p, polls);
    // Running out of polls is no refusal: after the bell the caller goes on exactly as it does
    // after Enter.
    if (!key) break;
    if (*key == keys::plain(keys::kEnter)) return;
  }
  bell(p);
}

FileNameTable readFileNameTable(Program& p) {
  return openFileNameTable(p);
}

CompanyConfig loadCompany(Program& p, const FileNameTable& table, LoginProgram program,
                          Session& session) {
  // An enlargement that stopped half-way is finished before the company is read.
  finishReplacePlan(p);
  // The files must be open before the next line, which reads the configuration through its fixed
  // file number.
  openNamedDataFiles(p, table);
  CompanyConfig config(getRecord(p, kCompanyConfigFileNumber, 1));
  SessionValues& v = session.values;
  v.companyRecord = 1;
  v.company = sessionCompanyName(config.companyName());
  v.ingredientFile = table.name(DataFile::Ingredient);
  v.basicFile = table.name(DataFile::Basic);
  v.recipeFile = table.name(DataFile::Recipe);
  v.parFile = table.name(DataFile::Par);
  v.companyConfigFile = table.name(DataFile::CompanyConfig);
  v.superBasicFile = table.name(DataFile::SuperBasic);
  v.toolUsePct = config.toolUsePct();
  v.indirectPct = config.indirectPct();
  v.ingredientVatPct = config.ingredientVatPct();
  v.pageBreak = config.pageBreak();
  v.oneLineDescription = config.oneLineDescription();
  v.calculateCost = config.calculateCost();
  // For the suite menu pluVatPct keeps the value it had on entry.
  if (program == LoginProgram::costingEntry) v.pluVatPct = config.pluVatPct();
  takeCapacities(config, v);
  return config;
}

// Returns only when the password is accepted. The four keys are read in full before they are
// compared, so a wrong first key brings no earlier answer.
void askPassword(Program& p, ScreenKit& kit, LoginProgram program, std::string_view companyName,
                 std::string_view password) {
  drawPasswordScreen(p, companyName);
  setColor(p, 7, 0);
  for (int failures = 0;; ++failures) {
    kit.helpText = std::string(passwordHelp(program));
    showHelpLine24(p, kit);
    setColor(p, kLight, kBlue);
    printAt(p, 3, 21, " ");
    locate(p, 3, 21);
    setCursorShown(p, true);
    if (passwordMatches(readHiddenKeys(p, kPasswordLength), password)) {
      p.machine.loginAccepted = true;
      setColor(p, kLight, kGrey);
      // Wipes columns 62 to 77, the 14 inner columns of kRefusedBox and its two edges. It also
      // runs when nothing was refused, where it only rewrites blanks.
      for (int row = 2; row <= 4; ++row) printAt(p, row, 62, std::string(16, ' '));
      return;
    }
    bell(p);
    drawRaisedBox(p, kRefusedBox);
    setColor(p, kLight, kGrey);
    printAt(p, 3, 63, dosText(kPasswordRefused));
    // The count starts at 0, so 1 marks the second refusal; the box and the bell have already been
    // given by then.
    if (failures == 1) endLogin(p);
    setColor(p, 7, 0);
  }
}

// A rejected date rings the bell and the whole field is drawn again with its placeholder, so what
// was typed is lost.
std::string askWorkingDate(Program& p, ScreenKit& kit) {
  while (true) {
    drawSunkenBox(p, kDateBox);
    setColor(p, kDark, kGrey);
    printAt(p, 6, 2, kDateLabel);
    setColor(p, kLight, kBlue);
    printAt(p, 6, 21, kDatePlaceholder);
    std::string date(kDatePlaceholder);
    kit.helpText = dosText(kDateHelp);
    showHelpLine24(p, kit);
    setColor(p, 16, 15);
    // Writes over the same word in the help line, so it must follow showHelpLine24. Column 35 fits
    // only while the help text before that word keeps its length, with the ñ as one character
    // after dosText.
    printAt(p, 24, 35, "Enter");
    locate(p, 23, 2);
    setColor(p, kLight, kBlue);
    kit.field.fieldType = FieldType::digitsOnly;
    int key = kit.editor(p, kit.field, 21, 6, 6, date);
    if (key == exit_key::kEsc || key == exit_key::kUp) endLogin(p);
    // Runs before the check, so that the computer's date passes through checkDate like a typed
    // one.
    if (date.empty() || date == kDatePlaceholder) date = computerDate(dosDate(p.machine));
    if (checkDate(date) == 0) {
      setColor(p, 7, 0);
      return date;
    }
    bell(p);
  }
}

// The company is loaded first because the password screen shows its name and the password comes
// from its record.
void openNewSession(Program& p, ScreenKit& kit, LoginProgram program, const FileNameTable& table,
                    Session& session) {
  CompanyConfig config = loadCompany(p, table, program, session);
  askPassword(p, kit, program, session.values.company.name, config.costingPassword());
  session.date = askWorkingDate(p, kit);
  DateParts parts = splitDate(session.date);
  session.values.day = parts.day;
  session.values.monthName = parts.month;
  session.values.year = parts.year;
  // The date is stored only after both questions are answered, so a login given up at the date
  // leaves the stored one alone.
  if (program == LoginProgram::suiteMenu) writeSessionDate(p, makeSessionDate(session.date));
  closeFile(p, kFileNameTableFileNumber);
}

void startNewSession(Program& p, ScreenKit& kit, LoginProgram program, Session& session) {
  showLogoScreen(p);
  waitForEnter(p);
  if (program == LoginProgram::suiteMenu) {
    // These programs run before the login opens the file-name table and the data files.
    shell(p, "\\STKSYS2\\INVCHECK");
    shell(p, "\\COSTSYS2\\ONCERUN");
  }
  setPrinterWidth(p, kLoginPrinterWidth);
  showRightsScreen(p);
  waitForEnter(p);
  FileNameTable table = readFileNameTable(p);
  openNewSession(p, kit, program, table, session);
}

// Asks nothing and checks nothing, so it is to be called only when loginIsDue has given false. The
// configuration that loadCompany gives back is not needed here, since no password is compared.
void resumeSession(Program& p, LoginProgram program, Session& session) {
  FileNameTable table = readFileNameTable(p);
  loadCompany(p, table, program, session);
  SessionDate date = readSessionDate(p);
  session.date = date.date();
  session.values.day = date.day();
  session.values.monthName = date.monthName();
  session.values.year = date.year();
  closeFile(p, kFileNameTableFileNumber);
}

}  // namespace costos
