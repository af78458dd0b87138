/*
 * Screen, keyboard and printer routines that work on one LegacyKit. A field read leaves its text
 * in typed and the key that ended it in lastKey; questions copy that text to answer, and messages
 * pass through messageText. Waits are counted in steps taken from the terminal settings, and
 * notices, the logo and the timed Enter share those counts. The end of a printout, whether
 * finished or cancelled, goes through one helper that closes it before anything is shown. Page
 * files share one file number, so each page routine closes it before returning.
 */
#include "common/legacy_kit.h"

#include <cmath>
#include <optional>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"

namespace costos::legacy {

namespace {

constexpr int kNormalColour = 10;
constexpr int kDimColour = 2;
constexpr int kFrameRight = 79;
// The frame's width less its two side blocks: 79 - 2 = 77. The two constants must change together.
constexpr int kFrameInner = 77;

constexpr std::string_view kNotFound = "NO EXISTE";
constexpr std::string_view kInvalid = "INVALIDO";
constexpr std::string_view kPrinting = "ESTA IMPRIMIENDO, FAVOR DE ESPERAR...      ";
constexpr std::string_view kPrintDone = "LA IMPRESION TERMINO, GRACIAS...";
constexpr std::string_view kPrintCancelled = "LA IMPRESION FUE CANCELADA...   ";
constexpr std::string_view kContinueCancel = "<CR> para continuar    <C > para cancelar ";
constexpr int kContinueCancelColumn = 44;
constexpr int kContinueCancelClear = 50;
constexpr int kTimedMessageClear = 30;
constexpr std::string_view kPauseHint = " <C> para cancelar ";

constexpr std::string_view kShade = "▒";
constexpr std::string_view kFullBlock = "█";
constexpr std::string_view kUpperHalf = "▀";
constexpr std::string_view kLowerHalf = "▄";

// The printer checklist: a box of single lines from column 12, rows 4-13.
constexpr int kChecklistTop = 4;
constexpr int kChecklistLeft = 12;
constexpr int kChecklistInner = 57;
constexpr int kChecklistTextColumn = 15;
constexpr std::string_view kChecklistLines[] = {
    "",
    "EFECTUE EL SIGUIENTE PROCEDIMIENTO ANTES DE IMPRIMIR:",
    "",
    "1.-  VERIFIQUE QUE LA IMPRESORA ESTE PRENDIDA.",
    "2.-  VERIFIQUE QUE EL PAPEL PARA IMPRESION SEA TIPO:",
    "",
    "3.-   MANDE EL NUMERO <1> PARA TRANSMITIR.",
    "",
};
// The empty checklist line under point 2 falls on this row: the box starts at row 4, its first
// text line is row 5 and the sixth is row 10. A line added above it moves the place for the
// paper's name.
constexpr int kPaperRow = 10;
constexpr int kPaperColumn = 35;
constexpr int kChecklistAnswerRow = 16;
constexpr int kChecklistAnswerColumn = 18;

// The logo: the system's name in block letters over and under a rule, rows 6-16.
constexpr int kLogoRow = 6;
constexpr int kLogoColumn = 2;
constexpr std::string_view kLogo[] = {
    "           ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",
    "            █████   █████   ██████ ███████  █████   ██████",
    "           ██   ██ ██   ██ ██        ███   ██   ██ ██",
    "           ██      ██   ██ ██        ███   ██   ██ ██",
    "           ██      ██   ██  █████    ███   ██   ██  █████",
    "           ██      ██   ██      ██   ███   ██   ██      ██",
    "           ██   ██ ██   ██      ██   ███   ██   ██      ██",
    "            █████   █████  ██████    ███    █████  ██████",
    "           ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",
    "",
    "                      COSTEO DE RECETAS PARA RESTAURANTES",
};

// A FOR loop from 1 to `count`; a count past any real wait is cut where a long still holds it.
long stepsOf(double count) {
  constexpr double kLongest = 1e15;
  // Written as a negated test so that a NaN also gives 0 steps. Otherwise the fraction is dropped:
  // 0.5 gives 0, 2.7 gives 2, and 1e20 is cut to 1e15 before the cast, which would be undefined
  // for a value a long cannot hold.
  if (!(count >= 1)) return 0;
  return static_cast<long>(std::floor(count < kLongest ? count : kLongest));
}

std::string repeatedDos(std::string_view utf8, int count) {
  return repeated(dosText(utf8), count);
}

bool accepts(FieldType type, const Key& key) {
  if (key.size() != 1) return false;  // an extended key: 0 and its scan code
  unsigned char c = static_cast<unsigned char>(key[0]);
  bool digit = c >= '0' && c <= '9';
  switch (type) {
    case FieldType::digits:
      return digit;
    case FieldType::number:
      // The point and the minus are taken at any place and any number of times, so "1-.-" gets
      // through; whoever uses the text must still check that it is a number.
      return digit || c == '.' || c == '-';
    case FieldType::text:
      // Printable ASCII only: an accented letter or Ñ, a byte above "~" in DOS text, is refused
      // with the bell.
      return c >= ' ' && c <= '~';
  }
  return false;
}

// Enter and Esc end a field in both modes; whenFull also ends it on the character that fills it.
enum class FieldEnd { onEnterOrEsc, whenFull };

// The loop behind both field routines. typed is emptied at the start, while lastKey is written
// only when the field ends, so a caller should read it after the return.
void readField(Program& p, LegacyKit& kit, int row, int column, int length, FieldType type,
               FieldEnd end) {
  kit.typed.clear();
  gotoXY(p, row, column);
  while (true) {
    Key key = readKey(p);
    // Tested before the type filter, so neither key gets into typed. Esc keeps the characters
    // typed so far; only lastKey tells it from Enter.
    if (key == keys::plain(keys::kEnter) || key == keys::plain(keys::kEsc)) {
      kit.lastKey = key;
      if (end == FieldEnd::onEnterOrEsc && key == keys::plain(keys::kEnter)) printLine(p);
      return;
    }
    int count = static_cast<int>(kit.typed.size());
    if (key == keys::plain(keys::kBackspace)) {
      if (count == 0) continue;
      // With the field at column 18 and three characters typed, the last stands at 18 + 3 - 1 =
      // 20. The cell goes back to the shade of an empty field, and the cursor returns to it
      // because printing moved it on.
      int at = column + count - 1;
      printAt(p, row, at, dosText(kShade));
      locate(p, row, at);
      kit.typed.pop_back();
      continue;
    }
    // In the mode that waits for Enter, a full field stays open and rings here for more
    // characters; Backspace still works, as it was handled above.
    if (count >= length || !accepts(type, key)) {
      bell(p);
      continue;
    }
    kit.typed += key;
    print(p, key);
    if (end == FieldEnd::whenFull && static_cast<int>(kit.typed.size()) == length) {
      kit.lastKey = key;
      return;
    }
  }
}

void showAt(Program& p, int row, int column, std::string_view text) {
  printAt(p, row, column, text);
}

// OPEN FOR INPUT of a page; a page that is not there is created empty first, so it reads as an
// empty page instead of stopping the program.
void openPage(Program& p, std::string_view name) {
  if (!fileExists(p, name)) {
    openOutput(p, kPageFileNumber, name);
    closeFile(p, kPageFileNumber);
  }
  openInput(p, kPageFileNumber, name);
}

// Line numbers start at 1: a startLine of 5 discards four lines, and 1 or less discards none. A
// file that ends sooner leaves the caller's loop at the end of the file, so nothing is shown or
// printed.
void skipLines(Program& p, int startLine) {
  for (int line = 1; line < startLine && !endOfFile(p, kPageFileNumber); ++line) {
    lineInput(p, kPageFileNumber);
  }
}

// The printout is ended first, so the bell and the notice, with its pause, come after the printer
// work is closed.
void endNotice(Program& p, LegacyKit& kit, std::string_view text, std::source_location where) {
  endPrintout(p, where);
  bell(p);
  kit.messageText = std::string(text);
  showNoticeLegacy(p, kit, kEndNoticeRow);
}

}  // namespace

// Only the settings and the capacities come from the context; everything else starts at the kit's
// defaults.
LegacyKit kitFor(const LegacyContext& context) {
  LegacyKit kit;
  kit.settings = context.settings;
  kit.capacities = context.capacities;
  return kit;
}

long pauseSteps(const LegacyKit& kit) {
  return stepsOf(kit.settings.setting(TerminalSettings::kPauseSteps));
}

// The extra steps are added before the rounding and the limits, so a setting of 0 or less can
// still give a wait if the sum reaches 1.
long longWaitSteps(const LegacyKit& kit) {
  return stepsOf(kit.settings.setting(TerminalSettings::kPauseSteps) + kExtraWaitSteps);
}

TerminalSettings loadTerminalSettings(Program& p) {
  openRandom(p, kTerminalSettingsFileNumber, kTerminalSettingsFile,
             static_cast<int>(TerminalSettings::kLength));
  TerminalSettings settings(getRecord(p, kTerminalSettingsFileNumber, 1));
  closeFile(p, kTerminalSettingsFileNumber);
  return settings;
}

// The caller gets control on the last character without Enter. Enter or Esc can end it sooner, so
// typed may be shorter than length or empty.
void keyFieldInputAuto(Program& p, LegacyKit& kit, int row, int column, int length,
                       FieldType type) {
  readField(p, kit, row, column, length, type, FieldEnd::whenFull);
}

void keyFieldInput(Program& p, LegacyKit& kit, int row, int column, int length, FieldType type) {
  readField(p, kit, row, column, length, type, FieldEnd::onEnterOrEsc);
}

std::string shadeCells(int count) {
  return repeatedDos(kShade, count);
}

void gotoXY(Program& p, int row, int column) {
  locate(p, row, column);
  setCursorShown(p, true);
}

void color10(Program& p) {
  setColor(p, kNormalColour, p.background);
}

void color2(Program& p) {
  setColor(p, kDimColour, p.background);
}

// Leaves the cursor at the top left corner; a caller that goes on printing must position it again.
void ringBell(Program& p) {
  locate(p, 1, 1);
  bell(p);
}

// A text of 20 characters in a width of 79 starts at (79 - 20) / 2 + 1 = 30; one wider than the
// width starts at column 1. Bytes are counted, so a UTF-8 text with accents would come out too far
// left: pass DOS text.
int centreColumn(std::string_view text, int width) {
  int column = (width - static_cast<int>(text.size())) / 2 + 1;
  return column < 1 ? 1 : column;
}

void drawRightsNotice(Program& p) {
  showAt(p, 2, 2, kRightsLine);
  showAt(p, 3, 2, kMakerName);
}

void drawBlockFrame79(Program& p) {
  std::string block = dosText(kFullBlock);
  showAt(p, 1, 1, block + repeatedDos(kUpperHalf, kFrameInner) + block);
  for (int row = 2; row <= 21; ++row) {
    showAt(p, row, 1, block);
    showAt(p, row, kFrameRight, block);
  }
  showAt(p, 22, 1, repeatedDos(kUpperHalf, kFrameRight));
}

void drawShadedBlockFrame(Program& p) {
  drawBlockFrame79(p);
  showAt(p, 5, 2, repeatedDos(kLowerHalf, kFrameInner));
  std::string shade = repeatedDos(kShade, kFrameInner);
  // 77 cells from column 2 end at column 78, which leaves the side blocks in columns 1 and 79
  // standing.
  for (int row = 6; row <= 21; ++row) showAt(p, row, 2, shade);
}

void drawTitleBand(Program& p) {
  std::string block = dosText(kFullBlock);
  showAt(p, 1, 1, block + repeatedDos(kUpperHalf, kFrameInner) + block);
  for (int row = 2; row <= 5; ++row) {
    showAt(p, row, 1, block);
    showAt(p, row, kFrameRight, block);
  }
  showAt(p, 5, 2, repeatedDos(kLowerHalf, kFrameInner));
}

void drawLogo(Program& p, const LegacyKit& kit) {
  color2(p);
  clearScreen(p);
  int row = kLogoRow;
  for (std::string_view line : kLogo) showAt(p, row++, kLogoColumn, dosText(line));
  color10(p);
  delaySteps(p, longWaitSteps(kit));
  bell(p);
}

void waitEnterOrTimeout(Program& p, const LegacyKit& kit) {
  // The original polled the keyboard once per step; a key that is not Enter takes one of them.
  for (long steps = longWaitSteps(kit); steps > 0; --steps) {
    std::optional<Key> key = waitKeyFor(p, steps);
    // No key came within the steps left, so the wait is over and the bell rings. Enter returns
    // without the bell.
    if (!key) break;
    if (*key == keys::plain(keys::kEnter)) return;
  }
  bell(p);
}

void showMessageTimedLegacy(Program& p, LegacyKit& kit) {
  bell(p);
  showAt(p, kMessageRow, kMessageColumn, kit.messageText);
  delaySteps(p, pauseSteps(kit));
  // Blanks 30 cells, so a longer message would leave its tail on the screen. messageText itself
  // keeps the text.
  showAt(p, kMessageRow, kMessageColumn, std::string(kTimedMessageClear, ' '));
}

void msgNotFoundLegacy(Program& p, LegacyKit& kit) {
  kit.messageText = std::string(kNotFound);
  showMessageTimedLegacy(p, kit);
}

void msgInvalidLegacy(Program& p, LegacyKit& kit) {
  kit.messageText = std::string(kInvalid);
  showMessageTimedLegacy(p, kit);
}

// Unlike the timed message, the text is not erased after the pause; it stays until something is
// drawn over it.
void showNoticeLegacy(Program& p, LegacyKit& kit, int row) {
  showAt(p, row, kNoticeColumn, kit.messageText);
  delaySteps(p, pauseSteps(kit));
}

void msgPrintingLegacy(Program& p, LegacyKit& kit) {
  clearScreen(p);
  kit.messageText = std::string(kPrinting);
  showNoticeLegacy(p, kit, kPrintingNoticeRow);
}

void msgPrintDoneLegacy(Program& p, LegacyKit& kit, std::source_location where) {
  endNotice(p, kit, kPrintDone, where);
}

void msgPrintCancelledLegacy(Program& p, LegacyKit& kit, std::source_location where) {
  endNotice(p, kit, kPrintCancelled, where);
}

void askContinueCancelLegacy(Program& p, LegacyKit& kit) {
  showAt(p, kMessageRow, kMessageColumn, kContinueCancel);
  keyFieldInputAuto(p, kit, kMessageRow, kContinueCancelColumn, 1, FieldType::text);
  // Enter or Esc gives an empty answer, and any other printable character is passed on as typed,
  // so the caller decides what counts as cancelling.
  kit.answer = kit.typed;
  showAt(p, kMessageRow, kMessageColumn, std::string(kContinueCancelClear, ' '));
}

void pausePrintLegacy(Program& p, LegacyKit& kit) {
  // Only a capital P pauses. The printing loop is expected to call this repeatedly and to look at
  // printState after each call.
  if (inkey(p) != "P") {
    kit.printState = PrintState::goesOn;
    return;
  }
  printLine(p);
  print(p, kPauseHint);
  // Waits here for a key; anything but a capital C resumes the printing.
  if (readKey(p) == "C") {
    kit.printState = PrintState::cancelled;
    // This ends the printout, so a caller that finds cancelled must not end it again.
    msgPrintCancelledLegacy(p, kit);
    return;
  }
  printLine(p);
  // Kept apart from goesOn because the screen has been cleared and the printing notice drawn
  // again, which a caller showing progress must know.
  kit.printState = PrintState::resumed;
  msgPrintingLegacy(p, kit);
}

void showPrintChecklistLegacy(Program& p, LegacyKit& kit, int paperType) {
  clearScreen(p);
  color2(p);
  // Any type other than 1 or 2 is shown as special paper.
  std::string_view paper = paperType == 1   ? "<< CARTA >>."
                           : paperType == 2 ? "<< 15x11 >>."
                                            : "<< ESPECIAL >>.";
  int row = kChecklistTop;
  showAt(p, row++, kChecklistLeft, dosText("┌") + repeatedDos("─", kChecklistInner) + dosText("┐"));
  std::string side = dosText("│");
  for (std::string_view line : kChecklistLines) {
    showAt(p, row, kChecklistLeft, side + std::string(kChecklistInner, ' ') + side);
    showAt(p, row++, kChecklistTextColumn, line);
  }
  showAt(p, row, kChecklistLeft, dosText("└") + repeatedDos("─", kChecklistInner) + dosText("┘"));
  color10(p);
  showAt(p, kPaperRow, kPaperColumn, paper);
  // Thirteen blanks and the four characters of the arrow fill columns 1 to 17, just before the
  // answer cell in column 18.
  showAt(p, kChecklistAnswerRow, 1, std::string(13, ' ') + dosText("══> "));
  showAt(p, kChecklistAnswerRow, kChecklistAnswerColumn, dosText(kShade));
  keyFieldInputAuto(p, kit, kChecklistAnswerRow, kChecklistAnswerColumn, 1, FieldType::text);
  kit.answer = kit.typed;
}

void printerFormFeedLegacy(Program& p, const LegacyKit& kit, std::source_location where) {
  // CHR$ takes the nearest whole number and refuses codes that are no character.
  double code = std::nearbyint(kit.settings.setting(TerminalSettings::kFormFeedCode));
  // The code is not read again inside the loop, so a true answer from reportError brings the same
  // error with the next attempt number; a false one leaves without feeding the paper.
  for (long attempt = 0; code < 0 || code > 255; ++attempt) {
    if (!reportError(p, dos_error::kIllegalFunctionCall, where, attempt)) return;
  }
  lprint(p, std::string(1, static_cast<char>(static_cast<unsigned char>(code))), where);
}

void showFormTextPage(Program& p, LegacyKit& kit, std::string_view name, int startLine) {
  clearScreen(p);
  color2(p);
  // Reset before reading, so an empty page gives 0 and not the count of the page shown before.
  kit.highestSelection = 0;
  openPage(p, name);
  skipLines(p, startLine);
  for (int row = 1; row <= kShownPageLines && !endOfFile(p, kPageFileNumber); ++row) {
    std::string line = lineInput(p, kPageFileNumber);
    // The first character of a line is its colour mark and is not shown: "N" for the normal
    // colour, anything else for the dim one.
    if (leftText(line, 1) == "N") {
      color10(p);
    } else {
      color2(p);
    }
    if (row == 1) {
      // The first line shown also carries the highest selection in characters 2 and 3: "N12MENU"
      // sets 12 and shows "MENU" from column 4. As this is the first line after the skipped ones,
      // startLine must point at a line that holds the count. Text keeps its own column in both
      // branches and ends by column 79.
      kit.highestSelection = static_cast<int>(basicVal(midText(line, 2, 2)));
      showAt(p, row, 4, midText(line, 4, 76));
    } else {
      showAt(p, row, 3, midText(line, 3, 77));
    }
  }
  closeFile(p, kPageFileNumber);
  color10(p);
}

void printFormTextPage(Program& p, std::string_view name, int startLine) {
  openPage(p, name);
  skipLines(p, startLine);
  for (int line = 1; line <= kPrintedPageLines && !endOfFile(p, kPageFileNumber); ++line) {
    // Lines go to the printer whole; no colour mark or selection count is taken off, unlike on the
    // screen.
    lprintLine(p, lineInput(p, kPageFileNumber));
  }
  closeFile(p, kPageFileNumber);
  color10(p);
}

}  // namespace costos::legacy
