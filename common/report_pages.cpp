/*
 * Builds report lines as bytes for the printer and counts them into pages. A line keeps its print
 * position apart from its byte count, because mode codes add bytes without moving the position.
 * opensReportPage moves the page numbers on before the header is printed, and its caller then sets
 * the line count to 1. The counts left at the end decide how many blank lines fill the last sheet.
 */
#include "common/report_pages.h"

#include <array>

#include "basic/number_format.h"
#include "platform/printer.h"

namespace costos {

namespace {

constexpr char kDoubleRule = '\xCD';  // "═"

// ESC ! n.
std::array<char, 3> printModeBytes(PrintMode mode) {
  return {'\x1b', '!', static_cast<char>(mode)};
}

}  // namespace

void restartLine(PrintedLine& line) {
  line.bytes.clear();
  line.column = 0;
}

std::string printModeCode(PrintMode mode) {
  const std::array<char, 3> code = printModeBytes(mode);
  // The size is passed because the code for the normal mode ends in a zero byte, where a C string
  // would stop.
  return std::string(code.data(), code.size());
}

// Put straight into the line: a report adds a mode to every line it prints.
void addMode(PrintedLine& line, PrintMode mode) {
  const std::array<char, 3> code = printModeBytes(mode);
  line.bytes.append(code.data(), code.size());
}

void addText(PrintedLine& line, std::string_view text) {
  line.bytes += text;
  line.column += static_cast<int>(text.size());
}

void addAt(PrintedLine& line, int column, std::string_view text) {
  // After two printed characters, position 4 needs 4 - 1 - 2 = 1 blank.
  const int blanks = column - 1 - line.column;
  if (blanks > 0) {
    line.bytes.append(static_cast<std::size_t>(blanks), ' ');
    line.column += blanks;
  }
  addText(line, text);
}

bool opensReportPage(Program& p, ReportPages& pages) {
  if (!pages.pageBegun) {
    pages.pageBegun = true;
  } else if (pages.lineCount < pages.pageLines) {
    ++pages.lineCount;
    return false;
  } else {
    lprintLine(p, "\f");
  }
  ++pages.pageNumber;
  ++pages.pageCounter;
  return true;
}

void printHeaderTop(Program& p, const TitleInfo& title, int pageNumber, int width, int pageColumn) {
  PrintedLine first;
  addMode(first, PrintMode::emphasized);
  addText(first, " ");
  lprintLine(p, first.bytes);

  PrintedLine rule;
  addText(rule, std::string(static_cast<std::size_t>(width), kDoubleRule));
  // The rule is still printed in the emphasized mode set by the line before; the change to normal
  // comes after it.
  addMode(rule, PrintMode::normal);
  addText(rule, " ");
  lprintLine(p, rule.bytes);

  PrintedLine date;
  addAt(date, 2, "FECHA: " + title.day + "-" + title.month + "-" + title.year);
  addAt(date, pageColumn, printUsing("HOJA: ###", {pageNumber}));
  lprintLine(p, date.bytes);
}

void printKindLine(Program& p, std::string_view word, int column) {
  PrintedLine line;
  addMode(line, PrintMode::doubleWidthEmphasized);
  addAt(line, column, word);
  lprintLine(p, line.bytes);
}

void printCompanyLine(Program& p, std::string_view companyName, int width) {
  PrintedLine line;
  addMode(line, PrintMode::normal);
  // For 17 characters on 76: 59 / 2 + 1 = 30. A name wider than the line gets no blanks.
  addAt(line, (width - static_cast<int>(companyName.size())) / 2 + 1, companyName);
  lprintLine(p, line.bytes);
}

int pageFillLines(const ReportPages& pages) {
  const int sheet = pages.pageCounter == 1 ? kFirstSheetFill : kLaterSheetFill;
  return sheet > pages.lineCount ? sheet - pages.lineCount : 0;
}

void padToPageEnd(Program& p, const ReportPages& pages) {
  for (int n = pageFillLines(pages); n > 0; --n) lprintLine(p, "");
}

std::string quantityText(float quantity) {
  // A NaN fails all the comparisons below and keeps this mask.
  std::string_view mask = "###.####";
  if (quantity > 999999) {
    mask = "########";
  } else if (quantity > 99999) {
    mask = "######.#";
  } else if (quantity > 9999) {
    mask = "#####.##";
  } else if (quantity > 999) {
    mask = "####.###";
  }
  return printUsing(mask, {quantity});
}

}  // namespace costos
