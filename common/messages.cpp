#include "common/messages.h"

#include <string>

#include "basic/text.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr long kMessageSteps = 4000;

// The waiting messages are 30 characters, so the input cell at column 33 stays clear of them.
constexpr std::string_view kCheckPrinter = "Verifique el impresor...      ";
constexpr std::string_view kNoSpace = "No hay espacio                ";
constexpr std::string_view kAlreadyExists = "Ya existe...                  ";
constexpr std::string_view kNotFound = "No existe...                  ";
constexpr std::string_view kInvalid = "Invalido...                   ";
constexpr std::string_view kPrinting = "Está imprimiendo, Favor de esperar...  P=parar ";
constexpr std::string_view kPrintDone = "La impresión terminó, Gracias...           ";
constexpr std::string_view kPrintCancelled = "La impresión fué cancelada...              ";

constexpr std::string_view kContinueCancelBack =
    " <Enter> continuar   <C> cancelar   <ESC> regresar";
constexpr std::string_view kSaveCancelBack =
    " <1> para grabar  <C> para cancelar  <ESC> para regresar ";

void blankColumns(Program& p, int row, int first, int last) {
  printAt(p, row, first, std::string(static_cast<std::size_t>(last - first + 1), ' '));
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
  blankColumns(p, 23, 1, 80);
  printAt(p, 23, 2, prompt);
  readAnswerAt(p, kit, 23, answerColumn);
  setColor(p, 15, 7);
  blankColumns(p, 23, 1, 80);
  setColor(p, 7, 0);
}

// A counted delay during which the cursor stands at the given cell.
void delayWithCursorAt(Program& p, int row, int column) {
  locate(p, row, column);
  delaySteps(p, kMessageSteps);
}

void showWaiting(Program& p, ScreenKit& kit, std::string_view text) {
  kit.messageText = dosText(text);
  if (kit.messageLine == MessageLine::row24) {
    showMessageWait24(p, kit);
  } else {
    showMessageWait(p, kit);
  }
}

void showStaying(Program& p, ScreenKit& kit, std::string_view text) {
  kit.messageText = dosText(text);
  if (kit.messageLine == MessageLine::row24) {
    showMessage24(p, kit);
  } else {
    showMessage(p, kit);
  }
}

void showTimedWithBell(Program& p, ScreenKit& kit, std::string_view text) {
  kit.messageText = dosText(text);
  bell(p);
  if (kit.messageLine == MessageLine::row24) {
    showMessageTimed24(p, kit);
  } else {
    showMessageTimed(p, kit);
  }
}

}  // namespace

void showHelpLine(Program& p, ScreenKit& kit) {
  setColor(p, 15, 7);
  blankColumns(p, 23, 1, 80);
  printAt(p, 23, 2, kit.helpText);
  setColor(p, 7, 0);
}

void showMessageWait(Program& p, ScreenKit& kit) {
  setColor(p, 16, 15);
  blankColumns(p, 23, 1, 80);
  bell(p);
  printAt(p, 23, 2, kit.messageText);
  readAnswerAt(p, kit, 23, 33);
  setColor(p, 15, 7);
  blankColumns(p, 23, 1, 80);
  setColor(p, 7, 0);
}

void showMessage(Program& p, ScreenKit& kit) {
  setColor(p, 16, 15);
  blankColumns(p, 23, 1, 80);
  printAt(p, 23, 2, kit.messageText);
  setColor(p, 7, 0);
}

void showMessageTimed(Program& p, ScreenKit& kit) {
  setColor(p, 16, 15);
  blankColumns(p, 23, 1, 80);
  printAt(p, 23, 2, kit.messageText);
  delayWithCursorAt(p, 23, 78);
  blankColumns(p, 23, 1, 80);
  setColor(p, 7, 0);
}

void askContinueCancelBack(Program& p, ScreenKit& kit) {
  askOnRow23(p, kit, kContinueCancelBack, 53);
}

void askSaveCancelBack(Program& p, ScreenKit& kit) {
  askOnRow23(p, kit, kSaveCancelBack, 59);
}

void showHelpLine24(Program& p, ScreenKit& kit) {
  setColor(p, 15, 7);
  blankColumns(p, 24, 1, 80);
  printAt(p, 24, 2, kit.helpText);
  setColor(p, 7, 0);
}

void showMessageWait24(Program& p, ScreenKit& kit) {
  setColor(p, 16, 15);
  blankColumns(p, 24, 2, 79);
  bell(p);
  printAt(p, 24, 2, kit.messageText);
  readAnswerAt(p, kit, 24, 33);
  setColor(p, 15, 7);
  blankColumns(p, 24, 1, 80);
  setColor(p, 7, 0);
}

void showMessage24(Program& p, ScreenKit& kit) {
  setColor(p, 16, 15);
  blankColumns(p, 24, 1, 80);
  printAt(p, 24, 2, kit.messageText);
  setColor(p, 15, 7);
}

void showMessageTimed24(Program& p, ScreenKit& kit) {
  showMessage24(p, kit);
  delaySteps(p, kMessageSteps);
  setColor(p, 16, 15);
  blankColumns(p, 24, 1, 80);
  setColor(p, 15, 7);
}

void showStatusMessage24(Program& p, ScreenKit& kit) {
  setColor(p, 16, 15);
  blankColumns(p, 24, 2, 79);
  printAt(p, 24, 2, kit.messageText);
  setColor(p, 7, 0);
}

void showStatusMessageTimed24(Program& p, ScreenKit& kit) {
  setColor(p, 16, 15);
  blankColumns(p, 24, 2, 79);
  printAt(p, 24, 2, kit.messageText);
  delayWithCursorAt(p, 24, 78);
  blankColumns(p, 24, 2, 79);
  setColor(p, 7, 0);
}

void showMessageTimedPlain(Program& p, ScreenKit& kit) {
  printAt(p, 23, 2, kit.messageText);
  // Each step of the delay printed the same dot at the same cell; once shows the same.
  printAt(p, 23, 70, ".");
  delaySteps(p, kMessageSteps);
  blankColumns(p, 23, 2, 79);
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
  showStaying(p, kit, kPrinting);
}
void msgPrintDone(Program& p, ScreenKit& kit) {
  showTimedWithBell(p, kit, kPrintDone);
}
void msgPrintCancelled(Program& p, ScreenKit& kit) {
  showTimedWithBell(p, kit, kPrintCancelled);
}

}  // namespace costos
