// FORMPRT: the older generation's printing of the blank capture forms. It runs when an older
// program chains to it and takes the date, company and reference name from ChainCommon; the
// data files it was handed stay open and untouched, and go on with it to the older main menu.
#include <string>

#include "basic/dates.h"
#include "basic/number_format.h"
#include "basic/text.h"
#include "common/legacy_kit.h"
#include "datafiles/chain_common.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "session/legacy_programs.h"

namespace costos {

namespace {

using legacy::FieldType;

constexpr std::string_view kSystemTitle = "S I S T E M A   D E   C O S T E O";
constexpr int kTitleWidth = 79;
constexpr int kMenuDateColumn = 72;
constexpr int kCopiesDateColumn = 70;
constexpr std::string_view kMenuHeading = "░▒▓ REPORTES FORMAS DE CAPTURA";
constexpr std::string_view kCopiesHeading = "░▒▓ FORMAS DE CAPTURA";
constexpr int kReferenceColumn = 59;

// The menu's choices and the page each prints; choice 6 (or Esc) leaves.
struct FormChoice {
  std::string_view text;
  std::string_view page;
};
// The position in this table is the choice's number less one, so the entries must stay in the
// order of the digits in their texts. The last entry has no page and serves only as a menu line.
constexpr FormChoice kChoices[] = {
    {"<1>   INSUMOS         ", "HLP001.CST"}, {"<2>   BASICOS         ", "HLP002.CST"},
    {"<3>   SUPERBASICOS    ", "HLP003.CST"}, {"<4>   CONCEPTOS       ", "HLP004.CST"},
    {"<5>   MENU DE EMPRESAS", "HLP000.CST"}, {"ESC   MENU PRINCIPAL  ", ""},
};
constexpr int kLeaveChoice = 6;
constexpr int kMenuColumn = 28;
constexpr int kChoiceRow = 17;
constexpr int kChoiceColumn = 42;

constexpr std::string_view kCopiesLabel = "NUMERO DE COPIAS A IMPRIMIR:";
constexpr std::string_view kCopiesHint = "<CR> es 1";
constexpr int kCopiesRow = 6;
constexpr int kCopiesColumn = 31;
constexpr int kCopiesHintColumn = 36;
constexpr int kLetterPaper = 1;
constexpr std::string_view kCopyCounter = "## ##";
constexpr int kCounterRow = 5;
constexpr int kCounterColumn = 60;

constexpr std::string_view kPleaseWait = "FAVOR DE ESPERAR...";
constexpr std::string_view kOlderMainMenu = "OLDMAIN";

struct FormPrint {
  ChainCommon common;
  legacy::LegacyKit kit;
};

enum class HeaderOf { menu, copies };

// Clears the whole screen, so each caller writes its own fields afterwards. It ends in color2, the
// colour of the fixed labels; the callers change to color10 before they read a key.
void drawHeader(Program& p, const FormPrint& f, HeaderOf screen) {
  const LegacyContext& c = f.common.legacy;
  legacy::color2(p);
  clearScreen(p);
  legacy::drawShadedBlockFrame(p);
  legacy::color10(p);
  printAt(p, 2, legacy::centreColumn(kSystemTitle, kTitleWidth), kSystemTitle);
  printAt(p, 2, screen == HeaderOf::menu ? kMenuDateColumn : kCopiesDateColumn,
          shortDate(c.day, c.month, c.year));
  printAt(p, 3, legacy::centreColumn(c.companyName, kTitleWidth), c.companyName);
  // The headings are kept as UTF-8 and contain shading characters, so they go through dosText
  // before they reach the screen.
  printAt(p, 4, 2, dosText(screen == HeaderOf::menu ? kMenuHeading : kCopiesHeading));
  printAt(p, 4, kReferenceColumn, c.referenceName);
  legacy::color2(p);
  legacy::drawRightsNotice(p);
}

// The menu's key, read without echo until it is 1 to 6 (Esc is 6).
int readChoice(Program& p) {
  while (true) {
    // The cursor goes back on every round, because showing the refused key has moved it off the
    // cell.
    legacy::gotoXY(p, kChoiceRow, kChoiceColumn);
    Key key = readKey(p);
    // Esc has to be tested before the key is taken as a number, since it stands for choice 6
    // without being a digit.
    if (key == keys::plain(keys::kEsc)) {
      printAt(p, kChoiceRow, kChoiceColumn, "ESC");
      return kLeaveChoice;
    }
    printAt(p, kChoiceRow, kChoiceColumn, key);
    int choice = static_cast<int>(basicVal(key));
    // A 7, for example, stays visible, rings the bell and is read over; a typed 6 leaves just as
    // Esc does.
    if (choice >= 1 && choice <= kLeaveChoice) return choice;
    bell(p);
  }
}

int showMenu(Program& p, FormPrint& f) {
  drawHeader(p, f, HeaderOf::menu);
  printAt(p, 7, kMenuColumn, "FUNCIONES:");
  int row = 9;
  for (const FormChoice& choice : kChoices) printAt(p, row++, kMenuColumn, choice.text);
  printAt(p, kChoiceRow, kMenuColumn, "FUNCION ... :");
  printAt(p, kChoiceRow, kChoiceColumn, " ");
  legacy::color10(p);
  return readChoice(p);
}

// The number of copies (empty or 0 is one), confirmed; none when the user goes back to the menu.
int askCopies(Program& p, FormPrint& f) {
  drawHeader(p, f, HeaderOf::copies);
  printAt(p, kCopiesRow, 2, kCopiesLabel);
  printAt(p, kCopiesRow, kCopiesHintColumn, kCopiesHint);
  legacy::color10(p);
  while (true) {
    // Both cells are blanked on each round so that digits from a round given up at the question do
    // not stay on the screen.
    printAt(p, kCopiesRow, kCopiesColumn, "  ");
    legacy::keyFieldInputAuto(p, f.kit, kCopiesRow, kCopiesColumn, 2, FieldType::digits);
    if (f.kit.lastKey == keys::plain(keys::kEsc)) return 0;
    int copies = static_cast<int>(basicVal(f.kit.typed));
    if (copies == 0) copies = 1;
    legacy::askContinueCancelLegacy(p, f.kit);
    if (f.kit.answer == "C") return 0;
    // An Esc found here belongs to the question, because an Esc at the field has already returned.
    // It asks for the number again, while "C" goes back to the menu.
    if (f.kit.lastKey == keys::plain(keys::kEsc)) continue;
    return copies;
  }
}

// Any checklist answer but "1" prints nothing. Cancelling at a pause keeps the copies already
// printed, drops the rest and skips the closing message.
void printCopies(Program& p, FormPrint& f, std::string_view page, int copies) {
  legacy::showPrintChecklistLegacy(p, f.kit, kLetterPaper);
  if (f.kit.answer != "1") return;
  legacy::msgPrintingLegacy(p, f.kit);
  for (int copy = 1; copy <= copies; ++copy) {
    legacy::pausePrintLegacy(p, f.kit);
    if (f.kit.printState == legacy::PrintState::cancelled) return;
    // The field for the copies takes two digits, so 99 is the largest count and both halves of the
    // mask are wide enough: copy 2 of 15 shows as " 2 15".
    printAt(p, kCounterRow, kCounterColumn, printUsing(kCopyCounter, {copy, copies}));
    legacy::printFormTextPage(p, page);
    // One form feed per copy makes the next one start on a new sheet.
    legacy::printerFormFeedLegacy(p, f.kit);
  }
  legacy::msgPrintDoneLegacy(p, f.kit);
}

}  // namespace

void runFormPrt(Program& p) {
  FormPrint f;
  f.common = receiveChainCommon(p);
  // The kit is built from the received context, so the common values must have arrived first.
  f.kit = legacy::kitFor(f.common.legacy);
  while (true) {
    int choice = showMenu(p, f);
    if (choice == kLeaveChoice) break;
    if (int copies = askCopies(p, f); copies > 0) {
      // Here the choice is 1 to 5, since 6 has left the loop: choice 3 takes kChoices[2], the page
      // "HLP003.CST".
      printCopies(p, f, kChoices[choice - 1].page, copies);
    }
  }
  printAt(p, 23, 2, kPleaseWait);
  // The values are handed over before the chain, as the next program takes up its work from them.
  handChainCommon(p, f.common);
  chain(p, kOlderMainMenu);
}

}  // namespace costos
