/*
 * Exercises the start-up steps that the costing programs share, from loading the stored session
 * and opening the data files to the access-key check, and then the runtime error handlers. The
 * fixtures run the real functions against a scripted machine: typing() queues keys, runs a
 * callback and reports whether it was still waiting for a key when they ran out. Screen cells,
 * colours, unread keys and the table of open files are then compared with literal expectations.
 * FrameFixture stores a session first, because openDataFiles takes its values from there, while
 * tests on the bare ProgramFixture start without one.
 */
#include "common/program_frame.h"

#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "tests/support/session_files.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;

// The literals here are the expected values of the OpenDataFiles test, so a change to one must be
// matched there.
SessionParams sampleSession() {
  SessionParams s;
  // The length cuts the stored name: the first 11 characters of "RESTAURANTE EL SOL" are
  // "RESTAURANTE", which is what the frame and the title must show.
  s.setCompanyNameLength(11);
  s.raw.setText(7, 35, "RESTAURANTE EL SOL");
  // Pairs of categories and items per category, for kinds 1, 2, 3, 4, 6 and 5 in that order. Kind
  // 1 gets 2 and 5, kind 4 gets 3 and 10, kind 6 gets 2 and 20, and the last pair, 1 and 6,
  // belongs to kind 5.
  s.setCapacities({2, 5, 1, 4, 1, 3, 3, 10, 2, 20, 1, 6});
  s.setDay("07");
  s.setMonthName("Mar");
  s.setYear("24");
  testing::setSessionFiles(s);
  s.setToolUsePct(5);
  // 8.5 has an exact binary form, so the test can compare the float with plain equality after its
  // trip through the record.
  s.setIndirectPct(8.5f);
  s.setIngredientVatPct(15);
  s.setPageBreak("NO");
  s.setOneLineDescription("SI");
  s.setCalculateCost("SI");
  s.setColorSet("0700150114010701");
  s.setPluVatPct(16);
  return s;
}

struct FrameFixture : testing::ProgramFixture {
  CostingFrame frame;
  ScreenKit kit;

  // The session has to be on file before a test body runs. A test that needs it absent uses
  // testing::ProgramFixture directly.
  FrameFixture() { saveSessionParams(p, sampleSession()); }

  // Writes one access-key record at the given position and closes the file again, so that the file
  // number is free when the code under test needs it. The record number is the one later passed to
  // checkMenuAccess.
  void writeKey(int record, std::string_view key) {
    MenuAccessKey k;
    k.setKeyStatus(kStatusInUse);
    k.setMenuOption("4.1.3");
    k.setOptionDescription("CST REP Costo unitario");
    k.setAccessKey(key);
    openRandom(p, kMenuAccessKeyFileNumber, kMenuAccessKeyFile, MenuAccessKey::kLength);
    putRecord(p, kMenuAccessKeyFileNumber, record, k.bytes());
    closeFile(p, kMenuAccessKeyFileNumber);
  }
};

