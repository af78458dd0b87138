// BASEDIT: the básico catalogue's editor. One pass of its loop takes a number (or the next free
// one of a category), shows the record when it is in use and offers its deletion or change, then
// the description, unit and group, the grid of up to twenty ingredients and the save.
#include "catalog/basedit.h"

#include <optional>
#include <string>

#include "basic/text.h"
#include "common/boxes.h"
#include "common/field_editor.h"
#include "common/free_slot.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/option_box.h"
#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr std::string_view kGroupHelp = " Grupo al que pertenece.  Cualquier tecla del teclado.";
constexpr std::string_view kNoDescription = "Debe indicar una descripción...";

constexpr HelpKey kNumberKeys[] = {{63, "F8"}};

constexpr Cell kNumberCell{7, 10, 7};
constexpr Cell kDescriptionCell{7, 24, 37};
constexpr Cell kUnitCell{7, 67, 4};
constexpr Cell kGroupCell{7, 77, 1};

struct Editor : BasicEditor {
  const CatalogueEditorValues* values = nullptr;
  long recordNo = 0;
  bool isTitle = false;
  std::string description = std::string(37, ' ');
  std::string group = " ";
  std::string unit = std::string(4, ' ');
};

void showAt(Program& p, const Cell& cell, std::string_view value) {
  useColour(p, kValueColour);
  printAt(p, cell.row, cell.column, padRight(value, static_cast<std::size_t>(cell.width)));
  setColor(p, 7, 0);
}

// A message of the editor's own on row 24 with its one-character cell, and one key.
void showOwnMessage(Program& p, std::string_view text, int cellColumn) {
  bell(p);
  setColor(p, 16, 15);
  printAt(p, 24, 2, dosText(text));
  useColour(p, kEditingColour);
  printAt(p, 24, cellColumn, " ");
  locate(p, 24, cellColumn);
  readKey(p);
  blankEditorRow(p, 24);
  setColor(p, 7, 0);
}

std::string startingText(std::string_view value) {
  return trimBlanks(value).empty() ? std::string() : trimRight(value);
}

// The screen

void drawEditorScreen(Program& p, Editor& e) {
  drawEditorFrame(p);
  e.kit.title.programTitle = dosText(e.values->programTitle);
  drawTitle(p, e.kit);
  for (const BoxGeometry& b :
       {BoxGeometry{6, 9, 1, 7}, BoxGeometry{6, 23, 1, 37}, BoxGeometry{6, 66, 1, 4},
        BoxGeometry{6, 76, 1, 1}, BoxGeometry{11, 8, 10, 67}})
    drawSunkenBox(p, b);
  useColour(p, kLabelColour);
  printAt(p, 7, 3, "Clave");
  printAt(p, 7, 63, "Uni");
  printAt(p, 7, 73, "Gpo");
  printAt(p, 10, 5, "No");
  printAt(p, 10, 10, "Clave");
  printAt(p, 10, 27, dosText("Descripción del insumo"));
  printAt(p, 10, 63, "Unid");
  printAt(p, 10, 69, "Volumen");
  setColor(p, 7, 0);
}

void restartPrompts(Program& p, Editor& e) {
  for (const Cell& c : {kNumberCell, kDescriptionCell, kUnitCell, kGroupCell}) showAt(p, c, "");
  resetComponentLines(p, e);
  clearLineNumberCell(p);
}

FoundItem<BasicRecord> readByNumber(Program& p, const Editor& e, std::string_view number) {
  return e.values->kind == 4 ? getBasicByNumber(p, e.frame.capacities, number)
                             : getSuperbasicByNumber(p, e.frame.capacities, number);
}

int checkNumber(Program& p, const Editor& e, std::string_view number) {
  return e.values->kind == 4 ? checkBasicNumber(p, e.frame.capacities, number)
                             : checkSuperbasicNumber(p, e.frame.capacities, number);
}

// The header values shown from the record.
void showHeader(Program& p, Editor& e) {
  e.description = e.record.description();
  e.unit = e.record.analysisUnit();
  e.group = e.record.group();
  showAt(p, kDescriptionCell, e.description);
  if (e.isTitle) return;
  showAt(p, kUnitCell, e.unit);
  showAt(p, kGroupCell, e.group);
}

// The record goes back to the file

