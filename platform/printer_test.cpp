#include "platform/printer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "platform/signals.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A console with no keys: printing needs none, and a retry's step costs nothing.
class QuietConsole : public Console {
 public:
  void present(const Screen&) override {}
  std::optional<Key> poll(const Screen&, bool) override { return std::nullopt; }
  Key wait(const Screen&) override { throw KeysExhausted{}; }
  std::optional<Key> waitFor(const Screen&, long) override { return std::nullopt; }
  void delay(long) override {}
  bool givesUpAfter(long attempts) const override { return attempts >= 100; }
};

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A machine at a fixed moment with no printer command, whatever the environment says, and a
// program whose handler records the errors and answers from a list (then Continue).
struct PrinterFixture {
  explicit PrinterFixture(fs::path rootName = "root") : root(folder.path() / rootName) {
    fs::create_directories(root);
    machine = std::make_unique<Machine>(console, table, root);
    machine->printer.command.clear();
    setClock(*machine, "03-15-2024", "10:15:00");
    program = std::make_unique<Program>(*machine, "RPTTEST", StartedBy::User);
    program->onError = [this](Program&, int error, int) {
      errors.push_back(error);
      if (onErrorDo) onErrorDo();
      if (answers.empty()) return ErrorAnswer::Continue;
      ErrorAnswer a = answers.front();
      answers.erase(answers.begin());
      return a;
    };
  }

  std::vector<fs::path> spoolFiles() const {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root / "LPT1", ec)) files.push_back(entry);
    std::sort(files.begin(), files.end());
    return files;
  }
  std::string onlySpool() const {
    auto files = spoolFiles();
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? std::string() : readAll(files[0]);
  }
  // A command that appends each printout it is given to a file of the test.
  std::string collectingCommand() const { return "cat >> '" + collected().string() + "'"; }
  fs::path collected() const { return folder.path() / "printed"; }

  testing::TempFolder folder;
  fs::path root;
  QuietConsole console;
  ProgramTable table;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<Program> program;
  std::vector<int> errors;
  std::vector<ErrorAnswer> answers;
  std::function<void()> onErrorDo;
};

TEST(Printer, BytesReachTheSpoolUnchanged) {
  PrinterFixture f;
  Program& p = *f.program;
  const std::string heading =
      "\x1b!\x14"
      "COSTOS DE RECETAS\x1b!\x00"s;
  lprint(p, heading);
  lprintLine(p, " P\xA0gina 1");
  lprint(p, "\f");
  lprintLine(p,
             "\x1b!\x04"
             "condensado");
  endPrintout(p);

  auto files = f.spoolFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename(), "20240315-101500-1-RPTTEST.prn");
  EXPECT_EQ(readAll(files[0]), heading +
                                   " P\xA0gina 1\r\n\f\x1b!\x04"
                                   "condensado\r\n");
  EXPECT_TRUE(f.errors.empty());
}

TEST(Printer, NothingPrintedMakesNoSpool) {
  PrinterFixture f;
  lprint(*f.program, "");
  endPrintout(*f.program);
  f.program.reset();
  EXPECT_TRUE(f.spoolFiles().empty());
}

