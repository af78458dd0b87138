/*
 * Prints the point-of-sale item list as a catalogue of hierarchy headings and items, after four
 * questions on one screen row. runPluCatalogue sets the program up and hands a single PluCatalogue
 * to runMainScreen, whose prompt steps fill it and whose last step runs the report. printReport
 * reads the items one at a time, and listPosItem drops each or prints it as a heading or an item.
 * Page position, totals and the once-only flags sit in a Report made new for each run, while the
 * answers stay in PluCatalogue until a later prompt replaces them.
 */
#include "pos/plucatlg.h"

#include <optional>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "common/plu_codes.h"
#include "common/pos_files.h"
#include "common/pos_item_reader.h"
#include "common/program_frame.h"
#include "common/report_frame.h"
#include "common/report_pages.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "pos/plu_catalogue.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Catálogo de Plus";

constexpr std::string_view kNoticeLines[] = {"┌────────────────────────────────────────────┐",
                                             "│ Esta opción imprime un catálogo de Plus.   │",
                                             "│ El sistema lee el archivo de Plus POS-B    │",
                                             "│ y crea un archivo interfase ASC-B.         │",
                                             "│ Para tener un catálogo actualizado de Plus │",
                                             "│ presione el icono 05insvta con el mouse    │",
                                             "│ para que se instale el archivo POS-B.      │",
                                             "└────────────────────────────────────────────┘"};

constexpr int kAnswerRow = 6;
constexpr int kModifiersColumn = 24;
constexpr int kFromColumn = 41;
constexpr int kToColumn = 59;
constexpr int kDetailColumn = 75;
constexpr TextColour kAnswerColour{16, 15};

constexpr std::string_view kModifiersHelp =
    " Imprime modificadores  SI o NO.  Enter=NO.  ESC=terminar. ";
constexpr std::string_view kDetailHelp = " Imprime Plus detalle (5 dígitos)  SI o NO.  Enter=SI. ";

struct PluCatalogue {
  CostingFrame frame;
  ScreenKit kit;
  bool modifiers = false;
  PluRange range;
  // Two blanks stand for "not answered yet"; askYesNo then starts its editor with an empty text.
  std::string detail = "  ";
};

// The screen

void drawMainScreen(Program& p, PluCatalogue& c) {
  runStockAux(p);
  c.kit.title.programTitle = dosText(kProgramTitle);
  drawTitle(p, c.kit);
  setColor(p, 0, 7);
  printAt(p, kAnswerRow, 2, "Imprime modificadores");
  printAt(p, kAnswerRow, 29, "Plu inicial");
  printAt(p, kAnswerRow, 49, "Plu final");
  printAt(p, kAnswerRow, 67, "Detalle");
  drawTextBox(p, 8, 16, kNoticeLines);
  setColor(p, 4, 7);
  // Overprints one word of the notice in another colour: the box starts at row 8, column 16, so
  // its sixth line is on row 13 and the word begins at column 36. Rewording or moving the notice
  // means moving this too.
  printAt(p, 13, 36, "05insvta");
  shadeBoxEdges(p, 8, 16, kNoticeLines);
}

// The width has to be the length the prompt edits, 2 for SI or NO and 5 for a PLU bound, or the
// end of an old answer stays on the screen.
void blankCell(Program& p, int column, int width) {
  setColor(p, kAnswerColour.foreground, kAnswerColour.background);
  printAt(p, kAnswerRow, column, std::string(static_cast<std::size_t>(width), ' '));
}

// The prompts

// "SI" or "NO" typed, the empty answer taken as `empty`; none for Esc or Up.
std::optional<std::string> askYesNo(Program& p, PluCatalogue& c, std::string_view help, int column,
                                    const std::string& shown, std::string_view empty) {
  for (;;) {
    c.kit.helpText = dosText(help);
    showHelpLine(p, c.kit);
    // Each round starts from `shown` again, so a rejected answer is not offered for correction.
    std::string answer = trimBlanks(shown).empty() ? std::string() : shown;
    setColor(p, 15, 1);
    c.kit.field.fieldType = FieldType::freeText;
    const int key = c.kit.editor(p, c.kit.field, column, kAnswerRow, 2, answer);
    if (isEscOrUp(key)) return std::nullopt;
    // The default goes in before the check, so Enter on an empty cell is accepted as "NO" for the
    // modifiers and "SI" for the detail. Anything but these two exact texts brings the message and
    // another round.
    if (trimBlanks(answer).empty()) answer = std::string(empty);
    if (answer == "SI" || answer == "NO") {
      setColor(p, kAnswerColour.foreground, kAnswerColour.background);
      printAt(p, kAnswerRow, column, answer);
      return answer;
    }
    msgInvalid(p, c.kit);
  }
}

