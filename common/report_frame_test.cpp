/*
 * Checks what the printed reports share on the screen: answer cells, prompts, boxes, the pause
 * while printing and the end of a printout. Screen tests build a fixture, call the code directly
 * or through typing(), then compare cell text, colour letters, bells or spool files. typing()
 * plays a list of keys; it gives false when the call came to its end and true when the keys ran
 * out while the call still waited. The true case lets a test look at a prompt or box that is still
 * open.
 */
#include "common/report_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/boxes.h"
#include "common/screen_checks_test.h"
#include "datafiles/selection_group_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::ProgramFixture;

// Fills up to a width in screen cells. The length is taken from the DOS text because a letter such
// as "á" is two bytes in UTF-8 but one cell. The text must not be wider than `cells`: the
// subtraction is unsigned and would wrap round to a huge count.
std::string padded(std::string_view utf8, int cells) {
  return std::string(utf8) +
         std::string(static_cast<std::size_t>(cells) - dosText(utf8).size(), ' ');
}

// Repeats a whole UTF-8 glyph; std::string(n, c) repeats one byte and could not hold "─".
std::string glyphs(std::string_view glyph, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += glyph;
  return out;
}

struct Fixture : ProgramFixture {
  ScreenKit kit;
  // The screen of a request: a background that shows what the boxes draw over.
  Fixture() {
    setColor(p, 15, 7);
    clearScreen(p);
    // A mark on the message row: a test that still finds it there knows that nothing wrote over
    // row 23.
    printAt(p, 23, 1, "ROW 23");
  }
};

TEST(ReportFrame, AnswerCells) {
  Fixture f;
  drawRangeLabels(f.p);
  showFromField(f.p, "6010002", "SOPA DE POLLO CON VERDURAS Y FIDEOS");
  showToField(f.p, "6020009", "ULTIMO");
  showGroupField(f.p, "A");
  const Screen& s = f.screen();
  // The code fills columns 11 to 17 and the name starts at 20. The name is cut after 30
  // characters, at "Y F" in column 49, so column 50 stays blank.
  EXPECT_EQ(cellText(s, 7, 2, 50), "Desde    6010002  SOPA DE POLLO CON VERDURAS Y F ");
  // The label's colour runs over 7 cells, two more than "Desde" has letters. The code cell is 7
  // wide, and the name has the colour of the gaps around it.
  EXPECT_EQ(cellColours(s, 7, 2, 50), "DDDDDDD" + std::string(2, 'H') + std::string(7, 'M') +
                                          std::string(2, 'H') + std::string(31, 'H'));
  EXPECT_EQ(cellText(s, 9, 2, 50), padded("Hasta    6020009  ULTIMO", 49));
  EXPECT_EQ(cellText(s, 11, 2, 17), "Grupo          A");
  EXPECT_EQ(cellColours(s, 11, 17, 17), "M");

  // Row 11 serves both kinds of group: a letter stands in column 17, a selection number
  // right-aligned in 16 and 17. The name after the number is cut to 10 characters, columns 20 to
  // 29.
  showSelectionField(f.p, 7, "CARNES ROJAS Y BLANCAS");
  EXPECT_EQ(cellText(s, 11, 16, 29), " 7  CARNES ROJ");
  EXPECT_EQ(cellColours(s, 11, 16, 29), "MMHHHHHHHHHHHH");

  // Clearing blanks the text but leaves the field colours, so an emptied cell still shows where to
  // type.
  clearFromField(f.p);
  clearToField(f.p);
  clearGroupField(f.p);
  EXPECT_EQ(cellText(s, 7, 11, 49), std::string(39, ' '));
  EXPECT_EQ(cellColours(s, 7, 11, 49), std::string(7, 'M') + "HH" + std::string(30, 'H'));
  EXPECT_EQ(cellText(s, 9, 11, 49), std::string(39, ' '));
  // The row held a selection number and its name, and clearGroupField has to take both away, not
  // just the letter in column 17.
  EXPECT_EQ(cellText(s, 11, 16, 29), "    " + std::string(10, ' '));
  EXPECT_EQ(cellColours(s, 11, 17, 17), "M");
  showSelectionField(f.p, 12, "AVES");
  clearSelectionField(f.p);
  EXPECT_EQ(cellText(s, 11, 16, 29), std::string(14, ' '));
  EXPECT_EQ(cellColours(s, 11, 16, 29), "MMHHHHHHHHHHHH");
}

