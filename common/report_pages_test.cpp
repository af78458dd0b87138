/*
 * Checks quantity masks, the placing of text by print position, the page header, page breaks and
 * the fill of the last sheet. Mask, position and fill counts are compared directly. Tests of
 * printed output run a real Program on a temporary folder, print through it and compare the bytes
 * found in the spool. Reading the spool ends the printout, so it comes after the last line is
 * printed.
 */
#include "common/report_pages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/clock.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "platform/signals.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

struct QuantityCase {
  float quantity;
  const char* text;
};

TEST(PrintedQuantity, TheMaskFollowsTheSize) {
  // The pairs sit on both sides of each limit: 999 keeps four decimals, while 999.5 is already
  // above it and gets three. A float cannot hold 99999999 and stores 100000000, nine digits for
  // eight places, hence the "%" that marks an overflow.
  const std::vector<QuantityCase> cases = {
      {0.5f, "  0.5000"},    {999, "999.0000"},
      {999.5f, " 999.500"},  {1000, "1000.000"},
      {9999, "9999.000"},    {9999.5f, " 9999.50"},
      {10000, "10000.00"},   {99999, "99999.00"},
      {100000, "100000.0"},  {999999, "999999.0"},
      {1234567, " 1234567"}, {99999999.0f, "%100000000"},
      {-5, " -5.0000"},      {200000000.0f, "%200000000"},
  };
  for (const QuantityCase& c : cases) EXPECT_EQ(quantityText(c.quantity), c.text) << c.quantity;
  // Figures that are no number still give a text.
  EXPECT_FALSE(quantityText(std::numeric_limits<float>::quiet_NaN()).empty());
  EXPECT_FALSE(quantityText(std::numeric_limits<float>::infinity()).empty());
}

namespace fs = std::filesystem;
using namespace std::string_literals;

// A console without a keyboard: polling finds no key, and a blocking wait throws, so code that
// unexpectedly asks for a key ends the test instead of hanging.
class QuietConsole : public Console {
 public:
  void present(const Screen&) override {}
  std::optional<Key> poll(const Screen&, bool) override { return std::nullopt; }
  Key wait(const Screen&) override { throw KeysExhausted{}; }
  std::optional<Key> waitFor(const Screen&, long) override { return std::nullopt; }
  void delay(long) override {}
  bool givesUpAfter(long attempts) const override { return attempts >= 100; }
};

// The order of the members matters: root is made from folder, and destruction runs backwards, so
// the program goes before its machine and the machine before the console and table it was given.
struct PagesFixture {
  PagesFixture() : root(folder.path() / "root") {
    fs::create_directories(root);
    machine = std::make_unique<Machine>(console, table, root);
    machine->printer.command.clear();
    setClock(*machine, "03-15-2024", "10:15:00");
    program = std::make_unique<Program>(*machine, "PAGETEST", StartedBy::User);
    setPrinterWidth(*program, 150);
  }
  std::string spool() {
    // Closes the spool file first, so that what is read below is the complete printout.
    endPrintout(*program);
    std::string all;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root / "LPT1", ec)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream out;
      out << in.rdbuf();
      all += out.str();
    }
    return all;
  }
  testing::TempFolder folder;
  fs::path root;
  QuietConsole console;
  ProgramTable table;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<Program> program;
};

TEST(ReportPages, LinesPlaceTextByPrintedPositions) {
  struct Case {
    const char* name;
    std::function<void(PrintedLine&)> build;
    std::string bytes;
  };
  // The first case shows the two counts apart: the mode adds three bytes but no position, so "AB"
  // at position 3 still gets two blanks.
  const Case cases[] = {
      {"a mode code takes no position",
       [](PrintedLine& l) {
         addMode(l, PrintMode::condensed);
         addAt(l, 3, "AB");
       },
       "\x1b!\x04  AB"},
      {"the first position adds no blank", [](PrintedLine& l) { addAt(l, 1, "X"); }, "X"},
      {"a line past the position goes on where it stands",
       [](PrintedLine& l) {
         addText(l, "123456");
         addAt(l, 4, "X");
       },
       "123456X"},
      {"one blank to a position just ahead",
       [](PrintedLine& l) {
         addText(l, "12");
         addAt(l, 4, "X");
       },
       "12 X"},
      {"double width and the zero mode",
       [](PrintedLine& l) {
         addMode(l, PrintMode::doubleWidthEmphasized);
         addMode(l, PrintMode::normal);
       },
       "\x1b!\x28\x1b!\x00"s},
  };
  for (const auto& c : cases) {
    PrintedLine line;
    c.build(line);
    EXPECT_EQ(line.bytes, c.bytes) << c.name;
  }
}

