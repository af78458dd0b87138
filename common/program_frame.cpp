#include "common/program_frame.h"

#include <utility>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "datafiles/data_file_names.h"
#include "datafiles/file_enlarger.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr std::string_view kStockAuxPath = "\\STKSYS2\\STOCKAUX";
constexpr std::string_view kBusyText = "pd...";
constexpr std::size_t kScreenColumns = 80;

// The access-key box, rows 6-10 from column 57, and its input cell.
constexpr int kKeyBoxTop = 6;
constexpr int kKeyBoxLeft = 57;
constexpr int kKeyCellRow = 8;
constexpr int kKeyCellColumn = 76;
constexpr std::string_view kKeyBoxLines[] = {"┌────────────────────┐", "│                    │",
                                             "│ Clave de acceso:   │", "│                    │",
                                             "└────────────────────┘"};
constexpr std::string_view kKeyPrompt = "Clave de acceso:";

// The files in the order of their numbers, with the session's name of each.
struct OpenedFile {
  DataFile file;
  const std::string CostingFrame::*name;
};
constexpr OpenedFile kFrameFiles[] = {
    {DataFile::Ingredient, &CostingFrame::ingredientFile},
    {DataFile::CompanyConfig, &CostingFrame::companyConfigFile},
    {DataFile::Basic, &CostingFrame::basicFile},
    {DataFile::Recipe, &CostingFrame::recipeFile},
    {DataFile::Par, &CostingFrame::parFile},
    {DataFile::SuperBasic, &CostingFrame::superBasicFile},
};

void fillFrame(CostingFrame& frame, const SessionParams& session) {
  frame.companyName = session.companyName();
  frame.capacities = readCapacityTable(session.raw, 42);
  frame.day = session.day();
  frame.month = session.monthName();
  frame.year = session.year();
  frame.ingredientFile = session.ingredientFile();
  frame.companyConfigFile = session.companyConfigFile();
  frame.basicFile = session.basicFile();
  frame.recipeFile = session.recipeFile();
  frame.parFile = session.parFile();
  frame.superBasicFile = session.superBasicFile();
  frame.toolUsePct = session.toolUsePct();
  frame.indirectPct = session.indirectPct();
  frame.vatPct = session.ingredientVatPct();
  frame.pageBreak = session.pageBreak();
  frame.oneLineDescription = session.oneLineDescription();
  frame.calculateCost = session.calculateCost();
  frame.colorSet = session.colorSet();
  frame.pluVatPct = session.pluVatPct();
}

void drawKeyBoxWithLines(Program& p) {
  setColor(p, 15, 7);
  for (int i = 0; i < 5; ++i) printAt(p, kKeyBoxTop + i, kKeyBoxLeft, dosText(kKeyBoxLines[i]));
  // The lower and right edges in the dark shade.
  setColor(p, 0, 7);
  for (int row = 7; row <= 9; ++row) printAt(p, row, 78, dosText("│"));
  printAt(p, 10, 58, dosText("────────────────────┘"));
}

void drawKeyBoxWithBoxes(Program& p) {
  drawRaisedBox(p, BoxGeometry{kKeyBoxTop, kKeyBoxLeft, 3, 20});
  setColor(p, 15, 7);
  printAt(p, kKeyCellRow, 59, kKeyPrompt);
  drawSunkenBox(p, BoxGeometry{7, 75, 1, 1});
}

// INPUT$(5): five characters as typed, Enter and blanks included; an extended key gives its two
// characters.
std::string readFiveCharacters(Program& p) {
  std::string typed;
  while (typed.size() < kAccessKeyLength) typed += readKey(p);
  typed.resize(kAccessKeyLength);
  return typed;
}

bool isPrinterError(int error) {
  return error == dos_error::kPrinterTimeout || error == dos_error::kDeviceFault ||
         error == dos_error::kOutOfPaper;
}

void setStyleColour(Program& p, const RuntimeErrorStyle::Colour& colour) {
  setColor(p, colour.foreground, colour.background.value_or(p.background));
}

// The row's printer message of the first generation, whatever line the program's own messages
// use.
std::function<void(Program&)> printerMessageOnRow(ScreenKit& kit, MessageLine line) {
  return [&kit, line](Program& p) {
    MessageLine own = kit.messageLine;
    kit.messageLine = line;
    msgCheckPrinter(p, kit);
    kit.messageLine = own;
  };
}

RuntimeErrorStyle firstGenerationStyle(ScreenKit& kit, MessageLine line) {
  RuntimeErrorStyle style;
  style.row = line == MessageLine::row24 ? 24 : 23;
  style.printerMessage = printerMessageOnRow(kit, line);
  return style;
}

}  // namespace

void openDataFiles(Program& p, CostingFrame& frame, ScreenKit& kit) {
  // An enlargement that stopped half-way is finished before the session's capacities are read.
  finishReplacePlan(p);
  fillFrame(frame, readSessionParams(p));
  kit.title.day = frame.day;
  kit.title.month = frame.month;
  kit.title.year = frame.year;
  kit.title.companyName = frame.companyName;
  for (const OpenedFile& f : kFrameFiles) {
    openRandom(p, fileNumber(f.file), frame.*f.name, recordLength(f.file));
  }
  setPrinterWidth(p, kCostingPrinterWidth);
}