void saveRecord(Program& p, Editor& e) {
  const char first = e.record.component(1).number[0];
  const bool allowed = e.isTitle || e.values->savableKinds.find(first) != std::string_view::npos;
  if (!allowed) {
    blankEditorRow(p, 24);
    showOwnMessage(p, e.values->refusedSave, e.values->refusedSaveCell);
    return;
  }
  e.record.setItemNumber(e.number);
  e.record.setStatus(kStatusInUse);
  e.record.setGroup(e.group);
  putRecord(p, e.values->fileNumber, e.recordNo, e.record.bytes());
  bell(p);
}

void deleteRecord(Program& p, Editor& e) {
  if (!confirmDeletion(p, e.kit, true)) return;
  BasicRecord freed = makeFreeSlot<BasicRecord>(e.record.itemNumber());
  putRecord(p, e.values->fileNumber, e.recordNo, freed.bytes());
  bell(p);
}

// The header fields

bool editDescription(Program& p, Editor& e) {
  while (true) {
    showEditorHelp(p, e.kit, e.values->descriptionHelp);
    std::string typed = startingText(e.description);
    const int key = editEditorCell(p, e.kit, kDescriptionCell, FieldType::freeText, typed);
    if (isEscOrUp(key)) return false;
    e.description = padRight(typed, 37);
    showAt(p, kDescriptionCell, e.description);
    e.record.setDescriptionField(e.description + e.group);
    blankEditorRow(p, 24);
    if (!trimBlanks(e.record.description()).empty()) return true;
    showOwnMessage(p, kNoDescription, 34);
  }
}

bool editUnit(Program& p, Editor& e) {
  showEditorHelp(p, e.kit, e.values->unitHelp);
  std::string typed = startingText(e.unit);
  const int key = editEditorCell(p, e.kit, kUnitCell, FieldType::freeText, typed);
  if (!isEscOrUp(key) && !typed.empty()) {
    e.unit = padRight(typed, 4);
    e.record.setAnalysisUnit(e.unit);
  }
  showAt(p, kUnitCell, e.unit);
  return !isEscOrUp(key);
}

bool editGroup(Program& p, Editor& e) {
  showEditorHelp(p, e.kit, kGroupHelp);
  std::string typed = startingText(e.group);
  const int key = editEditorCell(p, e.kit, kGroupCell, FieldType::freeText, typed);
  if (!isEscOrUp(key) && !typed.empty()) {
    e.group = typed.substr(0, 1);
    e.record.setGroup(e.group);
  }
  showAt(p, kGroupCell, e.group);
  return !isEscOrUp(key);
}

enum class Confirmation { back, saved, cancelled };

Confirmation confirmSave(Program& p, Editor& e) {
  while (true) {
    showBasicCostBox(p, e);
    const int key = askSaveCancelBox(p, e.kit);
    const std::string answer = e.kit.field.text;
    hideCostBox(p, e);
    if (isEscOrUp(key)) return Confirmation::back;
    if (key == exit_key::kF1 || answer == "1") {
      saveRecord(p, e);
      return Confirmation::saved;
    }
    if (key == kF2 || answer == "C" || answer == "c") return Confirmation::cancelled;
    msgInvalid(p, e.kit);
  }
}

// Description, unit, group, grid and save; Esc or Up walks back, from the description to the
// cleared prompt.
void editHeaderFields(Program& p, Editor& e) {
  enum Step { description, unit, group, grid, confirm };
  int step = description;
  GridEntry entry = GridEntry::firstSlot;
  while (true) {
    switch (step) {
      case description:
        if (!editDescription(p, e)) return;
        step = e.isTitle ? confirm : unit;
        break;
      case unit:
        step = editUnit(p, e) ? group : description;
        break;
      case group:
        step = editGroup(p, e) ? grid : unit;
        entry = GridEntry::firstSlot;
        break;
      case grid:
        switch (editComponentGrid(p, e, entry)) {
          case GridExit::backToGroup:
            step = group;
            break;
          case GridExit::endOfEntry:
            step = confirm;
            break;
          case GridExit::save:
            saveRecord(p, e);
            return;
        }
        break;
      default:
        if (confirmSave(p, e) != Confirmation::back) return;
        step = e.isTitle ? description : grid;
        entry = GridEntry::previousSlot;
        break;
    }
  }
}

// The number prompt