// As the first prompt it also starts the request afresh: the range and the detail answer go back
// to their defaults here. The modifiers flag needs no reset, since it is set below before the next
// prompt is reached.
PromptOutcome askModifiers(Program& p, PluCatalogue& c) {
  c.range = PluRange{};
  c.detail = "  ";
  // Tested before the first question, so that nobody answers the prompts for an item file that is
  // not there.
  if (!testPosItemText(p, c.frame.fileMissingFlag)) {
    showMissingPluFileBox(p);
    closeAllFiles(p);
    endProgram(p);
  }
  std::optional<std::string> answer = askYesNo(p, c, kModifiersHelp, kModifiersColumn, "", "NO");
  if (!answer) return PromptOutcome::leave;
  c.modifiers = *answer == "SI";
  return PromptOutcome::next;
}

// c.detail is both the starting text and the result, so coming back to this prompt shows the
// earlier answer. Esc or Up leaves it unchanged.
PromptOutcome askDetail(Program& p, PluCatalogue& c) {
  std::optional<std::string> answer = askYesNo(p, c, kDetailHelp, kDetailColumn, c.detail, "SI");
  if (!answer) return PromptOutcome::back;
  c.detail = *answer;
  return PromptOutcome::next;
}

// The report

struct Report {
  ReportPages pages;
  HeadingCounts headings{};
  long items = 0;
  // Set by headings as well as items; printReport prints totals and ends the printout only when it
  // is true.
  bool printed = false;
  long itemCounter = 1;
  bool nineLineDone = false;  // the empty line before the first item of a code beginning with 9
};

// To be called before each heading or item line, so that the page count stays right. The header
// callback reads the page number through r when it is run, not when it is passed.
void nextLine(Program& p, const PluCatalogue& c, Report& r) {
  nextReportLine(p, r.pages,
                 [&] { printItemCataloguePageHeader(p, c.kit.title, r.pages.pageNumber); });
}

// The heading of a level, its name standing out by print modes.
std::string headingLine(const PosItem& item, int level) {
  PrintedLine line;
  addMode(line, PrintMode::doubleStrikeCondensed);
  addAt(line, 3, leftText(item.code(), static_cast<std::size_t>(level)));
  // The empty text brings the line to its column before the print mode changes, and the name is
  // then added without a column. The code is cut to its level: at level 2, "12000" prints as "12".
  if (level == 1) {
    addAt(line, 9, "");
    addMode(line, PrintMode::doubleStrikeEmphasized);
    addText(line, item.name());
  } else if (level == 2) {
    addAt(line, 9, "");
    addMode(line, PrintMode::emphasized);
    addText(line, " " + item.name());
  } else {
    addAt(line, 6, "");
    addMode(line, PrintMode::doubleStrikeCondensed);
    addText(line, std::string(7, ' ') + item.name());
  }
  return line.bytes;
}

void printCatalogueItem(Program& p, const PosItem& item) {
  PrintedLine line;
  addMode(line, PrintMode::condensed);
  addAt(line, 3, item.code());
  addAt(line, 9, item.name());
  addAt(line, 34, item.shortName());
  addItemAttributes(line, item, kPluCatalogueColumns);
  addPosCounters(line, item);
  lprintLine(p, line.bytes);
}

