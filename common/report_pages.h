#pragma once
// The paper side shared by the printed reports of recipes and of básicos and superbásicos: lines
// built up by print positions, the first lines of the page header, the 50-line page with its
// form feed, and the blank lines that take the last sheet to its end.
//
//   ReportPages pages;  // 51 lines: the first counted line opens page 1
//   auto header = [&] {
//     printHeaderTop(p, kit.title, pages.pageNumber);
//     printKindLine(p, "CONCEPTOS", 17);
//     printCompanyLine(p, kit.title.companyName);
//     ...  // line 6 and the column heading are the report's
//   };
//   nextReportLine(p, pages, header);
//   lprintLine(p, line.bytes);
//   ...
//   padToPageEnd(p, pages);
#include <functional>
#include <string>
#include <string_view>

#include "common/screen_kit.h"

namespace costos {

struct Program;

// The Epson print modes the reports switch between with ESC ! n.
enum class PrintMode : unsigned char {
  normal = 0,
  condensed = 4,
  emphasized = 8,
  doubleStrikeCondensed = 20,
  doubleStrikeEmphasized = 24,
  doubleWidthEmphasized = 40,
  italicDoubleStrikeCondensed = 84,
  italicDoubleStrikeEmphasized = 88
};

// One printed line. Positions count printed characters from 1; ESC ! n takes none.
struct PrintedLine {
  // Room for a whole condensed line from the start: a report builds one for every item.
  PrintedLine() { bytes.reserve(kLineRoom); }
  static constexpr std::size_t kLineRoom = 160;
  std::string bytes;
  int column = 0;  // characters printed so far
};
// Empties a line for the next one built in it, keeping its room.
void restartLine(PrintedLine& line);
std::string printModeCode(PrintMode mode);
void addMode(PrintedLine& line, PrintMode mode);
void addText(PrintedLine& line, std::string_view text);
// Blanks up to position `column`, then the text. A line already past it (an overflowing amount
// before) goes on where it stands, so an overflow never breaks the line in two.
void addAt(PrintedLine& line, int column, std::string_view text);

// A page holds this many counted lines below its header.
constexpr int kReportPageLines = 50;
// Lines of a sheet that the last page is filled to: page 1 has no form-feed line.
constexpr int kFirstSheetFill = 57;
constexpr int kLaterSheetFill = 56;

// The list screens' printouts break after this many.
constexpr int kListPageLines = 51;

struct ReportPages {
  int pageLines = kReportPageLines;      // counted lines a page holds
  int lineCount = kReportPageLines + 1;  // so that the first counted line opens a page
  int pageNumber = 0;                    // printed as "HOJA"
  int pageCounter = 0;                   // 1 on the first page; rises with the page number
  bool pageBegun = false;
};

// The counting of nextReportLine: true when the line opens a new page (its form feed, on its own
// line but on the first page, printed and the page numbers moved on), whose header is due.
bool opensReportPage(Program& p, ReportPages& pages);

// Before every counted line: a line more on the page while it holds fewer than pageLines, or a
// new page (a form feed of its own line
// but on the first one), its header, and the count at 1. The header is any callable: a report
// calls this for every line, with no function object made for it each time.
template <class PrintPageHeader>
void nextReportLine(Program& p, ReportPages& pages, const PrintPageHeader& printPageHeader) {
  if (!opensReportPage(p, pages)) return;
  printPageHeader();
  pages.lineCount = 1;
}

// The width of the header's rule and of the company's centring (one printout takes 77).
constexpr int kReportHeaderWidth = 76;

// Header lines 1 to 3: ESC ! 8; the double rule and ESC ! 0; "FECHA: dd-Mmm-yyyy" at 2 and
// "HOJA: ###" at `pageColumn`. The year as the title holds it: four digits once a title was drawn.
constexpr int kReportPageColumn = 68;
void printHeaderTop(Program& p, const TitleInfo& title, int pageNumber,
                    int width = kReportHeaderWidth, int pageColumn = kReportPageColumn);
// Line 4: ESC ! 40 and the report's kind word at its position.
void printKindLine(Program& p, std::string_view word, int column);
// Line 5: ESC ! 0 and the company name centred on the width.
void printCompanyLine(Program& p, std::string_view companyName, int width = kReportHeaderWidth);

// The empty lines that fill the last page to the end of its sheet; none when the page is
// already full or overfilled.
int pageFillLines(const ReportPages& pages);
void padToPageEnd(Program& p, const ReportPages& pages);

// A quantity on paper with the mask its size asks for: "###.####" up to 999, one decimal less for
// every further digit, "########" above 999999.
std::string quantityText(float quantity);

}  // namespace costos