TEST(ReportFrame, GroupPrompt) {
  // `stored` is the group handed in and `group` the one left in the variable afterwards; `cell` is
  // what column 17 of row 11 shows at the end.
  struct Case {
    const char* keys;
    const char* stored;
    PromptOutcome outcome;
    const char* group;
    const char* cell;
  };
  // Enter on an empty field gives one blank, the value for all groups. Leaving backwards passes
  // the field's text on as it is, so a stored blank comes back as the empty string and a caller
  // must cope with both forms.
  const Case cases[] = {
      {"{Enter}", " ", PromptOutcome::next, " ", " "},  // all groups
      {"A", " ", PromptOutcome::next, "A", "A"},        // one character fills the field
      {"a", "B", PromptOutcome::next, "a", "a"},        // capitals and small letters differ
      {"{Enter}", "B", PromptOutcome::next, "B", "B"},  // the stored group is offered
      {"{Esc}", "B", PromptOutcome::back, "B", "B"},
      {"{Up}", " ", PromptOutcome::back, "", " "},  // the empty text as it stands
      {"{Esc}", " ", PromptOutcome::back, "", " "},
      {"{Del}{Esc}", "B", PromptOutcome::back, "", " "},  // the group typed away, then back
  };
  for (const Case& c : cases) {
    Fixture f;
    std::string group = c.stored;
    PromptOutcome outcome{};
    ASSERT_FALSE(f.typing(c.keys, [&] { outcome = promptGroup(f.p, f.kit, group); })) << c.keys;
    EXPECT_EQ(outcome, c.outcome) << c.keys;
    EXPECT_EQ(group, c.group) << c.keys;
    EXPECT_EQ(cellText(f.screen(), 11, 17, 17), c.cell) << c.keys;
    EXPECT_EQ(cellColours(f.screen(), 11, 17, 17), "M") << c.keys;
  }
  Fixture f;
  std::string group = " ";
  // With no keys the prompt is left waiting, so its help line and the cursor in the answer cell
  // can be read.
  ASSERT_TRUE(f.typing("", [&] { promptGroup(f.p, f.kit, group); }));
  EXPECT_EQ(f.m.row(23), padded("  Grupo a imprimir.  Enter=todos. ", 80));
  ASSERT_TRUE(f.typing("", [&] { promptGroup(f.p, f.kit, group, GroupHelp::query); }));
  EXPECT_EQ(f.m.row(23), padded("  Grupo para consulta.  Enter=todos. ", 80));
  EXPECT_EQ(f.screen().cursor.row, 11);
  EXPECT_EQ(f.screen().cursor.col, 17);
}

// The prompts are stand-alone callables that note their names in a trail, so the order of the
// steps is tested without a screen.
TEST(ReportFrame, RequestPromptsGoWhereTheirOutcomesLead) {
  std::vector<std::string> trail;
  // Each prompt answers from its own list, then "next".
  std::vector<std::vector<PromptOutcome>> answers = {
      {PromptOutcome::back, PromptOutcome::next},                         // Desde
      {PromptOutcome::back, PromptOutcome::next, PromptOutcome::next},    // Hasta
      {PromptOutcome::restart, PromptOutcome::back, PromptOutcome::next}  // printer
  };
  ReportRequest request;
  request.clearingSteps = {[&] { trail.push_back("clear from"); },
                           [&] { trail.push_back("clear to"); }};
  const char* names[] = {"Desde", "Hasta", "printer"};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // `i` is captured by value because the prompts run after this loop has ended; the trail and
    // the answers outlive the request and can be taken by reference.
    request.prompts.push_back([&, i] {
      trail.push_back(names[i]);
      // Taken by reference so that the erase below uses the answer up. A prompt asked again gives
      // its next answer, and "next" once its list is empty.
      auto& mine = answers[i];
      if (mine.empty()) return PromptOutcome::next;
      PromptOutcome o = mine.front();
      mine.erase(mine.begin());
      return o;
    });
  }
  runReportRequest(request);
  // Hasta, for example, is asked four times: it answers back, next and next from its list, then
  // next because the list is empty. Back from the printer goes one prompt up and clears nothing;
  // only the restart runs the clearing steps.
  const std::vector<std::string> expected = {
      "Desde",                              // back on the first prompt asks it again
      "Desde",      "Hasta",                // back
      "Desde",      "Hasta",    "printer",  // restart: every cell cleared, in field order
      "clear from", "clear to", "Desde",   "Hasta", "printer",  // back to Hasta
      "Hasta",      "printer"};
  EXPECT_EQ(trail, expected);

  // A prompt that leaves ends the request at once.
  int asked = 0;
  ReportRequest leaving;
  // The second prompt fails the test if it is reached, and `asked` shows that the first was not
  // repeated either.
  leaving.prompts = {[&] {
                       ++asked;
                       return PromptOutcome::leave;
                     },
                     [&] {
                       ADD_FAILURE() << "asked after leaving";
                       return PromptOutcome::next;
                     }};
  runReportRequest(leaving);
  EXPECT_EQ(asked, 1);
}