TEST(ReportPages, HeaderTopDateAndPageAndCompanyCentred) {
  PagesFixture f;
  TitleInfo title;
  title.day = "05";
  title.month = "Ene";
  title.year = "2024";
  printHeaderTop(*f.program, title, 7);
  printKindLine(*f.program, "CONCEPTOS", 17);
  printCompanyLine(*f.program, "EMPRESA DE PRUEBA");  // 17 characters: column 30
  // The date text ends at position 19, so 67 - 19 = 48 blanks bring "HOJA" to position 68. The
  // literals with the normal mode need the s suffix, since their zero byte would otherwise end
  // them.
  const std::string expected = "\x1b!\x08 \r\n" + std::string(76, '\xCD') + "\x1b!\x00 \r\n"s +
                               " FECHA: 05-Ene-2024" + std::string(67 - 19, ' ') + "HOJA:   7\r\n" +
                               "\x1b!\x28" + std::string(16, ' ') + "CONCEPTOS\r\n" + "\x1b!\x00"s +
                               std::string(29, ' ') + "EMPRESA DE PRUEBA\r\n";
  EXPECT_EQ(f.spool(), expected);
}

TEST(ReportPages, FiftyCountedLinesAPageAndFormFeedsBetweenPages) {
  PagesFixture f;
  ReportPages pages;
  int headers = 0;
  // Takes `pages` by reference: the number has already moved on when the header runs, so the first
  // header prints H1.
  auto header = [&] {
    ++headers;
    lprintLine(*f.program, "H" + std::to_string(pages.pageNumber));
  };
  // 101 lines are two full pages of 50 and one line more, which gives three headers and leaves the
  // count at 1.
  for (int n = 1; n <= 101; ++n) {
    nextReportLine(*f.program, pages, header);
    lprintLine(*f.program, "L");
  }
  EXPECT_EQ(headers, 3);
  EXPECT_EQ(pages.pageNumber, 3);
  EXPECT_EQ(pages.pageCounter, 3);
  EXPECT_EQ(pages.lineCount, 1);
  std::string expected = "H1\r\n";
  for (int n = 0; n < 50; ++n) expected += "L\r\n";
  expected += "\f\r\nH2\r\n";
  for (int n = 0; n < 50; ++n) expected += "L\r\n";
  expected += "\f\r\nH3\r\nL\r\n";
  EXPECT_EQ(f.spool(), expected);
}

TEST(ReportPages, FillTakesTheSheetToItsEnd) {
  struct Case {
    int pageCounter;
    int lineCount;
    int fill;
  };
  // The fill is 57 or 56 less the lines counted: 57 - 50 = 7 on the first sheet, 56 - 50 = 6 on
  // the second.
  const Case cases[] = {
      {1, 1, 56},  // 57 on the first sheet, which has no form-feed line
      {1, 50, 7}, {2, 1, 55},
      {2, 50, 6}, {1, 57, 0},  // a page overfilled by uncounted lines gets none
      {3, 60, 0},
  };
  for (const auto& c : cases) {
    ReportPages pages;
    pages.pageCounter = c.pageCounter;
    pages.lineCount = c.lineCount;
    EXPECT_EQ(pageFillLines(pages), c.fill) << c.pageCounter << " " << c.lineCount;
  }
  PagesFixture f;
  ReportPages pages;
  // 56 - 53 leaves three empty lines.
  pages.pageCounter = 2;
  pages.lineCount = 53;
  padToPageEnd(*f.program, pages);
  EXPECT_EQ(f.spool(), "\r\n\r\n\r\n");
}

}  // namespace
}  // namespace costos
