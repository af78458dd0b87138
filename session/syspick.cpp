// SYSPICK: the older generation's systems menu. An older program that opened the company's files
// chains to it; it reads no record (so files of any record length will do), shows the company
// and the date pieces of ChainCommon as they were handed, and chains on to the menu of the
// system chosen with the files still open. Started by hand it shows empty texts and works the
// same.
#include <optional>
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/frames2.h"
#include "common/messages2.h"
#include "common/program_frame.h"
#include "common/screen_kit2.h"
#include "datafiles/chain_common.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "session/legacy_programs.h"

namespace costos {

namespace {

// No colour set is read: pair 1, the title's, is 14 on 1, and so the band is 1 on 1.
constexpr std::string_view kFixedColorSet = "1401";

constexpr std::string_view kSystemTitle = "SISTEMA DE COSTOS";
constexpr std::string_view kMenuTitle = "Menú de sistemas";
constexpr int kTitleWidth = 79;
constexpr ShadeArea kShadedArea{5, 21, 2, 78};

constexpr int kBoxColumn = 28;
constexpr std::string_view kBox[] = {
    "╓─────────────────────╖", "║ <1>  COSTOS         ║", "║ <2>  PRESUPUESTOS   ║",
    "║ <3>  CUANTIFICACION ║", "║ ESC  TERMINAR       ║", "╙─────────────────────╜",
};
constexpr int kBoxRow = 8;
constexpr int kChoiceRow = 15;
constexpr int kChoiceColumn = 42;

// The menus the options chain to; option 4 (or Esc) ends.
constexpr std::string_view kTargets[] = {"\\COSTSYS\\COSTNAV", "\\COSTSYS\\BUDGNAV",
                                         "\\COSTSYS\\QUANTNAV"};
constexpr int kEndOption = 4;

constexpr std::string_view kNotInstalled = "SISTEMA NO INSTALADO...";
constexpr std::string_view kEndOfProcess = "FIN DE PROCESO...";
constexpr std::string_view kPleaseWait = "FAVOR DE ESPERAR...";

struct SysPick {
  ScreenKit2 kit;
  ChainCommon common;
};

// A menu program that is not there ends the program with its files closed, and no key.
ErrorHandler handleSysPickErrors(ScreenKit2& kit) {
  return handleRuntimeErrorV2(kit, msgCheckPrinterRed,
                              [&kit](Program& p, int error, int) -> std::optional<ErrorAnswer> {
                                if (error != dos_error::kFileNotFound) return std::nullopt;
                                writeAt(p, kit, 23, 2, kNotInstalled);
                                closeAllFiles(p);
                                return ErrorAnswer::End;
                              });
}

void writeCentred(Program& p, ScreenKit2& kit, int row, std::string_view text) {
  int column = centreColumn(kit.field, text, kTitleWidth);
  writeAt(p, kit, row, column, text);
}

void drawTitleRows(Program& p, SysPick& s) {
  const LegacyContext& c = s.common.legacy;
  colorPair1(p, s.kit);
  writeAt(p, s.kit, 2, 3, c.day + "-" + c.month + "-" + c.year);
  writeCentred(p, s.kit, 2, kSystemTitle);
  writeAt(p, s.kit, 3, 3, dosText(kMenuTitle));
  writeCentred(p, s.kit, 3, c.companyName);
  drawRightsNoticeV2(p, s.kit);
}

void drawMenu(Program& p, SysPick& s) {
  clearScreen(p);
  drawTitledFrame(p, s.kit);
  drawTitleRows(p, s);
  shadeRectangle(p, s.kit, kShadedArea);
  color7(p);
  int row = kBoxRow;
  for (std::string_view line : kBox) writeAt(p, s.kit, row++, kBoxColumn, dosText(line));
  writeAt(p, s.kit, kChoiceRow, kBoxColumn, "FUNCION ... :");
  writeAt(p, s.kit, kChoiceRow, kChoiceColumn, " ");
  color15(p);
}

// One key without echo until it is 1 to 4 (Esc is 4); a refused key stays in the cell.
int readOption(Program& p, SysPick& s) {
  while (true) {
    s.kit.field.row = kChoiceRow;
    s.kit.field.column = kChoiceColumn;
    gotoXY(p, s.kit);
    Key key = readKey(p);
    if (key == keys::plain(keys::kEsc)) {
      writeAtAndStay(p, s.kit, kChoiceRow, kChoiceColumn, "ESC");
      return kEndOption;
    }
    writeAtAndStay(p, s.kit, kChoiceRow, kChoiceColumn, key);
    int option = static_cast<int>(basicVal(key));
    if (option >= 1 && option <= kEndOption) return option;
    ringBell(p, s.kit);
  }
}

}  // namespace

void runSysPick(Program& p) {
  SysPick s;
  s.kit.colorSetText = padRight(kFixedColorSet, s.kit.colorSetText.size());
  s.common = receiveChainCommon(p);
  p.onError = handleSysPickErrors(s.kit);
  drawMenu(p, s);
  int option = readOption(p, s);
  if (option == kEndOption) {
    writeAt(p, s.kit, 23, 2, kEndOfProcess);
    closeAllFiles(p);
    endProgram(p);
  }
  writeAt(p, s.kit, 23, 2, kPleaseWait);
  handChainCommon(p, s.common);
  chain(p, kTargets[option - 1]);
}

}  // namespace costos
