#pragma once
// The one-screen programs of the installation, restore and backup procedures, and the printer and
// parameter utilities run by hand. No program of the system starts them; each shows its screen
// (or sends its command), reads one key where it has one, and ends.
#include <span>
#include <string_view>

namespace costos {

struct Program;

// A fixed box of an installation screen: its lines (UTF-8) written one a row from (top, column),
// each with a line end, in the colour its routine sets.
struct InstallBox {
  int column;
  int top;
  std::span<const std::string_view> lines;
  void (*colour)(Program&);
};

// The screen of an installation or restore message: cleared, the boxes, " Enter para continuar "
// on `promptRow`, any one key read at column 23 of that row, and, when `endsOnRow24`, the cursor
// left at the start of row 24 (an empty line written at (23, 2)).
struct InstallScreen {
  std::span<const InstallBox> boxes;
  int promptRow;
  bool endsOnRow24;
};
void showInstallScreen(Program& p, const InstallScreen& screen);

// A backup screen over the caller's screen, on the reminders' skeleton: today's date, the
// inventory's program, the title "Respaldar", the box with one text again in 4 on 7 and its edges
// shaded, and any one key on row 23.
struct BackupScreen {
  int top;
  int left;
  std::span<const std::string_view> lines;
  int highlightRow;
  int highlightColumn;
  std::string_view highlight;
  std::string_view hint;
};
void showBackupScreen(Program& p, const BackupScreen& screen);

// Sends one printer command at the costing reports' width of 150 columns.
void sendPrinterCommand(Program& p, std::string_view command);

void runSetupEnd(Program& p);  // SETUPEND: the installation is complete, with its capacities
void runRstStart(Program& p);  // RSTSTART: the warning before a backup is restored
void runDiskDone(Program& p);  // DISKDONE: remove the diskette
void runCodeBox(Program& p);   // CODEBOX: the access-code box, which checks nothing
void runSaveStrt(Program& p);  // SAVESTRT: the instructions before a backup
void runSaveDone(Program& p);  // SAVEDONE: the backup has ended
void runParmDump(Program& p);  // PARMDUMP: every field of the session parameters
void runCondFont(Program& p);  // CONDFONT: the printer's condensed pitch
void runNormFont(Program& p);  // NORMFONT: the printer's normal pitch
void runBrinco(Program& p);    // BRINCO: a form feed

}  // namespace costos