TEST(OpenDataFiles, FillsTheFrameAndTitleAndOpensTheSixFiles) {
  FrameFixture f;
  openDataFiles(f.p, f.frame, f.kit);

  EXPECT_EQ(f.frame.companyName, "RESTAURANTE");
  EXPECT_EQ(f.frame.capacities.categories(1), 2);
  EXPECT_EQ(f.frame.capacities.itemsPerCategory(1), 5);
  EXPECT_EQ(f.frame.capacities.itemsPerCategory(4), 10);
  // The stored order puts the recipes' pair before the superbásicos'.
  EXPECT_EQ(f.frame.capacities.itemsPerCategory(6), 20);
  EXPECT_EQ(f.frame.capacities.itemsPerCategory(5), 6);
  EXPECT_EQ(f.frame.day + f.frame.month + f.frame.year, "07Mar24");
  EXPECT_EQ(f.frame.superBasicFile, "C:SPB001.CST");
  EXPECT_EQ(f.frame.toolUsePct, 5);
  EXPECT_EQ(f.frame.indirectPct, 8.5f);
  EXPECT_EQ(f.frame.vatPct, 15);
  EXPECT_EQ(f.frame.pageBreak + f.frame.oneLineDescription + f.frame.calculateCost, "NOSISI");
  // Only the 16 characters that the sample sets are compared; whatever the field holds after them
  // is not checked.
  EXPECT_EQ(f.frame.colorSet.substr(0, 16), "0700150114010701");
  EXPECT_EQ(f.frame.pluVatPct, 16);
  EXPECT_EQ(f.kit.title.companyName, "RESTAURANTE");
  EXPECT_EQ(f.kit.title.day + f.kit.title.month + f.kit.title.year, "07Mar24");

  struct Opened {
    int number;
    int length;
    std::string name;
  };
  for (const Opened& o : std::vector<Opened>{{1, 123, "C:INS001.CST"},
                                             {2, 512, "C:TEM001.CST"},
                                             {3, 270, "C:BAS001.CST"},
                                             {4, 673, "C:CON001.CST"},
                                             {5, 68, "C:PRE001.CST"},
                                             {7, 270, "C:SPB001.CST"}}) {
    OpenFile* file = f.p.files.find(o.number);
    // ASSERT rather than EXPECT, because the next lines dereference the pointer.
    ASSERT_NE(file, nullptr) << o.number;
    EXPECT_EQ(file->recordLength, o.length) << o.number;
    EXPECT_EQ(file->dosName.substr(0, 12), o.name) << o.number;
  }
  // The session file is only a source of values: its number must be free again once the frame is
  // filled. Number 6 is skipped in the sequence of data files and must stay unopened.
  EXPECT_EQ(f.p.files.find(kSessionParamsFileNumber), nullptr);
  EXPECT_EQ(f.p.files.find(6), nullptr);
  EXPECT_EQ(f.p.printer.width, 150);
}

// With no session stored, the open fails and the handler writes its error line and waits for a
// key. No key is queued, so the wait is never satisfied and ProgramEnd, which would follow the
// key, is not reached.
TEST(OpenDataFiles, AMissingSessionEndsTheProgramThroughTheHandler) {
  testing::ProgramFixture f;
  CostingFrame frame;
  ScreenKit kit;
  f.p.onError = handleRuntimeError(kit);
  bool ended = false;
  bool waited = f.typing("", [&] {
    try {
      openDataFiles(f.p, frame, kit);
    } catch (const ProgramEnd&) {
      ended = true;
    }
  });
  EXPECT_TRUE(waited);  // at the key after the error line
  EXPECT_FALSE(ended);
  // Only the 19 characters before the error number are compared, so the test depends on neither
  // the number nor the source line reported.
  EXPECT_EQ(cellText(f.screen(), 23, 1, 19), "Error en los datos ");
}

struct AccessCase {
  std::string stored;  // five characters; empty: no record at all
  // Braces name a special key, as in {Enter}, and a doubled brace types one brace: "CL{{VE" is the
  // five keys C, L, {, V, E.
  std::string typed;
  bool granted;
};

TEST(CheckMenuAccess, ComparesFiveCharactersTypedWithoutEchoExactly) {
  const std::vector<AccessCase> cases = {
      {"     ", "", true},              // a blank key asks nothing
      {"", "", true},                   // past the end of the file: blank too
      {"AB1  ", "AB1  ", true},         // blanks count
      {"AB1  ", "AB1{Enter} ", false},  // Enter is a character, not the end
      {"CLAVE", "CLAVE", true},
      {"CLAVE", "clave", false},  // case counts
      {"CLAVE", "CLAVX", false},
      {"CL{VE", "CL{{VE", true},
  };
  for (const AccessCase& c : cases) {
    FrameFixture f;
    // Without this record the file holds only record 1, so asking for record 3 reads past its end.
    if (!c.stored.empty()) f.writeKey(3, c.stored);
    // A different key in record 1 shows that the record number is honoured: if record 1 were read
    // instead, typing "CLAVE" would be refused.
    f.writeKey(1, "OTHER");
    // Gives the screen some content, so that the later comparison proves a restore and not merely
    // a blank screen.
    printAt(f.p, 1, 1, "CALLER");
    ScreenBuffer before = f.screen().cells;
    // The extra "Z" is a sentinel that must stay unread. With "CLAVE" six keys are queued, five
    // are taken and one is left; with a blank stored key nothing is read and the same single key
    // remains.
    bool waited = f.typing(c.typed + "Z", [&] { checkMenuAccess(f.p, f.frame, 3); });
    EXPECT_FALSE(waited) << c.stored << "|" << c.typed;
    EXPECT_EQ(f.frame.accessRefused, c.granted ? 0 : 1) << c.stored << "|" << c.typed;
    EXPECT_EQ(f.m.console.keysLeft(), 1u) << "exactly five keys are read: " << c.typed;
    EXPECT_TRUE(f.screen().cells == before) << "the screen comes back";
    EXPECT_EQ(f.p.files.find(kMenuAccessKeyFileNumber), nullptr);
  }
}