void listPosItem(Program& p, const PluCatalogue& c, Report& r, const PosItem& item) {
  setColor(p, 15, 7);
  printAt(p, 19, 70, printUsing("#######", {r.itemCounter}));
  ++r.itemCounter;
  const std::string code = item.code();
  // Both bounds are included, and headings outside the range are dropped like items. The counter
  // has already moved, so the screen shows records read, not lines printed.
  const long value = pluRangeValue(code);
  if (value < c.range.lower || value > c.range.upper) return;
  // Tested before the level, so a heading with a modifier's code is left out too.
  if (!c.modifiers && isModifierPlu(code)) return;
  const int level = pluLevel(code);
  if (level < 4) {
    // Keeps a heading from standing at the foot of a page without room below it. With a limit of L
    // lines, a count of L - 3 is left alone, but L - 2 becomes L + 1, past the limit, before
    // nextLine looks at it.
    if (r.pages.lineCount + 3 > kReportPageLines) r.pages.lineCount = kReportPageLines + 1;
    r.printed = true;
    nextLine(p, c, r);
    ++r.headings[static_cast<std::size_t>(level)];
    lprintLine(p, headingLine(item, level));
    return;
  }
  // Without detail the headings above are still printed and counted; only the items stop here.
  if (c.detail == "NO") return;
  // This blank line does not go through nextLine, so it is added to lineCount by hand. Headings
  // have returned by now, and a report without detail never gets here.
  if (code.starts_with('9') && !r.nineLineDone) {
    lprintLine(p, "");
    ++r.pages.lineCount;
    r.nineLineDone = true;
  }
  nextLine(p, c, r);
  printCatalogueItem(p, item);
  r.printed = true;
  ++r.items;
}

void printReport(Program& p, PluCatalogue& c) {
  Report r;
  openPosItemText(p);
  setProgressPosition(p);
  while (std::optional<PosItem> item = readPosItem(p)) {
    // Cancelling only ends the reading: what was printed so far still gets its totals and the end
    // of the printout.
    if (pausePrint(p, c.kit) == PauseState::cancelled) break;
    listPosItem(p, c, r, *item);
  }
  if (r.printed) {
    printCatalogueTotals(p, r.pages, r.headings, r.items);
    endPrintout(p);
    msgPrintDone(p, c.kit);
  }
  // Closed whether or not anything was printed, because the request restarts and the next report
  // opens the file again.
  closeFile(p, kPosItemTextFileNumber);
  eraseProgressBox(p);
}

void runMainScreen(Program& p, PluCatalogue& c) {
  drawMainScreen(p, c);
  ReportRequest request;
  // One step for each of the four answer cells, in the order of their prompts. The lambdas hold p
  // and c by reference, which is sound because the request does not outlive this call.
  request.clearingSteps = {
      [&] { blankCell(p, kModifiersColumn, 2); }, [&] { blankCell(p, kFromColumn, 5); },
      [&] { blankCell(p, kToColumn, 5); }, [&] { blankCell(p, kDetailColumn, 2); }};
  request.prompts = {[&] { return askModifiers(p, c); },
                     [&] {
                       // Refusing the first bound restarts the request, while refusing the second
                       // goes back one prompt.
                       return askRangeFrom(p, c.kit, c.range, kAnswerRow, kFromColumn,
                                           kAnswerColour)
                                  ? PromptOutcome::next
                                  : PromptOutcome::restart;
                     },
                     [&] {
                       return askRangeTo(p, c.kit, c.range, kAnswerRow, kToColumn, kAnswerColour)
                                  ? PromptOutcome::next
                                  : PromptOutcome::back;
                     },
                     [&] { return askDetail(p, c); },
                     [&] { return printerAnswerLoop(p, c.kit); },
                     [&] {
                       printReport(p, c);
                       return PromptOutcome::restart;
                     }};
  restartPrompts(request);
  runReportRequest(request);
}

}  // namespace

void runPluCatalogue(Program& p) {
  PluCatalogue c;
  // The handler shares the kit and the missing-file flag with the prompts, and testPosItemText is
  // given the same flag, so c has to live for the whole run.
  startCostingProgram(p, c.frame, c.kit,
                      handleRuntimeErrorFileMissing(c.kit, c.frame.fileMissingFlag),
                      kPluCatalogueAccessRecord);
  runPosBatch(p);
  runMainScreen(p, c);
  closeAllFiles(p);
}

}  // namespace costos