TEST(ReportFrame, PrinterBoxCellsAndShadow) {
  Fixture f;
  // A copy of the cells, needed later both to put the screen back and to prove that the box leaves
  // no trace.
  const ScreenImage before = f.screen().cells;
  ASSERT_TRUE(f.typing("", [&] { showPrinterCheckBox(f.p, f.kit); }));
  // A reference to the live screen, so the checks after the second typing() see the new state.
  const Screen& s = f.screen();
  const std::vector<std::string> rows = {
      "┌───────────────────────────────────┐", "│ Antes de imprimir, verifique que: │",
      "│                                   │", "│ 1. La impresora esté encendida.   │",
      "│ 2. Tenga el papel adecuado.       │", "│                                   │",
      "│    1 = imprimir,  C = cancelar    │", "└───────────────────────────────────┘",
  };
  // Eight rows from row 14 to 21, each 37 cells wide, columns 42 to 78.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(cellText(s, 14 + static_cast<int>(i), 42, 78), rows[i]) << i;
  }
  // The shadow row lies under the box and is one cell shorter at each end: 35 glyphs in columns 43
  // to 77.
  EXPECT_EQ(cellText(s, 22, 42, 78), " " + glyphs("─", 35) + " ");
  EXPECT_EQ(cellColours(s, 14, 42, 78), std::string(37, 'H'));
  // The right edge is dark from the second row down; the top row has no dark cell.
  EXPECT_EQ(cellColours(s, 15, 42, 78), std::string(36, 'H') + "D");
  EXPECT_EQ(cellColours(s, 21, 42, 78), std::string(36, 'H') + "D");
  EXPECT_EQ(cellColours(s, 22, 43, 77), std::string(35, 'D'));
  // The key letters in 4 on 7, the answer cell in 15 on 1 where the x stood.
  EXPECT_EQ(s.attrAt(20, 47), 0x74);
  EXPECT_EQ(s.attrAt(20, 62), 0x74);
  EXPECT_EQ(cellColours(s, 20, 44, 44), "I");
  EXPECT_EQ(cellText(s, 23, 1, 80), std::string(80, ' '));
  EXPECT_EQ(cellColours(s, 23, 1, 80), std::string(80, 'H'));

  // The first call was cut off with its box still open, so the old screen is put back before the
  // box is drawn again.
  f.m.machine.screen.restore(before);
  ASSERT_FALSE(f.typing("1", [&] { showPrinterCheckBox(f.p, f.kit); }));
  EXPECT_EQ(f.kit.answerText, "1");
  // Only "1" was typed, yet the exit key is 13, the code of Enter: a character that fills the
  // one-cell field ends it like Enter.
  EXPECT_EQ(f.kit.field.exitKey, 13);
  // Once answered, the box gives back everything it covered, including the message row.
  EXPECT_EQ(s.cells, before);
}

