/*
 * Asks for new capacities, as categories and items per category of each item kind, and has the
 * data files rewritten to hold them. An EnlargerDefinition supplies what differs between
 * enlargers: texts, rows, whether lower values are accepted, and the relay job. runEnlarger starts
 * the program, draws the screen and hands over to askNewCapacities, which loops over the fields
 * until the user leaves. A confirmed save relays the files, after which the new capacities are the
 * baseline for the next round. capacityWritesFor separately describes how capacities go into the
 * configuration and session records.
 */
#include "companyfiles/enlarger_screen.h"

#include <string>
#include <string_view>
#include <vector>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "datafiles/session_params.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr std::string_view kWarning = "CUIDADO!!!... ESTE PROCESO ES MUY DELICADO.";
constexpr std::string_view kWarningLines[] = {
    "Verifique que se tenga el espacio disponible para el,",
    "crecimiento del archivo !!!.",
    "Se recomienda obtener un respaldo, como seguridad...",
    "Indique los nuevos parámetros del archivo.",
};
constexpr std::string_view kInterfaceLines[] = {
    "Usted tiene activada la",
    "interfase VIREO (TILLSYS).",
    "El sistema también aumen-",
    "tará estos archivos.",
};
constexpr std::string_view kInterfaceWords = "interfase VIREO";
constexpr std::string_view kColumnsLabel = "Cat  Esp";
constexpr std::string_view kCapacityLine = "│ 99 9999 │";

// Where the capacities begin in the company configuration record and, on the next line, in the
// session record. Each kind takes 4 bytes from there, in the order of kCapacityOrder.
constexpr int kConfigCapacities = 36;
constexpr int kSessionCapacities = 42;
constexpr int kFirstCountRow = 16;
constexpr int kCategoryWidth = 2;
constexpr int kItemWidth = 4;

// A line box of `width` columns whose inner lines hold `lines` after one blank, with its right
// and bottom edges shaded.
void drawLineBox(Program& p, int top, int left, int width, const std::vector<std::string>& lines) {
  int inner = width - 2;
  setColor(p, 15, 7);
  printAt(p, top, left, dosText("┌" + repeated("─", inner) + "┐"));
  int row = top + 1;
  for (const std::string& line : lines) {
    printAt(p, row++, left, dosText("│") + padRight(line, inner) + dosText("│"));
  }
  printAt(p, row, left, dosText("└" + repeated("─", inner) + "┘"));
  // Repaints the right and bottom edges over the finished box, so it has to come last. The top
  // right and bottom left corners keep the first colour.
  setColor(p, 0, 7);
  for (int r = top + 1; r < row; ++r) printAt(p, r, left + width - 1, dosText("│"));
  printAt(p, row, left + 1, dosText(repeated("─", inner) + "┘"));
}

int categoryColumn(const EnlargerDefinition& d) {
  return d.boxLeft + 2;
}
int itemColumn(const EnlargerDefinition& d) {
  return d.boxLeft + 5;
}
// Count rows are two apart: index 0 is on row 16, index 1 on row 18. The capacity box leaves the
// same gap between its cells.
int rowOf(std::size_t index) {
  return kFirstCountRow + 2 * static_cast<int>(index);
}

void drawCount(Program& p, const EnlargerDefinition& d, std::size_t row, bool items, int value) {
  setColor(p, 16, 15);
  if (items) {
    printAt(p, rowOf(row), itemColumn(d), printUsingCell("####", {value}));
  } else {
    printAt(p, rowOf(row), categoryColumn(d), printUsingCell("##", {value}));
  }
}

