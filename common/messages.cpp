#include "common/messages.h"

#include <string>

#include "basic/text.h"
#include "common/message_texts.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

using namespace message_text;

// The waiting messages are padded to 30 characters, so the input cell at column 33 stays clear.
constexpr std::size_t kWaitingWidth = 30;
constexpr std::string_view kPrinting = "Está imprimiendo, Favor de esperar...  P=parar ";
constexpr std::string_view kContinueCancelBack =
    " <Enter> continuar   <C> cancelar   <ESC> regresar";

struct Colour {
  int foreground;
  int background;
};

// The columns a message blanks before it writes: the whole row, or 2-79 keeping its edge cells.
struct Span {
  int first;
  int last;
};
constexpr Span kWholeRow{1, 80};
constexpr Span kInnerRow{2, 79};

void blankColumns(Program& p, int row, Span span) {
  printAt(p, row, span.first,
          std::string(static_cast<std::size_t>(span.last - span.first + 1), ' '));
}

// One blank in 15 on 1 with the cursor on it, and the key typed there.
void readAnswerAt(Program& p, ScreenKit& kit, int row, int column) {
  setColor(p, 15, 1);
  printAt(p, row, column, " ");
  locate(p, row, column);
  setCursorShown(p, true);
  kit.answerText = readKey(p);
}

// The confirmations of row 23: the prompt, one key, the row left blank in 15 on 7.
void askOnRow23(Program& p, ScreenKit& kit, std::string_view prompt, int answerColumn) {
  setColor(p, 16, 15);
  blankColumns(p, 23, kWholeRow);
  printAt(p, 23, 2, prompt);
  readAnswerAt(p, kit, 23, answerColumn);
  setColor(p, 15, 7);
  blankColumns(p, 23, kWholeRow);
  setColor(p, 7, 0);
}

void helpOnRow(Program& p, ScreenKit& kit, int row) {
  setColor(p, 15, 7);
  blankColumns(p, row, kWholeRow);
  printAt(p, row, 2, kit.helpText);
  setColor(p, 7, 0);
}

// The row blanked over `span`, the bell, the text, one key at `answerColumn`, the row left blank.
void waitOnRow(Program& p, ScreenKit& kit, int row, Span span, int answerColumn = 33) {
  setColor(p, 16, 15);
  blankColumns(p, row, span);
  bell(p);
  printAt(p, row, 2, kit.messageText);
  readAnswerAt(p, kit, row, answerColumn);
  setColor(p, 15, 7);
  blankColumns(p, row, kWholeRow);
  setColor(p, 7, 0);
}

// The row blanked over `span` and the text left standing; the colour `after` afterwards.
void standOnRow(Program& p, ScreenKit& kit, int row, Span span, Colour after) {
  setColor(p, 16, 15);
  blankColumns(p, row, span);
  printAt(p, row, 2, kit.messageText);
  setColor(p, after.foreground, after.background);
}

// The text for a counted delay with the cursor at column 78, then `span` blank again.
void timedOnRow(Program& p, ScreenKit& kit, int row, Span span) {
  setColor(p, 16, 15);
  blankColumns(p, row, span);
  printAt(p, row, 2, kit.messageText);
  locate(p, row, 78);
  delaySteps(p, kMessageSteps);
  blankColumns(p, row, span);
  setColor(p, 7, 0);
}

using ShowRoutine = void (*)(Program&, ScreenKit&);

// A fixed text on the program's own message line, row 23 or row 24.
void showOnMessageLine(Program& p, ScreenKit& kit, std::string_view text, ShowRoutine row23,
                       ShowRoutine row24) {
  kit.messageText = dosText(text);
  if (kit.messageLine == MessageLine::row24) {
    row24(p, kit);
  } else {
    row23(p, kit);
  }
}

void showWaiting(Program& p, ScreenKit& kit, std::string_view text) {
  showOnMessageLine(p, kit, padRight(text, kWaitingWidth), showMessageWait, showMessageWait24);
}

void showTimedWithBell(Program& p, ScreenKit& kit, std::string_view text) {
  bell(p);
  showOnMessageLine(p, kit, text, showMessageTimed, showMessageTimed24);
}

}  // namespace