TEST(ReportFrame, PrinterAnswers) {
  struct Case {
    const char* keys;
    PromptOutcome outcome;
    int invalids;  // "Invalido..." shown
  };
  // An invalid answer takes two keys, itself and the one that dismisses the message. In
  // "{Enter}x2y{Esc}" Enter and 2 are invalid, x and y dismiss, and Esc goes back, which makes
  // two. F1 counts as an invalid answer too.
  const Case cases[] = {
      {"1", PromptOutcome::next, 0},
      {"C", PromptOutcome::restart, 0},
      {"c", PromptOutcome::restart, 0},
      {"{Esc}", PromptOutcome::back, 0},
      {"{Up}", PromptOutcome::back, 0},
      {"x{Enter}1", PromptOutcome::next, 1},  // the message waits for a key, then the box again
      {"{Enter}x2y{Esc}", PromptOutcome::back, 2},
      {"{F1}x0 c", PromptOutcome::restart, 2},
  };
  for (const Case& c : cases) {
    Fixture f;
    PromptOutcome outcome{};
    // Bells are compared as a difference, so those rung before this point do not count.
    const auto bells = f.m.bells();
    ASSERT_FALSE(f.typing(c.keys, [&] { outcome = printerAnswerLoop(f.p, f.kit); })) << c.keys;
    EXPECT_EQ(outcome, c.outcome) << c.keys;
    EXPECT_EQ(f.m.bells() - bells, static_cast<std::uint64_t>(c.invalids)) << c.keys;
    const bool printing = c.outcome == PromptOutcome::next;
    // rfind at position 0 tests for a prefix. The printing message and the progress box must
    // appear when the answer leads on to printing, and must be absent after cancel or back.
    EXPECT_EQ(f.m.row(23).rfind(" Está imprimiendo, Favor de esperar...  P=parar ", 0) == 0,
              printing)
        << c.keys << f.m.row(23);
    EXPECT_EQ(cellText(f.screen(), 19, 53, 78) == "│ Imprimiendo... 999.99% │", printing) << c.keys;
  }
  // What the invalid answer shows.
  Fixture f;
  // The keys end at the invalid answer, so its message is still waiting and can be read.
  ASSERT_TRUE(f.typing("x", [&] { printerAnswerLoop(f.p, f.kit); }));
  EXPECT_EQ(f.m.row(23).substr(0, 13), " Invalido... ");
}

TEST(ReportFrame, ProgressBox) {
  Fixture f;
  drawProgressBox(f.p);
  const Screen& s = f.screen();
  const char* rows[] = {"┌────────────────────────┐", "│                        │",
                        "│ Imprimiendo... 999.99% │", "│                        │",
                        "└────────────────────────┘"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cellText(s, 17 + i, 53, 78), rows[i]);
  EXPECT_EQ(cellColours(s, 17, 53, 78), std::string(26, 'H'));
  EXPECT_EQ(cellColours(s, 19, 53, 78), std::string(25, 'H') + "D");
  // The bottom edge is dark except for its first cell, as a shadow falling to the right would have
  // it.
  EXPECT_EQ(cellColours(s, 21, 53, 78), "H" + std::string(25, 'D'));
  // The position is column 70 of row 19, where "999.99%" starts. A new figure must be 7 characters
  // wide, padded with blanks on the left, to cover the old one completely.
  setProgressPosition(f.p);
  print(f.p, "  5.25%");
  EXPECT_EQ(cellText(s, 19, 53, 78), "│ Imprimiendo...   5.25% │");
  EXPECT_EQ(cellColours(s, 19, 70, 76), std::string(7, 'H'));
  setColor(f.p, 15, 7);
  eraseProgressBox(f.p);
  for (int r = 17; r <= 21; ++r) {
    // Read one column beyond the box on each side, so a stray edge would be noticed as well.
    EXPECT_EQ(cellText(s, r, 52, 79), std::string(28, ' ')) << r;
    EXPECT_EQ(cellColours(s, r, 53, 78), std::string(26, 'H')) << r;
  }
}

// A printing loop: a line, then the pause check, until the lines run out or the user cancels.
struct PrintingLoop {
  // Never set back by run(), so a second run of the same loop goes on after the lines already
  // printed.
  int printed = 0;
  std::vector<PauseState> states;
  void run(Program& p, ScreenKit& kit, int lines) {
    while (printed < lines) {
      lprintLine(p, "linea");
      ++printed;
      // The check comes after the line, so the line before a cancel is already printed and
      // counted.
      PauseState state = pausePrint(p, kit);
      if (state != PauseState::noPause) states.push_back(state);
      if (state == PauseState::cancelled) break;
    }
  }
};