TEST(Printer, WrapsAtTheWidthCountingPrintedCharactersOnly) {
  struct Case {
    const char* name;
    int width;
    std::vector<std::string> pieces;  // printed one after another, the head carried along
    std::string expected;
  };
  const std::string endless(300, 'x');
  const Case cases[] = {
      {"long line", 10, {"abcdefghijklmno"}, "abcdefghij\r\nklmno"},
      {"line of exactly the width", 5, {"abcde\r\n", "fghij\r\n"}, "abcde\r\nfghij\r\n"},
      {"ESC ! n takes no column",
       5,
       {"\x1b!\x04"
        "abcde\x1b!\x00"
        "fg"s},
       "\x1b!\x04"
       "abcde\x1b!\x00\r\nfg"s},
      {"ESC ! n split over calls",
       3,
       {"ab\x1b", "!", "\x41", "cd"},
       "ab\x1b!\x41"
       "c\r\nd"},
      {"a printable mode byte takes no column",
       3,
       {"\x1b!(abcd\x1b!(ef"},
       "\x1b!(abc\r\nd\x1b!(ef"},
      {"CR starts the line again", 5, {"abc\rdefgh", "i"}, "abc\rdefgh\r\ni"},
      {"LF keeps the column", 5, {"abc\ndefgh"}, "abc\nde\r\nfgh"},
      {"FF takes no column", 3, {"ab\fcd"}, "ab\fc\r\nd"},
      {"CP437 letters take a column", 3, {"\xA4\xA4\xA4\xA4"}, "\xA4\xA4\xA4\r\n\xA4"},
      {"width 255 never wraps", 255, {endless}, endless},
  };
  for (const Case& c : cases) {
    PrinterColumn head;
    std::string out;
    for (const std::string& piece : c.pieces) out += wrapForPrinter(piece, c.width, head);
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

TEST(Printer, TheProgramsWidthWrapsItsLines) {
  PrinterFixture f;
  Program& p = *f.program;
  lprintLine(p, std::string(100, 'a'));  // DOS's 80 until the program sets its own
  setPrinterWidth(p, 150);
  lprintLine(p, "\x1b!\x04" + std::string(150, 'b'));
  lprintLine(p, std::string(151, 'c'));
  setPrinterWidth(p, 0);  // DOS refused it: the width stays
  lprintLine(p, std::string(151, 'd'));
  endPrintout(p);
  EXPECT_EQ(f.onlySpool(), std::string(80, 'a') + "\r\n" + std::string(20, 'a') + "\r\n" +
                               "\x1b!\x04" + std::string(150, 'b') + "\r\n" +
                               std::string(150, 'c') + "\r\nc\r\n" + std::string(150, 'd') +
                               "\r\nd\r\n");
}

// A line whose text ends inside ESC ! n: the CR of its line end is the sequence's last byte, so
// the head stays where it was and the next line goes on counting from there.
TEST(Printer, ALineEndingInsideAPrintModeKeepsItsColumn) {
  PrinterFixture f;
  Program& p = *f.program;
  setPrinterWidth(p, 5);
  lprintLine(p, "abc\x1b!");
  lprintLine(p, "defgh");
  lprintLine(p, "ijk\x1b");
  lprintLine(p, "lmnop");
  endPrintout(p);
  EXPECT_EQ(f.onlySpool(),
            "abc\x1b!\r\n"
            "de\r\nfgh\r\n"
            "ijk\x1b\r\n"
            "lm\r\nnop\r\n");
}

TEST(Printer, EachPrintoutHasItsOwnFile) {
  PrinterFixture f;
  lprintLine(*f.program, "primero");
  endPrintout(*f.program);
  lprint(*f.program, "segundo");
  f.program.reset();  // the program's end ends the printout under way

  auto files = f.spoolFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].filename(), "20240315-101500-1-RPTTEST.prn");
  EXPECT_EQ(files[1].filename(), "20240315-101500-2-RPTTEST.prn");
  EXPECT_EQ(readAll(files[0]), "primero\r\n");
  EXPECT_EQ(readAll(files[1]), "segundo");
}

TEST(Printer, ANewRunInTheSameSecondDoesNotOverwriteAnEarlierPrintout) {
  PrinterFixture f;
  lprint(*f.program, "antes");
  endPrintout(*f.program);
  f.machine->printer.spoolSequence = 0;  // as a fresh start of costos would have it
  lprint(*f.program, "despues");
  endPrintout(*f.program);
  auto files = f.spoolFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(readAll(files[0]), "antes");
  EXPECT_EQ(readAll(files[1]), "despues");
}

TEST(Printer, AFailingPrinterIsError27AndARetryPrintsOnce) {
  PrinterFixture f;
  f.machine->printer.failWrites = 2;
  f.answers = {ErrorAnswer::Retry, ErrorAnswer::Retry};
  std::uint64_t work = f.machine->work;
  lprintLine(*f.program, "linea");
  endPrintout(*f.program);
  EXPECT_EQ(f.errors, (std::vector<int>{27, 27}));
  EXPECT_EQ(f.onlySpool(), "linea\r\n");
  EXPECT_GT(f.machine->work, work);
}

TEST(Printer, APrinterFailingUntilFixedRecoversOnRetry) {
  PrinterFixture f;
  f.machine->printer.failing = true;
  f.answers.assign(3, ErrorAnswer::Retry);
  f.onErrorDo = [&f] {
    if (f.errors.size() == 3) f.machine->printer.failing = false;  // paper put in
  };
  lprint(*f.program, "abc");
  endPrintout(*f.program);
  EXPECT_EQ(f.errors, (std::vector<int>{27, 27, 27}));
  EXPECT_EQ(f.onlySpool(), "abc");
}