std::optional<std::string> askItemNumber(Program& p, Editor& e, bool& ended) {
  e.description = std::string(37, ' ');
  e.group = " ";
  e.unit = std::string(4, ' ');
  showEditorHelp(p, e.kit, e.values->numberHelp, kNumberKeys);
  std::string typed;
  const int key = editEditorCell(p, e.kit, kNumberCell, FieldType::digitsOnly, typed);
  if (isEscOrUp(key)) {
    ended = true;
    return std::nullopt;
  }
  if (key == kF8) {
    std::optional<std::string> chosen =
        startPickWindow(p, e, kDescriptionCell.row, kDescriptionCell.column, e.values->pickCommand);
    if (!chosen) return std::nullopt;
    typed = *chosen;
  }
  const EditorKinds kinds{e.values->kind, e.values->kind};
  FreeSlotRequest request =
      requestFreeSlot(p, e.values->fileNumber, e.frame.capacities, typed, kinds);
  return numberAfterFreeSlotRequest(p, e.kit, request, typed);
}

bool promptPass(Program& p, Editor& e) {
  bool ended = false;
  std::optional<std::string> number = askItemNumber(p, e, ended);
  if (ended) return false;
  if (!number) return true;
  e.number = *number;
  showAt(p, kNumberCell, e.number);
  if (checkNumber(p, e, e.number) != 0) {
    msgInvalid(p, e.kit);
    showAt(p, kNumberCell, "");
    return true;
  }
  FoundItem<BasicRecord> found = readByNumber(p, e, e.number);
  e.recordNo = found.recordNumber;
  e.isTitle = e.number.substr(3, 4) == "0001";
  e.lineCount = 0;
  if (found.itemErrorFlag != 0) {
    // A record past the end of the file (zero bytes) is the free slot of its own number.
    e.record =
        found.record.itemNumber() == e.number ? found.record : makeFreeSlot<BasicRecord>(e.number);
    editHeaderFields(p, e);
    restartPrompts(p, e);
    return true;
  }
  e.record = found.record;
  showHeader(p, e);
  if (!e.isTitle) {
    loadComponentPage(p, e, 1);
    showBasicCostBox(p, e);
  }
  blankEditorRow(p, 24);
  const EditorChoice choice = askDeleteOrChange(p, e.kit, [&p, &e] {
    if (!e.isTitle) hideCostBox(p, e);
  });
  switch (choice) {
    case EditorChoice::back:
      break;
    case EditorChoice::deletion:
      deleteRecord(p, e);
      break;
    case EditorChoice::change:
      editHeaderFields(p, e);
      break;
  }
  restartPrompts(p, e);
  return true;
}

constexpr HelpKey kBasicGridKeys[] = {{37, "F1"}, {48, "F2"}, {57, "F5"}, {66, "F8"}};
constexpr GridKey kBasicGridActions[] = {
    {60, GridKeyAction::ingredientEditor}, {61, GridKeyAction::accept},
    {63, GridKeyAction::ownBasicView},     {64, GridKeyAction::accept},
    {66, GridKeyAction::pickIngredient},   {67, GridKeyAction::accept}};

constexpr GridValues kBasicGrid{
    .basicLines = false,
    .purchaseUnitWhenProc = true,
    .helpText = " Insumo que conforma esta receta.  F1=grabar  F2=Ains  F5=Cbás  F8=Iins. ",
    .helpKeys = kBasicGridKeys,
    .keys = kBasicGridActions,
    .topQuantityMask = "########",
    .unroundedBasicLines = false,
};

constexpr CatalogueEditorValues kBasicEditor{
    .programTitle = "Alta de básicos",
    .accessRecord = 10,
    .handlerOnRow24 = true,
    .fileNumber = kBasicFileNumber,
    .kind = 4,
    .numberHelp = " Indique 4010000 para número autoasignado de categoría 401.  F8=insertar",
    .pickCommand = "\\COSTSYS2\\PICKBAS",
    .descriptionHelp =
        " Es la descripción del básico (guarnición). Tiene 37 caracteres alfanuméricos",
    .unitHelp = " Es la unidad de análisis del básico (guarnición).",
    .savableKinds = "123",
    .refusedSave = "No se permite el alta de básicos sin insumos...",
    .refusedSaveCell = 50,
    .grid = &kBasicGrid,
};

}  // namespace

void runCatalogueEditor(Program& p, const CatalogueEditorValues& values) {
  Editor e;
  e.kit = catalogueEditorKit();
  e.values = &values;
  e.grid = values.grid;
  ErrorHandler handler =
      values.handlerOnRow24 ? handleRuntimeError24(e.kit) : handleRuntimeError(e.kit);
  startCostingProgram(p, e.frame, e.kit, handler, values.accessRecord);
  drawEditorScreen(p, e);
  restartPrompts(p, e);
  while (promptPass(p, e)) {
  }
  closeAllFiles(p);
}

void runBasEdit(Program& p) {
  runCatalogueEditor(p, kBasicEditor);
}

}  // namespace costos
