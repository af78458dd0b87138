#pragma once
// The screen and input routines of the older generation (OLDGATE, FORMPRT, ANACOST and the rest of
// the programs that chain to one another in "\COSTSYS"). They have their own namespace because
// their gotoXY, ringBell, centreColumn and drawRightsNotice are not the other generations' ones.
//
// These programs read every field key by key (no field editor), write in two fixed greens on the
// default background (color10 normal, color2 dim), show their messages in capitals at (23, 2)
// for as long as terminal setting 31 says, and hand their state on by CHAIN in ChainCommon
// (datafiles/chain_common.h). A program keeps one LegacyKit: the values all its routines share.
//
//   void runOlderProgram(Program& p) {
//     ChainCommon common = receiveChainCommon(p);        // the files #1-#5, #7 are open
//     legacy::LegacyKit kit = legacy::kitFor(common.legacy);
//     legacy::color2(p);
//     printAt(p, 4, 2, "NUMERO DE CONCEPTO .:");
//     legacy::keyFieldInputAuto(p, kit, 4, 24, 7, legacy::FieldType::digits);
//     if (kit.lastKey == keys::plain(keys::kEsc)) ...
//     if (checkConceptNumber(p, kit.capacities, kit.typed) != 0) {  // common/item_numbers.h
//       legacy::msgInvalidLegacy(p, kit);                        // "INVALIDO", timed
//     }
//     auto found = getConceptByNumber(p, kit.capacities, kit.typed);
//     ...
//     handChainCommon(p, common);  // with the printer width
//     chain(p, "OLDMAIN");
//   }
//
// The item-number look-ups and checks are common/item_numbers.h's over kit.capacities, the
// dates checkDateV2 (common/dates2.h) and monthName (basic/dates.h), the cent rounding
// roundToCents (common/roundings.h): the older programs use the same routines as the others.
//
// Pauses are counting steps (delaySteps): keys typed meanwhile stay in the buffer for the next
// read. Text pages are read on file number kPageFileNumber, which none of the data files handed
// on by CHAIN (#1-#5, #7) uses.
#include <source_location>
#include <string>
#include <string_view>

#include "datafiles/capacity_table.h"
#include "datafiles/chain_common.h"
#include "datafiles/terminal_settings.h"
#include "platform/console.h"

