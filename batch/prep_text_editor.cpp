#include "batch/prep_text_editor.h"

#include <optional>
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/field_editor.h"
#include "common/handover.h"
#include "common/messages.h"
#include "common/option_box.h"
#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "datafiles/data_file_names.h"
#include "datafiles/prep_text_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr int kPickFileNumber = 55;
constexpr int kShownLines = 12;
constexpr int kShownWidth = 76;
constexpr int kFirstLineRow = 10;
constexpr int kNumberRow = 7;
constexpr int kNumberColumn = 10;
constexpr int kDescriptionColumn = 20;
constexpr int kDescriptionWidth = 37;
constexpr int kUnitColumn = 66;
constexpr int kGroupColumn = 78;
constexpr int kF2 = 60;
constexpr int kF8 = 66;

enum class Step { restart, end };

struct PrepEditor {
  const PrepTextKind& kind;
  CostingFrame frame{};
  ScreenKit kit{};
  int fileMissing = 0;
  std::string number{};
  long recordNumber = 0;
  PrepTextRecord text{};
};

// The handler of these editors: its texts on row 24 from column 2, a missing file ignored.
ErrorHandler prepTextErrorHandler(PrepEditor& e) {
  RuntimeErrorStyle style;
  style.row = 24;
  style.printerMessage = [&e](Program& p) { msgCheckPrinter(p, e.kit); };
  style.fileMissingFlag = &e.fileMissing;
  style.writeLine = [](Program& p, std::string_view text) { printAt(p, 24, 2, text); };
  return makeRuntimeErrorHandler(std::move(style));
}

void drawPrepScreen(Program& p, PrepEditor& e) {
  drawEditorFrame(p);
  e.kit.title.programTitle = dosText(e.kind.programTitle);
  drawTitle(p, e.kit);
  setColor(p, 7, 0);
  for (const BoxGeometry& b :
       {BoxGeometry{6, 9, 1, 7}, BoxGeometry{6, 19, 1, 37}, BoxGeometry{6, 65, 1, 4},
        BoxGeometry{6, 77, 1, 1}, BoxGeometry{9, 2, 12, 76}}) {
    drawSunkenBox(p, b);
  }
}

std::string shownLine(std::string_view line) {
  return padRight(leftText(line, kShownWidth), kShownWidth);
}

void showLine(Program& p, int row, std::string_view text) {
  setColor(p, 15, 7);
  printAt(p, row, 3, shownLine(text));
}

void startItem(Program& p, PrepEditor& e) {
  setColor(p, 0, 7);
  printAt(p, kNumberRow, 3, "Clave");
  setColor(p, 15, 7);
  printAt(p, kNumberRow, kNumberColumn, std::string(7, ' '));
  printAt(p, kNumberRow, kDescriptionColumn, std::string(kDescriptionWidth, ' '));
  printAt(p, kNumberRow, kUnitColumn, std::string(4, ' '));
  printAt(p, kNumberRow, kGroupColumn, " ");
  for (int i = 0; i < kShownLines; ++i)
    printAt(p, kFirstLineRow + i, 3, std::string(kShownWidth, ' '));
  e.text = PrepTextRecord(std::string(PrepTextRecord::kLength, ' '));
}

int editCell(Program& p, PrepEditor& e, int row, int column, int length, FieldType type,
             std::string& text) {
  setColor(p, 15, 1);
  e.kit.field.fieldType = type;
  return e.kit.editor(p, e.kit.field, column, row, length, text);
}

// The number typed or picked, checked and read; none when the prompt is to be asked again.
std::optional<PrepItem> askItem(Program& p, PrepEditor& e, bool& ended) {
  showEditorHelp(p, e.kit, e.kind.numberHelp, {e.kind.f8});
  std::string typed;
  const int key = editCell(p, e, kNumberRow, kNumberColumn, 7, FieldType::digitsOnly, typed);
  if (isEscOrUp(key)) {
    ended = true;
    return std::nullopt;
  }
  if (key == kF8) {
    std::optional<std::string> chosen =
        pickThroughWindow(p, kPickFileNumber, pickExchangeFileName(e.frame.ingredientFile),
                          kNumberRow, kDescriptionColumn, e.kind.pickCommand);
    if (!chosen) return std::nullopt;
    typed = *chosen;
  }
  if (e.kind.checkNumber(p, e.frame.capacities, typed) != 0) {
    msgInvalid(p, e.kit);
    return std::nullopt;
  }
  PrepItem item = e.kind.readItem(p, e.frame.capacities, typed);
  if (item.itemErrorFlag != 0) {
    msgNotFound(p, e.kit);
    return std::nullopt;
  }
  e.number = typed;
  return item;
}

