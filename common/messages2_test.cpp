/*
 * Runs the row 23 messages, the prompts, the print pause and the print instructions box on a
 * scripted console and compares the result cell by cell. Tests build a fresh Kit2Fixture, often
 * lay a known row under the message with prepare(), and call the routine through typing(). Where a
 * routine waits for a key, an empty script makes typing() return true at that wait, so the screen
 * can be checked while the key is awaited. A script with a key lets the routine end, and the
 * checks then see what its caller gets back: the answer, the blanked row, the current colour and
 * the shared field position.
 */
#include "common/messages2.h"

#include <gtest/gtest.h>

#include <string>

#include "basic/text.h"
#include "common/screen_checks2_test.h"
#include "platform/keyboard.h"
#include "platform/output.h"

namespace costos {
namespace {

using testing::cellColours2;
using testing::cellText;
using testing::Kit2Fixture;
using testing::repeated;

using Routine = void (*)(Program&, ScreenKit2&);

// Row 23 full of "x" in 7 on 0 and the caller's colour 15 on 2, as a program would leave them.
void prepare(Kit2Fixture& f) {
  // Printed before the colour changes, so the "x" cells carry the letter '.' and the caller's
  // colour shows as 'C'. The "x" in columns 1 and 80 must outlive each message, which proves that
  // only columns 2-79 are written.
  printAt(f.p, 23, 1, std::string(80, 'x'));
  setColor(f.p, 15, 2);
}

// Columns 2-79 of row 23: the text from column 2, then blanks.
std::string messageCells(std::string_view utf8) {
  // dosText gives one byte per screen cell, so "Está" counts as 4 cells although it is 5 bytes of
  // UTF-8. The text must not pass 78 cells, because the subtraction is unsigned and would wrap.
  std::size_t cells = dosText(utf8).size();
  return std::string(utf8) + std::string(78 - cells, ' ');
}

// Signed, so that the cell counts mix with the int arithmetic of the expected columns.
int cellsOf(std::string_view utf8) {
  return static_cast<int>(dosText(utf8).size());
}

// The routines overwrite the field position in the kit, so a caller that still needs its own row
// and column has to set them again after a message.
void expectSharedPositionAtMessageLine(const Kit2Fixture& f) {
  EXPECT_EQ(f.kit.field.row, 23);
  EXPECT_EQ(f.kit.field.column, 2);
}

struct WaitingCase {
  const char* name;
  Routine routine;
  const char* text;
  // Colours are compared as the letters cellColours2 gives, one for each cell.
  char textColour;
  char restColour;  // the rest of columns 2-79 while the key is awaited
};

// The msg routines bring their own text; the two showMessageWait routines show what the caller
// left in messageText. A restColour of 'C' means the row was first blanked in the caller's
// colours.
const WaitingCase kWaiting[] = {
    {"msgNoSpaceV2", msgNoSpaceV2, "No hay espacio", '5', 'C'},
    {"msgNotFoundV2", msgNotFoundV2, "No existe...", '5', 'C'},
    {"msgInvalidV2", msgInvalidV2, "Invalido...", '5', 'C'},
    // The printer message blanks the row in its own colour first.
    {"msgCheckPrinterV2", msgCheckPrinterV2, "Verifique el impresor...", '5', '5'},
    {"msgCheckPrinterRed", msgCheckPrinterRed, "Verifique el impresor...", 'R', 'R'},
    {"showMessageWaitV2", showMessageWaitV2, "Clave incorrecta", '5', 'C'},
    {"showMessageWaitRed", showMessageWaitRed, "Clave incorrecta", 'R', 'C'},
};

TEST(MessagesV2, WaitingMessagesRingAndWaitAfterTheTextAndOneBlank) {
  for (const auto& c : kWaiting) {
    SCOPED_TRACE(c.name);
    Kit2Fixture f;
    prepare(f);
    // Set for every case: the showMessageWait routines must display it and the msg routines must
    // replace it.
    f.kit.messageText = "Clave incorrecta";
    ASSERT_TRUE(f.typing("", [&] { c.routine(f.p, f.kit); }));
    EXPECT_EQ(f.kit.messageText, c.text);
    EXPECT_EQ(cellText(f.screen(), 23, 1, 80), "x" + messageCells(c.text) + "x");
    // The blank after the text is drawn in the text's colour. "No existe..." has 12 cells, so 13
    // are coloured, columns 2-14, and the cursor waits in column 15.
    int shown = cellsOf(c.text) + 1;
    EXPECT_EQ(cellColours2(f.screen(), 23, 1, 80),
              "." + std::string(shown, c.textColour) + std::string(78 - shown, c.restColour) + ".");
    EXPECT_EQ(f.screen().bells, 1u);
    // The bell was written at (2, 2) and drew nothing there.
    EXPECT_EQ(cellText(f.screen(), 2, 1, 80), std::string(80, ' '));
    // The cursor has to be visible during the wait, directly after the coloured blank.
    EXPECT_TRUE(f.screen().cursor.shown);
    EXPECT_EQ(f.screen().cursor.row, 23);
    EXPECT_EQ(f.screen().cursor.col, 2 + shown);
    expectSharedPositionAtMessageLine(f);
  }
}

TEST(MessagesV2, AnyKeyEndsAWaitingMessageAndTheRowIsLeftBlankInSevenOnZero) {
  struct Answer {
    const char* keys;
    Key key;
  };
  // Ordinary keys, control keys and an extended key are all taken, so no key is refused or waited
  // past.
  const Answer answers[] = {{"x", "x"},
                            {"{Esc}", Key(1, 27)},
                            {"{Enter}", Key(1, 13)},
                            {"{F1}", keys::extended(keys::kF1)}};
  for (const auto& c : kWaiting) {
    for (const auto& k : answers) {
      SCOPED_TRACE(std::string(c.name) + " " + k.keys);
      Kit2Fixture f;
      prepare(f);
      // False means the routine came back by itself after one key, without asking for a second.
      ASSERT_FALSE(f.typing(k.keys, [&] { c.routine(f.p, f.kit); }));
      EXPECT_EQ(f.kit.answerText, k.key);
      EXPECT_EQ(cellText(f.screen(), 23, 1, 80), "x" + std::string(78, ' ') + "x");
      // The blanked cells and the untouched edges share one colour here, so only the "x" in the
      // text check shows that columns 1 and 80 were spared.
      EXPECT_EQ(cellColours2(f.screen(), 23, 1, 80), std::string(80, '.'));
      // The colour after the wait is 7 on 0. The caller's 15 on 2 is not put back, so a caller
      // must set its colour again before printing.
      EXPECT_EQ(f.colourNow(), '.');
      EXPECT_EQ(f.console.keysLeft(), 0u);
      expectSharedPositionAtMessageLine(f);
    }
  }
}

TEST(MessagesV2, WithABlankColourSetTheTextIsInvisibleButTheBellAndKeyStay) {
  Kit2Fixture f;
  // Replaces the colour settings that the message colours are taken from with 40 blanks.
  f.kit.colorSetText = std::string(40, ' ');
  ASSERT_TRUE(f.typing("", [&] { msgInvalidV2(f.p, f.kit); }));
  // "Invalido..." has 11 cells and the blank after it makes 12, which fill columns 2-13.
  EXPECT_EQ(cellColours2(f.screen(), 23, 2, 13), std::string(12, 'Z'));
  // Counted before the second call, which goes through the whole message again on the same
  // fixture.
  EXPECT_EQ(f.screen().bells, 1u);
  ASSERT_FALSE(f.typing("q", [&] { msgInvalidV2(f.p, f.kit); }));
  EXPECT_EQ(f.kit.answerText, "q");
}

TEST(MessagesV2, ShownMessagesStayOverTheRowBlankedInTheCallersColours) {
  struct Case {
    const char* name;
    Routine routine;
    const char* text;
    char textColour;
    char colourAfter;
  };
  const Case cases[] = {
      {"msgPrintingV2", msgPrintingV2, "Está imprimiendo, Favor de esperar...      ", '5', 'N'},
      {"showMessageFreshV2", showMessageFreshV2, "Grabando...", '5', 'N'},
      {"showMessageRed", showMessageRed, "Grabando...", 'R', '.'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Kit2Fixture f;
    prepare(f);
    // Shown by the last two cases and replaced by msgPrintingV2.
    f.kit.messageText = "Grabando...";
    c.routine(f.p, f.kit);
    // The kit holds the text in screen bytes, so the UTF-8 expectation is converted before
    // comparing.
    EXPECT_EQ(f.kit.messageText, dosText(c.text));
    EXPECT_EQ(cellText(f.screen(), 23, 1, 80), "x" + messageCells(c.text) + "x");
    int shown = cellsOf(c.text);
    EXPECT_EQ(cellColours2(f.screen(), 23, 1, 80),
              "." + std::string(shown, c.textColour) + std::string(78 - shown, 'C') + ".");
    // The colour left behind differs between these routines, so callers can't assume one value
    // after a shown message.
    EXPECT_EQ(f.colourNow(), c.colourAfter);
    EXPECT_EQ(f.screen().bells, 0u);
    // No delay and no wait: the message stays up while the caller goes on working.
    EXPECT_TRUE(f.console.delays.empty());
    // The cursor ends outside the message row, so it doesn't stand on the text while the work
    // runs.
    EXPECT_EQ(f.screen().cursor.row, 24);
    EXPECT_EQ(f.screen().cursor.col, 1);
    expectSharedPositionAtMessageLine(f);
  }
}

TEST(MessagesV2, TimedMessagesRingThenStayOverTheRowWithADotAtColumn70) {
  struct Case {
    Routine routine;
    const char* text;
  };
  const Case cases[] = {
      {msgPrintDoneV2, "La impresión terminó, Gracias...           "},
      {msgPrintCancelledV2, "La impresión fué cancelada...              "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Kit2Fixture f;
    prepare(f);
    // The key is in the script from the start, so a routine that read the keyboard during its
    // delay would lose it and fail the later checks.
    ASSERT_FALSE(f.typing("Q", [&] { c.routine(f.p, f.kit); }));
    EXPECT_EQ(f.kit.messageText, dosText(c.text));
    EXPECT_EQ(f.screen().bells, 1u);
    ASSERT_EQ(f.console.delays.size(), 1u);
    // The screen as it stood when the delay began. The final screen can't show the message,
    // because the row is blank by then.
    const auto& seen = f.console.delays[0];
    EXPECT_EQ(seen.steps, 4000);
    // The row is not blanked first: past the text the "x" stay, with the dot among them.
    int shown = cellsOf(c.text);
    std::string during = "x" + std::string(c.text) + std::string(78 - shown, 'x') + "x";
    std::string duringColours = "." + std::string(shown, '5') + std::string(78 - shown, '.') + ".";
    std::size_t dot = during.size() - 11;  // column 70, counted from the end (UTF-8 before it)
    during[dot] = '.';
    // Colour strings have one byte per cell, so column 70 is simply index 69. The text string
    // needs the count from its end because accented letters take two bytes.
    duringColours[69] = 'N';
    EXPECT_EQ(cellText(seen.screen, 23, 1, 80), during);
    EXPECT_EQ(cellColours2(seen.screen, 23, 1, 80), duringColours);
    // Then blank in 15 on 0, and the key typed meanwhile is still there.
    EXPECT_EQ(cellText(f.screen(), 23, 1, 80), "x" + std::string(78, ' ') + "x");
    EXPECT_EQ(cellColours2(f.screen(), 23, 1, 80), "." + std::string(78, 'N') + ".");
    EXPECT_EQ(f.colourNow(), 'N');
    expectSharedPositionAtMessageLine(f);
    EXPECT_EQ(f.console.keysLeft(), 1u);
    // Reading the key confirms that it is the same "Q" and not just that one key is left.
    EXPECT_EQ(readKey(f.p), "Q");
  }
}

TEST(MessagesV2, TheDotsOverwriteTheSixtyNinthCharacterOfALongMessage) {
  Kit2Fixture f;
  std::string text;
  // 75 letters fill columns 2-76 and so reach past column 70.
  for (int i = 0; i < 75; ++i) text += static_cast<char>('A' + i % 26);
  f.kit.messageText = text;
  showMessageTimedV2(f.p, f.kit);
  ASSERT_EQ(f.console.delays.size(), 1u);
  std::string shown = text;
  // Text starts in column 2, so column 70 holds index 68. That is the letter 'Q' (68 % 26 = 16),
  // which the dot replaces.
  shown[68] = '.';
  EXPECT_EQ(cellText(f.console.delays[0].screen, 23, 2, 76), shown);
  // Unlike the print done and cancelled messages, this routine rings no bell by itself.
  EXPECT_EQ(f.screen().bells, 0u);
}

TEST(MessagesV2, TheHelpLineTakesPairFiveAcrossTheRow) {
  Kit2Fixture f;
  prepare(f);
  f.kit.helpText = dosText(" Si indica Enter, el sistema asume la fecha de la computadora.");
  showHelpLineV2(f.p, f.kit);
  EXPECT_EQ(
      cellText(f.screen(), 23, 1, 80),
      "x" + messageCells(" Si indica Enter, el sistema asume la fecha de la computadora.") + "x");
  // The blanks after the text take the text's colour too, unlike the messages, where the rest
  // keeps the blanking colour.
  EXPECT_EQ(cellColours2(f.screen(), 23, 1, 80), "." + std::string(78, '5') + ".");
  EXPECT_EQ(f.colourNow(), 'N');
  expectSharedPositionAtMessageLine(f);
}

TEST(PromptsV2, SaveCancelBackWaitsAfterThePrompt) {
  struct Case {
    PromptStart start;
    char restColour;
  };
  // The start argument decides the colour in which the row is blanked before the prompt is drawn;
  // the prompt itself looks the same in both cases.
  const Case cases[] = {{PromptStart::normalColour, 'N'}, {PromptStart::callerColours, 'C'}};
  const char* prompt = " <1> para grabar  <C> para cancelar  <ESC> para regresar ";
  for (const auto& c : cases) {
    Kit2Fixture f;
    prepare(f);
    ASSERT_TRUE(f.typing("", [&] { askSaveCancelBackV2(f.p, f.kit, c.start); }));
    EXPECT_EQ(cellText(f.screen(), 23, 1, 80), "x" + messageCells(prompt) + "x");
    // The prompt has 57 cells including its last blank, so it ends in column 58, 21 cells remain
    // and the cursor waits in column 59.
    EXPECT_EQ(cellColours2(f.screen(), 23, 1, 80),
              "." + std::string(57, '5') + std::string(21, c.restColour) + ".");
    EXPECT_EQ(f.screen().cursor.row, 23);
    EXPECT_EQ(f.screen().cursor.col, 59);
    EXPECT_EQ(f.screen().bells, 0u);
  }
}

TEST(PromptsV2, SaveCancelBackGivesTheKeyAndLeavesTheRowBlank) {
  const struct {
    const char* keys;
    // Keys the prompt doesn't offer come back as well, and "c" is not turned into "C". Sorting out
    // the answers is left to the caller.
    Key answer;
  } cases[] = {{"1", "1"},
               {"C", "C"},
               {"c", "c"},
               {"{Esc}", Key(1, 27)},
               {"{Enter}", Key(1, 13)},
               {"{F10}", keys::extended(keys::kF10)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Kit2Fixture f;
    prepare(f);
    ASSERT_FALSE(f.typing(c.keys, [&] { askSaveCancelBackV2(f.p, f.kit); }));
    EXPECT_EQ(f.kit.answerText, c.answer);
    EXPECT_EQ(cellText(f.screen(), 23, 1, 80), "x" + std::string(78, ' ') + "x");
    EXPECT_EQ(cellColours2(f.screen(), 23, 1, 80), std::string(80, '.'));
    EXPECT_EQ(f.colourNow(), '.');
    expectSharedPositionAtMessageLine(f);
  }
}

TEST(PausePrintV2, OnlyACapitalPAsksAndTheRowIsLeftAlone) {
  // The empty script must also return false: with no key ready the routine goes straight on and
  // printing isn't held up.
  for (const char* keys : {"", "{ahead}p", "{ahead}x", "{ahead}{Enter}", "{ahead}C"}) {
    SCOPED_TRACE(keys);
    Kit2Fixture f;
    prepare(f);
    // A position no message uses, so any write to the shared field would be noticed.
    f.kit.field.row = 9;
    f.kit.field.column = 12;
    // Starts from another state so that noPause can only come from this call.
    f.kit.pauseState = PauseState::cancelled;
    ASSERT_FALSE(f.typing(keys, [&] { pausePrintV2(f.p, f.kit); }));
    EXPECT_EQ(f.kit.pauseState, PauseState::noPause);
    EXPECT_EQ(cellText(f.screen(), 23, 1, 80), std::string(80, 'x'));
    EXPECT_EQ(f.kit.field.row, 9);
    EXPECT_EQ(f.kit.field.column, 12);
    // A key other than "P" is consumed and dropped, not kept for the next read.
    EXPECT_EQ(f.console.keysLeft(), 0u);
  }
}

TEST(PausePrintV2, APauseAsksToGoOnOrCancel) {
  Kit2Fixture f;
  prepare(f);
  ASSERT_TRUE(f.typing("{ahead}P", [&] { pausePrintV2(f.p, f.kit); }));
  const char* prompt = "<CR> para continuar    <C > para cancelar ";
  EXPECT_EQ(cellText(f.screen(), 23, 1, 80), "x" + messageCells(prompt) + "x");
  EXPECT_EQ(cellColours2(f.screen(), 23, 1, 80), "." + std::string(78, '5') + ".");
  EXPECT_EQ(f.screen().cursor.row, 23);
  // The prompt has 42 cells with its last blank, so the cursor stands in column 44.
  EXPECT_EQ(f.screen().cursor.col, 2 + cellsOf(prompt));
}

TEST(PausePrintV2, CapitalCCancelsAndAnyOtherKeyGoesOnPrinting) {
  struct Case {
    const char* keys;
    PauseState state;
    const char* rowAfter;  // columns 2-79 of row 23
    char textColour;
    char restColour;
    int bells;
    std::size_t delays;
  };
  const char* printing = "Está imprimiendo, Favor de esperar...      ";
  // The first key opens the pause and the second answers it. Lower case "c" counts as going on,
  // the same as Enter or Esc.
  const Case cases[] = {
      // The cancelled message went by after its delay, leaving the row blank in 15 on 0.
      {"{ahead}PC", PauseState::cancelled, "", 'N', 'N', 1, 1},
      // The printing message stays, over the row blanked in 7 on 0.
      {"{ahead}Pc", PauseState::goesOn, printing, '5', '.', 0, 0},
      {"{ahead}P{Enter}", PauseState::goesOn, printing, '5', '.', 0, 0},
      {"{ahead}P{Esc}", PauseState::goesOn, printing, '5', '.', 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Kit2Fixture f;
    prepare(f);
    ASSERT_FALSE(f.typing(c.keys, [&] { pausePrintV2(f.p, f.kit); }));
    EXPECT_EQ(f.kit.pauseState, c.state);
    EXPECT_EQ(cellText(f.screen(), 23, 1, 80), "x" + messageCells(c.rowAfter) + "x");
    // An empty rowAfter gives 0 shown cells, so the whole of columns 2-79 is expected in
    // restColour.
    int shown = cellsOf(c.rowAfter);
    EXPECT_EQ(cellColours2(f.screen(), 23, 1, 80),
              "." + std::string(shown, c.textColour) + std::string(78 - shown, c.restColour) + ".");
    EXPECT_EQ(f.screen().bells, static_cast<std::uint64_t>(c.bells));
    EXPECT_EQ(f.console.delays.size(), c.delays);
    expectSharedPositionAtMessageLine(f);
  }
}

TEST(PrintInstructionsV2, TheBoxWithTheStopHintAndTheCursorAfterTheArrow) {
  Kit2Fixture f;
  ASSERT_TRUE(f.typing("", [&] { showPrintInstructionsV2(f.p, f.kit); }));
  const std::string edge = repeated("─", 59);
  const std::string empty = "│" + std::string(59, ' ') + "│";
  const std::string rows[] = {
      "┌" + edge + "┐",
      empty,
      "│   Efectúe el siguiente procedimiento antes de imprimir:   │",
      empty,
      "│   1.- Verifique que la impresora este prendida (On line). │",
      "│   2.- Verifique que se encuentre el papel adecuado para   │",
      "│       la impresión.                                       │",
      "│   3.- Oprima el número <1> para imprimir.                 │",
      "│       Para detener la impresión, oprima una <P>.          │",
      empty,
      "│       <Enter> para cancelar  ══> █                        │",
      "└" + edge + "┘",
  };
  // The 12 strings are screen rows 7-18, each 61 cells wide from column 10 to column 70.
  for (int i = 0; i < 12; ++i) {
    int row = 7 + i;
    SCOPED_TRACE(row);
    EXPECT_EQ(cellText(f.screen(), row, 10, 70), rows[i]);
    std::string colours(61, '5');
    // The stop hint is the only text in another colour. Its 42 cells start at index 8 of the row,
    // so they cover columns 18-59 of row 15.
    if (row == 15) colours.replace(8, 42, std::string(42, '2'));
    EXPECT_EQ(cellColours2(f.screen(), row, 10, 70), colours);
    // Nothing outside the box's 61 columns.
    EXPECT_EQ(cellColours2(f.screen(), row, 1, 9) + cellColours2(f.screen(), row, 71, 80),
              std::string(19, '.'));
  }
  EXPECT_TRUE(f.screen().cursor.shown);
  EXPECT_EQ(f.screen().cursor.row, 17);
  EXPECT_EQ(f.screen().cursor.col, 45);
  // The block after the arrow is a drawn character, and the cursor stands on it instead of after
  // it.
  EXPECT_EQ(f.screen().charAt(17, 45), 0xDB);
}

TEST(PrintInstructionsV2, TheKeyTypedIsTheAnswer) {
  for (const char* key : {"1", "2", "{Enter}", "{Esc}"}) {
    SCOPED_TRACE(key);
    Kit2Fixture f;
    ASSERT_FALSE(f.typing(key, [&] { showPrintInstructionsV2(f.p, f.kit); }));
    // The same script is parsed again to get the expected key. "2" isn't offered by the box and is
    // still returned, so the caller must decide what it means.
    EXPECT_EQ(f.kit.answerText, parseKeyScript(key).front().key);
    EXPECT_EQ(f.colourNow(), '.');
    // Here the shared field position is left on the input cell of the box, not on the message row.
    EXPECT_EQ(f.kit.field.row, 17);
    EXPECT_EQ(f.kit.field.column, 45);
    EXPECT_EQ(f.screen().bells, 0u);
  }
}

}  // namespace
}  // namespace costos