namespace costos {

struct Program;

namespace legacy {

// What a key-by-key field accepts.
enum class FieldType {
  digits = 1,  // "0"-"9"
  number = 2,  // "0"-"9", "." and "-", anywhere and any number of times
  text = 3     // the blank and "!" to "~"
};

// What a print run does after pausePrintLegacy looked at the keyboard.
enum class PrintState {
  cancelled = 1,  // "C" after "P": the notice is shown, the printout ended
  resumed = 2,    // "P" and then another key: printing goes on
  goesOn = 3      // no "P" typed
};

constexpr int kPageFileNumber = 9;
constexpr int kTerminalSettingsFileNumber = 11;
// The message row and where the timed message, prompts and notices stand.
constexpr int kMessageRow = 23;
constexpr int kMessageColumn = 2;
constexpr int kNoticeColumn = 16;
constexpr int kPrintingNoticeRow = 5;
constexpr int kEndNoticeRow = 7;
// Shown: at most 22 lines of a page. Printed: at most 63.
constexpr int kShownPageLines = 22;
constexpr int kPrintedPageLines = 63;
// The message pause lasts setting 31; the waits for Enter and the logo 1000 steps more.
constexpr long kExtraWaitSteps = 1000;

// The variables every routine of the generation shares.
struct LegacyKit {
  TerminalSettings settings;
  CapacityTable capacities;
  // Outputs of the key-by-key fields: the typed text and the key that ended the field (Enter,
  // Esc, or the last character when keyFieldInputAuto filled the field).
  std::string typed;
  Key lastKey;
  std::string messageText;
  std::string answer;  // the typed text of askContinueCancelLegacy and the printer checklist
  int recordFlag = 0;
  PrintState printState = PrintState::goesOn;
  // Characters 2-3 of the first line shown by showFormTextPage, as VAL reads them (0 for an empty
  // page).
  int highestSelection = 0;
};

// A kit with the settings and capacities of the handed context.
LegacyKit kitFor(const LegacyContext& context);

// Counting steps of the message pause (setting 31), and of the waits that add 1000 to it; a
// count below 1 is no pause at all, as an empty FOR loop.
long pauseSteps(const LegacyKit& kit);
long longWaitSteps(const LegacyKit& kit);

// Record 1 of "CRVCRT.GRL" in the current directory (file 11, closed again). A missing file is
// created empty by the open and gives every setting 0.
TerminalSettings loadTerminalSettings(Program& p);

// Key-by-key field input at (row, column): the typed text and the last key go into the kit.
// Both end on Enter or Esc; keyFieldInputAuto also ends when the last position is typed, its
// last key that character, while keyFieldInput rings at a full field and moves the cursor to the
// start of the next line on Enter. A key the type refuses (an extended key always) rings the
// bell; Backspace in an empty field does nothing, else it writes "▒" over the last character.
void keyFieldInputAuto(Program& p, LegacyKit& kit, int row, int column, int length, FieldType type);
void keyFieldInput(Program& p, LegacyKit& kit, int row, int column, int length, FieldType type);

// `count` shade characters "▒", the older generation's mark of an empty field.
std::string shadeCells(int count);

// The cursor to (row, column), shown.
void gotoXY(Program& p, int row, int column);
void color10(Program& p);  // the normal colour: bright green on the background as it is
void color2(Program& p);   // the dim colour: green
// The cursor to (1, 1) and the bell.
void ringBell(Program& p);
// The column at which `text` stands centred in `width` columns (the callers give 79), never left
// of column 1.
int centreColumn(std::string_view text, int width);
// The house's rights notice at (2, 2) and the maker's name at (3, 2), in the current colour.
void drawRightsNotice(Program& p);

// Frames of columns 1-79 in block characters, in the current colour: the shaded one (title band
// rows 1-5, shade rows 6-21, bottom row 22), the plain one (no band line, no shade), and the
// title band alone (rows 1-5).
void drawShadedBlockFrame(Program& p);
void drawBlockFrame79(Program& p);
void drawTitleBand(Program& p);
// The logo on rows 6-16 in the dim colour over a cleared screen, a pause of the long wait, the
// bell; the colour is left normal.
void drawLogo(Program& p, const LegacyKit& kit);
// Up to the long wait's steps for Enter; every other key is dropped. The bell when none came.
void waitEnterOrTimeout(Program& p, const LegacyKit& kit);

// Messages. The timed message: the bell, kit.messageText at (23, 2), the pause, then 30 blanks
// at (23, 2).
void showMessageTimedLegacy(Program& p, LegacyKit& kit);
void msgNotFoundLegacy(Program& p, LegacyKit& kit);  // "NO EXISTE"
void msgInvalidLegacy(Program& p, LegacyKit& kit);   // "INVALIDO"
// kit.messageText at (row, 16), then the pause; nothing is cleared.
void showNoticeLegacy(Program& p, LegacyKit& kit, int row);
// The printing notice clears the screen and stands at (5, 16); the done and cancelled notices
// end the printout, ring and stand at (7, 16) over the screen. Each pauses.
void msgPrintingLegacy(Program& p, LegacyKit& kit);
void msgPrintDoneLegacy(Program& p, LegacyKit& kit,
                        std::source_location where = std::source_location::current());
void msgPrintCancelledLegacy(Program& p, LegacyKit& kit,
                             std::source_location where = std::source_location::current());
// "<CR> para continuar    <C > para cancelar " at (23, 2), one key at (23, 44) into kit.answer
// (kit.lastKey tells Enter and Esc), then 50 blanks at (23, 2).
void askContinueCancelLegacy(Program& p, LegacyKit& kit);
// Between printed units: a capital "P" typed asks " <C> para cancelar "; a capital "C" then
// cancels. Sets kit.printState.
void pausePrintLegacy(Program& p, LegacyKit& kit);
// The box of what to check before printing, with the paper of `paperType` (1 letter, 2 15x11,
// anything else special); the key typed is kit.answer, and the caller prints when it is "1".
void showPrintChecklistLegacy(Program& p, LegacyKit& kit, int paperType);

// The character whose code is setting 20, with no line end. A code outside 0-255 is error 5.
void printerFormFeedLegacy(Program& p, const LegacyKit& kit,
                           std::source_location where = std::source_location::current());

// Text pages (FormTextPage) of the current directory; a missing page is created empty by
// opening it. Shown: from `startLine`, at most 22 lines over a cleared screen; sets
// kit.highestSelection. Printed: at most 63 whole lines, each with its line end; the caller sends
// the form feed. Both leave the normal colour.
void showFormTextPage(Program& p, LegacyKit& kit, std::string_view name, int startLine = 1);
void printFormTextPage(Program& p, std::string_view name, int startLine = 1);

}  // namespace legacy
}  // namespace costos
