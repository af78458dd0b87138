/*
 * Walks a report's request screen as a list of prompts, where each outcome moves an index forward,
 * back or to the start, or ends the walk. Around that loop stand the stock pieces: the cells of
 * rows 7, 9 and 11, the group and selection prompts, the printer check, and a closing step whose
 * restart leads from one printout into the next request. Answers belong to the caller; the field
 * type, exit key and printer answer pass through the shared ScreenKit and are overwritten by later
 * prompts. Drawing uses a current colour that stays set, so the order of setColor and printAt
 * matters.
 */
#include "common/report_frame.h"

#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "datafiles/selection_group_record.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"

namespace costos {

namespace {

// Plain ASCII, so promptGroup hands these two texts over without dosText; an accented letter added
// here would need the conversion.
constexpr std::string_view kGroupHelpPrinting = " Grupo a imprimir.  Enter=todos. ";
constexpr std::string_view kGroupHelpQuery = " Grupo para consulta.  Enter=todos. ";

constexpr std::string_view kPrinterBox[] = {
    "┌───────────────────────────────────┐", "│ Antes de imprimir, verifique que: │",
    "│                                   │", "│ 1. La impresora esté encendida.   │",
    "│ 2. Tenga el papel adecuado.       │", "│                                   │",
    "│ x  1 = imprimir,  C = cancelar    │", "└───────────────────────────────────┘",
};
constexpr int kPrinterBoxTop = 14;
constexpr int kPrinterBoxLeft = 42;

constexpr std::string_view kProgressBox[] = {
    "┌────────────────────────┐", "│                        │", "│ Imprimiendo... 999.99% │",
    "│                        │", "└────────────────────────┘",
};
constexpr int kProgressBoxTop = 17;
constexpr int kProgressBoxLeft = 53;
constexpr int kProgressBoxWidth = 26;

constexpr std::string_view kPausePrompt = "<CR> para continuar    <C > para cancelar ";

constexpr int kSheetLinesFirstPage = 57;
constexpr int kSheetLinesOtherPages = 56;

// Leaves its colour set: pausePrint writes its prompt straight after in the colours given here.
void blankRow(Program& p, int row, int foreground, int background) {
  setColor(p, foreground, background);
  printAt(p, row, 1, std::string(80, ' '));
}

bool isBackKey(int exitKey) {
  return exitKey == exit_key::kEsc || exitKey == exit_key::kUp;
}

// Groups 1 to 20 stand in records 11 to 30, so callers pass the group number plus 10: group 13 is
// record 23.
std::string selectionGroupName(Program& p, int record) {
  if (!p.files.find(kSelectionGroupFileNumber)) return std::string(15, ' ');
  return SelectionGroupRecord(getRecord(p, kSelectionGroupFileNumber, record)).groupName();
}

}  // namespace

// A prompt is called afresh each time the index lands on it, so it must be able to start from
// answers already given. The clearing steps run before the index returns to 0, so the first prompt
// finds the cells already blank.
void runReportRequest(const ReportRequest& request) {
  std::size_t prompt = 0;
  while (prompt < request.prompts.size()) {
    switch (request.prompts[prompt]()) {
      case PromptOutcome::next:
        ++prompt;
        break;
      case PromptOutcome::back:
        if (prompt > 0) --prompt;
        break;
      case PromptOutcome::restart:
        restartPrompts(request);
        prompt = 0;
        break;
      case PromptOutcome::leave:
        return;
    }
  }
}

void restartPrompts(const ReportRequest& request) {
  for (const auto& clear : request.clearingSteps) clear();
}

void restartRangePrompts(const ReportRequest& request) {
  restartPrompts(request);
}

void drawRangeLabels(Program& p) {
  setColor(p, 0, 7);
  printAt(p, 7, 2, "Desde  ");
  printAt(p, 9, 2, "Hasta  ");
  printAt(p, 11, 2, "Grupo  ");
}

// Clearing a cell is showing empty texts: the padding to 7 and 30 positions overwrites what stood
// there, so a shorter text leaves no tail of a longer one.
void showItemCell(Program& p, int row, std::string_view number, std::string_view description) {
  setColor(p, 16, 15);
  printAt(p, row, 11, padRight(number, 7));
  setColor(p, 15, 7);
  printAt(p, row, 20, padRight(description, 30));
}

void clearItemCell(Program& p, int row) {
  showItemCell(p, row, "", "");
}

void clearFromField(Program& p) {
  clearItemCell(p, 7);
}

void clearToField(Program& p) {
  clearItemCell(p, 9);
}

void showFromField(Program& p, std::string_view number, std::string_view description) {
  showItemCell(p, 7, number, description);
}

void showToField(Program& p, std::string_view number, std::string_view description) {
  showItemCell(p, 9, number, description);
}

// Touches the screen only; the caller's group filter keeps its value, and promptGroup would start
// its field from it again.
void clearGroupField(Program& p) {
  showGroupField(p, " ");
  setColor(p, 15, 7);
  printAt(p, 11, 20, std::string(10, ' '));
}

void showGroupField(Program& p, std::string_view groupFilter) {
  setColor(p, 16, 15);
  printAt(p, 11, 17, padRight(groupFilter, 1));
}

void clearSelectionField(Program& p) {
  setColor(p, 16, 15);
  printAt(p, 11, 16, "  ");
  setColor(p, 15, 7);
  printAt(p, 11, 20, std::string(10, ' '));
}

// Shares row 11 with the group cell but is two wide, columns 16 and 17, so selection 5 shows as a
// blank and a 5.
void showSelectionField(Program& p, int selection, std::string_view groupName) {
  setColor(p, 16, 15);
  printAt(p, 11, 16, printUsingCell("##", {selection}));
  setColor(p, 15, 7);
  printAt(p, 11, 20, padRight(groupName, 10));
}

PromptOutcome promptSelectionGroup(Program& p, ScreenKit& kit, const SelectionPrompt& prompt,
                                   SelectionAnswer& answer, const std::function<void()>& show) {
  for (;;) {
    kit.helpText = dosText(prompt.help);
    showHelpLine(p, kit);
    showSelectionGroupsBox(p, kit);
    setColor(p, 15, 1);
    kit.field.fieldType = FieldType::digitsOnly;
    std::string typed = trimBlanks(answer.typed).empty() ? std::string() : answer.typed;
    const int exit = kit.editor(p, kit.field, prompt.column, prompt.row, 2, typed);
    // The box has to go before `show` runs: restoring later would put the old screen back over the
    // cell just written.
    restoreScreen(p, kit.buffers[0]);
    if (isEscOrUp(exit)) {
      show();
      return PromptOutcome::back;
    }
    // Stored before the range check, so after an invalid number the field comes back with the
    // rejected text. Esc and Up return earlier and leave the answer untouched.
    answer.typed = typed;
    if (typed.empty()) {
      answer.selection = 0;
      answer.name = dosText(prompt.allName);
      show();
      return PromptOutcome::next;
    }
    const double value = basicVal(typed);
    if (!(value >= 1 && value <= kSelectionGroups)) {
      msgInvalid(p, kit);
      continue;
    }
    answer.selection = static_cast<int>(value);
    answer.name = selectionGroupName(p, answer.selection + 10);
    show();
    return PromptOutcome::next;
  }
}

PromptOutcome promptGroup(Program& p, ScreenKit& kit, std::string& groupFilter, GroupHelp help) {
  kit.helpText = std::string(help == GroupHelp::query ? kGroupHelpQuery : kGroupHelpPrinting);
  showHelpLine(p, kit);
  // The blank that means every group becomes an empty field, so the editor does not start with a
  // space already typed.
  std::string text = groupFilter == " " ? std::string() : groupFilter;
  setColor(p, 15, 1);
  kit.field.fieldType = FieldType::freeText;
  const int exit = kit.editor(p, kit.field, 17, 11, 1, text);
  if (isBackKey(exit)) {
    groupFilter = text;
    showGroupField(p, groupFilter);
    return PromptOutcome::back;
  }
  groupFilter = text.empty() ? std::string(" ") : text;
  showGroupField(p, groupFilter);
  return PromptOutcome::next;
}

// Columns 40, 59 and 78 hold the sides. Names start at 44 and 63, which leaves exactly 15
// positions before the next side. In each row the left half shows group k from record k + 10 and
// the right half group k + 10 from record k + 20, the same mapping promptSelectionGroup uses.
void showSelectionGroupsBox(Program& p, ScreenKit& kit) {
  saveScreen(p, kit.buffers[0]);
  const std::string line = repeated(dosText("─"), 18);
  const std::string side = dosText("│");
  setColor(p, 15, 7);
  printAt(p, 6, 40, dosText("┌") + line + dosText("┬") + line + dosText("┐"));
  for (int row = 7; row <= 16; ++row) printAt(p, row, 40, side + std::string(37, ' ') + side);
  printAt(p, 17, 40, dosText("└") + line + dosText("┴") + line + dosText("┘"));
  setColor(p, 0, 7);
  for (int row = 7; row <= 16; ++row) printAt(p, row, 78, side);
  printAt(p, 17, 41, repeated(dosText("─"), 37) + dosText("┘"));
  setColor(p, 15, 7);
  for (int k = 1; k <= 10; ++k) {
    const int row = 6 + k;
    printAt(p, row, 41, printUsingCell("## ", {k}));
    printAt(p, row, 44, selectionGroupName(p, k + 10));
    printAt(p, row, 59, side);
    printAt(p, row, 60, printUsingCell("## ", {k + 10}));
    printAt(p, row, 63, selectionGroupName(p, k + 20));
  }
  setColor(p, 7, 0);
}

void showPrinterCheckBox(Program& p, ScreenKit& kit) {
  // A local buffer, so a screen held in kit.buffers is not overwritten.
  ScreenBuffer saved;
  saveScreen(p, saved);
  blankRow(p, 23, 15, 7);
  int row = kPrinterBoxTop;
  for (std::string_view text : kPrinterBox) printAt(p, row++, kPrinterBoxLeft, dosText(text));
  setColor(p, 4, 7);
  printAt(p, 20, 47, "1");
  printAt(p, 20, 62, "C");
  setColor(p, 0, 7);
  printAt(p, 22, 43, repeated(dosText("─"), 35));
  for (int r = 15; r <= 20; ++r) printAt(p, r, 78, dosText("│"));
  printAt(p, 21, 78, dosText("┘"));
  setColor(p, 15, 1);
  kit.field.fieldType = FieldType::freeText;
  std::string answer;
  kit.editor(p, kit.field, 44, 20, 1, answer);
  kit.answerText = answer;
  setColor(p, 7, 0);
  restoreScreen(p, saved);
}

PromptOutcome confirmSavePrompt(Program& p, ScreenKit& kit) {
  switch (confirmSave(p, kit)) {
    case SaveAnswer::save:
      return PromptOutcome::next;
    case SaveAnswer::cancel:
      return PromptOutcome::restart;
    case SaveAnswer::back:
      break;
  }
  return PromptOutcome::back;
}

PromptOutcome printerAnswer(Program& p, ScreenKit& kit) {
  for (;;) {
    showPrinterCheckBox(p, kit);
    // The exit key is tested before the text, so Esc or Up goes back even with a 1 in the cell.
    if (isBackKey(kit.field.exitKey)) return PromptOutcome::back;
    if (kit.answerText == "C" || kit.answerText == "c") return PromptOutcome::restart;
    if (kit.answerText == "1") return PromptOutcome::next;
    msgInvalid(p, kit);
  }
}

PromptOutcome printerAnswerLoop(Program& p, ScreenKit& kit,
                                const std::function<void()>& beforePrinting) {
  const PromptOutcome outcome = printerAnswer(p, kit);
  if (outcome != PromptOutcome::next) return outcome;
  // Runs before the message and the progress box are drawn, so nothing it shows can cover them. An
  // empty std::function would throw if called, hence the test.
  if (beforePrinting) beforePrinting();
  msgPrinting(p, kit);
  drawProgressBox(p);
  return outcome;
}

void drawProgressBox(Program& p) {
  setColor(p, 15, 7);
  int row = kProgressBoxTop;
  for (std::string_view text : kProgressBox) printAt(p, row++, kProgressBoxLeft, dosText(text));
  setColor(p, 0, 7);
  printAt(p, 21, 54, repeated(dosText("─"), 24));
  for (int r = 18; r <= 20; ++r) printAt(p, r, 78, dosText("│"));
  printAt(p, 21, 78, dosText("┘"));
}

// Column 70 is where 999.99% begins in the box: the side at 53, a blank, 14 characters of text
// from 55 to 68, and a blank at 69.
void setProgressPosition(Program& p) {
  setColor(p, 15, 7);
  locate(p, 19, 70);
}

// Sets no colour itself; in printDoneRestart it uses whichever is current after msgPrintDone. The
// 5 rows must match the lines of kProgressBox.
void eraseProgressBox(Program& p) {
  for (int row = kProgressBoxTop; row < kProgressBoxTop + 5; ++row) {
    printAt(p, row, kProgressBoxLeft, std::string(kProgressBoxWidth, ' '));
  }
}

// On cancel it only shows the message and reports it; ending the printout and erasing the progress
// box are left to the caller.
PauseState pausePrint(Program& p, ScreenKit& kit) {
  if (inkey(p) != "P") return PauseState::noPause;
  const int row = kit.messageLine == MessageLine::row24 ? 24 : 23;
  if (row == 24) {
    blankRow(p, 24, 15, 7);
    printAt(p, 24, 1, " " + std::string(kPausePrompt));
  } else {
    blankRow(p, 23, 16, 15);
    printAt(p, 23, 2, kPausePrompt);
  }
  setColor(p, 15, 1);
  // The prompt is 42 characters from column 2 on either row, ending at 43, so the answer cell
  // follows at 44. A longer prompt must move it.
  printAt(p, row, 44, " ");
  locate(p, row, 44);
  kit.answerText = readKey(p);
  blankRow(p, row, 15, 7);
  if (kit.answerText == "C" || kit.answerText == "c") {
    msgPrintCancelled(p, kit);
    return PauseState::cancelled;
  }
  msgPrinting(p, kit);
  return PauseState::goesOn;
}

PromptOutcome printDoneRestart(Program& p, ScreenKit& kit) {
  endPrintout(p);
  msgPrintDone(p, kit);
  eraseProgressBox(p);
  return PromptOutcome::restart;
}

PromptOutcome padPageDoneRestart(Program& p, ScreenKit& kit, int page, int linesOnPage) {
  const int sheet = page == 1 ? kSheetLinesFirstPage : kSheetLinesOtherPages;
  // With 40 lines printed, page 1 gets 17 empty lines and a later page 16; a page already at or
  // past its length gets none. This comes before printDoneRestart, which ends the printout.
  for (int line = linesOnPage; line < sheet; ++line) lprintLine(p, "");
  return printDoneRestart(p, kit);
}

}  // namespace costos
