#include "common/messages2.h"

#include <string>
#include <string_view>

#include "basic/text.h"
#include "common/message_texts.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

using namespace message_text;

constexpr int kMessageRow = 23;
constexpr int kMessageColumn = 2;
constexpr int kDotColumn = 70;

constexpr std::string_view kPrinting = "Está imprimiendo, Favor de esperar...      ";
constexpr std::string_view kGoOnOrCancel = "<CR> para continuar    <C > para cancelar ";

// The print-instruction box, rows 7 to 18 from column 10, 61 columns wide.
constexpr int kBoxTop = 7;
constexpr int kBoxColumn = 10;
constexpr std::string_view kInstructionRows[] = {
    "┌───────────────────────────────────────────────────────────┐",
    "│                                                           │",
    "│   Efectúe el siguiente procedimiento antes de imprimir:   │",
    "│                                                           │",
    "│   1.- Verifique que la impresora este prendida (On line). │",
    "│   2.- Verifique que se encuentre el papel adecuado para   │",
    "│       la impresión.                                       │",
    "│   3.- Oprima el número <1> para imprimir.                 │",
    "│                                                           │",
    "│                                                           │",
    "│       <Enter> para cancelar  ══> █                        │",
    "└───────────────────────────────────────────────────────────┘",
};
constexpr std::string_view kStopHint = "Para detener la impresión, oprima una <P>.";
constexpr int kStopHintRow = 15;
constexpr int kStopHintColumn = 18;
constexpr int kAnswerRow = 17;
constexpr int kAnswerColumn = 45;

void blankRow23(Program& p, ScreenKit2& kit) {
  writeAt(p, kit, kMessageRow, kMessageColumn, std::string(78, ' '));
}

// Blinking yellow on red, the two point-of-sale programs' message colour.
void red(Program& p, const ScreenKit2&) {
  setColor(p, 30, 4);
}

using SetColour = void (*)(Program&, const ScreenKit2&);

// The waiting message in the given colour: the row blanked in the caller's colours, the bell,
// the text and one blank, one key, the row left blank in 7 on 0.
void waitOnRow23(Program& p, ScreenKit2& kit, SetColour messageColour) {
  blankRow23(p, kit);
  ringBell(p, kit);
  messageColour(p, kit);
  writeAtAndStay(p, kit, kMessageRow, kMessageColumn, kit.messageText + " ");
  kit.answerText = readKey(p);
  color7on0(p);
  blankRow23(p, kit);
}

// The row blanked in the caller's colours and the text left standing in the given colour.
void standOnRow23(Program& p, ScreenKit2& kit, SetColour messageColour) {
  blankRow23(p, kit);
  messageColour(p, kit);
  writeAt(p, kit, kMessageRow, kMessageColumn, kit.messageText);
  color7on0(p);
}

// A fixed text that waits for a key.
void waitWithText(Program& p, ScreenKit2& kit, std::string_view text) {
  kit.messageText = dosText(text);
  showMessageWaitV2(p, kit);
}

// "Verifique el impresor..." on a row blanked first in the message's own colour.
void checkPrinterIn(Program& p, ScreenKit2& kit, SetColour messageColour) {
  kit.messageText = dosText(kCheckPrinter);
  blankRow23(p, kit);
  messageColour(p, kit);
  waitOnRow23(p, kit, messageColour);
}

void timedWithBell(Program& p, ScreenKit2& kit, std::string_view text) {
  kit.messageText = dosText(text);
  ringBell(p, kit);
  showMessageTimedV2(p, kit);
}

}  // namespace

void showMessageWaitV2(Program& p, ScreenKit2& kit) {
  waitOnRow23(p, kit, colorPair5);
}

void showMessageWaitRed(Program& p, ScreenKit2& kit) {
  waitOnRow23(p, kit, red);
}

void showMessageFreshV2(Program& p, ScreenKit2& kit) {
  standOnRow23(p, kit, colorPair5);
  setNormalColour(p);
}