void showEnlargeScreen(Program& p, ScreenKit& kit, const EnlargerDefinition& d,
                       const CapacityTable& current, bool interfaceOn) {
  kit.title.programTitle = dosText(d.programTitle);
  drawTitle(p, kit);

  // The first inner line stays empty because kWarning is printed there, on row 7, in its own
  // colours.
  std::vector<std::string> warning{std::string()};
  for (std::string_view line : kWarningLines) warning.push_back(" " + dosText(line));
  drawLineBox(p, 6, 12, 57, warning);
  setColor(p, 16, 15);
  printAt(p, 7, 14, kWarning);

  setColor(p, 0, 7);
  printAt(p, 14, d.boxLeft + 1, kColumnsLabel);
  for (std::size_t i = 0; i < d.rows.size(); ++i) {
    printAt(p, rowOf(i), 2, dosText(d.rows[i].label));
  }
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < d.rows.size(); ++i) {
    if (i > 0) cells.emplace_back();
    // Converted before the cut because substr counts bytes and the bar takes three in UTF-8. The
    // nine characters kept fill the inside of the 11-column box.
    cells.push_back(dosText(kCapacityLine).substr(1, 9));
  }
  drawLineBox(p, 15, d.boxLeft, 11, cells);

  if (interfaceOn) {
    std::vector<std::string> lines;
    for (std::string_view line : kInterfaceLines) lines.push_back(" " + dosText(line));
    drawLineBox(p, 15, 40, 29, lines);
    setColor(p, 4, 7);
    printAt(p, 17, 42, kInterfaceWords);
  }
  for (std::size_t i = 0; i < d.rows.size(); ++i) {
    drawCount(p, d, i, false, current.categories(d.rows[i].kind));
    drawCount(p, d, i, true, current.itemsPerCategory(d.rows[i].kind));
  }
}

void runEnlargement(Program& p, const EnlargerDefinition& d, CostingFrame& frame,
                    const CapacityTable& capacities, bool interfaceOn) {
  // Built while the frame still holds the old capacities, so the job is given both the old and the
  // new ones.
  RelayJob job = d.job(p, frame, capacities, interfaceOn);
  RelayProgress progress;
  progress.show = [&p](long done, long total, std::string_view picture) {
    setColor(p, 16, 15);
    // The conversion to double comes before the multiplication, so large counts cannot overflow
    // and the fraction survives: 1 of 8 gives 12.5.
    printAt(p, 23, 70, printUsingCell(picture, {static_cast<double>(done) * 100 / total}));
  };
  progress.companionPass = [&p, &d]() {
    blankRow23(p, 16, 15);
    printAt(p, 23, 2, dosText(d.companionProgressText));
  };
  blankRow23(p, 16, 15);
  printAt(p, 23, 2, dosText(d.progressText));
  relayFiles(p, job, progress);
  // Set only after the relay returns. From here on these values are what askNewCapacities compares
  // with, both for "nothing changed" and for the lowest value accepted.
  frame.capacities = capacities;

  waitRunEnd(p);
  blankRow23(p, 15, 7);
}

// Field 2k is the categories of row k, field 2k + 1 its items per category.
int valueOf(const CapacityTable& t, const EnlargerDefinition& d, std::size_t field) {
  int kind = d.rows[field / 2].kind;
  return field % 2 == 0 ? t.categories(kind) : t.itemsPerCategory(kind);
}

// CapacityTable sets both numbers of a kind together, so the one not being edited is read and
// passed back unchanged.
void setValue(CapacityTable& t, const EnlargerDefinition& d, std::size_t field, int value) {
  int kind = d.rows[field / 2].kind;
  if (field % 2 == 0) {
    t.set(kind, value, t.itemsPerCategory(kind));
  } else {
    t.set(kind, t.categories(kind), value);
  }
}

