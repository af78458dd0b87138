/*
 * Prints the point-of-sale items of the item text file, with or without modifiers. runPluList
 * checks the access key, then repeats screen, question, print confirmation and printReport until
 * the user leaves the question. printReport reads one item at a time and hands it to listPosItem,
 * which skips it or prints it as a heading or an item line. PluList carries the screen kit and the
 * answer from round to round, while a Report with its pages and counts lives for one printout.
 */
#include "pos/plulist.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/frames2.h"
#include "common/messages2.h"
#include "common/plu_codes.h"
#include "common/pos_item_reader.h"
#include "common/program_frame.h"
#include "common/report_pages.h"
#include "common/screen_kit2.h"
#include "datafiles/session_flag.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "pos/plu_catalogue.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Reporte de PLUs";
constexpr std::string_view kSuiteMenu = "VIREO";
constexpr std::string_view kOlderCostingMenu = "\\COSTSYS\\COSTNAV";

constexpr std::array<std::string_view, 5> kKeyBox = {
    "┌────────────────────┐", "│                    │", "│ Clave de acceso:   │",
    "│                    │", "└────────────────────┘"};
constexpr int kKeyBoxTop = 7;
constexpr int kKeyBoxLeft = 29;
// The third line of the box, 7 + 2. The box spans columns 29 to 50 and the label ends at 46, so
// column 48 leaves a blank on either side of the cell.
constexpr int kKeyCellRow = 9;
constexpr int kKeyCellColumn = 48;

constexpr std::string_view kModifiersLabel = "IMPRIME MODIFICADORES?";
constexpr int kAnswerRow = 6;
// The label's 22 characters from column 2 end at 23, which leaves one blank before the
// two-character answer.
constexpr int kAnswerColumn = 25;
constexpr std::string_view kModifiersHelp = " Imprime modificadores  SI o NO.  Enter=NO. ";

struct PluList {
  CostingFrame frame;
  ScreenKit2 kit = screenKit2With(editFieldInsert);
  bool modifiers = false;
};

// The key box of its own, the key typed without echo on the dark cell.
std::string askKeyInOwnBox(Program& p) {
  color14on4(p);
  int row = kKeyBoxTop;
  for (std::string_view line : kKeyBox) printAt(p, row++, kKeyBoxLeft, dosText(line));
  setColor(p, 7, 7);
  printAt(p, kKeyCellRow, kKeyCellColumn, dosText("█"));
  locate(p, kKeyCellRow, kKeyCellColumn);
  return readAccessKeyCharacters(p);
}

void drawScreen(Program& p, PluList& c) {
  color7on0(p);
  clearScreen(p);
  drawTitledFrame(p, c.kit);
  // Set before drawTitleV2 shows it; the page heading of the printout takes its title from the
  // same place.
  c.kit.title.programTitle = std::string(kProgramTitle);
  drawTitleV2(p, c.kit, TitleYear::asHanded);
  color7on0(p);
  shadeRectangle(p, c.kit, ShadeArea{5, 21, 2, 78});
  colorPair5(p, c.kit);
  writeAt(p, c.kit, kAnswerRow, 2, kModifiersLabel);
  writeAt(p, c.kit, kAnswerRow, kAnswerColumn, "  ");
}

// False when the user leaves.
bool askModifiers(Program& p, PluList& c) {
  for (;;) {
    c.kit.helpText = std::string(kModifiersHelp);
    showHelpLineV2(p, c.kit);
    std::string answer;
    c.kit.field.fieldType = FieldType::freeText;
    const int key = c.kit.editor(p, c.kit.field, kAnswerColumn, kAnswerRow, 2, answer);
    if (isEscOrUp(key)) return false;
    // The comparison below is exact, so a blank answer becomes NO first. Other text is refused and
    // asked again from an empty field.
    if (trimBlanks(answer).empty()) answer = "NO";
    if (answer == "SI" || answer == "NO") {
      c.modifiers = answer == "SI";
      return true;
    }
    msgInvalidV2(p, c.kit);
  }
}

// The report

struct Report {
  ReportPages pages;
  HeadingCounts headings{};
  long items = 0;
  bool printed = false;  // by items only
  long itemCounter = 1;
};

void nextLine(Program& p, const PluList& c, Report& r) {
  nextReportLine(p, r.pages,
                 [&] { printItemCataloguePageHeader(p, c.kit.title, r.pages.pageNumber); });
}

void listPosItem(Program& p, PluList& c, Report& r, const PosItem& item) {
  writeAtAndStay(p, c.kit, 23, 70, printUsing("####", {r.itemCounter}));
  ++r.itemCounter;
  const std::string code = item.code();
  // The progress count has already gone up, so it includes skipped modifiers, while the heading
  // and item counts do not.
  if (!c.modifiers && isModifierPlu(code)) return;
  const int level = pluLevel(code);
  nextLine(p, c, r);
  PrintedLine line;
  if (level < 4) {
    // The level is both the index of the count and the number of characters printed: code 12000 at
    // level 2 prints as 12.
    ++r.headings[static_cast<std::size_t>(level)];
    addMode(line, PrintMode::doubleStrikeCondensed);
    addAt(line, 3, leftText(code, static_cast<std::size_t>(level)));
    addAt(line, 9, item.name());
  } else {
    addMode(line, PrintMode::condensed);
    addAt(line, 3, code);
    addAt(line, 9, item.name());
    addAt(line, 34, item.shortName());
    addItemAttributes(line, item, kPluListColumns);
    addPosCounters(line, item);
    r.printed = true;
    ++r.items;
  }
  lprintLine(p, line.bytes);
}

// A missing "ASC-B" is the general error of the handler, which ends the program.
void printReport(Program& p, PluList& c) {
  Report r;
  openPosItemText(p);
  while (std::optional<PosItem> item = readPosItem(p)) {
    pausePrintV2(p, c.kit);
    if (c.kit.pauseState == PauseState::cancelled) break;
    listPosItem(p, c, r, *item);
  }
  // Cancelling just leaves the loop, so a listing with at least one item line still gets its
  // totals. One with headings alone gets neither totals nor the closing message.
  if (r.printed) {
    printCatalogueTotals(p, r.pages, r.headings, r.items);
    endPrintout(p);
    msgPrintDoneV2(p, c.kit);
  }
  closeFile(p, kPosItemTextFileNumber);
}

}  // namespace

void runPluList(Program& p) {
  PluList c;
  // Installed before openDataFiles, so that an error while opening already reaches it.
  p.onError = handleRuntimeErrorV2(c.kit);
  openDataFiles(p, c.frame, c.kit);
  c.kit.colorSetText = c.frame.colorSet;
  if (!checkMenuAccessWith(p, c.frame, kPluListAccessRecord, askKeyInOwnBox)) {
    closeAllFiles(p);
    setSessionFlag(p);
    runProgram(p, kSuiteMenu);
  }
  for (;;) {
    drawScreen(p, c);
    if (!askModifiers(p, c)) break;
    showPrintInstructionsV2(p, c.kit);
    if (c.kit.answerText != "1") continue;
    msgPrintingV2(p, c.kit);
    printReport(p, c);
  }
  closeAllFiles(p);
  runProgram(p, kOlderCostingMenu);
}

}  // namespace costos