struct BoxCase {
  AccessKeyBox box;
  std::vector<std::string> rows;     // columns 57-78 of rows 6-10
  std::vector<std::string> colours;  // H 15 on 7, D 0 on 7, I the input cell
};

TEST(CheckMenuAccess, DrawsTheKeyBoxInEitherForm) {
  const std::vector<BoxCase> cases = {
      {AccessKeyBox::lineCharacters,
       {"┌────────────────────┐", "│                    │", "│ Clave de acceso:   │",
        "│                    │", "└────────────────────┘"},
       {"HHHHHHHHHHHHHHHHHHHHHH", "HHHHHHHHHHHHHHHHHHHHHD", "HHHHHHHHHHHHHHHHHHHIHD",
        "HHHHHHHHHHHHHHHHHHHHHD", "HDDDDDDDDDDDDDDDDDDDDD"}},
      {AccessKeyBox::boxRoutines,
       {"┌────────────────────┐", "│                 ┌─┐│", "│ Clave de acceso:│ ││",
        "│                 └─┘│", "└────────────────────┘"},
       {"HHHHHHHHHHHHHHHHHHHHHH", "HHHHHHHHHHHHHHHHHHDDDD", "HHHHHHHHHHHHHHHHHHDIHD",
        "HHHHHHHHHHHHHHHHHHDHHD", "HDDDDDDDDDDDDDDDDDDDDD"}},
  };
  for (const BoxCase& c : cases) {
    FrameFixture f;
    f.writeKey(3, "CLAVE");
    // Three of the five keys leave the check waiting for the fourth, which keeps the box on the
    // screen to be examined. A full key would finish the check and bring the caller's screen back.
    bool waited = f.typing("CLA", [&] { checkMenuAccess(f.p, f.frame, 3, c.box); });
    ASSERT_TRUE(waited);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(cellText(f.screen(), 6 + i, 57, 78), c.rows[i]) << "row " << 6 + i;
      EXPECT_EQ(cellColours(f.screen(), 6 + i, 57, 78), c.colours[i]) << "row " << 6 + i;
    }
    // Only column 76 is compared, because column 77 is a blank in one form of the box and a border
    // in the other.
    EXPECT_EQ(cellText(f.screen(), 8, 76, 78).substr(0, 1), " ") << "typed keys are not shown";
    EXPECT_EQ(f.screen().cursor.row, 8);
    // The cursor is still on the input cell after three keys: typing does not move it.
    EXPECT_EQ(f.screen().cursor.col, 76);
  }
}

TEST(StartCostingProgram, ARefusedKeyClosesTheFilesSetsTheFlagAndEnds) {
  FrameFixture f;
  f.writeKey(3, "CLAVE");
  // Clearing the flag first makes sure that the "1" read at the end was set by the refusal. The
  // next test clears it for the opposite reason, to show that a right key leaves it at "0".
  clearSessionFlag(f.p);
  bool ended = false;
  f.typing("NOTME", [&] {
    try {
      startCostingProgram(f.p, f.frame, f.kit, handleRuntimeError(f.kit), 3);
    } catch (const ProgramEnd&) {
      ended = true;
    }
  });
  EXPECT_TRUE(ended);
  EXPECT_TRUE(f.p.files.empty());
  EXPECT_EQ(f.frame.accessRefused, 1);
  EXPECT_EQ(readSessionFlag(f.p), "1");
}