// The index i runs over the fields, and i == fields stands for the confirmation. Typed values
// gather in a copy, and frame.capacities stays as it was until a relay has finished.
void askNewCapacities(Program& p, ScreenKit& kit, const EnlargerDefinition& d, CostingFrame& frame,
                      bool interfaceOn) {
  const std::size_t fields = 2 * d.rows.size();
  CapacityTable typed = frame.capacities;
  kit.field.fieldType = FieldType::digitsOnly;
  std::size_t i = 0;
  for (;;) {
    if (i == fields) {
      // With nothing changed there is nothing to relay, so the dialogue returns to the first field
      // without asking for confirmation.
      if (typed == frame.capacities) {
        i = 0;
        continue;
      }
      const SaveAnswer answer = confirmSave(p, kit);
      if (answer == SaveAnswer::back) {
        i = fields - 1;
        continue;
      }
      if (answer == SaveAnswer::save) runEnlargement(p, d, frame, typed, interfaceOn);
      i = 0;
      continue;
    }

    const EnlargerRow& row = d.rows[i / 2];
    bool items = i % 2 == 1;
    kit.helpText = dosText(items ? row.itemsHelp : row.categoriesHelp);
    showHelpLine(p, kit);
    std::string text = std::to_string(valueOf(typed, d, i));
    setColor(p, 15, 1);
    int column = items ? itemColumn(d) : categoryColumn(d);
    int exit =
        kit.editor(p, kit.field, column, rowOf(i / 2), items ? kItemWidth : kCategoryWidth, text);
    if (exit == exit_key::kEsc || exit == exit_key::kUp) {
      if (i == 0) return;
      // Puts back the last accepted value over the text being abandoned. On the first field the
      // dialogue has already ended.
      drawCount(p, d, i / 2, items, valueOf(typed, d, i));
      --i;
      continue;
    }
    // Compared with the frame, not with the typed copy: a stored 500 raised to 800 can still be
    // brought down to 600, but 400 needs acceptsLower. A blank text gives the stored value again.
    int current = valueOf(frame.capacities, d, i);
    int value = current;
    if (!trimBlanks(text).empty()) {
      double number = basicVal(text);
      // The range is tested on the double, before the cast, so a number too big for an int never
      // reaches it. -1 marks a refused value.
      value = number >= 0 && number <= (items ? kMaxItemsPerCategory : kMaxCategories)
                  ? static_cast<int>(number)
                  : -1;
    }
    if (value < 0 || (value < current && !d.acceptsLower)) {
      msgInvalid(p, kit);
      continue;
    }
    setValue(typed, d, i, value);
    drawCount(p, d, i / 2, items, value);
    ++i;
  }
}

}  // namespace

// The values are written as one run starting at the first kind's position, so `kinds` must be
// neighbours in kCapacityOrder and listed in that order. A first kind at index 2 starts at 36 + 8
// = 44 in the configuration and 42 + 8 = 50 in the session.
std::vector<CapacityWrite> capacityWritesFor(Program& p, const CostingFrame& frame,
                                             const CapacityTable& capacities,
                                             const std::vector<int>& kinds) {
  std::vector<int> values;
  int index = -1;
  for (int kind : kinds) {
    for (std::size_t k = 0; k < kCapacityOrder.size(); ++k) {
      if (kCapacityOrder[k] == kind && index < 0) index = static_cast<int>(k);
    }
    values.push_back(capacities.categories(kind));
    values.push_back(capacities.itemsPerCategory(kind));
  }
  // The configuration file is addressed by the session's company record, while the session file is
  // written at record 1.
  int companyRecord = readSessionParams(p).companyRecord();
  return {
      CapacityWrite{frame.companyConfigFile, companyRecord, CompanyConfig::kLength,
                    kConfigCapacities + 4 * index, values},
      CapacityWrite{std::string(kSessionParamsFile), 1, SessionParams::kLength,
                    kSessionCapacities + 4 * index, values},
  };
}

void runEnlarger(Program& p, const EnlargerDefinition& d) {
  CostingFrame frame;
  ScreenKit kit;
  // A run of this session that stopped half-way is finished first, so that this one starts
  // from a whole company and its capacities.
  p.onError = handleRuntimeError(kit);
  // The error handler is already installed, so a failure while finishing the earlier run reaches
  // it too.
  finishReplacePlan(p);
  startCostingProgram(p, frame, kit, handleRuntimeError(kit), d.accessRecord,
                      AccessKeyBox::boxRoutines);
  runStockAux(p);
  bool interfaceOn = false;
  // Enlargers that do not read the switch leave it off, which omits the interface box and passes
  // false to the job.
  if (d.readsInterfaceSwitch) {
    CompanyConfig config(getRecord(p, kCompanyConfigFileNumber, 1));
    interfaceOn = config.posInterfaceFlag() == "1";
  }
  showEnlargeScreen(p, kit, d, frame.capacities, interfaceOn);
  askNewCapacities(p, kit, d, frame, interfaceOn);
  closeAllFiles(p);
}

}  // namespace costos
