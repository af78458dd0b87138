/*
 * Shows a sorted list of catalogue entries to page through, view and print. runListScreen has the
 * screen write its entries to a work file through appendListEntry, sorts that file, and draws
 * pages from it by record number. After the sort, run.count is the length of the list and run.page
 * holds the lines shown and the bar, which keyLoop moves. The program ends inside leaveList, so
 * keyLoop does not return to its caller.
 */
#include "reports/items/list_screen.h"

#include <algorithm>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/report_frame.h"
#include "datafiles/data_file_names.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/runner.h"
#include "platform/sortkit.h"

namespace costos {

namespace {

constexpr int kIndexFileNumber = kListIndexFileNumber;
constexpr int kRowCells = 78;
constexpr int kF9 = 67;
constexpr std::string_view kCreating = "Creando Indice, Favor de Esperar...  ";
constexpr std::string_view kSorting = "Ordenando Indice, Favor de Esperar...";
constexpr std::string_view kSortError =
    "*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";
constexpr std::string_view kTotalMask = "    TOTAL:  #### ";

// After any text on row 24 the cursor is parked on row 23.
void parkCursor(Program& p) {
  locate(p, 23, 2);
}

// Both work messages are 37 characters long, so with 41 blanks they cover the 78 cells from column
// 2 and leave nothing of the text before.
void workMessage(Program& p, std::string_view text) {
  setColor(p, 15, 7);
  printAt(p, 24, 2, std::string(text) + std::string(41, ' '));
  parkCursor(p);
}

void drawListBox(ListScreenRun& run) {
  Program& p = run.p;
  drawSunkenBox(p, {7, 2, 14, 76});
  setColor(p, 15, 7);
  printAt(p, 6, 2, std::string(kRowCells, ' '));
  setColor(p, 0, 7);
  for (const HelpKey& h : run.screen.headings) printAt(p, 6, h.column, dosText(h.name));
}

void buildIndex(ListScreenRun& run) {
  Program& p = run.p;
  // The file is closed before it is deleted, and deleted because records of a longer former list
  // would otherwise remain behind the new ones and be sorted with them. The count restarts so that
  // the first entry becomes record 1.
  closeFile(p, kIndexFileNumber);
  if (fileExists(p, run.indexFile)) deleteFile(p, run.indexFile);
  openRandom(p, kIndexFileNumber, run.indexFile, run.screen.indexRecordLength);
  run.indexRecords = 0;
  run.screen.buildIndex(run);
}

// A failed sort ends the program there, over the list, without a key.
void sortIndex(ListScreenRun& run, SortKitRoutine sort) {
  Program& p = run.p;
  // The sort gets the file by name, so it is closed first, which also writes out what is pending,
  // and opened again under the same number for the page drawing.
  closeFile(p, kIndexFileNumber);
  int returnCode = 0;
  long count = 0;
  sort(p, run.screen.sortParameters(run.indexFile), returnCode, count);
  if (returnCode != 0) {
    printLine(p);
    printLineWrapped(p, std::string(kSortError) + basicStr(returnCode) + " ");
    closeAllFiles(p);
    endProgram(p);
  }
  // The kit's count is the number of records kept, beyond 65,535 too.
  run.count = count;
  openRandom(p, kIndexFileNumber, run.indexFile, run.screen.indexRecordLength);
}

void showKeyLine(ListScreenRun& run) {
  Program& p = run.p;
  setColor(p, 15, 7);
  printAt(p, 24, 1, std::string(80, ' '));
  printAt(p, 24, 2, std::string(kRowCells, ' '));
  printAt(p, 24, 2, dosText(run.screen.keyLine));
  setColor(p, 16, 15);
  for (const HelpKey& k : run.screen.keyNames) printAt(p, 24, k.column, dosText(k.name));
  parkCursor(p);
}

[[noreturn]] void leaveList(ListScreenRun& run) {
  // Buffer 0 holds the screen as it was before the list box was drawn.
  restoreScreen(run.p, run.kit.buffers[0]);
  closeAllFiles(run.p);
  endProgram(run.p);
}

[[noreturn]] void nothingFound(ListScreenRun& run) {
  Program& p = run.p;
  setColor(p, 16, 15);
  printAt(p, 24, 1, std::string(80, ' '));
  printAt(p, 24, 2, dosText(run.screen.notFound));
  parkCursor(p);
  bell(p);
  readKey(p);
  printAt(p, 24, 1, std::string(80, ' '));
  parkCursor(p);
  leaveList(run);
}

void drawPage(ListScreenRun& run) {
  drawQueryListPage(run.p, run.page, run.screen.drawLine, kIndexFileNumber, kListRows);
}

void showPrintProgress(Program& p, long record, long bottom) {
  // Measured against the page's last record: a page of records 13 to 24 starts at 54.17%.
  const float whole = bottom == 0 ? 1.0f : static_cast<float>(bottom);
  setColor(p, 15, 7);
  printAt(p, 19, 70, printUsingCell("###.##%", {static_cast<float>(record) * 100.0f / whole}));
}

// F1: the entries of the page shown, on paper.
void printPage(ListScreenRun& run) {
  Program& p = run.p;
  // Buffer 1 keeps the list under the progress box; buffer 0 must stay untouched for leaveList.
  ScreenBuffer& saved = run.kit.buffers[1];
  saveScreen(p, saved);
  drawProgressBox(p);
  setProgressPosition(p);
  ListPrintout out{run, ReportPages{}, 0};
  out.pages.pageLines = kListPageLines;
  // Starting with a full page makes the first counted line open a new one, header included.
  out.pages.lineCount = kListPageLines;
  for (long r = run.page.listTop; r <= run.page.listBottom; ++r) {
    const std::string entry = getRecord(p, kIndexFileNumber, r);
    showPrintProgress(p, r, run.page.listBottom);
    run.screen.printEntry(out, entry);
    ++out.printed;
  }
  if (out.printed != 0) {
    lprintLine(p, "");
    lprintLine(p, printUsing(kTotalMask, {out.printed}) + std::string(run.screen.totalWord));
    // The blank line and the total went straight to the printer, so they are counted here; the
    // page fill depends on it.
    out.pages.lineCount += 2;
    padToPageEnd(p, out.pages);
  }
  bell(p);
  restoreScreen(p, saved);
  endPrintout(p);
}

void keyLoop(ListScreenRun& run) {
  Program& p = run.p;
  for (;;) {
    const Key key = readKey(p);
    int scan = keys::scanOf(key);
    // Enter moves the bar down like the Down key; it does not choose an entry.
    if (key.size() == 1 && key[0] == keys::kEnter) scan = keys::kDown;
    if (scan == keys::kEnd || key == "C" || key == "c") leaveList(run);
    switch (scan) {
      case keys::kF1:
        printPage(run);
        continue;
      case kF9:
        // A screen without a view ignores F9.
        if (run.screen.view) {
          run.screen.view(run,
                          getRecord(p, kIndexFileNumber, highlightedRecord(run.page, kListRows)));
        }
        continue;
      case keys::kF10:
        drawTotalBox(p, run.count);
        continue;
      default:
        break;
    }
    const ListPage before = run.page;
    // A key that the pick list does not act on is dropped here, without a redraw.
    if (!movePickList(run.page, run.count, scan, kListRows)) continue;
    const bool moved = run.page.listTop != before.listTop ||
                       run.page.listBottom != before.listBottom || run.page.barRow != before.barRow;
    // Up and Down redraw only when the bar moved; the page keys always redraw.
    if (moved || scan == keys::kPgUp || scan == keys::kPgDn) drawPage(run);
  }
}

}  // namespace

ScreenKit listScreenKit() {
  ScreenKit kit;
  kit.editor = editFieldFiltered;
  kit.messageLine = MessageLine::row24;
  // Two buffers are needed: one for the screen behind the list, one for the list behind the
  // printing box.
  kit.buffers.resize(2);
  return kit;
}

void appendListEntry(ListScreenRun& run, const std::string& bytes) {
  putRecord(run.p, kIndexFileNumber, ++run.indexRecords, bytes);
}

void showBuildProgress(ListScreenRun& run, long record, long records) {
  // Multiplied as a double, so that a large record number times 100 cannot overflow a long. Record
  // 1 of 8 gives 12.5.
  const auto percent = static_cast<float>(static_cast<double>(record) * 100 / records);
  // The same figure again would write the same cells.
  if (percent == run.shownProgress) return;
  run.shownProgress = percent;
  setColor(run.p, 15, 7);
  printAt(run.p, 24, 70, printUsingCell("###.#%", {percent}));
}

void nextListLine(ListPrintout& out, const std::function<void()>& printPageHeader) {
  nextReportLine(out.run.p, out.pages, printPageHeader);
}

void runListScreen(Program& p, const ListScreen& screen, SortKitRoutine sort) {
  ListScreenRun run(p, screen);
  // Set before the data files are opened, so that an error in opening them already reaches the
  // handler.
  p.onError = handleRuntimeError24(run.kit);
  openDataFiles(p, run.frame, run.kit);
  run.indexFile = workFileName(screen.indexCode, run.frame.ingredientFile);
  screen.start(run);
  saveScreen(p, run.kit.buffers[0]);
  drawListBox(run);

  workMessage(p, kCreating);
  buildIndex(run);
  workMessage(p, kSorting);
  sortIndex(run, sort);
  showKeyLine(run);
  // Does not return, so below this line the list has at least one entry.
  if (run.count == 0) nothingFound(run);

  run.page.listTop = 1;
  run.page.listBottom = std::min(kListRows.lines, run.count);
  // The bar starts on the last line shown, not the first: with three entries listBottom is 3 and
  // the bar stands two rows below firstRow.
  run.page.barRow = static_cast<int>(run.page.listBottom) + kListRows.firstRow - 1;
  drawPage(run);
  drawTotalBox(p, run.count);
  keyLoop(run);
}

}  // namespace costos