TEST(ReportFrame, OnlyACapitalPPausesAndCOrCCancels) {
  struct Case {
    const char* keys;  // typed ahead while the loop prints
    int printed;
    std::vector<PauseState> states;
    const char* row23;  // what is left on row 23
  };
  // Must outlive the cases below, which keep pointers into its characters.
  const std::string printingMessage = " Está imprimiendo, Favor de esperar...  P=parar ";
  const Case cases[] = {
      {"", 5, {}, "ROW 23"},
      {"{ahead}p{ahead}x{ahead}c", 5, {}, "ROW 23"},  // read and dropped
      {"{ahead}PC", 1, {PauseState::cancelled}, ""},
      {"{ahead}p{ahead}Pc", 2, {PauseState::cancelled}, ""},
      {"{ahead}Px", 5, {PauseState::goesOn}, printingMessage.c_str()},
      {"{ahead}P{Enter}{ahead}P{Esc}",
       5,
       {PauseState::goesOn, PauseState::goesOn},
       printingMessage.c_str()},
      {"{ahead}P{Enter}{ahead}x{ahead}PC", 3, {PauseState::goesOn, PauseState::cancelled}, ""},
  };
  for (const Case& c : cases) {
    Fixture f;
    PrintingLoop loop;
    const auto bells = f.m.bells();
    ASSERT_FALSE(f.typing(c.keys, [&] { loop.run(f.p, f.kit, 5); })) << c.keys;
    EXPECT_EQ(loop.printed, c.printed) << c.keys;
    EXPECT_EQ(loop.states, c.states) << c.keys;
    EXPECT_EQ(f.m.row(23), padded(c.row23, 80)) << c.keys;
    // The test for empty comes first because back() on an empty vector is undefined.
    const bool cancelled = !c.states.empty() && c.states.back() == PauseState::cancelled;
    // Cancelling rings once; pausing and going on are silent.
    EXPECT_EQ(f.m.bells() - bells, cancelled ? 1u : 0u) << c.keys;
  }
}

TEST(ReportFrame, PausePromptOnTheMessageRow) {
  {
    Fixture f;
    PrintingLoop loop;
    ASSERT_TRUE(f.typing("{ahead}P", [&] { loop.run(f.p, f.kit, 5); }));
    EXPECT_EQ(f.m.row(23), padded(" <CR> para continuar    <C > para cancelar ", 80));
    // The prompt text is 43 characters long, so the answer cell and the cursor stand right after
    // it in column 44.
    EXPECT_EQ(cellColours(f.screen(), 23, 1, 80),
              std::string(43, 'M') + "I" + std::string(36, 'M'));
    EXPECT_EQ(f.screen().cursor.row, 23);
    EXPECT_EQ(f.screen().cursor.col, 44);
  }
  {
    Fixture f;
    // The same prompt moved to row 24 has other colours and must leave row 23 alone.
    f.kit.messageLine = MessageLine::row24;
    PrintingLoop loop;
    ASSERT_TRUE(f.typing("{ahead}P", [&] { loop.run(f.p, f.kit, 5); }));
    EXPECT_EQ(f.m.row(24), padded(" <CR> para continuar    <C > para cancelar ", 80));
    EXPECT_EQ(cellColours(f.screen(), 24, 1, 80),
              std::string(43, 'H') + "I" + std::string(36, 'H'));
    EXPECT_EQ(f.m.row(23), padded("ROW 23", 80));
    // The loop was cut off in its first pause with one line printed, so this run starts at the
    // second line, pauses there and prints on to the fifth.
    ASSERT_FALSE(f.typing("{ahead}Px", [&] { loop.run(f.p, f.kit, 5); }));
    EXPECT_EQ(f.m.row(24), padded(" Está imprimiendo, Favor de esperar...  P=parar ", 80));
  }
}

