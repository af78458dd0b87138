/*
 * Tests the messages, help lines and confirmations that can use row 23 or row 24, by comparing
 * whole rows of 80 cells and their colour letters. Fixture joins a scripted console to a machine,
 * a program and a kit. Its typing() queues keys, runs one routine and tells whether it stopped at
 * a wait with no key left. DelayRecorder copies both rows whenever a routine delays, because a
 * timed message is gone from the screen once the routine returns. The kit's messageLine picks the
 * row and must be set before the call.
 */
#include "common/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/runner.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::colourLetter;

// A scripted console that notes what rows 23 and 24 show while a delay runs.
class DelayRecorder : public ScriptedConsole {
 public:
  // Holds copies of the text and colours, since the live screen changes again as soon as the delay
  // returns.
  struct Seen {
    long steps;
    std::string row23, colours23, row24, colours24;
    int cursorRow, cursorCol;
  };
  // Must point to the machine's screen before the first delay, which reads through it.
  const Screen* screen = nullptr;
  std::vector<Seen> delays;

  // Returns at once after taking the picture, so 4000 steps cost the test no time.
  void delay(long steps) override {
    const Screen& s = *screen;
    delays.push_back(Seen{steps, cellText(s, 23, 1, 80), cellColours(s, 23, 1, 80),
                          cellText(s, 24, 1, 80), cellColours(s, 24, 1, 80), s.cursor.row,
                          s.cursor.col});
  }
};

// Members are built in the order they are declared: the machine needs the console, table and
// folder, and the program needs the machine. Moving one above what it uses would break the set-up.
struct Fixture {
  testing::TempFolder folder;
  ProgramTable table;
  DelayRecorder console;
  Machine machine{console, table, folder.path()};
  Program p{machine, "TEST", StartedBy::User};
  ScreenKit kit;
  // The console exists before the machine does, so it can only be given the screen here.
  Fixture() { console.screen = &machine.screen; }
  const Screen& screen() const { return machine.screen; }

  // Types `keys` and runs `step`; true when it stopped at a wait the script had no key for.
  template <class Step>
  bool typing(std::string_view keys, Step step) {
    // Keys are queued before the step runs and are added to whatever an earlier call left unread.
    console.type(keys);
    try {
      step();
    } catch (const KeysExhausted&) {
      return true;
    }
    return false;
  }
};

using Routine = void (*)(Program&, ScreenKit&);

int rowOf(MessageLine line) {
  return line == MessageLine::row24 ? 24 : 23;
}

// A row of 80 cells: a blank, the text from column 2, blanks to the end.
std::string lineWith(std::string_view utf8) {
  // Counts the blank of column 1 along with the text. The text may have at most 79 cells, since
  // the unsigned subtraction would wrap beyond that.
  std::size_t cells = 1 + dosText(utf8).size();
  return " " + std::string(utf8) + std::string(80 - cells, ' ');
}

std::string repeat(char c, int n) {
  return std::string(static_cast<std::size_t>(n), c);
}

struct WaitingCase {
  Routine routine;
  const char* text;
};

// Each text is padded to 30 cells and so fills columns 2-31. Column 32 stays blank and the input
// cell falls in column 33 for all of them.
const WaitingCase kWaiting[] = {
    {msgCheckPrinter, "Verifique el impresor...      "},
    {msgNoSpace, "No hay espacio                "},
    {msgAlreadyExists, "Ya existe...                  "},
    {msgNotFound, "No existe...                  "},
    {msgInvalid, "Invalido...                   "},
};

TEST(Messages, WaitingMessagesRingAndWaitWithTheInputCellAtColumn33) {
  for (MessageLine line : {MessageLine::row23, MessageLine::row24}) {
    for (const auto& c : kWaiting) {
      SCOPED_TRACE(c.text);
      Fixture f;
      f.kit.messageLine = line;
      int row = rowOf(line);
      // With no key in the script the routine stops at its wait, leaving the message on the screen
      // for the checks below.
      ASSERT_TRUE(f.typing("", [&] { c.routine(f.p, f.kit); }));
      EXPECT_EQ(f.kit.messageText, c.text);
      EXPECT_EQ(cellText(f.screen(), row, 1, 80), lineWith(c.text));
      // Row 23 is blanked whole; row 24 keeps its first and last cells.
      EXPECT_EQ(cellColours(f.screen(), row, 1, 80),
                line == MessageLine::row23 ? repeat('M', 32) + "I" + repeat('M', 47)
                                           : "." + repeat('M', 31) + "I" + repeat('M', 46) + ".");
      EXPECT_TRUE(f.screen().cursor.shown);
      EXPECT_EQ(f.screen().cursor.row, row);
      // The cursor column is the one cell that has the input colour 'I'.
      EXPECT_EQ(f.screen().cursor.col, 33);
      EXPECT_EQ(f.machine.screen.bells, 1u);
    }
  }
}

