/*
 * Checks the DOS file layer end to end on a scripted machine: record arithmetic, text parsing,
 * error numbers, the handler's three answers and the treatment of links. Most tests build a
 * Fixture, run file statements through its program and then compare both the results and the list
 * of errors the handler collected. The handler answers continue unless a test changes it, so a
 * failed operation yields its empty value and the test goes on. Files are planted and inspected
 * through the scripted machine, apart from the code under test.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/program.h"
#include "platform/signals.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::ScriptedMachine;

// A program context on a scripted machine, with a handler that records every error and answers
// as the test says.
struct Fixture {
  // Declared before p, which is built on m.machine and must be destroyed first.
  ScriptedMachine m{ProgramTable{}};
  Program p{m.machine, "TEST", StartedBy::User};
  std::vector<int> errors;
  ErrorAnswer answer = ErrorAnswer::Continue;
  Fixture() {
    // The lambda holds this, so a Fixture must stay where it was built.
    p.onError = [this](Program&, int error, int) {
      errors.push_back(error);
      return answer;
    };
  }
};

TEST(RandomFiles, PastTheEndReadsZeroBytesAndWritesExtend) {
  Fixture f;
  openRandom(f.p, 1, "C:\\POS\\INS001.CST", 10);
  EXPECT_EQ(recordCount(f.p, 1), 0);
  EXPECT_EQ(getRecord(f.p, 1, 5), std::string(10, '\0'));
  // Record 3 of 10 bytes starts at offset 20 and makes the file 30 bytes long, hence the count of
  // 3. The skipped records 1 and 2 read as zeros.
  putRecord(f.p, 1, 3, "abc");
  EXPECT_EQ(recordCount(f.p, 1), 3);
  EXPECT_EQ(getRecord(f.p, 1, 3), std::string("abc") + std::string(7, '\0'));
  EXPECT_EQ(getRecord(f.p, 1, 1), std::string(10, '\0'));
  EXPECT_TRUE(f.errors.empty());
}

TEST(RandomFiles, TwoHandlesWithOtherLengthsSeeEachOther) {
  Fixture f;
  openRandom(f.p, 2, "C:TEM001.CST", 4);
  // The same file as number 2, spelled in another case and cut into records twice as long.
  openRandom(f.p, 3, "c:tem001.cst", 8);
  // Record 2 of length 4 covers bytes 4 to 7, the second half of record 1 of length 8.
  putRecord(f.p, 2, 2, "WXYZ");
  EXPECT_EQ(getRecord(f.p, 3, 1).substr(4), "WXYZ");
  // Record 2 of length 8 starts at byte 8, and so does record 3 of length 4, which sees the first
  // four digits.
  putRecord(f.p, 3, 2, "12345678");
  EXPECT_EQ(getRecord(f.p, 2, 3), "1234");
}

TEST(RandomFiles, ATruncatedLastRecordIsPaddedWithZeros) {
  Fixture f;
  f.m.writeFile("C:\\POS\\SHORT.CST", "ABCDEFG");
  openRandom(f.p, 1, "C:\\POS\\SHORT.CST", 5);
  // Seven bytes in records of five: one whole record and one of two bytes, which still counts.
  EXPECT_EQ(recordCount(f.p, 1), 2);
  // The explicit length 5 is needed, since a plain literal would stop at its first zero byte.
  EXPECT_EQ(getRecord(f.p, 1, 2), std::string("FG\0\0\0", 5));
}

// A record read into a string that held anything before gives what getRecord gives, and the same
// errors: wherever the record lies (first, last, a short last record, past the end), whatever
// the file's record length, and when the handler goes on past a closed number or record 0.
TEST(RandomFiles, ARecordReadIntoAStringIsTheRecordGetRecordGives) {
  struct Case {
    const char* what;
    int fileNumber;
    int length;
    long record;
  };
  const Case cases[] = {
      {"the first record", 1, 10, 1},
      {"the last whole record", 1, 10, 6},
      {"a short last record", 1, 10, 7},
      {"past the end", 1, 10, 40},
      {"a long record", 1, 673, 1},
      {"a one-byte record", 1, 1, 65},
      {"record 0", 1, 10, 0},
      {"a closed number", 2, 10, 1},
  };
  constexpr const char* kRecordFile = "C:\\POS\\REC.CST";
  // 64 bytes: with length 10 that is six whole records and a seventh of four bytes. With length
  // 673 the data is followed by 609 zeros, and with length 1 record 65 lies just past the end.
  const std::string file = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!?";
  for (const Case& c : cases) {
    // Empty, short and longer than any record used here, so the string has to grow in some cases
    // and shrink in others.
    for (const std::string& before : {std::string(), std::string(3, 'x'), std::string(900, 'y')}) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(before.size()) + " bytes before");
      // Each way of reading gets its own machine, so neither the cache nor the error list of one
      // can affect the other.
      Fixture plain;
      plain.m.writeFile(kRecordFile, file);
      openRandom(plain.p, 1, kRecordFile, c.length);
      const std::string expected = getRecord(plain.p, c.fileNumber, c.record);

      Fixture into;
      into.m.writeFile(kRecordFile, file);
      openRandom(into.p, 1, kRecordFile, c.length);
      std::string bytes = before;
      getRecordInto(into.p, c.fileNumber, c.record, bytes);
      EXPECT_EQ(bytes, expected);
      EXPECT_EQ(into.errors, plain.errors);
    }
  }
}

TEST(Files, DosErrorNumbers) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because these lambdas capture nothing.
    void (*op)(Program&);
    int error;
  };
  const Case cases[] = {
      {"get on a closed number", [](Program& p) { getRecord(p, 7, 1); }, 52},
      {"open a number twice",
       [](Program& p) {
         openRandom(p, 1, "C:A.CST", 4);
         // Number 1 is still open from the line before, so the second file name does not matter.
         openRandom(p, 1, "C:B.CST", 4);
       },
       55},
      {"record 0",
       [](Program& p) {
         openRandom(p, 1, "C:A.CST", 4);
         getRecord(p, 1, 0);
       },
       63},
      {"negative record",
       [](Program& p) {
         openRandom(p, 1, "C:A.CST", 4);
         putRecord(p, 1, -1, "x");
       },
       63},
      {"input of a missing file", [](Program& p) { openInput(p, 1, "C:NONE.TXT"); }, 53},
      {"input past the end",
       [](Program& p) {
         // Leaves an empty file, whose input is used up before the first read.
         openOutput(p, 1, "C:E.TXT");
         closeFile(p, 1);
         openInput(p, 1, "C:E.TXT");
         lineInput(p, 1);
       },
       62},
      {"delete a missing file", [](Program& p) { deleteFile(p, "C:NONE.CST"); }, 53},
      {"rename onto an existing name",
       [](Program& p) {
         openRandom(p, 1, "C:A.CST", 4);
         // Creates the target, so that the rename meets an existing name.
         openRandom(p, 2, "C:B.CST", 4);
         renameFile(p, "C:A.CST", "C:B.CST");
       },
       58},
      {"a name DOS could not hold", [](Program& p) { openRandom(p, 1, "C:A*B.CST", 4); }, 64},
      {"a folder that does not exist", [](Program& p) { openInput(p, 1, "C:\\NODIR\\X.TXT"); }, 76},
  };
  for (const auto& c : cases) {
    Fixture f;
    c.op(f.p);
    // One error exactly: the setup steps raise none and the failure is not reported twice. The
    // assertion also guards the index below.
    ASSERT_EQ(f.errors.size(), 1u) << c.what;
    EXPECT_EQ(f.errors[0], c.error) << c.what;
  }
}

TEST(Files, ContinueGivesEmptyResults) {
  Fixture f;
  // With the number closed no record length is known, so the result is empty rather than zero
  // bytes.
  EXPECT_EQ(getRecord(f.p, 4, 1), "");
  // On an open file, a record of its length in zero bytes.
  openRandom(f.p, 3, "C:ZERO.CST", 6);
  EXPECT_EQ(getRecord(f.p, 3, 0), std::string(6, '\0'));
  closeFile(f.p, 3);
  EXPECT_EQ(recordCount(f.p, 4), 0);
  EXPECT_TRUE(endOfFile(f.p, 4));
  EXPECT_EQ(lineInput(f.p, 4), "");
  // Two calls of getRecord and one each of recordCount, endOfFile and lineInput; opening and
  // closing add none.
  EXPECT_EQ(f.errors.size(), 5u);
}

TEST(Files, RetryTriesTheOperationAgain) {
  Fixture f;
  f.answer = ErrorAnswer::Retry;
  // Opens the missing number from inside the handler. The retry works because putRecord looks the
  // number up again on each try.
  f.p.onError = [&f](Program& p, int error, int) {
    f.errors.push_back(error);
    openRandom(p, 5, "C:LATE.CST", 2);  // the fault is cleared before the retry
    return ErrorAnswer::Retry;
  };
  putRecord(f.p, 5, 1, "ok");
  // A single 52 shows that the second try succeeded.
  EXPECT_EQ(f.errors, std::vector<int>{52});
  EXPECT_EQ(getRecord(f.p, 5, 1), "ok");
}

TEST(Files, RetryingForeverStopsTheScriptedRun) {
  Fixture f;
  f.answer = ErrorAnswer::Retry;
  // Nothing opens number 9, so every try fails alike until the scripted console's limit on
  // attempts throws.
  EXPECT_THROW(getRecord(f.p, 9, 1), KeysExhausted);
  EXPECT_GE(f.errors.size(), 50u);
}

TEST(Files, EndEndsTheProgramAndReportsTheLine) {
  Fixture f;
  int line = 0;
  f.p.onError = [&line](Program&, int, int l) {
    line = l;
    return ErrorAnswer::End;
  };
  // The default argument Here::current() takes the line of the call, so the call must stay on the
  // line right after this one.
  int expectedLine = __LINE__ + 1;
  EXPECT_THROW(getRecord(f.p, 9, 1), ProgramEnd);
  EXPECT_EQ(line, expectedLine);
  EXPECT_TRUE(f.p.endedByError);
}

TEST(Files, WithoutAHandlerTheStandardReportEndsTheProgram) {
  ScriptedMachine m{ProgramTable{}};
  // The one key that the standard report waits for.
  m.console.type("x");
  Program p{m.machine, "TEST", StartedBy::User};
  EXPECT_THROW(openInput(p, 1, "C:NONE.TXT"), ProgramEnd);
  // "Error 53: " has 10 characters and the description 21, so 31 cover the message without the
  // blanks that fill the row.
  EXPECT_EQ(m.row(25).substr(0, 31), "Error 53: Archivo no encontrado");
  EXPECT_EQ(m.attr(25, 1), 0x07);
  // The report took the key, so it did wait before ending the program.
  EXPECT_EQ(m.console.keysLeft(), 0u);
}

TEST(TextFiles, LinesAndCommaFields) {
  Fixture f;
  // Covers a comma inside quotes, blanks before plain and quoted fields, and both CR LF and LF as
  // line ends.
  f.m.writeFile("C:\\POS\\ASC-B",
                "1,\"a, b\",  lead,\"  kept\"\r\n"
                "2,last\n"
                "3\r\n");
  openInput(f.p, 1, "ASC-B");
  std::vector<std::string> fields;
  while (!endOfFile(f.p, 1)) fields.push_back(inputField(f.p, 1));
  // The blanks before lead are dropped and those inside the quotes kept. No empty field appears at
  // the line ends or at the end of the file.
  EXPECT_EQ(fields, (std::vector<std::string>{"1", "a, b", "lead", "  kept", "2", "last", "3"}));
  EXPECT_TRUE(f.errors.empty());
}

TEST(TextFiles, WritesCrLfAndReadsEitherLineEnd) {
  Fixture f;
  openOutput(f.p, 1, "C:OUT.TXT");
  writeText(f.p, 1, "uno");
  // Without a line end, so the next text continues the same line.
  writeText(f.p, 1, "dos", false);
  writeText(f.p, 1, "!");
  closeFile(f.p, 1);
  EXPECT_EQ(f.m.readFile("C:\\POS\\OUT.TXT"), "uno\r\ndos!\r\n");
  // Mixed line ends, and a last line with none.
  f.m.writeFile("C:\\POS\\IN.TXT", "a\nb\r\nc");
  openInput(f.p, 2, "C:IN.TXT");
  EXPECT_EQ(lineInput(f.p, 2), "a");
  EXPECT_EQ(lineInput(f.p, 2), "b");
  EXPECT_EQ(lineInput(f.p, 2), "c");
  EXPECT_TRUE(endOfFile(f.p, 2));
}

TEST(Files, ReplaceReopensTheCallersHandles) {
  Fixture f;
  openRandom(f.p, 1, "C:INS001.CST", 3);
  putRecord(f.p, 1, 1, "old");
  openRandom(f.p, 2, "C:INS001.NEW", 3);
  putRecord(f.p, 2, 1, "new");
  // Number 2 is closed before the replace; number 1 stays open across it.
  closeFile(f.p, 2);
  // The lower-case target must still be recognised as the file open under number 1.
  replaceFile(f.p, "C:INS001.NEW", "c:ins001.cst");
  // Reads through the handle opened before the replace, which would still give "old" had it not
  // been moved.
  EXPECT_EQ(getRecord(f.p, 1, 1), "new");
  EXPECT_FALSE(fileExists(f.p, "C:INS001.NEW"));
  EXPECT_TRUE(f.errors.empty());
}

TEST(Files, DeleteMatchingUsesDosWildcards) {
  Fixture f;
  f.m.writeFile("C:\\WINDOWS\\DESKTOP\\A.STK", "x");
  // Lower case on the host: names are compared in upper case, so this one counts towards the 2.
  f.m.writeFile("C:\\WINDOWS\\DESKTOP\\b.stk", "x");
  f.m.writeFile("C:\\WINDOWS\\DESKTOP\\C.CST", "x");
  EXPECT_EQ(deleteMatching(f.p, "\\WINDOWS\\DESKTOP\\*.STK"), 2);
  EXPECT_TRUE(fileExists(f.p, "C:\\WINDOWS\\DESKTOP\\C.CST"));
  // A folder that is not there gives 0, not an error.
  EXPECT_EQ(deleteMatching(f.p, "\\WINDOWS\\ESCRITORIO\\*.STK"), 0);
}

// A link in the machine folder, to a file outside or pointing nowhere yet: a read, a create and a
// rename through it are refused with error 76, and nothing outside is read, made or changed.
TEST(FileLinks, NothingIsOpenedCreatedOrRenamedThroughALink) {
  Fixture f;
  testing::TempFolder outside;
  // The file X is never made; the path only serves to find the host folder.
  const std::filesystem::path pos = f.m.host("C:\\POS\\X");
  std::filesystem::create_directories(pos.parent_path());
  f.m.writeFile("C:\\POS\\OWN.CST", "own");
  std::ofstream(outside.path() / "SECRET") << "secret";
  std::filesystem::create_symlink(outside.path() / "SECRET", pos.parent_path() / "TOFILE.CST");
  // MADE does not exist, so following this link on a create would bring it into being, which each
  // case checks for.
  std::filesystem::create_symlink(outside.path() / "MADE", pos.parent_path() / "FECHVRO.CST");

  struct Case {
    const char* what;
    // These lambdas capture the fixture, so a plain function pointer would not do.
    std::function<void()> operation;
  };
  const Case cases[] = {
      {"read a link to a file outside",
       [&] {
         openInput(f.p, 1, "C:\\POS\\TOFILE.CST");
         // Frees number 1 for the cases that follow.
         closeAllFiles(f.p);
       }},
      {"random open of a link to a file outside",
       [&] {
         openRandom(f.p, 1, "C:\\POS\\TOFILE.CST", 6);
         // The open was refused, so number 1 is closed and this adds an error 52 after the 76.
         putRecord(f.p, 1, 1, "hacked");
         closeAllFiles(f.p);
       }},
      {"create through a link that points nowhere",
       [&] {
         openOutput(f.p, 1, "C:\\POS\\FECHVRO.CST");
         writeText(f.p, 1, "260315");
         closeAllFiles(f.p);
       }},
      {"random create through a link that points nowhere",
       [&] {
         openRandom(f.p, 1, "FECHVRO.CST", 6);
         closeAllFiles(f.p);
       }},
      {"rename over a link", [&] { renameFile(f.p, "OWN.CST", "FECHVRO.CST"); }},
      {"rename of a link", [&] { renameFile(f.p, "TOFILE.CST", "MINE.CST"); }},
      {"replace over a link", [&] { replaceFile(f.p, "OWN.CST", "TOFILE.CST"); }},
      {"delete of a link", [&] { deleteFile(f.p, "TOFILE.CST"); }},
  };
  for (const Case& c : cases) {
    // All cases share one fixture, so the list must start empty for each.
    f.errors.clear();
    c.operation();
    ASSERT_FALSE(f.errors.empty()) << c.what;
    // Only the first error is compared, because later steps of a case may fail too.
    EXPECT_EQ(f.errors.front(), dos_error::kPathNotFound) << c.what;
    EXPECT_FALSE(std::filesystem::exists(outside.path() / "MADE")) << c.what;
    // The renames and the replace that use OWN.CST as their source must have left it in place.
    EXPECT_EQ(f.m.readFile("C:\\POS\\OWN.CST"), "own") << c.what;
    std::ifstream secret(outside.path() / "SECRET");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(secret), {}), "secret") << c.what;
  }
  // The links themselves are still there: the refused delete, rename and replace removed or
  // overwrote neither.
  EXPECT_TRUE(std::filesystem::is_symlink(pos.parent_path() / "TOFILE.CST"));
  EXPECT_TRUE(std::filesystem::is_symlink(pos.parent_path() / "FECHVRO.CST"));
  EXPECT_FALSE(fileExists(f.p, "TOFILE.CST"));
}

}  // namespace
}  // namespace costos