TEST(StartCostingProgram, ARightKeyLeavesTheFilesOpenForTheProgram) {
  FrameFixture f;
  f.writeKey(3, "CLAVE");
  clearSessionFlag(f.p);
  bool ended = false;
  f.typing("CLAVE", [&] {
    try {
      startCostingProgram(f.p, f.frame, f.kit, handleRuntimeError(f.kit), 3);
    } catch (const ProgramEnd&) {
      ended = true;
    }
  });
  EXPECT_FALSE(ended);
  EXPECT_EQ(f.frame.accessRefused, 0);
  EXPECT_NE(f.p.files.find(4), nullptr);
  // The handler must remain installed after the start, since the program's later file errors go
  // through it.
  EXPECT_TRUE(static_cast<bool>(f.p.onError));
  EXPECT_EQ(readSessionFlag(f.p), "0");
}

// Opens file number 1, which the caller also has open, with another record length. If the two
// programs shared one file table, the caller's length of 123 would be lost.
void fakeStockAux(Program& p) {
  printAt(p, 1, 1, "STOCKAUX");
  openRandom(p, 1, "C:STKAUX.STK", 10);
}

TEST(RunStockAux, StartsTheInventoryProgramByItsPathAndComesBack) {
  ProgramTable table;
  table.add("STOCKAUX", fakeStockAux, {"\\STKSYS2"});
  // The table is moved into the machine, so the programs have to be added before this line.
  testing::ScriptedMachine m{std::move(table)};
  Program p{m.machine, "UNITCOST", StartedBy::Shell};
  openRandom(p, 1, "C:INS001.CST", 123);
  runStockAux(p);
  EXPECT_EQ(m.row(1).substr(0, 8), "STOCKAUX");
  ASSERT_NE(p.files.find(1), nullptr);
  EXPECT_EQ(p.files.find(1)->recordLength, 123) << "the caller's files stay as they were";
}

enum class Handler { row23, row24, fileMissing, v2 };

struct HandlerCase {
  Handler handler;
  int error;
  ErrorAnswer answer;
  int row;  // where the text stands; 0 nothing is written
  int column;
  std::string text;
  bool readsKey;
  int fileMissingFlag;
};

// The 120 is the line number that the test below passes to the handler, not a line of this source.
const std::string kErrorLine61 = "Error en los datos  61  Linea  120 . Llame a CORVAL.";
const std::string kErrorLine53 = "Error en los datos  53  Linea  120 . Llame a CORVAL.";