TEST(Messages, AnyKeyEndsAWaitingMessageAndIsTheAnswer) {
  struct Case {
    const char* keys;
    Key answer;
  };
  const Case cases[] = {{"x", "x"},
                        {"{Esc}", Key(1, 27)},
                        {"{Enter}", Key(1, 13)},
                        {"{F1}", keys::extended(keys::kF1)},
                        {"1", "1"}};
  for (MessageLine line : {MessageLine::row23, MessageLine::row24}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.keys);
      Fixture f;
      f.kit.messageLine = line;
      // One routine stands for the waiting messages; the cases vary the key and the row.
      ASSERT_FALSE(f.typing(c.keys, [&] { msgInvalid(f.p, f.kit); }));
      EXPECT_EQ(f.kit.answerText, c.answer);
      int row = rowOf(line);
      EXPECT_EQ(cellText(f.screen(), row, 1, 80), repeat(' ', 80));
      // The row ends in the help line's colour over all 80 cells. On row 24 this includes the two
      // edge cells that the message itself left alone.
      EXPECT_EQ(cellColours(f.screen(), row, 1, 80), repeat('H', 80));
      EXPECT_EQ(colourLetter(f.p.attribute()), '.');
      EXPECT_EQ(f.console.keysLeft(), 0u);
    }
  }
}

TEST(Messages, TheShownMessageStaysUntilTheNextHelpLine) {
  struct Case {
    MessageLine line;
    Routine help;
    char colourAfter;
  };
  // Each row is paired with the help routine that writes to it. The colour left after the message
  // also depends on the row.
  const Case cases[] = {{MessageLine::row23, showHelpLine, '.'},
                        {MessageLine::row24, showHelpLine24, 'H'}};
  for (const auto& c : cases) {
    Fixture f;
    f.kit.messageLine = c.line;
    int row = rowOf(c.line);
    msgPrinting(f.p, f.kit);
    const char* text = "Está imprimiendo, Favor de esperar...  P=parar ";
    EXPECT_EQ(f.kit.messageText, dosText(text));
    EXPECT_EQ(cellText(f.screen(), row, 1, 80), lineWith(text));
    EXPECT_EQ(cellColours(f.screen(), row, 1, 80), repeat('M', 80));
    EXPECT_EQ(colourLetter(f.p.attribute()), c.colourAfter);
    EXPECT_EQ(f.machine.screen.bells, 0u);
    // The routine returns at once, so nothing but a later write to the row removes the message.
    EXPECT_TRUE(f.console.delays.empty());

    // Drawing elsewhere leaves it; the next help line replaces it.
    setColor(f.p, 15, 1);
    printAt(f.p, 10, 10, "12345");
    EXPECT_EQ(cellText(f.screen(), row, 1, 80), lineWith(text));
    f.kit.helpText = "F8=consulta  F10=mismo";
    c.help(f.p, f.kit);
    EXPECT_EQ(cellText(f.screen(), row, 1, 80), lineWith("F8=consulta  F10=mismo"));
    EXPECT_EQ(cellColours(f.screen(), row, 1, 80), repeat('H', 80));
    EXPECT_EQ(colourLetter(f.p.attribute()), '.');
  }
}