void showHelpLine(Program& p, ScreenKit& kit) {
  helpOnRow(p, kit, 23);
}

void showMessageWait(Program& p, ScreenKit& kit) {
  waitOnRow(p, kit, 23, kWholeRow);
}

void showMessageWaitAt(Program& p, ScreenKit& kit, int answerColumn) {
  waitOnRow(p, kit, 23, kWholeRow, answerColumn);
}

void showMessage(Program& p, ScreenKit& kit) {
  standOnRow(p, kit, 23, kWholeRow, {7, 0});
}

void showMessageTimed(Program& p, ScreenKit& kit) {
  timedOnRow(p, kit, 23, kWholeRow);
}

void askContinueCancelBack(Program& p, ScreenKit& kit) {
  askOnRow23(p, kit, kContinueCancelBack, 53);
}

void askSaveCancelBack(Program& p, ScreenKit& kit) {
  askOnRow23(p, kit, kSaveCancelBack, 59);
}

void blankRow23(Program& p, int foreground, int background) {
  setColor(p, foreground, background);
  printAt(p, 23, 1, std::string(80, ' '));
}

Key waitRunEnd(Program& p) {
  bell(p);
  blankRow23(p, 16, 15);
  printAt(p, 23, 2, kRunEnd);
  setColor(p, 15, 1);
  printAt(p, 23, 19, " ");
  locate(p, 23, 19);
  setCursorShown(p, true);
  return readKey(p);
}

SaveAnswer confirmSave(Program& p, ScreenKit& kit) {
  for (;;) {
    askSaveCancelBack(p, kit);
    const std::string& key = kit.answerText;
    if (key == std::string(1, keys::kEsc)) return SaveAnswer::back;
    if (key == "C" || key == "c") return SaveAnswer::cancel;
    if (key == "1") return SaveAnswer::save;
    msgInvalid(p, kit);
  }
}

void showHelpLine24(Program& p, ScreenKit& kit) {
  helpOnRow(p, kit, 24);
}

void showMessageWait24(Program& p, ScreenKit& kit) {
  waitOnRow(p, kit, 24, kInnerRow);
}

void showMessage24(Program& p, ScreenKit& kit) {
  standOnRow(p, kit, 24, kWholeRow, {15, 7});
}

void showMessageTimed24(Program& p, ScreenKit& kit) {
  showMessage24(p, kit);
  delaySteps(p, kMessageSteps);
  setColor(p, 16, 15);
  blankColumns(p, 24, kWholeRow);
  setColor(p, 15, 7);
}

void showStatusMessage24(Program& p, ScreenKit& kit) {
  standOnRow(p, kit, 24, kInnerRow, {7, 0});
}

void showStatusMessageTimed24(Program& p, ScreenKit& kit) {
  timedOnRow(p, kit, 24, kInnerRow);
}

void showMessageTimedPlain(Program& p, ScreenKit& kit) {
  printAt(p, 23, 2, kit.messageText);
  // Each step of the delay printed the same dot at the same cell; once shows the same.
  printAt(p, 23, 70, ".");
  delaySteps(p, kMessageSteps);
  blankColumns(p, 23, kInnerRow);
  setColor(p, 7, 0);
}

void msgCheckPrinter(Program& p, ScreenKit& kit) {
  showWaiting(p, kit, kCheckPrinter);
}
void msgNoSpace(Program& p, ScreenKit& kit) {
  showWaiting(p, kit, kNoSpace);
}
void msgAlreadyExists(Program& p, ScreenKit& kit) {
  showWaiting(p, kit, kAlreadyExists);
}
void msgNotFound(Program& p, ScreenKit& kit) {
  showWaiting(p, kit, kNotFound);
}
void msgInvalid(Program& p, ScreenKit& kit) {
  showWaiting(p, kit, kInvalid);
}
void msgPrinting(Program& p, ScreenKit& kit) {
  showOnMessageLine(p, kit, kPrinting, showMessage, showMessage24);
}
void msgPrintDone(Program& p, ScreenKit& kit) {
  showTimedWithBell(p, kit, kPrintDone);
}
void msgPrintCancelled(Program& p, ScreenKit& kit) {
  showTimedWithBell(p, kit, kPrintCancelled);
}

}  // namespace costos
