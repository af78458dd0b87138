#include "catalog/component_grid.h"

#include <cmath>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/catalogue_cache.h"
#include "common/handover.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/recipe_cost.h"
#include "common/roundings.h"
#include "datafiles/data_file_names.h"
#include "platform/output.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr int kNumberColumn = 9;
constexpr int kDescriptionColumn = 17;
constexpr int kUnitColumn = 63;
constexpr int kQuantityColumn = 68;
constexpr int kNumberWidth = 7;
constexpr int kDescriptionWidth = 45;
constexpr int kUnitWidth = 4;
constexpr int kQuantityWidth = 8;
constexpr int kPageLines = 10;
constexpr std::string_view kQuantityHelp = " Es la porción en la receta.  0=ignorar.";
constexpr HelpKey kQuantityKeys[] = {{32, "0"}};
constexpr std::string_view kMissing = "NO EXISTE";
constexpr double kLargestShownCost = 999999.9999;

int rowOf(int line) {
  return 11 + line;
}

// Slot n's place in the 220 characters of the list (1, 12, ... 210), as a record position.
int slotPosition(int slot) {
  return 51 + kComponentSlotLength * (slot - 1);
}

// What a slot's row shows of its item.
struct SlotDisplay {
  bool exists = false;
  std::string description;
  std::string unit;
};

SlotDisplay lookUpSlot(Program& p, const BasicEditor& e, std::string_view number) {
  SlotDisplay d;
  if (e.grid->basicLines && !number.empty() && number[0] == '4') {
    FoundItem<BasicRecord> found = getBasicByNumber(p, e.frame.capacities, number);
    if (found.itemErrorFlag != 0) return d;
    d.exists = true;
    d.description = found.record.description() + std::string(8, ' ');
    d.unit = found.record.analysisUnit();
    return d;
  }
  FoundItem<IngredientRecord> found = getIngredientByNumber(p, e.frame.capacities, number);
  if (found.itemErrorFlag != 0) return d;
  d.exists = true;
  d.description = found.record.description();
  const bool proc = e.grid->purchaseUnitWhenProc && e.record.analysisUnit() == "PROC";
  d.unit = proc ? found.record.purchaseUnit() : found.record.analysisUnit();
  return d;
}

void showQuantity(Program& p, const BasicEditor& e, int line, float quantity) {
  useColour(p, kValueColour);
  printAt(p, rowOf(line), kQuantityColumn, quantityText(*e.grid, quantity));
}

void showSlotRow(Program& p, const BasicEditor& e, int line, const ComponentSlot& slot,
                 const SlotDisplay& d) {
  const int row = rowOf(line);
  useColour(p, kValueColour);
  printAt(p, row, kNumberColumn, padRight(slot.number, kNumberWidth));
  printAt(p, row, kDescriptionColumn,
          padRight(d.exists ? d.description : std::string(kMissing), kDescriptionWidth));
  printAt(p, row, kUnitColumn, padRight(d.exists ? d.unit : "", kUnitWidth));
  showQuantity(p, e, line, d.exists ? slot.quantity : 0.0f);
}

void showLineCount(Program& p, int count) {
  useColour(p, kValueColour);
  printAt(p, 11, 5, printUsingCell("##", {count}));
}

void blankSlotCells(Program& p, int line) {
  useColour(p, kValueColour);
  const int row = rowOf(line);
  printAt(p, row, kNumberColumn, std::string(kNumberWidth, ' '));
  printAt(p, row, kDescriptionColumn, std::string(kDescriptionWidth, ' '));
  printAt(p, row, kUnitColumn, std::string(kUnitWidth, ' '));
}

ComponentSlot currentSlot(const BasicEditor& e) {
  return e.record.component(e.slot);
}

// The shown number of the slot again, out of the editing colour.
void showSlotNumber(Program& p, const BasicEditor& e) {
  useColour(p, kValueColour);
  printAt(p, rowOf(e.line), kNumberColumn, padRight(currentSlot(e).number, kNumberWidth));
}

// A básico costed from its own slots at the ingredients' analysis prices as stored.
double unroundedBasicCost(CatalogueReader& reader, const BasicRecord& basic) {
  double cost = 0;
  for (int s = 1; s <= BasicRecord::kComponentSlots; ++s) {
    ComponentSlot slot = basic.component(s);
    if (slot.empty()) break;
    FoundItem<IngredientRecord> found = reader.ingredient(slot.number);
    double quantity = found.itemErrorFlag == 0 ? static_cast<double>(slot.quantity) : 0;
    double price = found.itemErrorFlag == 0 ? found.record.analysisPrice() : 0;
    cost = roundedTo4(cost) + roundedTo4(quantity * price);
  }
  return cost;
}

