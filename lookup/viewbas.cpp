// VIEWBAS: the ingredient lines of a básico, and F1 to print the page on the screen.
#include <string>

#include "basic/dates.h"
#include "basic/number_format.h"
#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/report_pages.h"
#include "common/roundings.h"
#include "datafiles/list_index.h"
#include "lookup/view_frame.h"
#include "lookup/views.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr int kPrinterWidth = 150;
constexpr std::string_view kKindWord = "BASICOS";
constexpr int kKindWordColumn = 18;
// Kept as UTF-8 and converted by dosText when printed. The columns in printBasicLine and
// printComponentLine are fixed numbers, so a change of widths here must be carried over to both.
constexpr std::string_view kColumnHeading[] = {
    "╒═════════╤═════════╤═══════════════════════════════════════════╤═╤════════╤════╤═══════════"
    "═════╤════════════════╤═══════════════╕",
    "│  BASICO │  INSUMO │           D E S C R I P C I O N           │G│ VOLUMEN│UNID│      COSTO "
    "    │      TOTAL     │ COSTO DIRECTO │",
    "└─────────┴─────────┴───────────────────────────────────────────┴─┴────────┴────┴───────────"
    "─────┴────────────────┴───────────────┘"};

// The printout's date is the computer's, with a four-digit year; the view has no session.
void preparePrinter(ViewRun& v) {
  // Runs once as the prepare step, before any F1. The title's date is therefore set when the view
  // starts and shared by all its printouts.
  setPrinterWidth(v.p, kPrinterWidth);
  const DateParts today = splitDate(computerDate(dosDate(v.p.machine)));
  v.kit.title.day = today.day;
  v.kit.title.month = today.month;
  v.kit.title.year = fourDigitYear(today.year);
}

// Called back by nextReportLine, not directly by the printing code.
void printViewHeader(ViewRun& v, int pageNumber) {
  Program& p = v.p;
  printHeaderTop(p, v.kit.title, pageNumber);
  printKindLine(p, kKindWord, kKindWordColumn);
  lprintLine(p, printModeCode(PrintMode::normal));
  PrintedLine titles;
  addAt(titles, 2, "SISTEMA DE COSTOS");
  addAt(titles, 68, "ANALITICO");
  // The switch to condensed stands at the end of the title line, so the column headings printed
  // next are already in condensed type.
  addMode(titles, PrintMode::condensed);
  addText(titles, " ");
  lprintLine(p, titles.bytes);
  for (std::string_view heading : kColumnHeading) lprintLine(p, dosText(heading));
}

// The count and total are those of the whole básico, taken when the index was built, even when the
// page printed below holds just part of its lines.
void printBasicLine(ViewRun& v) {
  PrintedLine line;
  addMode(line, PrintMode::doubleStrikeCondensed);
  addText(line, " ");
  addText(line, displayItemNumber(v.params.key));
  addAt(line, 13, leftText(v.params.description, 37));
  // One character, the 38th, set apart from the 37 before it. Characters after it are not printed.
  addAt(line, 67, midText(v.params.description, 38, 1));
  addAt(line, 78, v.params.unit);
  addAt(line, 111, printUsing("#####", {v.count}));
  addAt(line, 117, printUsing("##,###,###.####", {v.total}));
  addMode(line, PrintMode::condensed);
  lprintLine(v.p, line.bytes);
}

void printComponentLine(ViewRun& v, const ViewLine& component) {
  PrintedLine line;
  addMode(line, PrintMode::condensed);
  addAt(line, 13, displayItemNumber(component.number));
  addAt(line, 23, leftText(component.description, 37));
  addAt(line, 67, midText(component.description, 38, 1));
  addAt(line, 69, quantityText(component.quantity));
  addAt(line, 78, component.unit);
  addAt(line, 83, printUsing("###,###,###.####", {component.cost}));
  // Uses the same function as the screen's total column, so paper and screen show the same rounded
  // amount.
  addAt(line, 100, printUsing("###,###,###.####", {viewLineTotal(component)}));
  lprintLine(v.p, line.bytes);
}

// The lines of the page shown, under the básico's line; the list stays as it was. Each F1 is a
// printout of its own. The sheet is filled to its end as on the first page only while one page
// has been printed since the view started.
void printBasicView(ViewRun& v, const ListPage& page) {
  // The page state starts afresh for each printout, except the counter, which carries on from the
  // F1 before.
  ReportPages pages;
  pages.pageCounter = v.pagesPrinted;
  // Captures pages by reference, so the header shows the page number current when nextReportLine
  // calls it, not the one at this point.
  const auto header = [&] { printViewHeader(v, pages.pageNumber); };
  nextReportLine(v.p, pages, header);
  printBasicLine(v);
  for (long e = page.listTop; e <= page.listBottom; ++e) {
    // Asked before each line and not once per printout, so that a page change and its header can
    // fall between two components.
    nextReportLine(v.p, pages, header);
    printComponentLine(v, viewIndexLine(v, e));
  }
  padToPageEnd(v.p, pages);
  // Saved for the next F1 of the same view. Without it each printout would count as the first.
  v.pagesPrinted = pages.pageCounter;
  bell(v.p);
  endPrintout(v.p);
}

ViewDefinition basicView() {
  ViewDefinition d;
  d.file = ViewFile::basic;
  d.indexCode = kBasicLineIndexCode;
  // The values are matched to ViewGeometry's fields by position, so adding or moving a field there
  // shifts everything after it in every view. The 0 before 67 is wasteColumn, which makes
  // showViewLine leave the waste out.
  d.geometry = {{8, 4, 13, 74},
                {10, 5, 10, 72},
                9,
                {{7, "Clave"},
                 {20, "Descripción"},
                 {42, "Volumen"},
                 {50, "Unid"},
                 {60, "Costo"},
                 {72, "Total"}},
                {11, 10},
                6,
                14,
                24,
                39,
                50,
                55,
                0,
                67,
                18,
                11,
                " PgDn PgUp=desplazarse    End=terminar    F1=imprimir   F10=total",
                {{7, "PgDn"}, {12, "PgUp"}, {32, "End"}, {48, "F1"}, {62, "F10"}}};
  // The superbásico and recipe views leave this false; with it runView installs the row-24 handler
  // before any file is opened.
  d.errorHandler = true;
  d.prepare = preparePrinter;
  d.openFiles = [](ViewRun& v) { openViewCatalogue(v, true, false, false); };
  d.listLines = [](ViewRun& v) {
    // The unit handed over with the item decides which unit the ingredients show: "PROC" selects
    // purchase units, any other text analysis units.
    return basicViewLines(v.catalogue, v.catalogue.basic(v.params.key).record,
                          showsPurchaseUnits(v.params.unit));
  };
  d.noLines = [](ViewRun& v) { noLinesOnRow24(v, " No encontró el básico..."); };
  // The page passed in is the one on the screen, which is how F1 prints just the lines in sight.
  d.ownKey = [](ViewRun& v, int scan, const ListPage& page) {
    if (scan == keys::kF1) printBasicView(v, page);
  };
  return d;
}

}  // namespace

void runViewBas(Program& p) {
  runView(p, basicView());
}

}  // namespace costos