TEST(Printer, ContinueSkipsTheTextAndLeavesTheColumn) {
  PrinterFixture f;
  Program& p = *f.program;
  setPrinterWidth(p, 5);
  lprint(p, "abc");
  f.machine->printer.failWrites = 1;
  lprint(p, "xxxxx");  // the handler answers Continue: nothing printed
  lprint(p, "de");
  lprint(p, "f");
  endPrintout(p);
  EXPECT_EQ(f.errors, (std::vector<int>{27}));
  EXPECT_EQ(f.onlySpool(), "abcde\r\nf");
}

TEST(Printer, AFailureThatNeverClearsStopsTheRetries) {
  PrinterFixture f;
  f.machine->printer.failing = true;
  f.answers.assign(1000, ErrorAnswer::Retry);
  EXPECT_THROW(lprint(*f.program, "abc"), KeysExhausted);
}

TEST(Printer, ASpoolThatCannotBeMadeIsAPrinterError) {
  PrinterFixture f;
  std::ofstream(f.root / "LPT1") << "not a folder";
  lprint(*f.program, "abc");
  endPrintout(*f.program);
  EXPECT_EQ(f.errors, (std::vector<int>{25}));
}

TEST(Printer, TheCommandGetsEachFinishedPrintout) {
  // A machine folder whose name a shell would expand: the path must reach the command as it is.
  PrinterFixture f("root $(touch injected) `touch injected2` 'q\" ;x");
  f.machine->printer.command = f.collectingCommand();
  lprintLine(*f.program, "uno");
  EXPECT_FALSE(fs::exists(f.collected())) << "given to the command before the printout ended";
  endPrintout(*f.program);
  lprintLine(*f.program, "dos");
  f.program.reset();
  EXPECT_EQ(readAll(f.collected()), "uno\r\ndos\r\n");
  EXPECT_FALSE(fs::exists(fs::current_path() / "injected"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "injected2"));
  EXPECT_TRUE(f.errors.empty());
}

TEST(Printer, ACommandThatFailsIsError27AndARetryResubmits) {
  PrinterFixture f;
  f.machine->printer.command = "false";
  f.answers = {ErrorAnswer::Retry, ErrorAnswer::Retry};
  f.onErrorDo = [&f] {
    if (f.errors.size() == 2) f.machine->printer.command = f.collectingCommand();
  };
  lprint(*f.program, "hoja");
  endPrintout(*f.program);
  EXPECT_EQ(f.errors, (std::vector<int>{27, 27}));
  EXPECT_EQ(readAll(f.collected()), "hoja");
}

TEST(Printer, ARefusedPrintoutStaysInTheSpoolFolder) {
  PrinterFixture f;
  f.machine->printer.command = "exit 3";
  lprint(*f.program, "hoja");
  endPrintout(*f.program);  // the handler answers Continue
  EXPECT_EQ(f.errors, (std::vector<int>{27}));
  EXPECT_EQ(f.onlySpool(), "hoja");
  lprint(*f.program, "otra");  // and the next printout is a new one
  endPrintout(*f.program);
  EXPECT_EQ(f.spoolFiles().size(), 2u);
}

TEST(Printer, TheCommandInheritsNoOpenFile) {
  PrinterFixture f;
  // A descriptor some library left without close-on-exec (the machine lock would be one).
  int null = ::open("/dev/null", O_RDONLY);
  int leaked = ::dup2(null, 57);
  ::close(null);
  ASSERT_EQ(leaked, 57);
  f.machine->printer.command = "ls /proc/self/fd > '" + f.collected().string() + "'; :";
  lprint(*f.program, "x");
  endPrintout(*f.program);
  ::close(leaked);
  // ls sees 0, 1, 2 and the folder it is listing, nothing of ours.
  std::istringstream fds(readAll(f.collected()));
  std::vector<std::string> open;
  for (std::string fd; fds >> fd;) open.push_back(fd);
  EXPECT_LE(open.size(), 4u) << readAll(f.collected());
  EXPECT_EQ(std::count(open.begin(), open.end(), std::to_string(leaked)), 0);
}

}  // namespace
}  // namespace costos