double linePrice(CatalogueReader& reader, const GridValues& values, const ComponentSlot& slot) {
  if (values.basicLines && slot.number[0] == '4') {
    FoundItem<BasicRecord> found = reader.basic(slot.number);
    if (found.itemErrorFlag != 0) return 0;
    return unroundedBasicCost(reader, found.record);
  }
  return reader.ingredientValue(slot.number).cost;
}

// The program keys

void startSaved(Program& p, BasicEditor& e, std::string_view command) {
  ScreenBuffer& saved = e.kit.buffers[0];
  saveScreen(p, saved);
  shell(p, command);
  restoreScreen(p, saved);
}

ViewItem viewItem(const BasicEditor& e, std::string_view key, std::string_view description,
                  std::string_view unit) {
  ViewItem item;
  item.key = std::string(key);
  item.description = padRight(description, 38);
  item.unit = std::string(unit);
  item.ingredientFile = e.frame.ingredientFile;
  item.capacities = e.frame.capacities;
  return item;
}

void viewSlotBasic(Program& p, BasicEditor& e) {
  ComponentSlot slot = currentSlot(e);
  if (slot.number[0] != '4') {
    startSaved(p, e, "\\COSTSYS2\\QBASCAT");
    return;
  }
  FoundItem<BasicRecord> found = getBasicByNumber(p, e.frame.capacities, slot.number);
  ViewItem item = found.itemErrorFlag == 0 ? viewItem(e, slot.number, found.record.description(),
                                                      found.record.analysisUnit())
                                           : viewItem(e, slot.number, kMissing, "");
  writeViewParams(p, kHandOverFile, ViewFile::basic, item);
  startSaved(p, e, "\\COSTSYS2\\VIEWBAS");
}

void runProgramKey(Program& p, BasicEditor& e, GridKeyAction action) {
  switch (action) {
    case GridKeyAction::ingredientEditor:
      startSaved(p, e, "\\COSTSYS2\\INGEDIT");
      break;
    case GridKeyAction::basicEditor:
      startSaved(p, e, "\\COSTSYS2\\BASEDIT");
      break;
    case GridKeyAction::ownBasicView:
      writeViewParams(p, kHandOverFile, ViewFile::basic,
                      viewItem(e, e.number, e.record.description(), e.record.analysisUnit()));
      shell(p, "\\COSTSYS2\\VIEWBAS");
      break;
    case GridKeyAction::slotBasicView:
      viewSlotBasic(p, e);
      break;
    case GridKeyAction::ownSuperbasicView:
      writeViewParams(p, kHandOverFile, ViewFile::superbasic,
                      viewItem(e, e.number, e.record.description(), e.record.analysisUnit()));
      startSaved(p, e, "\\COSTSYS2\\VIEWSUP");
      break;
    default:
      break;
  }
}

std::optional<GridKeyAction> keyAction(const GridValues& values, int key) {
  for (const GridKey& k : values.keys)
    if (k.key == key) return k.action;
  return std::nullopt;
}

// The number typed or chosen for the slot, checked for the editor's kinds; true when it stands
// in the list and the quantity follows.
bool acceptNumber(Program& p, BasicEditor& e, const std::string& typed) {
  const bool basic = e.grid->basicLines && typed[0] == '4';
  const int invalid = basic ? checkBasicNumber(p, e.frame.capacities, typed)
                            : checkIngredientNumber(p, e.frame.capacities, typed);
  if (invalid != 0) {
    msgInvalid(p, e.kit);
    bell(p);
    blankSlotCells(p, e.line);
    return false;
  }
  const bool missing = basic
                           ? getBasicByNumber(p, e.frame.capacities, typed).itemErrorFlag != 0
                           : getIngredientByNumber(p, e.frame.capacities, typed).itemErrorFlag != 0;
  if (missing) {
    msgNotFound(p, e.kit);
    blankSlotCells(p, e.line);
    return false;
  }
  e.record.raw.setText(slotPosition(e.slot), kNumberWidth, typed);
  SlotDisplay d = lookUpSlot(p, e, typed);
  const int row = rowOf(e.line);
  useColour(p, kValueColour);
  printAt(p, row, kNumberColumn, padRight(typed, kNumberWidth));
  printAt(p, row, kDescriptionColumn, padRight(d.description, kDescriptionWidth));
  printAt(p, row, kUnitColumn, padRight(d.unit, kUnitWidth));
  return true;
}

enum class NumberOutcome { quantity, previousQuantity, exitBack, exitEnd, exitSave, again };

