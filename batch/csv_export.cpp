#include "batch/csv_export.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "datafiles/catalogue_slots.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr std::string_view kSystemTitle = "SISTEMA DE COSTOS";

constexpr int kInfoBoxTop = 16;
constexpr int kInfoBoxLeft = 47;
constexpr std::string_view kInfoBox[] = {
    "┌──────────────────────────────┐",  "│ El sistema creará el archivo │",
    "│ EXCeee.CSV  en \\POS y usted  │", "│ podrá importarlo a EXCEL.    │",
    "│ eee=caracteres de la empresa │",  "└──────────────────────────────┘",
};

constexpr std::string_view kFirstName = "PRIMERO";
constexpr std::string_view kLastName = "ULTIMO";
constexpr std::size_t kBoundNameWidth = 30;
constexpr int kNumberCells = 7;
constexpr std::string_view kPleaseWait = ". Favor de esperar...";

constexpr int kF8 = 66;

bool isBackKey(int exitKey) {
  return exitKey == exit_key::kEsc || exitKey == exit_key::kUp;
}

bool isBlank(std::string_view text) {
  return trimBlanks(text).empty();
}

// F8 in a number cell: the chosen item's number, or none. The index is closed at once, so the
// next look-up of the run opens it afresh.
std::optional<std::string> lookUpBound(Program& p, CsvExport& e, int row) {
  e.lookUp.lookupRow = row;
  e.lookUp.lookupColumn = 20;
  const bool chosen = lookUpByName(p, e.kit, e.lookUp, e.kind.lookUpKind, e.frame);
  closeFile(p, nameIndexFormOf(e.kind.lookUpKind).fileNumber);
  if (!chosen) return std::nullopt;
  return e.lookUp.lookupNumber;
}

int editNumberCell(Program& p, CsvExport& e, int row, std::string& text) {
  setColor(p, 15, 1);
  e.kit.field.fieldType = FieldType::digitsOnly;
  return e.kit.editor(p, e.kit.field, 11, row, kNumberCells, text);
}

void showHelp(Program& p, CsvExport& e, std::string_view help) {
  e.kit.helpText = dosText(help);
  showHelpLine(p, e.kit);
}

}  // namespace

void runCsvExport(Program& p, CsvExport& e, const CsvExportSteps& steps) {
  startCostingProgram(p, e.frame, e.kit, handleRuntimeError(e.kit), e.kind.accessRecord);
  if (steps.openOwnFiles) steps.openOwnFiles();
  runStockAux(p);
  e.kit.title.systemTitle = std::string(kSystemTitle);
  e.kit.title.programTitle = dosText(e.kind.programTitle);
  drawTitle(p, e.kit);
  setColor(p, 7, 0);
  showExportInfoBox(p, e);
  drawExportLabels(p, e.kind.thirdLabel);

  ReportRequest request;
  request.clearingSteps = {[&] { clearFromField(p); }, [&] { clearToField(p); },
                           steps.clearThirdField};
  request.prompts = {[&] { return promptFromItem(p, e); }, [&] { return promptToItem(p, e); },
                     steps.thirdPrompt, [&] { return confirmExport(p, e); },
                     [&] { return runExportFile(p, e, steps); }};
  restartRangePrompts(request);
  runReportRequest(request);
  closeAllFiles(p);
  endProgram(p);
}

void showExportInfoBox(Program& p, CsvExport& e) {
  saveScreen(p, e.beforeBox);
  setColor(p, 15, 7);
  int row = kInfoBoxTop;
  for (std::string_view line : kInfoBox) printAt(p, row++, kInfoBoxLeft, dosText(line));
  setColor(p, 4, 7);
  printAt(p, 18, 49, dosText(e.kind.boxPattern));
  printAt(p, 20, 49, "eee");
  setColor(p, 0, 7);
  printAt(p, 21, 48, repeated(dosText("─"), 30));
  for (int r = 17; r <= 20; ++r) printAt(p, r, 78, dosText("│"));
  printAt(p, 21, 78, dosText("┘"));
}

void drawExportLabels(Program& p, std::string_view thirdLabel) {
  setColor(p, 0, 7);
  printAt(p, 7, 2, "Desde  ");
  printAt(p, 9, 2, "Hasta  ");
  printAt(p, 11, 2, dosText(thirdLabel));
}

PromptOutcome promptFromItem(Program& p, CsvExport& e) {
  std::string text;  // empty at first; after "Invalido..." the rejected text
  for (;;) {
    e.from.number = std::string(kNumberCells, ' ');
    e.to.number = std::string(kNumberCells, ' ');
    e.groupFilter = " ";
    showHelp(p, e, e.kind.fromHelp);
    const int exit = editNumberCell(p, e, 7, text);
    std::string number = text;
    if (exit == kF8) {
      std::optional<std::string> chosen = lookUpBound(p, e, 7);
      text.clear();
      if (!chosen) continue;
      number = *chosen;
    } else if (isBackKey(exit)) {
      restoreScreen(p, e.beforeBox);
      closeAllFiles(p);
      endProgram(p);
    } else if (isBlank(text)) {
      e.from = {std::string(e.kind.firstNumber), padRight(kFirstName, kBoundNameWidth), 1};
      showFromField(p, e.from.number, e.from.name);
      return PromptOutcome::next;
    }
    if (e.kind.checkNumber(p, e.frame.capacities, number) != 0) {
      msgInvalid(p, e.kit);
      text = number;
      continue;
    }
    e.from = e.kind.readBound(p, e.frame.capacities, number);
    showFromField(p, e.from.number, e.from.name);
    return PromptOutcome::next;
  }
}