TEST(Messages, TimedMessagesRingThenStayFor4000StepsAndKeepTheKeysTyped) {
  struct Case {
    Routine routine;
    MessageLine line;
    const char* text;
    int cursorRow;  // 0: not placed by the routine
    char colourAfter;
  };
  // Both messages are tried on both rows, because the row changes where the cursor goes and which
  // colour is left.
  const Case cases[] = {
      {msgPrintDone, MessageLine::row23, "La impresión terminó, Gracias...           ", 23, '.'},
      {msgPrintCancelled, MessageLine::row23, "La impresión fué cancelada...              ", 23,
       '.'},
      {msgPrintDone, MessageLine::row24, "La impresión terminó, Gracias...           ", 0, 'H'},
      {msgPrintCancelled, MessageLine::row24, "La impresión fué cancelada...              ", 0,
       'H'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Fixture f;
    f.kit.messageLine = c.line;
    // "Q" is typed before the routine starts and must not be taken by the bell or the delay.
    ASSERT_FALSE(f.typing("Q", [&] { c.routine(f.p, f.kit); }));
    EXPECT_EQ(f.kit.messageText, dosText(c.text));
    EXPECT_EQ(f.machine.screen.bells, 1u);
    ASSERT_EQ(f.console.delays.size(), 1u);
    const auto& seen = f.console.delays[0];
    EXPECT_EQ(seen.steps, 4000);
    bool row23 = c.line == MessageLine::row23;
    EXPECT_EQ(row23 ? seen.row23 : seen.row24, lineWith(c.text));
    EXPECT_EQ(row23 ? seen.colours23 : seen.colours24, repeat('M', 80));
    // The cursor is checked only in the cases where the routine places it itself.
    if (c.cursorRow) {
      EXPECT_EQ(seen.cursorRow, c.cursorRow);
      EXPECT_EQ(seen.cursorCol, 78);
    }
    // Left blank in background 15.
    int row = rowOf(c.line);
    EXPECT_EQ(cellText(f.screen(), row, 1, 80), repeat(' ', 80));
    EXPECT_EQ(cellColours(f.screen(), row, 1, 80), repeat('M', 80));
    EXPECT_EQ(colourLetter(f.p.attribute()), c.colourAfter);
    // The key typed meanwhile is the next one read.
    EXPECT_EQ(f.console.keysLeft(), 1u);
    EXPECT_EQ(readKey(f.p), "Q");
  }
}

TEST(Messages, StatusMessagesOfRow24KeepTheEdgeCells) {
  Fixture f;
  f.kit.helpText = "Enter=todos";
  showHelpLine24(f.p, f.kit);  // row 24 all in 15 on 7 to begin with
  f.kit.messageText = "Buscando...";
  // Writes columns 2-79 only, so cells 1 and 80 keep the 'H' of the help line drawn before.
  showStatusMessage24(f.p, f.kit);
  EXPECT_EQ(cellText(f.screen(), 24, 1, 80), lineWith("Buscando..."));
  EXPECT_EQ(cellColours(f.screen(), 24, 1, 80), "H" + repeat('M', 78) + "H");
  EXPECT_EQ(colourLetter(f.p.attribute()), '.');

  // The message text is still in the kit from the first call, so the timed variant shows the same
  // words.
  ASSERT_FALSE(f.typing("Q", [&] { showStatusMessageTimed24(f.p, f.kit); }));
  ASSERT_EQ(f.console.delays.size(), 1u);
  const auto& seen = f.console.delays[0];
  EXPECT_EQ(seen.steps, 4000);
  EXPECT_EQ(seen.row24, lineWith("Buscando..."));
  EXPECT_EQ(seen.colours24, "H" + repeat('M', 78) + "H");
  EXPECT_EQ(seen.cursorRow, 24);
  EXPECT_EQ(seen.cursorCol, 78);
  EXPECT_EQ(cellText(f.screen(), 24, 1, 80), repeat(' ', 80));
  EXPECT_EQ(cellColours(f.screen(), 24, 1, 80), "H" + repeat('M', 78) + "H");
  EXPECT_EQ(colourLetter(f.p.attribute()), '.');
  EXPECT_EQ(f.console.keysLeft(), 1u);
  // Neither status routine rings, which sets them apart from the timed print messages.
  EXPECT_EQ(f.machine.screen.bells, 0u);
}

TEST(Messages, PlainTimedMessageInTheCurrentColour) {
  Fixture f;
  f.kit.messageText = "Grabando...";
  setColor(f.p, 15, 1);
  showMessageTimedPlain(f.p, f.kit);
  ASSERT_EQ(f.console.delays.size(), 1u);
  const auto& seen = f.console.delays[0];
  EXPECT_EQ(seen.steps, 4000);
  std::string during = lineWith("Grabando...");
  // The string has one byte per cell here, so index 69 is column 70, where the dot appears.
  during[69] = '.';
  EXPECT_EQ(seen.row23, during);
  // Only written cells change colour: 11 for the text in columns 2-12, then 57 untouched, the dot
  // in column 70 and 10 untouched.
  EXPECT_EQ(seen.colours23, "." + repeat('I', 11) + repeat('.', 57) + "I" + repeat('.', 10));
  EXPECT_EQ(cellText(f.screen(), 23, 1, 80), repeat(' ', 80));
  // The row is blanked afterwards in that same colour from column 2 to 79, so the cells between
  // the text and the dot are coloured only now.
  EXPECT_EQ(cellColours(f.screen(), 23, 1, 80), "." + repeat('I', 78) + ".");
  EXPECT_EQ(colourLetter(f.p.attribute()), '.');
}

TEST(Messages, HelpLines) {
  // The first pair names its type so that the type of the list can be deduced; the second then
  // follows it.
  for (auto [routine, row] : {std::pair<Routine, int>{showHelpLine, 23}, {showHelpLine24, 24}}) {
    Fixture f;
    setColor(f.p, 16, 15);
    // Fills the row with other characters in another colour, so any cell the help line fails to
    // overwrite would show.
    printAt(f.p, row, 1, repeat('x', 80));
    f.kit.helpText = dosText("F1=grabar  F8=consulta  Código del insumo");
    routine(f.p, f.kit);
    EXPECT_EQ(cellText(f.screen(), row, 1, 80),
              lineWith("F1=grabar  F8=consulta  Código del insumo"));
    EXPECT_EQ(cellColours(f.screen(), row, 1, 80), repeat('H', 80));
    EXPECT_EQ(colourLetter(f.p.attribute()), '.');
  }
}

TEST(Confirmations, PromptsAndTheirInputCells) {
  struct Case {
    Routine routine;
    const char* prompt;
    int inputColumn;
  };
  // The first prompt has 50 cells and ends in column 51, with one blank before the input cell. The
  // second has 57 cells, its last one blank, and the input cell follows directly.
  const Case cases[] = {
      {askContinueCancelBack, " <Enter> continuar   <C> cancelar   <ESC> regresar", 53},
      {askSaveCancelBack, " <1> para grabar  <C> para cancelar  <ESC> para regresar ", 59},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    Fixture f;
    ASSERT_TRUE(f.typing("", [&] { c.routine(f.p, f.kit); }));
    EXPECT_EQ(cellText(f.screen(), 23, 1, 80), lineWith(c.prompt));
    EXPECT_EQ(cellColours(f.screen(), 23, 1, 80),
              repeat('M', c.inputColumn - 1) + "I" + repeat('M', 80 - c.inputColumn));
    EXPECT_EQ(f.screen().cursor.row, 23);
    EXPECT_EQ(f.screen().cursor.col, c.inputColumn);
    EXPECT_EQ(f.machine.screen.bells, 0u);
  }
}

TEST(Confirmations, TheKeyIsTheAnswerAndTheLineIsLeftBlank) {
  struct Case {
    const char* keys;
    Key answer;
  };
  // Includes keys that neither prompt names. They end the prompt too, and letters keep their case,
  // so the caller has to interpret the answer.
  const Case cases[] = {{"1", "1"},
                        {"C", "C"},
                        {"c", "c"},
                        {"{Esc}", Key(1, 27)},
                        {"{Enter}", Key(1, 13)},
                        {"x", "x"},
                        {"{F10}", keys::extended(keys::kF10)}};
  for (Routine routine : {askContinueCancelBack, askSaveCancelBack}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.keys);
      Fixture f;
      // A value no case types, so the answer must have been written by this call.
      f.kit.answerText = "?";
      ASSERT_FALSE(f.typing(c.keys, [&] { routine(f.p, f.kit); }));
      EXPECT_EQ(f.kit.answerText, c.answer);
      EXPECT_EQ(cellText(f.screen(), 23, 1, 80), repeat(' ', 80));
      EXPECT_EQ(cellColours(f.screen(), 23, 1, 80), repeat('H', 80));
      EXPECT_EQ(colourLetter(f.p.attribute()), '.');
      EXPECT_EQ(f.console.keysLeft(), 0u);
    }
  }
}

}  // namespace
}  // namespace costos
