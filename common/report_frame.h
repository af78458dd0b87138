#pragma once
// The pieces every printed report of the row-23 programs is made of: the answer cells of the
// request screen ("Desde", "Hasta", "Grupo", the selection), the group prompt, the restart of the
// prompts, the printer box and its answers, the progress box, the pause between printed lines and
// the end of a printout. The item-number prompts, the checks of what is typed and the printed
// lines are each report's own.
//
// A report fills a ReportRequest with one clearing step per answer cell and its prompts, in
// field order, the printer check and its printing among them, and runs it:
//
//   ReportRequest request;
//   request.clearingSteps = {[&] { clearFromField(p); }, [&] { clearToField(p); },
//                            [&] { clearGroupField(p); }};
//   request.prompts = {
//       [&] { return promptFrom(p, c); },  // Esc there: the end of the program
//       [&] { return promptTo(p, c); },
//       [&] { return promptGroup(p, c.kit, c.groupFilter); },
//       [&] { return printerAnswerLoop(p, c.kit); },
//       [&] { printReport(p, c); return printDoneRestart(p, c.kit); }};
//   runReportRequest(request);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_kit.h"
#include "common/screen_kit2.h"

namespace costos {

struct Program;

// Where a prompt of the request leads.
enum class PromptOutcome {
  next,     // the following prompt
  back,     // the previous prompt, answers kept (the first prompt is asked again)
  restart,  // every answer cell cleared, then the first prompt
  leave     // out of the request (a program that ends throws instead)
};

// confirmSave as a prompt's outcome: save next, cancel restart, Esc back.
PromptOutcome confirmSavePrompt(Program& p, ScreenKit& kit);

struct ReportRequest {
  // One per answer cell of the program, in field order.
  std::vector<std::function<void()>> clearingSteps;
  std::vector<std::function<PromptOutcome()>> prompts;
};

// The prompts from the first, each leading where its outcome says, until one leaves or the last
// one goes on.
void runReportRequest(const ReportRequest& request);
// Runs the clearing steps in field order; the caller goes on at its first prompt.
void restartPrompts(const ReportRequest& request);
void restartRangePrompts(const ReportRequest& request);

// Answer cells: values in 16 on 15, the names beside them in 15 on 7, labels in 0 on 7.
void drawRangeLabels(Program& p);
void clearFromField(Program& p);
void clearToField(Program& p);
// The number and the first 30 characters of its description.
void showFromField(Program& p, std::string_view number, std::string_view description);
void showToField(Program& p, std::string_view number, std::string_view description);
// The same cells on another row of the request (an item asked for besides the range).
void showItemCell(Program& p, int row, std::string_view number, std::string_view description);
void clearItemCell(Program& p, int row);
void clearGroupField(Program& p);
void showGroupField(Program& p, std::string_view groupFilter);
void clearSelectionField(Program& p);
void showSelectionField(Program& p, int selection, std::string_view groupName);

enum class GroupHelp {
  printing,  // " Grupo a imprimir.  Enter=todos. "
  query      // the queries and exports: " Grupo para consulta.  Enter=todos. "
};

// The group at (11, 17). Enter: the typed character, or one blank (all groups) when nothing was
// typed; next. Esc or Up: the typed text as it stands, even empty; back.
PromptOutcome promptGroup(Program& p, ScreenKit& kit, std::string& groupFilter,
                          GroupHelp help = GroupHelp::printing);

// The inventory system's selection-group file, opened by the ingredient reports.
constexpr int kSelectionGroupFileNumber = 32;

// Saves the screen in kit.buffers[0] and shows the twenty selection groups; the caller restores
// it when the selection has been typed. Without the file the names are blank.
void showSelectionGroupsBox(Program& p, ScreenKit& kit);

// "Selección": the number of a selection group, 1 to 20, or nothing for every item, typed while
// the twenty names stand beside the field. Esc or Up: `show` and back. Empty: selection 0 with
// `allName`, `show`, next. 1 to 20: the group's name from the selection-group file, `show`, next.
// Anything else: "Invalido..." and the prompt again. The field starts from the text typed last.
struct SelectionPrompt {
  int row;
  int column;
  std::string_view help;     // UTF-8
  std::string_view allName;  // UTF-8
};
struct SelectionAnswer {
  int selection = 0;
  std::string name;
  std::string typed;
};
PromptOutcome promptSelectionGroup(Program& p, ScreenKit& kit, const SelectionPrompt& prompt,
                                   SelectionAnswer& answer, const std::function<void()>& show);

// The box asking to check the printer, with a one-cell answer: kit.answerText and
// kit.field.exitKey. The screen comes back as it was.
void showPrinterCheckBox(Program& p, ScreenKit& kit);
// The box until an answer leads out, with nothing shown after it: "1" next, "C" or "c" restart,
// Esc or Up back; anything else is "Invalido..." and the box again.
PromptOutcome printerAnswer(Program& p, ScreenKit& kit);
// The same, and "1" runs `beforePrinting`, then shows the printing message
// and the progress box (next), "C" or "c" restart, Esc or Up back; anything else is "Invalido..."
// and the box again.
PromptOutcome printerAnswerLoop(Program& p, ScreenKit& kit,
                                const std::function<void()>& beforePrinting = {});

void drawProgressBox(Program& p);
// 15 on 7 and the cursor where the percentage goes, for printUsing("###.##%", ...).
void setProgressPosition(Program& p);
// Blanks the box's cells in the current colour.
void eraseProgressBox(Program& p);

// Between printed lines: a capital "P" typed asks whether to go on ("C" or "c" cancel, with the
// cancelled message; any other key goes on with the printing message again). Any other key typed
// is read and dropped. On row 24 in the programs whose messages stand there.
PauseState pausePrint(Program& p, ScreenKit& kit);

// The end of a printout: the printout goes to the printer, "La impresión terminó, Gracias...",
// the progress box erased; the request starts again.
PromptOutcome printDoneRestart(Program& p, ScreenKit& kit);
// The same after feeding the sheet to its end: 57 lines on page 1, 56 on the others, less the
// lines printed on the page.
PromptOutcome padPageDoneRestart(Program& p, ScreenKit& kit, int page, int linesOnPage);

}  // namespace costos
