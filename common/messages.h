#pragma once
// The help, message and confirmation line near the bottom of the screen. The row-23 programs use
// row 23 for all of it; the programs framed by drawEditorFrame use row 24 (kit.messageLine).
//
// A message is shown in 16 on 15 and then waits for one key after a bell, stays until the line is
// written again, or stays for a delay of 4000 clock steps. Nothing reads the keyboard during a
// delay, so keys typed meanwhile wait for the next read.
#include "common/screen_kit.h"
#include "platform/console.h"

namespace costos {

struct Program;

// Row 23.
void showHelpLine(Program& p, ScreenKit& kit);     // kit.helpText in 15 on 7
void showMessageWait(Program& p, ScreenKit& kit);  // bell, one key into kit.answerText
// The same with the answer cell at a column of the message's own (33 above).
void showMessageWaitAt(Program& p, ScreenKit& kit, int answerColumn);
void showMessage(Program& p, ScreenKit& kit);            // stays until row 23 is written again
void showMessageTimed(Program& p, ScreenKit& kit);       // stays 4000 steps, then blank in 16 on 15
void askContinueCancelBack(Program& p, ScreenKit& kit);  // one key into kit.answerText
void askSaveCancelBack(Program& p, ScreenKit& kit);      // one key into kit.answerText
// Blanks the whole row in the colours given.
void blankRow23(Program& p, int foreground, int background);
// The end of a run: a bell, "Fin de proceso..." on the row blanked in 16 on 15, and the key read
// in the cell at column 19 (15 on 1, the cursor shown). The caller clears the row after it.
Key waitRunEnd(Program& p);
// askSaveCancelBack until a key answers it: "1" save, "C" or "c" cancel, Esc back; any other key
// is "Invalido..." and the question again.
enum class SaveAnswer { save, cancel, back };
SaveAnswer confirmSave(Program& p, ScreenKit& kit);

// Row 24.
void showHelpLine24(Program& p, ScreenKit& kit);
void showMessageWait24(Program& p, ScreenKit& kit);
void showMessage24(Program& p, ScreenKit& kit);
void showMessageTimed24(Program& p, ScreenKit& kit);
// The pick windows and small recipe editors: columns 2-79 only, keeping the row's edge cells.
void showStatusMessage24(Program& p, ScreenKit& kit);
void showStatusMessageTimed24(Program& p, ScreenKit& kit);

// kit.messageText at (23, 2) in the current colour, with a "." at (23, 70) during the delay.
void showMessageTimedPlain(Program& p, ScreenKit& kit);

// The fixed messages; each sets kit.messageText and shows it on the program's message line.
void msgCheckPrinter(Program& p, ScreenKit& kit);    // waits
void msgNoSpace(Program& p, ScreenKit& kit);         // waits
void msgAlreadyExists(Program& p, ScreenKit& kit);   // waits
void msgNotFound(Program& p, ScreenKit& kit);        // waits
void msgInvalid(Program& p, ScreenKit& kit);         // waits
void msgPrinting(Program& p, ScreenKit& kit);        // stays
void msgPrintDone(Program& p, ScreenKit& kit);       // bell, then timed
void msgPrintCancelled(Program& p, ScreenKit& kit);  // bell, then timed

}  // namespace costos