NumberOutcome numberPrompt(Program& p, BasicEditor& e) {
  showEditorHelp(p, e.kit, e.grid->helpText, e.grid->helpKeys);
  std::string typed = trimBlanks(currentSlot(e).number);
  useColour(p, kEditingColour);
  e.kit.field.fieldType = FieldType::digitsOnly;
  const int key = e.kit.editor(p, e.kit.field, kNumberColumn, rowOf(e.line), kNumberWidth, typed);
  if (key == exit_key::kF1) {
    showBasicCostBox(p, e);
    hideCostBox(p, e);
    return NumberOutcome::exitSave;
  }
  if (isEscOrUp(key)) {
    if (e.slot == 1) {
      showSlotNumber(p, e);
      return NumberOutcome::exitBack;
    }
    if (e.slot == kPageLines + 1) {
      resetComponentLines(p, e);
      loadComponentPage(p, e, 1);
      e.slot = 1;
      e.line = 1;
      return NumberOutcome::again;
    }
    showSlotNumber(p, e);
    --e.line;
    --e.slot;
    return NumberOutcome::previousQuantity;
  }
  std::optional<GridKeyAction> action = keyAction(*e.grid, key);
  if (action == GridKeyAction::pickIngredient || action == GridKeyAction::pickBasic) {
    std::optional<std::string> chosen = startPickWindow(
        p, e, rowOf(e.line), kDescriptionColumn,
        action == GridKeyAction::pickBasic ? "\\COSTSYS2\\PICKBAS" : "\\COSTSYS2\\PICKINS");
    if (!chosen) return NumberOutcome::again;
    typed = *chosen;
  } else if (action && *action != GridKeyAction::accept) {
    runProgramKey(p, e, *action);
    return NumberOutcome::again;
  }
  useColour(p, kValueColour);
  printAt(p, rowOf(e.line), kNumberColumn, padRight(typed, kNumberWidth));
  if (typed.empty()) {
    if (e.slot > e.lineCount) {
      blankSlotCells(p, e.line);
      return NumberOutcome::exitEnd;
    }
    showSlotNumber(p, e);
    return NumberOutcome::quantity;
  }
  if (typed == "9") return NumberOutcome::exitEnd;
  return acceptNumber(p, e, typed) ? NumberOutcome::quantity : NumberOutcome::again;
}

// STR$ of the stored single without its sign position; none for four blanks.
std::string quantityStartText(const BasicEditor& e) {
  const int at = slotPosition(e.slot) + kNumberWidth;
  if (e.record.raw.bytes().substr(static_cast<std::size_t>(at - 1), 4) == "    ") return {};
  float q = e.record.raw.single(at);
  const double value = q;  // compared as a double: 99999999 has no single of its own
  if (!(value <= 99999999.0 && value >= -9999999.0)) q = 0;
  std::string text = basicStr(q);
  return text.empty() ? text : text.substr(1);
}

enum class QuantityOutcome { nextSlot, backToNumber };

QuantityOutcome quantityPrompt(Program& p, BasicEditor& e) {
  const int at = slotPosition(e.slot) + kNumberWidth;
  while (true) {
    showEditorHelp(p, e.kit, kQuantityHelp, kQuantityKeys);
    std::string typed = quantityStartText(e);
    useColour(p, kEditingColour);
    e.kit.field.fieldType = FieldType::decimalNumber;
    const int key =
        e.kit.editor(p, e.kit.field, kQuantityColumn, rowOf(e.line), kQuantityWidth, typed);
    const float stored = e.record.raw.single(at);
    if (isEscOrUp(key)) {
      showQuantity(p, e, e.line, stored);
      return QuantityOutcome::backToNumber;
    }
    // Left without a key typed, the slot keeps its four bytes whatever the field showed.
    if (e.kit.field.typed && !typed.empty()) {
      const double value = basicVal(typed);
      if (value > 99999999.0) {
        msgInvalid(p, e.kit);
        continue;
      }
      e.record.raw.setSingle(at, static_cast<float>(value));
    }
    showQuantity(p, e, e.line, e.record.raw.single(at));
    return QuantityOutcome::nextSlot;
  }
}

// After a quantity: the next slot, page 2 after slot 10. False after slot 20.
bool advanceSlot(Program& p, BasicEditor& e) {
  if (e.slot == kPageLines) {
    e.pageBase = kPageLines;
    clearComponentLines(p, e);
    loadComponentPage(p, e, 2);
    e.line = 1;
  } else {
    ++e.line;
  }
  ++e.slot;
  return e.slot <= BasicRecord::kComponentSlots;
}

}  // namespace

std::optional<std::string> startPickWindow(Program& p, BasicEditor& e, int row, int column,
                                           std::string_view command) {
  const std::string exchange = pickExchangeFileName(e.frame.ingredientFile);
  writePickRequest(p, kHandOverFile, exchange, row, column);
  ScreenBuffer& saved = e.kit.buffers[0];
  saveScreen(p, saved);
  useColour(p, kLabelColour);
  printAt(p, 23, 2, std::string(78, '\xC4'));  // "─"
  drawRaisedBox(p, BoxGeometry{row - 1, column - 1, 1, 32});
  shell(p, command);
  restoreScreen(p, saved);
  setColor(p, 7, 0);
  return readPickChoice(p, kHandOverFile, exchange);
}

