#pragma once
// The frame of the list screens that the query forms start: the list box over the form's screen,
// the list index built from the catalogue and sorted on drive C:, fourteen lines at a time with
// the highlighted bar, the keys (arrows and Enter, PgUp, PgDn, F1 to print the page shown, F9 for
// the composition of a básico, F10 for the count, End or "C" back to the form) and the printout
// of the page shown, with no printer question, pause or cancel. A list states what it shows:
//
//   ListScreen list;
//   list.headings = {{4, "Básico"}, ...};
//   list.buildIndex = [&](ListScreenRun& run) { ... appendListEntry(run, entry.bytes()); };
//   list.drawLine = ...;
//   list.printEntry = [&](ListPrintout& out, const std::string& entry) { ... };
//   runListScreen(p, list, sortKit);
//
// The form's screen is saved at the start (first buffer) and put back at the end; F1 and F9 save
// the list in the second buffer. Nothing but the index and the view's hand-over is written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/editor_help.h"
#include "common/list_pages.h"
#include "common/program_frame.h"
#include "common/report_pages.h"
#include "common/screen_kit.h"
#include "platform/sortkit.h"

namespace costos {

struct Program;

// The list's rows on the screen.
inline constexpr PickListRows kListRows{8, 14};

struct ListScreenRun;

// The state of one F1 printout.
struct ListPrintout {
  ListScreenRun& run;
  ReportPages pages;
  int printed = 0;
};

struct ListScreen {
  std::vector<HelpKey> headings;  // row 6, in 0 on 7
  std::string_view keyLine;       // row 24 from column 2, in 15 on 7
  std::vector<HelpKey> keyNames;  // again in 16 on 15
  std::string_view notFound;
  std::string_view indexCode;
  int indexRecordLength = 0;
  std::string_view totalWord;  // after the printout's count
  // The program's files and hand-over, read after the data files are open.
  std::function<void(ListScreenRun&)> start;
  // Appends the entries with appendListEntry, showing the progress with showBuildProgress.
  std::function<void(ListScreenRun&)> buildIndex;
  std::function<std::string(const std::string& indexFile)> sortParameters;
  ListLineRoutine drawLine;
  // Prints one entry of the page, page check included; the frame counts it.
  std::function<void(ListPrintout&, const std::string& entry)> printEntry;
  // F9; none: the key does nothing.
  std::function<void(ListScreenRun&, const std::string& entry)> view;
};

// Help and messages on row 24, and two screen buffers: the form's screen and the list's.
ScreenKit listScreenKit();

struct ListScreenRun {
  ListScreenRun(Program& program, const ListScreen& s) : p(program), screen(s) {}
  Program& p;
  const ListScreen& screen;
  CostingFrame frame;
  ScreenKit kit = listScreenKit();
  std::string indexFile;
  long indexRecords = 0;  // written so far
  float shownProgress = -1;
  long count = 0;  // kept by the sort
  ListPage page;
};

void runListScreen(Program& p, const ListScreen& screen, SortKitRoutine sort);

// The next index record.
void appendListEntry(ListScreenRun& run, const std::string& bytes);
// record × 100 / records with "###.#%" at (24, 70) in 15 on 7.
void showBuildProgress(ListScreenRun& run, long record, long records);
// Before every counted line of a printout: a line more, or a new page with its header.
void nextListLine(ListPrintout& out, const std::function<void()>& printPageHeader);

}  // namespace costos