// Each case calls a handler directly with one queued key. Error 70 retries without a key, the
// printer errors 24, 25 and 27 retry after one, and 61 ends the program. Error 53 also ends it,
// except in the file-missing handler, which sets its flag and continues. The v2 handler ends
// without reading a key.
TEST(RuntimeErrorHandlers, AnswerEachErrorNumberWithTheirTexts) {
  using A = ErrorAnswer;
  const std::vector<HandlerCase> cases = {
      {Handler::row23, 70, A::Retry, 23, 1, "pd...", false, 0},
      {Handler::row23, 24, A::Retry, 23, 2, "Verifique el impresor...", true, 0},
      {Handler::row23, 25, A::Retry, 23, 2, "Verifique el impresor...", true, 0},
      {Handler::row23, 27, A::Retry, 23, 2, "Verifique el impresor...", true, 0},
      {Handler::row23, 53, A::End, 23, 1, kErrorLine53, true, 0},
      {Handler::row23, 61, A::End, 23, 1, kErrorLine61, true, 0},
      {Handler::row24, 70, A::Retry, 24, 1, "pd...", false, 0},
      {Handler::row24, 27, A::Retry, 24, 2, "Verifique el impresor...", true, 0},
      {Handler::row24, 53, A::End, 24, 1, kErrorLine53, true, 0},
      {Handler::row24, 61, A::End, 24, 1, kErrorLine61, true, 0},
      {Handler::fileMissing, 70, A::Retry, 23, 1, "pd...", false, 0},
      {Handler::fileMissing, 24, A::Retry, 23, 2, "Verifique el impresor...", true, 0},
      {Handler::fileMissing, 53, A::Continue, 0, 0, "", false, 1},
      {Handler::fileMissing, 61, A::End, 23, 1, kErrorLine61, true, 0},
      {Handler::v2, 70, A::Retry, 23, 1, "pd...", false, 0},
      {Handler::v2, 25, A::Retry, 23, 2, "Verifique el impresor...", true, 0},
      {Handler::v2, 53, A::End, 23, 1, kErrorLine53, false, 0},
      {Handler::v2, 61, A::End, 23, 1, kErrorLine61, false, 0},
  };
  for (const HandlerCase& c : cases) {
    testing::ProgramFixture f;
    ScreenKit kit;
    ScreenKit2 kit2;
    kit2.colorSetText = "0700150114010701150115071407";
    // The file-missing handler writes to this variable after it has been created, so the variable
    // must outlive the handler.
    int missing = 0;
    ErrorHandler handler;
    switch (c.handler) {
      case Handler::row23:
        handler = handleRuntimeError(kit);
        break;
      case Handler::row24:
        kit.messageLine = MessageLine::row24;
        handler = handleRuntimeError24(kit);
        break;
      case Handler::fileMissing:
        handler = handleRuntimeErrorFileMissing(kit, missing);
        break;
      case Handler::v2:
        handler = handleRuntimeErrorV2(kit2);
        break;
    }
    // An open file makes the closing visible: the table must be empty after End and still hold
    // this file after Retry or Continue.
    openRandom(f.p, 4, "C:CON001.CST", 673);
    std::string before23 = f.m.row(23);
    std::string before24 = f.m.row(24);
    ErrorAnswer answer{};
    // One key is enough for any of the cases, so a handler that still waits has asked for too
    // many. Whether the key was taken shows in keysLeft().
    bool waited = f.typing("Z", [&] { answer = handler(f.p, c.error, 120); });
    std::string label = std::to_string(static_cast<int>(c.handler)) + "/" + std::to_string(c.error);
    ASSERT_FALSE(waited) << label;
    EXPECT_EQ(answer, c.answer) << label;
    EXPECT_EQ(f.m.console.keysLeft(), c.readsKey ? 0u : 1u) << label;
    EXPECT_EQ(missing, c.fileMissingFlag) << label;
    EXPECT_EQ(f.p.files.empty(), c.answer == A::End) << label << ": files closed at the end";
    if (c.row == 0) {
      EXPECT_EQ(f.m.row(23), before23) << label;
      EXPECT_EQ(f.m.row(24), before24) << label;
    } else if (c.readsKey && c.error != 53 && c.error != 61) {
      // The printer message is gone once its key is read; the bell says it was shown.
      EXPECT_EQ(f.m.bells(), 1u) << label;
    } else {
      // The last column is inclusive: "pd..." from column 1 has 5 characters and ends at 1 + 5 - 1
      // = 5.
      int last = c.column + static_cast<int>(c.text.size()) - 1;
      EXPECT_EQ(cellText(f.screen(), c.row, c.column, last), c.text) << label;
      // The message line that a handler does not use must keep its contents.
      int other = c.row == 23 ? 24 : 23;
      EXPECT_EQ(f.m.row(other), other == 23 ? before23 : before24) << label;
    }
  }
}