void showMessageRed(Program& p, ScreenKit2& kit) {
  standOnRow23(p, kit, red);
}

void showMessageTimedV2(Program& p, ScreenKit2& kit) {
  colorPair5(p, kit);
  writeAt(p, kit, kMessageRow, kMessageColumn, kit.messageText);
  color7on0(p);
  setNormalColour(p);
  // Every step wrote the same dot at the same cell; writing it once shows the same.
  writeAt(p, kit, kMessageRow, kDotColumn, ".");
  delaySteps(p, kMessageSteps);
  blankRow23(p, kit);
  color7on0(p);
  setNormalColour(p);
}

void showHelpLineV2(Program& p, ScreenKit2& kit) {
  colorPair5(p, kit);
  blankRow23(p, kit);
  writeAt(p, kit, kMessageRow, kMessageColumn, kit.helpText);
  color7on0(p);
  setNormalColour(p);
}

void msgCheckPrinterV2(Program& p, ScreenKit2& kit) {
  checkPrinterIn(p, kit, colorPair5);
}

void msgCheckPrinterRed(Program& p, ScreenKit2& kit) {
  checkPrinterIn(p, kit, red);
}

void msgNoSpaceV2(Program& p, ScreenKit2& kit) {
  waitWithText(p, kit, kNoSpace);
}

void msgNotFoundV2(Program& p, ScreenKit2& kit) {
  waitWithText(p, kit, kNotFound);
}

void msgInvalidV2(Program& p, ScreenKit2& kit) {
  waitWithText(p, kit, kInvalid);
}

void msgPrintingV2(Program& p, ScreenKit2& kit) {
  kit.messageText = dosText(kPrinting);
  showMessageFreshV2(p, kit);
}

void msgPrintDoneV2(Program& p, ScreenKit2& kit) {
  timedWithBell(p, kit, kPrintDone);
}

void msgPrintCancelledV2(Program& p, ScreenKit2& kit) {
  timedWithBell(p, kit, kPrintCancelled);
}

void askSaveCancelBackV2(Program& p, ScreenKit2& kit, PromptStart start) {
  if (start == PromptStart::normalColour) {
    color7on0(p);
    setNormalColour(p);
  }
  blankRow23(p, kit);
  colorPair5(p, kit);
  writeAtAndStay(p, kit, kMessageRow, kMessageColumn, kSaveCancelBack);
  kit.answerText = readKey(p);
  color7on0(p);
  blankRow23(p, kit);
}

void pausePrintV2(Program& p, ScreenKit2& kit) {
  if (inkey(p) != "P") {
    kit.pauseState = PauseState::noPause;
    return;
  }
  colorPair5(p, kit);
  blankRow23(p, kit);
  writeAtAndStay(p, kit, kMessageRow, kMessageColumn, kGoOnOrCancel);
  kit.answerText = readKey(p);
  color7on0(p);
  blankRow23(p, kit);
  color7on0(p);
  if (kit.answerText == "C") {
    kit.pauseState = PauseState::cancelled;
    msgPrintCancelledV2(p, kit);
  } else {
    kit.pauseState = PauseState::goesOn;
    msgPrintingV2(p, kit);
  }
}

void showPrintInstructionsV2(Program& p, ScreenKit2& kit) {
  color7(p);
  colorPair5(p, kit);
  int row = kBoxTop;
  for (std::string_view line : kInstructionRows) writeAt(p, kit, row++, kBoxColumn, dosText(line));
  colorPair2(p, kit);
  writeAt(p, kit, kStopHintRow, kStopHintColumn, dosText(kStopHint));
  kit.field.row = kAnswerRow;
  kit.field.column = kAnswerColumn;
  gotoXY(p, kit);
  kit.answerText = readKey(p);
  color7(p);
  color7on0(p);
}

}  // namespace costos