bool checkMenuAccess(Program& p, CostingFrame& frame, int accessRecord, AccessKeyBox box) {
  return checkMenuAccessWith(p, frame, accessRecord, [box](Program& q) {
    if (box == AccessKeyBox::boxRoutines) {
      drawKeyBoxWithBoxes(q);
    } else {
      drawKeyBoxWithLines(q);
    }
    setColor(q, 15, 1);
    printAt(q, kKeyCellRow, kKeyCellColumn, " ");
    locate(q, kKeyCellRow, kKeyCellColumn);
    setCursorShown(q, true);
    std::string typed = readFiveCharacters(q);
    setColor(q, 7, 0);
    return typed;
  });
}

bool checkMenuAccessWith(Program& p, CostingFrame& frame, int accessRecord,
                         const std::function<std::string(Program&)>& askKey) {
  ScreenBuffer saved;
  saveScreen(p, saved);
  openRandom(p, kMenuAccessKeyFileNumber, kMenuAccessKeyFile, MenuAccessKey::kLength);
  MenuAccessKey record(getRecord(p, kMenuAccessKeyFileNumber, accessRecord));
  if (record.hasNoKey()) {
    frame.accessRefused = 0;
  } else {
    frame.accessRefused = askKey(p) == record.accessKey() ? 0 : 1;
  }
  closeFile(p, kMenuAccessKeyFileNumber);
  restoreScreen(p, saved);
  return frame.accessRefused == 0;
}

std::string readAccessKeyCharacters(Program& p) {
  return readFiveCharacters(p);
}

void runStockAux(Program& p) {
  shell(p, kStockAuxPath);
}

void startCostingProgram(Program& p, CostingFrame& frame, ScreenKit& kit, ErrorHandler handler,
                         int accessRecord, AccessKeyBox box) {
  p.onError = std::move(handler);
  openDataFiles(p, frame, kit);
  if (checkMenuAccess(p, frame, accessRecord, box)) return;
  // One try only: the menu shows again and the next start skips the login.
  closeAllFiles(p);
  setSessionFlag(p);
  endProgram(p);
}

std::string runtimeErrorText(int error, int line) {
  return "Error en los datos " + basicStr(error) + " " + " Linea " + basicStr(line) + " " +
         ". Llame a CORVAL.";
}

ErrorHandler makeRuntimeErrorHandler(RuntimeErrorStyle style) {
  return [style = std::move(style)](Program& p, int error, int line) -> ErrorAnswer {
    auto write = [&](std::string_view text) {
      if (style.writeLine) {
        style.writeLine(p, text);
      } else {
        printAt(p, style.row, 1, text);
      }
    };
    if (style.ownCases) {
      if (std::optional<ErrorAnswer> answer = style.ownCases(p, error, line)) return *answer;
    }
    if (error == dos_error::kPermissionDenied) {
      setStyleColour(p, style.busyColour);
      write(kBusyText);
      return ErrorAnswer::Retry;
    }
    if (isPrinterError(error) && style.printerMessage) {
      style.printerMessage(p);
      return ErrorAnswer::Retry;
    }
    if (error == dos_error::kFileNotFound && style.fileMissingFlag) {
      *style.fileMissingFlag = 1;
      return ErrorAnswer::Continue;
    }
    if (style.errorColour) setStyleColour(p, *style.errorColour);
    // The row is blanked first: a longer message that stood there must not show past the end.
    printAt(p, style.row, 1, std::string(kScreenColumns, ' '));
    write(runtimeErrorText(error, line));
    if (style.waitAfterError) readKey(p);
    closeAllFiles(p);
    return ErrorAnswer::End;
  };
}

ErrorHandler handleRuntimeError(ScreenKit& kit) {
  return makeRuntimeErrorHandler(firstGenerationStyle(kit, MessageLine::row23));
}

ErrorHandler handleRuntimeError24(ScreenKit& kit) {
  return makeRuntimeErrorHandler(firstGenerationStyle(kit, MessageLine::row24));
}

ErrorHandler handleRuntimeErrorFileMissing(ScreenKit& kit, int& fileMissingFlag) {
  RuntimeErrorStyle style = firstGenerationStyle(kit, MessageLine::row23);
  style.fileMissingFlag = &fileMissingFlag;
  return makeRuntimeErrorHandler(std::move(style));
}

ErrorHandler handleRuntimeErrorFileMissing24(ScreenKit& kit, int& fileMissingFlag) {
  RuntimeErrorStyle style = firstGenerationStyle(kit, MessageLine::row24);
  style.fileMissingFlag = &fileMissingFlag;
  return makeRuntimeErrorHandler(std::move(style));
}

ErrorHandler handleRuntimeErrorV2(
    ScreenKit2& kit, PrinterMessageV2 printerMessage,
    std::function<std::optional<ErrorAnswer>(Program&, int error, int line)> ownCases) {
  RuntimeErrorStyle style;
  style.row = 23;
  style.busyColour = {30, std::nullopt};
  style.errorColour = std::nullopt;
  style.printerMessage = [&kit, printerMessage](Program& p) { printerMessage(p, kit); };
  style.waitAfterError = false;
  style.ownCases = std::move(ownCases);
  style.writeLine = [&kit](Program& p, std::string_view text) { writeAt(p, kit, 23, 1, text); };
  return makeRuntimeErrorHandler(std::move(style));
}

}  // namespace costos
