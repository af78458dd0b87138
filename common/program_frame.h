#pragma once
// The frame of every program started from the costing menu: its run-time error handler, the
// session values and the company's six data files, its access key, and the inventory program it
// starts first on its main screen.
//
//   void runUnitCost(Program& p) {
//     UnitCostContext c;  // holds a CostingFrame and a ScreenKit
//     startCostingProgram(p, c.frame, c.kit, handleRuntimeError(c.kit), kUnitCostAccessKey);
//     runStockAux(p);
//     ...  // the program's own work
//     closeAllFiles(p);
//   }
#include <functional>
#include <optional>
#include <string>

#include "common/messages2.h"
#include "common/screen_kit.h"
#include "common/screen_kit2.h"
#include "datafiles/capacity_table.h"
#include "datafiles/session_flag.h"
#include "platform/errors.h"

namespace costos {

struct Program;

// What the loader takes from the session parameters, and the frame's two flags.
struct CostingFrame {
  std::string companyName;  // TIT, cut to CT characters
  CapacityTable capacities;
  std::string day;    // DIA
  std::string month;  // MES, the three-letter month name
  std::string year;   // ANO, two digits
  // FINS FTEM FBAS FCON FPAR FSPB, 12 characters each as stored.
  std::string ingredientFile;
  std::string companyConfigFile;
  std::string basicFile;
  std::string recipeFile;
  std::string parFile;
  std::string superBasicFile;
  float toolUsePct = 0;            // UH, on labour
  float indirectPct = 0;           // IDD, on the direct cost
  float vatPct = 0;                // IVA, on raw material
  std::string pageBreak;           // BH
  std::string oneLineDescription;  // DL
  std::string calculateCost;       // CAL
  std::string colorSet;            // COLOR, 40 characters
  float pluVatPct = 0;             // the IVA included in the PLU price
  int accessRefused = 0;           // 1 when the access key was refused
  int fileMissingFlag = 0;         // set by the file-missing handler on error 53
};

constexpr int kCostingPrinterWidth = 150;

// Reads the session parameters, fills the frame and the title values, opens the six data files
// under their fixed numbers and record lengths, and sets the printer width to 150 columns. A
// damaged session gives blank names, whose open is a run-time error for the handler.
void openDataFiles(Program& p, CostingFrame& frame, ScreenKit& kit);

// How the access-key box is drawn: with line characters (most programs), or with the raised and
// sunken boxes (the enlargers and the editors whose own screens say so).
enum class AccessKeyBox { lineCharacters, boxRoutines };

// The key of record `accessRecord` of "PSWACC.CST": five blanks let the program in without a
// box; otherwise five characters are typed without echo in the box and must equal it exactly.
// Sets frame.accessRefused and returns whether access was granted. The screen comes back as it
// was.
bool checkMenuAccess(Program& p, CostingFrame& frame, int accessRecord,
                     AccessKeyBox box = AccessKeyBox::lineCharacters);

// The same check with a box of the program's own: `askKey` draws it and reads the characters
// (readAccessKeyCharacters), only when the record holds a key.
bool checkMenuAccessWith(Program& p, CostingFrame& frame, int accessRecord,
                         const std::function<std::string(Program&)>& askKey);
// Five characters read without echo; an extended key counts as its two.
std::string readAccessKeyCharacters(Program& p);

// The inventory system's program, started through the command processor and waited for.
void runStockAux(Program& p);

// The start of every costing program: installs `handler`, opens the data files and checks the
// access key; a refused key closes all files, sets the session flag and ends the program, so this
// returns only to a program that may run.
void startCostingProgram(Program& p, CostingFrame& frame, ScreenKit& kit, ErrorHandler handler,
                         int accessRecord, AccessKeyBox box = AccessKeyBox::lineCharacters);

// "Error en los datos  53  Linea  120 . Llame a CORVAL.": each number with the blank PRINT put
// before and after it.
std::string runtimeErrorText(int error, int line);

// How a run-time error handler answers and where it writes. The four handlers below are made
// from it; a program whose own screens need another mix builds its own the same way.
struct RuntimeErrorStyle {
  struct Colour {
    int foreground;
    std::optional<int> background;  // none: the background stays as it is
  };
  int row = 23;  // "pd..." and the error line stand at column 1 of this row
  Colour busyColour{16, 15};
  std::optional<Colour> errorColour = Colour{16, 15};  // none: the current colour
  // Shown before a printer error (24, 25, 27) is retried; it waits for a key.
  std::function<void(Program&)> printerMessage;
  bool waitAfterError = true;  // one key after the error line, before the program ends
  // Error 53 sets it to 1 and the program goes on with the next statement.
  int* fileMissingFlag = nullptr;
  // Cases a program adds before the common ones: an answer, or none to go on to the common ones.
  std::function<std::optional<ErrorAnswer>(Program&, int error, int line)> ownCases;
  // Writes a text at column 1 of `row`; the second generation places it through its cursor.
  std::function<void(Program&, std::string_view)> writeLine;
};

ErrorHandler makeRuntimeErrorHandler(RuntimeErrorStyle style);

// Row 23: "pd..." and retry on 70; the printer message and retry on 24, 25 and 27; anything else
// the error line, one key, all files closed, the end.
ErrorHandler handleRuntimeError(ScreenKit& kit);
// The same on row 24, with the row-24 printer message.
ErrorHandler handleRuntimeError24(ScreenKit& kit);
// The row-23 handler, and error 53 sets the flag and goes on (a file that may be missing).
ErrorHandler handleRuntimeErrorFileMissing(ScreenKit& kit, int& fileMissingFlag);

// The same on row 24, with the row-24 printer message: a program whose texts stand on row 24 and
// that tests for a file that may be missing.
ErrorHandler handleRuntimeErrorFileMissing24(ScreenKit& kit, int& fileMissingFlag);

// The second generation's printer message: msgCheckPrinterV2, or msgCheckPrinterRed.
using PrinterMessageV2 = void (*)(Program&, ScreenKit2&);
// "pd..." in colour 30 and retry on 70; the program's printer message and retry on 24, 25 and
// 27; anything else the error line on row 23 without waiting, all files closed, the end.
// `ownCases` come first (one program answers error 53 its own way).
ErrorHandler handleRuntimeErrorV2(
    ScreenKit2& kit, PrinterMessageV2 printerMessage = msgCheckPrinterV2,
    std::function<std::optional<ErrorAnswer>(Program&, int error, int line)> ownCases = {});

}  // namespace costos