TEST(ReportFrame, SelectionGroupsBox) {
  Fixture f;
  openRandom(f.p, kSelectionGroupFileNumber, "SUB001.STK", 114);
  // The box shows group n from record n + 10: GRUPO 1 lies in record 11 and GRUPO 20 in record 30.
  // The first ten records get a name that must not show up.
  for (int record = 1; record <= 30; ++record) {
    SelectionGroupRecord r = SelectionGroupRecord::newSlot();
    r.setGroupName(record > 10 ? "GRUPO " + std::to_string(record - 10) : "NO SE VE");
    putRecord(f.p, kSelectionGroupFileNumber, record, r.bytes());
  }
  const ScreenImage before = f.screen().cells;
  showSelectionGroupsBox(f.p, f.kit);
  const Screen& s = f.screen();
  EXPECT_EQ(cellText(s, 6, 40, 78), "┌──────────────────┬──────────────────┐");
  EXPECT_EQ(cellText(s, 7, 40, 78), "│ 1 GRUPO 1        │11 GRUPO 11       │");
  EXPECT_EQ(cellText(s, 16, 40, 78), "│10 GRUPO 10       │20 GRUPO 20       │");
  // The dark lower edge runs over the foot of the middle line.
  EXPECT_EQ(cellText(s, 17, 40, 78), "└─────────────────────────────────────┘");
  EXPECT_EQ(cellColours(s, 7, 40, 78), std::string(38, 'H') + "D");
  EXPECT_EQ(cellColours(s, 17, 40, 78), "H" + std::string(38, 'D'));
  // The box leaves itself on the screen and keeps what it covered in the first buffer; putting
  // that back is the caller's step.
  restoreScreen(f.p, f.kit.buffers[0]);
  EXPECT_EQ(s.cells, before);

  // Without the file: blank names, and no error.
  Fixture none;
  // An error is reported as a test failure, then answered with Continue so that the box is still
  // drawn and can be checked.
  none.p.onError = [](Program&, int error, int) {
    ADD_FAILURE() << "error " << error;
    return ErrorAnswer::Continue;
  };
  showSelectionGroupsBox(none.p, none.kit);
  EXPECT_EQ(cellText(none.screen(), 7, 40, 78), "│ 1                │11                │");
}

// Joins the files of the LPT1 folder. With the error code given, a missing folder yields no
// entries and so an empty text. The order of the entries is not defined, so a comparison of the
// whole text needs a single file.
std::string spooled(const ProgramFixture& f) {
  std::string all;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(f.m.folder.path() / "LPT1", ec)) {
    // Binary mode keeps each "\r\n" as it was written.
    std::ifstream in(entry.path(), std::ios::binary);
    all += std::string(std::istreambuf_iterator<char>(in), {});
  }
  return all;
}

TEST(ReportFrame, EndOfAPrintout) {
  struct Case {
    int page;
    int lines;
    int fed;
  };
  // The first sheet is filled to 57 lines and later ones to 56: 57 - 20 = 37 on page 1, 56 - 20 =
  // 36 on page 2. A page at or past its limit, such as page 3 with 60 lines, gets no feed.
  const Case cases[] = {{1, 20, 37}, {2, 20, 36}, {1, 57, 0}, {3, 60, 0}, {2, 0, 56}};
  for (const Case& c : cases) {
    Fixture f;
    drawProgressBox(f.p);
    // As many lines are printed as the call below is told, so the expected spool is these lines
    // followed by the empty ones.
    for (int i = 0; i < c.lines; ++i) lprintLine(f.p, "x");
    const auto bells = f.m.bells();
    PromptOutcome outcome = padPageDoneRestart(f.p, f.kit, c.page, c.lines);
    EXPECT_EQ(outcome, PromptOutcome::restart);
    // The printout is complete: its spool file is closed and holds every line.
    EXPECT_EQ(spooled(f),
              [&] {
                std::string s;
                for (int i = 0; i < c.lines; ++i) s += "x\r\n";
                for (int i = 0; i < c.fed; ++i) s += "\r\n";
                return s;
              }())
        << c.page << " " << c.lines;
    // A descriptor of -1 shows that the printout was closed, not just written.
    EXPECT_EQ(f.p.printer.fd, -1);
    EXPECT_EQ(f.m.bells() - bells, 1u);  // the printing-done message
    EXPECT_EQ(cellText(f.screen(), 19, 53, 78), std::string(26, ' '));
  }
  Fixture f;
  lprintLine(f.p, "x");
  // This ending adds no blank lines: the spool holds the one line alone.
  EXPECT_EQ(printDoneRestart(f.p, f.kit), PromptOutcome::restart);
  EXPECT_EQ(spooled(f), "x\r\n");
  // A second printout of the same run goes to a spool file of its own.
  lprintLine(f.p, "y");
  printDoneRestart(f.p, f.kit);
  std::error_code ec;
  // Counts the directory entries; a default-made iterator is the end of the walk.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.m.folder.path() / "LPT1", ec),
                          std::filesystem::directory_iterator()),
            2);
}

}  // namespace
}  // namespace costos