TEST(RuntimeErrorHandlers, WriteInTheirColours) {
  struct ColourCase {
    Handler handler;
    int error;
    int row;
    std::uint8_t attribute;
  };
  const std::vector<ColourCase> cases = {
      {Handler::row23, 70, 23, attributeOf(16, 15)},
      {Handler::row23, 61, 23, attributeOf(16, 15)},
      {Handler::row24, 70, 24, attributeOf(16, 15)},
      {Handler::row24, 61, 24, attributeOf(16, 15)},
      // Colour 30 sets the foreground only: the background stays the program's (4 here).
      {Handler::v2, 70, 23, attributeOf(30, 4)},
      // The second generation's error line takes the colour that is current.
      {Handler::v2, 61, 23, attributeOf(2, 4)},
  };
  for (const ColourCase& c : cases) {
    testing::ProgramFixture f;
    ScreenKit kit;
    ScreenKit2 kit2;
    ErrorHandler handler = c.handler == Handler::row23   ? handleRuntimeError(kit)
                           : c.handler == Handler::row24 ? handleRuntimeError24(kit)
                                                         : handleRuntimeErrorV2(kit2);
    // A known current colour tells the handlers that set their own colours from those that inherit
    // some of it.
    setColor(f.p, 2, 4);
    f.typing("Z", [&] { handler(f.p, c.error, 7); });
    // Column 1 is where the texts for 70 and 61 begin. The printer message starts at column 2 and
    // is cleared after its key, so it has no case here.
    EXPECT_EQ(f.m.attr(c.row, 1), c.attribute) << c.error;
  }
}

TEST(RuntimeErrorHandlers, TheSecondGenerationTakesAProgramsOwnCasesFirst) {
  testing::ProgramFixture f;
  ScreenKit2 kit;
  ErrorHandler handler =
      handleRuntimeErrorV2(kit, msgCheckPrinterRed, [&](Program& p, int error, int) {
        // An empty optional hands the error back to the shared handling, which is why 70 and 27
        // below still get their usual answers.
        if (error != 53) return std::optional<ErrorAnswer>();
        printAt(p, 23, 2, "SISTEMA NO INSTALADO...");
        return std::optional<ErrorAnswer>(ErrorAnswer::End);
      });
  EXPECT_EQ(handler(f.p, 53, 9), ErrorAnswer::End);
  // The row string counts from 0, so column 2 is index 1; the text is 23 characters long.
  EXPECT_EQ(f.m.row(23).substr(1, 23), "SISTEMA NO INSTALADO...");
  EXPECT_EQ(handler(f.p, 70, 9), ErrorAnswer::Retry);
  bool waited = f.typing("Z", [&] { handler(f.p, 27, 9); });
  EXPECT_FALSE(waited);
  EXPECT_EQ(f.m.console.keysLeft(), 0u) << "the red printer message waits for its key";
}

TEST(RuntimeErrorHandlers, ThroughTheRuntimeTheFailingLineIsReported) {
  testing::ProgramFixture f;
  ScreenKit kit;
  f.p.onError = handleRuntimeError(kit);
  int line = 0;
  bool ended = false;
  f.typing("Z", [&] {
    try {
      // The expected line is this one plus 1, so the openInput call must stay directly below. A
      // line inserted between them makes the test fail.
      line = static_cast<int>(std::source_location::current().line()) + 1;
      openInput(f.p, 33, "ASC-B");
    } catch (const ProgramEnd&) {
      ended = true;
    }
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(trimRight(f.m.row(23)),
            "Error en los datos  53  Linea  " + std::to_string(line) + " . Llame a CORVAL.");
}

TEST(RuntimeErrorHandlers, AMissingFileSetsTheFlagAndTheProgramGoesOn) {
  testing::ProgramFixture f;
  ScreenKit kit;
  CostingFrame frame;
  f.p.onError = handleRuntimeErrorFileMissing(kit, frame.fileMissingFlag);
  // The handler answers Continue, so the call returns normally although nothing was opened. Code
  // that relies on this handler has to look at the flag before it uses the file number.
  openInput(f.p, 33, "ASC-B");
  EXPECT_EQ(frame.fileMissingFlag, 1);
  EXPECT_EQ(f.p.files.find(33), nullptr);
  EXPECT_TRUE(f.m.row(23).find_first_not_of(' ') == std::string::npos) << "nothing is shown";
}

}  // namespace
}  // namespace costos