PromptOutcome promptToItem(Program& p, CsvExport& e) {
  for (;;) {
    showHelp(p, e, e.kind.toHelp);
    std::string text = isBlank(e.to.number) ? std::string() : e.to.number;
    const int exit = editNumberCell(p, e, 9, text);
    std::string number = text;
    if (exit == kF8) {
      std::optional<std::string> chosen = lookUpBound(p, e, 9);
      if (!chosen) continue;
      number = *chosen;
    } else if (exit == exit_key::kF10) {
      number = e.from.number;
    } else if (isBackKey(exit)) {
      return PromptOutcome::restart;
    }
    e.to.number = number;
    if (isBlank(number)) {
      e.to = e.kind.lastSlot(e.frame.capacities);
      e.to.name = padRight(kLastName, kBoundNameWidth);
      showToField(p, e.to.number, e.to.name);
      return PromptOutcome::next;
    }
    if (e.kind.checkNumber(p, e.frame.capacities, number) != 0) {
      msgInvalid(p, e.kit);
      continue;
    }
    ExportBound bound = e.kind.readBound(p, e.frame.capacities, number);
    if (bound.record < e.from.record) {
      msgInvalid(p, e.kit);
      continue;
    }
    e.to = bound;
    showToField(p, e.to.number, e.to.name);
    return PromptOutcome::next;
  }
}

PromptOutcome confirmExport(Program& p, CsvExport& e) {
  return confirmSavePrompt(p, e.kit);
}

PromptOutcome runExportFile(Program& p, CsvExport& e, const CsvExportSteps& steps) {
  const std::string name = exportFileName(e.kind.stem, e.frame.ingredientFile);
  blankRow23(p, 16, 15);
  printAt(p, 23, 2, dosText(e.kind.runMessage) + name + std::string(kPleaseWait));
  createExportFile(p, name);
  std::vector<std::string> header;
  for (std::string_view h : steps.headers) header.push_back(csvText(dosText(h)));
  writeCsvRow(p, header);

  e.heading.pending = false;
  const long first = static_cast<long>(e.from.record);
  const long last = static_cast<long>(e.to.record);
  for (long r = first; r <= last; ++r) steps.exportRecord(r);

  closeFile(p, kExportFileNumber);
  waitRunEnd(p);
  blankRow23(p, 15, 7);
  return PromptOutcome::restart;
}

void showExportProgress(Program& p, const CsvExport& e, long record) {
  setColor(p, 16, 15);
  const float percent =
      static_cast<float>(static_cast<double>(record) * 100 / static_cast<double>(e.to.record));
  printAt(p, 23, 70, printUsing(e.kind.progressMask, {percent}));
}

bool holdsExportableItem(const CapacityTable& capacities, DataFile file, long record,
                         std::string_view storedNumber, std::uint8_t status) {
  if (status == kStatusFree) return false;
  return carriesOwnNumber(capacities, file, record, storedNumber);
}

void keepCategoryTitle(CategoryHeading& heading, std::string_view itemNumber,
                       std::string_view title) {
  heading.category = leftText(itemNumber, 3);
  heading.title = std::string(title);
  heading.pending = true;
}

void writePendingHeading(Program& p, CategoryHeading& heading, std::string_view itemNumber,
                         int columns) {
  if (!heading.pending) return;
  heading.pending = false;
  if (heading.category != leftText(itemNumber, 3)) return;
  writeCsvRow(p, headingRow(heading.title, columns));
}

std::string exportFileName(std::string_view stem, std::string_view ingredientFileName) {
  return std::string(stem) + midText(ingredientFileName, 6, 3) + ".CSV";
}

void createExportFile(Program& p, std::string_view name) {
  // Opening for output first makes sure there is a file for the deletion to find.
  openOutput(p, kExportFileNumber, name);
  closeFile(p, kExportFileNumber);
  deleteFile(p, name);
  openOutput(p, kExportFileNumber, name);
}

std::string csvText(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    // A quote inside would end the value early and shift every later column.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string csvNumber(double value) {
  if (!std::isfinite(value)) return std::string();
  if (value == 0) return "0";  // -0 too
  // The shortest fixed form that reads back as the same double: no exponent, "0" before the
  // point, "." whatever the locale. The longest, a subnormal, needs some 330 characters.
  char buffer[512];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return std::string();
  return std::string(buffer, result.ptr);
}

std::string csvRow(const std::vector<std::string>& values) {
  std::string row;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) row += ',';
    row += values[i];
  }
  return row;
}

void writeCsvRow(Program& p, const std::vector<std::string>& values) {
  writeText(p, kExportFileNumber, csvRow(values));
}

std::vector<std::string> headingRow(std::string_view title, int columns) {
  std::vector<std::string> row{csvText(" "), csvText(title)};
  for (int i = 2; i < columns; ++i) row.push_back(csvText(" "));
  return row;
}

}  // namespace costos