void clearComponentLines(Program& p, const BasicEditor& e) {
  for (int line = 1; line <= kPageLines; ++line) {
    useColour(p, kLabelColour);
    printAt(p, rowOf(line), 5, printUsingCell("##", {e.pageBase + line}));
    blankSlotCells(p, line);
    printAt(p, rowOf(line), kQuantityColumn, std::string(kQuantityWidth, ' '));
  }
  setColor(p, 7, 0);
}

void resetComponentLines(Program& p, BasicEditor& e) {
  e.pageBase = 0;
  clearComponentLines(p, e);
}

void clearLineNumberCell(Program& p) {
  useColour(p, kValueColour);
  printAt(p, 11, 5, "  ");
  setColor(p, 7, 0);
}

void loadComponentPage(Program& p, BasicEditor& e, int page) {
  e.lineCount = 0;
  for (int s = 1; s <= BasicRecord::kComponentSlots; ++s) {
    ComponentSlot slot = e.record.component(s);
    if (slot.empty()) break;
    SlotDisplay d = lookUpSlot(p, e, slot.number);
    ++e.lineCount;
    const bool onPage = page == 1 ? e.lineCount <= kPageLines : e.lineCount > kPageLines;
    if (page == 1 || onPage) showLineCount(p, e.lineCount);
    if (onPage) showSlotRow(p, e, e.lineCount - (page == 1 ? 0 : kPageLines), slot, d);
  }
  setColor(p, 7, 0);
}

double basicCostBoxTotal(Program& p, const BasicEditor& e) {
  CachedCatalogueFiles reader(p, e.frame.capacities);
  if (!e.grid->unroundedBasicLines) return sumBasicComponentsPlain(reader, e.record);
  double total = 0;
  for (int s = 1; s <= BasicRecord::kComponentSlots; ++s) {
    ComponentSlot slot = e.record.component(s);
    if (slot.empty()) break;
    const double quantity = slot.quantity;
    const double line = quantity * linePrice(reader, *e.grid, slot);
    if (quantity != 0) total = roundedTo4(total) + roundedTo4(line);
  }
  return total;
}

std::string costBoxCell(double total) {
  if (!(total <= kLargestShownCost)) return std::string(11, ' ');
  return printUsingCell("######.####", {total});
}

void showBasicCostBox(Program& p, BasicEditor& e) {
  const double total = basicCostBoxTotal(p, e);
  saveScreen(p, e.underCostBox);
  drawRaisedBox(p, BoxGeometry{9, 32, 4, 13});
  drawSunkenBox(p, BoxGeometry{11, 33, 1, 11});
  useColour(p, kLabelColour);
  printAt(p, 10, 34, "   Costo   ");
  useColour(p, kValueColour);
  printAt(p, 12, 34, costBoxCell(total));
  setColor(p, 7, 0);
}

void hideCostBox(Program& p, BasicEditor& e) {
  restoreScreen(p, e.underCostBox);
}

std::string quantityText(const GridValues& values, float q) {
  auto cell = [q](std::string_view mask) {
    // What is no number at all still fills its eight cells and no more.
    return padRight(printUsingCell(mask, {q}), kQuantityWidth).substr(0, kQuantityWidth);
  };
  if (q > 999999) return cell(values.topQuantityMask);
  if (q > 99999) return cell("######.#");
  if (q > 9999) return cell("#####.##");
  if (q > 999) return cell("####.###");
  return cell("###.####");
}

GridExit editComponentGrid(Program& p, BasicEditor& e, GridEntry entry) {
  bool atQuantity = false;
  if (entry == GridEntry::firstSlot) {
    e.slot = 1;
    e.line = 1;
  } else {
    // Back from the save confirmation to the slot before; slot 10 is on page 1.
    if (e.slot == kPageLines + 1 && e.line == 1) {
      resetComponentLines(p, e);
      loadComponentPage(p, e, 1);
      e.line = kPageLines + 1;
    }
    if (e.line > 1) --e.line;
    if (e.slot > 1) --e.slot;
    atQuantity = true;
  }
  while (true) {
    if (!atQuantity) {
      switch (numberPrompt(p, e)) {
        case NumberOutcome::exitBack:
          return GridExit::backToGroup;
        case NumberOutcome::exitEnd:
          return GridExit::endOfEntry;
        case NumberOutcome::exitSave:
          return GridExit::save;
        case NumberOutcome::again:
          continue;
        case NumberOutcome::quantity:
        case NumberOutcome::previousQuantity:
          break;
      }
    }
    atQuantity = false;
    if (quantityPrompt(p, e) == QuantityOutcome::backToNumber) continue;
    if (!advanceSlot(p, e)) return GridExit::endOfEntry;
  }
}

}  // namespace costos
