#pragma once
// LPT1: what a program prints goes, byte for byte, into a spool file of the machine folder, and
// a finished printout is handed to the printer command when one is set.
#include <filesystem>
#include <source_location>
#include <string>
#include <string_view>

namespace costos {

struct Program;

// DOS's printer width until a program sets it.
constexpr int kDefaultPrinterWidth = 80;
// WIDTH "LPT1:", 255 is DOS's endless line: nothing wraps.
constexpr int kEndlessPrinterWidth = 255;

// Where the print head stands, as DOS counted it for the width.
struct PrinterColumn {
  enum class Escape { None, AfterEsc, AfterEscBang };
  int column = 0;                // printed characters on the current line
  Escape escape = Escape::None;  // inside an ESC ! n sequence, which takes no column
};

struct PrinterJob {
  PrinterJob() = default;
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;
  // Closes a spool left open; handing it to the printer command is finishPrintout's.
  ~PrinterJob();

  int width = kDefaultPrinterWidth;
  PrinterColumn head;
  int fd = -1;  // the open spool file of the printout under way
  std::filesystem::path spoolPath;
  // Printed bytes not yet on the spool: a report of ten thousand lines is a few writes, not ten
  // thousand. They reach the file before the printout ends, before the printer command sees it
  // and when the program ends.
  std::string pending;
};

// The bytes that reach the paper for `text`: the text unchanged, with CR LF put in before a
// printed character that would pass `width` (ESC ! n, CR, LF, FF and the other control codes
// take no column; CR starts the line again). Advances `head`.
std::string wrapForPrinter(std::string_view text, int width, PrinterColumn& head);

// LPRINT text; (stays on the line) or LPRINT text (ends the line with CR LF).
void lprint(Program& p, std::string_view text,
            std::source_location = std::source_location::current());
void lprintLine(Program& p, std::string_view text,
                std::source_location = std::source_location::current());
// WIDTH "LPT1:", n (1 to 255; DOS refused other widths, and so the width stays).
void setPrinterWidth(Program& p, int width);
// The printout is complete: the spool file is closed and given to the printer command. A command
// that fails is error 27 here, and a retry gives the same file to the command again.
void endPrintout(Program& p, std::source_location = std::source_location::current());
// The program ends with a printout under way: the spool file is closed and given to the printer
// command once, with no error reported (the program's handler is gone by now; a file the command
// refused stays in the spool folder). Called from ~Program; never throws.
void finishPrintout(Program& p) noexcept;

}  // namespace costos