void showItem(Program& p, PrepEditor& e, const PrepItem& item) {
  e.recordNumber = item.recordNumber;
  std::string bytes = getRecord(p, kPrepTextFileNumber, e.recordNumber);
  bytes.resize(PrepTextRecord::kLength, ' ');
  // A record past the end of the file reads as zero bytes: the text is blank.
  for (char& c : bytes) {
    if (c == '\0') c = ' ';
  }
  e.text = PrepTextRecord(bytes);
  setColor(p, 15, 7);
  printAt(p, kNumberRow, kNumberColumn, e.number);
  printAt(p, kNumberRow, kDescriptionColumn,
          padRight(leftText(item.description, kDescriptionWidth), kDescriptionWidth));
  printAt(p, kNumberRow, kUnitColumn, padRight(item.unit, 4));
  printAt(p, kNumberRow, kGroupColumn, padRight(item.group, 1));
  for (int i = 1; i <= kShownLines; ++i) showLine(p, kFirstLineRow + i - 1, e.text.line(i));
}

void showPrepLineHelp(Program& p, int line) {
  setColor(p, 15, 7);
  printAt(p, 24, 1, std::string(80, ' '));
  printAt(p, 24, 2, printUsingCell("##", {line}));
  printAt(p, 24, 5,
          dosText("Preparación.   Enter=No modifica,   ") + "\x18 \x19" +
              "=desplazarse,   F1=grabar. ");
  setColor(p, 16, 15);
  printAt(p, 24, 20, "Enter");
  printAt(p, 24, 41, "\x18");
  printAt(p, 24, 43, "\x19");
  printAt(p, 24, 60, "F1");
}

void savePrepText(Program& p, PrepEditor& e) {
  putRecord(p, kPrepTextFileNumber, e.recordNumber, e.text.bytes());
  bell(p);
}

enum class Confirmed { save, cancel, back };

Confirmed confirmPrepText(Program& p, PrepEditor& e) {
  while (true) {
    const int key = askSaveCancelBox(p, e.kit);
    const std::string answer = e.kit.field.text;
    if (isEscOrUp(key)) return Confirmed::back;
    if (key == exit_key::kF1 || answer == "1") return Confirmed::save;
    if (key == kF2 || answer == "C" || answer == "c") return Confirmed::cancel;
    msgInvalid(p, e.kit);
  }
}

// Lines 1-12 of the text, moving down with Enter or Down and up with Esc or Up; F1 saves what
// the lines held before this one's typing.
void editPrepLines(Program& p, PrepEditor& e) {
  int i = 1;
  while (true) {
    if (i > kShownLines) {
      switch (confirmPrepText(p, e)) {
        case Confirmed::save:
          savePrepText(p, e);
          return;
        case Confirmed::cancel:
          return;
        case Confirmed::back:
          i = kShownLines;
          continue;
      }
    }
    const int row = kFirstLineRow + i - 1;
    const std::string stored = e.text.line(i);
    const std::string current = trimBlanks(leftText(stored, kShownWidth)).empty()
                                    ? std::string()
                                    : trimRight(leftText(stored, kShownWidth));
    showPrepLineHelp(p, i);
    std::string typed = current;
    const int key = editCell(p, e, row, 3, kShownWidth, FieldType::freeText, typed);
    const bool keyTyped = e.kit.field.typed;
    if (isEscOrUp(key)) {
      // The screen shows what the line keeps.
      showLine(p, row, stored);
      if (i == 1) return;
      --i;
      continue;
    }
    if (key == exit_key::kF1) {
      showLine(p, row, stored);
      savePrepText(p, e);
      return;
    }
    // A line passed without a key keeps its 78 characters, leading blanks included.
    if (keyTyped && !typed.empty()) {
      e.text.setLine(i, padRight(typed, kShownWidth) + "  ");
    }
    showLine(p, row, e.text.line(i));
    ++i;
  }
}

Step editItem(Program& p, PrepEditor& e) {
  startItem(p, e);
  bool ended = false;
  while (true) {
    std::optional<PrepItem> item = askItem(p, e, ended);
    if (ended) return Step::end;
    if (!item) continue;
    showItem(p, e, *item);
    editPrepLines(p, e);
    return Step::restart;
  }
}

}  // namespace

void runPrepTextEditor(Program& p, const PrepTextKind& kind) {
  PrepEditor e{kind};
  e.kit.messageLine = MessageLine::row24;
  startCostingProgram(p, e.frame, e.kit, prepTextErrorHandler(e), kind.accessRecord,
                      AccessKeyBox::boxRoutines);
  openRandom(p, kPrepTextFileNumber, companionName(e.frame.ingredientFile, kind.fileKind),
             static_cast<int>(PrepTextRecord::kLength));
  drawPrepScreen(p, e);
  while (editItem(p, e) == Step::restart) {
  }
  closeFile(p, kPrepTextFileNumber);
  closeAllFiles(p);
}

}  // namespace costos
