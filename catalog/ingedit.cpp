// INGEDIT: the ingredient catalogue's editor for raw material, labour and equipment. One pass of
// its loop takes a number (or the next free one of a category), shows the ingredient when it
// exists and offers its deletion or change; the fields end in the save box, whose save writes
// the ingredient and its IVA table and selection flags in the inventory item record.
#include "catalog/ingedit.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "basic/dates.h"
#include "basic/number_format.h"
#include "basic/text.h"
#include "catalog/editor_screen.h"
#include "common/boxes.h"
#include "common/field_editor.h"
#include "common/free_slot.h"
#include "common/handover.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/option_box.h"
#include "common/program_frame.h"
#include "common/roundings.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/stock_item_record.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 9;
constexpr int kStockFileNumber = 9;
constexpr int kStockRecordLength = 2941;
constexpr int kHandOverFileNumber = 8;
constexpr EditorKinds kIngredientKinds{item_kind::kRawMaterial, item_kind::kEquipment};
constexpr std::string_view kPickPath = "\\COSTSYS2\\PICKINS";
constexpr std::string_view kIvaPopPath = "\\COSTSYS2\\IVAPOP";
constexpr std::string_view kSubPopPath = "\\COSTSYS2\\SUBPOP";
constexpr std::string_view kIvaTablesPath = "\\STKSYS2\\IVATABS";
constexpr double kLowestPrice = -9999999.99;
constexpr double kHighestPrice = 99999999.99;
constexpr int kSelectableGroups = 18;

constexpr std::string_view kProgramTitle = "Alta de insumos";
constexpr std::string_view kNumberHelp =
    " Indique 1010000 para número autoasignado de categoría 101.  F8=insertar";
constexpr std::string_view kDescriptionHelp =
    " Descripción del insumo.  Son 45 caracteres alfanuméricos.";
constexpr std::string_view kPurchaseUnitHelp =
    " Unidad en que se compra el insumo.  Unidad de control de inventarios.";
constexpr std::string_view kPriceHelp =
    " Precio al que se compra el producto.  Se actualiza a través de las compras.";
constexpr std::string_view kAnalysisUnitHelp =
    " Unidad en la que se analiza el insumo en las recetas.";
constexpr std::string_view kFactorHelp =
    " Es el número de unidades de análisis que contiene la unidad de compra.";
constexpr std::string_view kDateHelp =
    " Es la fecha de la última compra.  Se actualiza a través de las compras.";
constexpr std::string_view kIvaHelp = " Tabla de iva.  1 a 3.  F1=alta";
constexpr std::string_view kSelectionHelp =
    " (1-18) Grupos selección.  (19) Tabla IESP 1 a 9.  (20) 0=pesos 1=dlls. ";
constexpr std::string_view kNoDescription = "Debe indicar una descripción...";

constexpr Cell kNumberCell{7, 16, 7};
constexpr Cell kDescriptionCell{10, 16, 45};
constexpr Cell kPurchaseUnitCell{14, 16, 4};
constexpr Cell kPurchasePriceCell{14, 22, 13};
constexpr Cell kAnalysisUnitCell{15, 16, 4};
constexpr Cell kAnalysisPriceCell{15, 22, 13};
constexpr Cell kFactorCell{15, 37, 11};
constexpr Cell kDateCell{18, 16, 6};
constexpr Cell kDateTextCell{18, 24, 9};
constexpr Cell kIvaCell{18, 47, 1};
constexpr Cell kSelectionCell{21, 16, 2};
constexpr Cell kFlagsCell{21, 20, 20};
constexpr int kRuleRow = 23;

// The ingredient being edited.
struct IngredientEditState {
  std::string number;
  long recordNo = 0;
  bool isHeader = false;
  bool wasFree = false;
  std::string description = std::string(45, ' ');
  std::string purchaseUnit = std::string(4, ' ');
  double purchasePrice = 0;
  std::string analysisUnit = std::string(4, ' ');
  double factor = 0;
  double analysisPrice = 0;
  std::string date = std::string(6, ' ');
  std::string ivaTable = " ";
  std::string flags = std::string(StockItemRecord::kSelectionFlags, ' ');
  int selection = 0;
};

struct IngEdit {
  CostingFrame frame;
  ScreenKit kit = catalogueEditorKit();
  IngredientEditState state;
  IngredientRecord record{std::string()};  // as read at the number prompt, or its free slot
  StockItemRecord stock{std::string()};    // as read at the number prompt
};

void showAt(Program& p, const Cell& cell, std::string_view value) {
  useColour(p, kValueColour);
  printAt(p, cell.row, cell.column, padRight(value, static_cast<std::size_t>(cell.width)));
}

// The field's text to start from: the value, or nothing when it is all blanks.
std::string startingText(std::string_view value) {
  return trimBlanks(value).empty() ? std::string() : std::string(value);
}

std::string priceText(double price) {
  return printUsingCell(" ###,###.####", {price});
}

std::string factorText(double factor) {
  return printUsingCell("#######.###", {factor});
}

std::string dateText(std::string_view date) {
  if (checkDate(date) != 0) return "  -   -  ";
  return shortDate(date.substr(4, 2), monthName(date), date.substr(0, 2));
}

// The screen

void drawIngredientScreen(Program& p, IngEdit& e) {
  drawEditorFrame(p);
  e.kit.title.programTitle = kProgramTitle;
  drawTitle(p, e.kit);
  for (const BoxGeometry& b :
       {BoxGeometry{6, 15, 1, 7}, BoxGeometry{9, 15, 1, 45}, BoxGeometry{13, 15, 2, 4},
        BoxGeometry{13, 21, 2, 13}, BoxGeometry{14, 36, 1, 11}, BoxGeometry{17, 15, 1, 6},
        BoxGeometry{17, 23, 1, 9}, BoxGeometry{17, 46, 1, 1}, BoxGeometry{20, 15, 1, 2},
        BoxGeometry{20, 19, 1, 20}})
    drawSunkenBox(p, b);
  useColour(p, kLabelColour);
  printAt(p, 7, 3, "Clave");
  printAt(p, 10, 3, dosText("Descripción"));
  printAt(p, 12, 15, "Unidad    Precio");
  printAt(p, 14, 3, "Compra");
  printAt(p, 15, 3, dosText("Análisis"));
  printAt(p, 13, 41, "Factor");
  printAt(p, 18, 3, "Fecha");
  printAt(p, 18, 42, "Iva");
  printAt(p, 21, 3, dosText("Selección"));
  setColor(p, 7, 0);
}

void clearIngredientScreen(Program& p) {
  for (const Cell& c :
       {kNumberCell, kDescriptionCell, kPurchaseUnitCell, kPurchasePriceCell, kAnalysisUnitCell,
        kAnalysisPriceCell, kFactorCell, kDateTextCell, kIvaCell, kSelectionCell, kFlagsCell})
    showAt(p, c, "");
  showAt(p, kDateCell, "aammdd");
  useColour(p, kLabelColour);
  printAt(p, kRuleRow, 20, std::string(20, '\xC4'));  // "─"
  setColor(p, 7, 0);
}

void showSelection(Program& p, const IngredientEditState& s) {
  showAt(p, kSelectionCell, s.selection == 0 ? "  " : printUsingCell("##", {s.selection}));
  showAt(p, kFlagsCell, s.flags);
}

void showDate(Program& p, const IngredientEditState& s) {
  showAt(p, kDateCell, s.date);
  showAt(p, kDateTextCell, dateText(s.date));
}

void showIngredient(Program& p, const IngredientEditState& s) {
  showAt(p, kDescriptionCell, s.description);
  if (s.isHeader) return;
  showAt(p, kPurchaseUnitCell, s.purchaseUnit);
  showAt(p, kPurchasePriceCell, priceText(s.purchasePrice));
  showAt(p, kAnalysisUnitCell, s.analysisUnit);
  showAt(p, kAnalysisPriceCell, priceText(s.analysisPrice));
  showAt(p, kFactorCell, factorText(s.factor));
  showDate(p, s);
  showAt(p, kIvaCell, s.ivaTable);
  showSelection(p, s);
}

// The fields

enum class Step { back, next, again };

bool priceInRange(double price) {
  return price >= kLowestPrice && price <= kHighestPrice;
}

// A number field: the value typed, or the working value when nothing was typed in it, so that
// passing a field never changes the value behind its rounded text.
double numberEntered(const IngEdit& e, const std::string& typed, double working) {
  if (!e.kit.field.typed || trimBlanks(typed).empty()) return working;
  return basicVal(typed);
}

Step editDescriptionField(Program& p, IngEdit& e) {
  IngredientEditState& s = e.state;
  showEditorHelp(p, e.kit, kDescriptionHelp);
  std::string typed = startingText(s.description);
  const int key = editEditorCell(p, e.kit, kDescriptionCell, FieldType::freeText, typed);
  if (isEscOrUp(key)) return Step::back;
  if (!typed.empty()) s.description = padRight(typed, 45);
  blankEditorRow(p, 24);
  if (trimBlanks(s.description).empty()) {
    bell(p);
    useColour(p, kHelpKeyColour);
    printAt(p, 24, 2, dosText(kNoDescription));
    useColour(p, kEditingColour);
    printAt(p, 24, 34, " ");
    locate(p, 24, 34);
    readKey(p);
    blankEditorRow(p, 24);
    return Step::again;
  }
  showAt(p, kDescriptionCell, s.description);
  return Step::next;
}

Step editUnitField(Program& p, IngEdit& e, const Cell& cell, std::string_view help,
                   std::string& unit) {
  showEditorHelp(p, e.kit, help);
  std::string typed = startingText(unit);
  const int key = editEditorCell(p, e.kit, cell, FieldType::freeText, typed);
  if (!isEscOrUp(key) && !typed.empty()) unit = padRight(typed, 4);
  showAt(p, cell, unit);
  return isEscOrUp(key) ? Step::back : Step::next;
}

Step editPriceField(Program& p, IngEdit& e) {
  IngredientEditState& s = e.state;
  if (!priceInRange(s.purchasePrice)) s.purchasePrice = 0;
  showEditorHelp(p, e.kit, kPriceHelp);
  std::string typed = s.purchasePrice == 0 ? std::string() : formatFourDecimals(s.purchasePrice);
  const int key = editEditorCell(p, e.kit, kPurchasePriceCell, FieldType::decimalNumber, typed);
  if (isEscOrUp(key)) {
    showAt(p, kPurchasePriceCell, priceText(s.purchasePrice));
    return Step::back;
  }
  const double price = numberEntered(e, typed, s.purchasePrice);
  if (!priceInRange(price)) {
    msgInvalid(p, e.kit);
    return Step::again;
  }
  s.purchasePrice = price;
  showAt(p, kPurchasePriceCell, priceText(s.purchasePrice));
  return Step::next;
}

Step editFactorField(Program& p, IngEdit& e) {
  IngredientEditState& s = e.state;
  showEditorHelp(p, e.kit, kFactorHelp);
  std::string typed = s.factor == 0 ? std::string() : formatCents(s.factor);
  const int key = editEditorCell(p, e.kit, kFactorCell, FieldType::decimalNumber, typed);
  if (isEscOrUp(key)) {
    showAt(p, kFactorCell, factorText(s.factor));
    return Step::back;
  }
  s.factor = numberEntered(e, typed, s.factor);
  showAt(p, kFactorCell, factorText(s.factor));
  // A factor of 0 would divide by zero: it is taken as 1, the cell showing 0 until shown again.
  if (s.factor == 0) s.factor = 1;
  s.analysisPrice = s.purchasePrice / s.factor;
  showAt(p, kAnalysisPriceCell, priceText(s.analysisPrice));
  return Step::next;
}

Step editDateField(Program& p, IngEdit& e) {
  IngredientEditState& s = e.state;
  showEditorHelp(p, e.kit, kDateHelp);
  std::string typed = startingText(s.date);
  const int key = editEditorCell(p, e.kit, kDateCell, FieldType::digitsOnly, typed);
  if (isEscOrUp(key)) {
    showDate(p, s);
    return Step::back;
  }
  std::string date = s.date;
  if (!typed.empty()) {
    date = padRight(typed, 6);
  } else if (trimBlanks(date).empty()) {
    date = computerDate(dosDate(p.machine));
  }
  if (checkDate(date) != 0) {
    msgInvalid(p, e.kit);
    showAt(p, kDateCell, "aammdd");
    showAt(p, kDateTextCell, "");
    return Step::again;
  }
  s.date = date;
  showDate(p, s);
  return Step::next;
}

Step editIvaField(Program& p, IngEdit& e) {
  IngredientEditState& s = e.state;
  ScreenBuffer& saved = e.kit.buffers[0];
  saveScreen(p, saved);
  writePickRequest(p, kHandOverFileNumber, pickExchangeFileName(e.frame.ingredientFile), 15, 50);
  shell(p, kIvaPopPath);
  showEditorHelp(p, e.kit, kIvaHelp, {{26, "F1"}});
  std::string typed = startingText(s.ivaTable);
  const int key = editEditorCell(p, e.kit, kIvaCell, FieldType::digitsOnly, typed);
  restoreScreen(p, saved);
  if (key == exit_key::kF1) {
    saveScreen(p, saved);
    shell(p, kIvaTablesPath);
    restoreScreen(p, saved);
    return Step::again;
  }
  if (isEscOrUp(key)) {
    showAt(p, kIvaCell, s.ivaTable);
    return Step::back;
  }
  if (!typed.empty()) {
    if (typed != "1" && typed != "2" && typed != "3") {
      msgInvalid(p, e.kit);
      return Step::again;
    }
    s.ivaTable = typed;
  }
  showAt(p, kIvaCell, s.ivaTable);
  return Step::next;
}

Step editSelectionField(Program& p, IngEdit& e) {
  IngredientEditState& s = e.state;
  ScreenBuffer& saved = e.kit.buffers[0];
  saveScreen(p, saved);
  shell(p, kSubPopPath);
  useColour(p, kLabelColour);
  printAt(p, kRuleRow, 20, "12345678901234567890");
  showEditorHelp(p, e.kit, kSelectionHelp);
  std::string typed = s.selection == 0 ? std::string() : std::to_string(s.selection);
  const int key = editEditorCell(p, e.kit, kSelectionCell, FieldType::digitsOnly, typed);
  restoreScreen(p, saved);
  if (isEscOrUp(key)) {
    showSelection(p, s);
    return Step::back;
  }
  if (trimBlanks(typed).empty()) {
    s.selection = 0;
    showSelection(p, s);
    return Step::next;
  }
  const double n = basicVal(typed);
  if (n < 1 || n > kSelectableGroups || n != static_cast<int>(n)) {
    msgInvalid(p, e.kit);
    return Step::again;
  }
  s.selection = static_cast<int>(n);
  char& flag = s.flags[static_cast<std::size_t>(s.selection - 1)];
  flag = flag == '1' ? ' ' : '1';
  showSelection(p, s);
  return Step::next;
}

enum class SaveAnswer { back, save, cancel };

SaveAnswer askSave(Program& p, IngEdit& e) {
  while (true) {
    const int key = askSaveCancelBox(p, e.kit);
    const std::string answer = e.kit.field.text;
    if (isEscOrUp(key)) return SaveAnswer::back;
    if (key == exit_key::kF1 || answer == "1") return SaveAnswer::save;
    if (key == kF2 || answer == "C" || answer == "c") return SaveAnswer::cancel;
    msgInvalid(p, e.kit);
  }
}

void saveIngredient(Program& p, IngEdit& e) {
  const IngredientEditState& s = e.state;
  IngredientRecord& r = e.record;
  r.setItemNumber(s.number);
  r.setStatus(kStatusInUse);
  r.setDescription(s.description);
  r.setPurchaseUnit(s.purchaseUnit);
  r.setPurchasePrice(s.purchasePrice);
  r.setAnalysisUnit(s.analysisUnit);
  r.setAnalysisPrice(s.analysisPrice);
  r.setLastPurchaseDate(s.date);
  r.setConversionFactor(s.factor);
  putRecord(p, kIngredientFileNumber, s.recordNo, r.bytes());
  if (!s.isHeader) {
    e.stock.setIvaTable(s.ivaTable);
    e.stock.setSelectionFlags(s.flags);
  } else if (!s.wasFree) {
    e.stock.setIvaTable(" ");
  }
  putRecord(p, kStockFileNumber, s.recordNo, e.stock.bytes());
  bell(p);
}

// Fields 1 to 8 and the save box; a header has only its description.
void editFields(Program& p, IngEdit& e) {
  IngredientEditState& s = e.state;
  int field = 1;
  while (true) {
    if (field == 0) return;
    if (field == 9 || (s.isHeader && field == 2)) {
      switch (askSave(p, e)) {
        case SaveAnswer::back:
          field = s.isHeader ? 1 : 8;
          continue;
        case SaveAnswer::save:
          saveIngredient(p, e);
          return;
        case SaveAnswer::cancel:
          return;
      }
    }
    Step step = Step::next;
    switch (field) {
      case 1:
        step = editDescriptionField(p, e);
        break;
      case 2:
        step = editUnitField(p, e, kPurchaseUnitCell, kPurchaseUnitHelp, s.purchaseUnit);
        break;
      case 3:
        step = editPriceField(p, e);
        break;
      case 4:
        step = editUnitField(p, e, kAnalysisUnitCell, kAnalysisUnitHelp, s.analysisUnit);
        break;
      case 5:
        step = editFactorField(p, e);
        break;
      case 6:
        step = editDateField(p, e);
        break;
      case 7:
        step = editIvaField(p, e);
        break;
      default:
        step = editSelectionField(p, e);
    }
    if (step == Step::next) ++field;
    if (step == Step::back) --field;
  }
}

// The choice box and the deletion

void deleteIngredient(Program& p, IngEdit& e) {
  if (!confirmDeletion(p, e.kit, false)) return;
  const IngredientEditState& s = e.state;
  putRecord(p, kIngredientFileNumber, s.recordNo, makeFreeSlot<IngredientRecord>(s.number).bytes());
  e.stock.setIvaTable(" ");
  e.stock.setSelectionFlags(std::string(StockItemRecord::kSelectionFlags, ' '));
  putRecord(p, kStockFileNumber, s.recordNo, e.stock.bytes());
  bell(p);
}

// The number prompt

// The number typed, picked or found free; none when the pass starts again.
std::optional<std::string> askItemNumber(Program& p, IngEdit& e, bool& ended) {
  showEditorHelp(p, e.kit, kNumberHelp, {{63, "F8"}});
  std::string typed;
  const int key = editEditorCell(p, e.kit, kNumberCell, FieldType::digitsOnly, typed);
  if (key == kF8) {
    std::optional<std::string> chosen =
        pickThroughWindow(p, kHandOverFileNumber, pickExchangeFileName(e.frame.ingredientFile),
                          kDescriptionCell.row, kDescriptionCell.column, kPickPath);
    if (!chosen) return std::nullopt;
    typed = *chosen;
  } else if (isEscOrUp(key)) {
    ended = true;
    return std::nullopt;
  }
  FreeSlotRequest request =
      requestFreeSlot(p, kIngredientFileNumber, e.frame.capacities, typed, kIngredientKinds);
  return numberAfterFreeSlotRequest(p, e.kit, request, typed);
}

// One pass of the prompt; false when the program is to end.
bool promptPass(Program& p, IngEdit& e) {
  e.state = IngredientEditState{};
  IngredientEditState& s = e.state;
  bool ended = false;
  std::optional<std::string> number = askItemNumber(p, e, ended);
  if (ended) return false;
  if (!number) return true;
  s.number = *number;
  showAt(p, kNumberCell, s.number);
  if (checkIngredientNumber(p, e.frame.capacities, s.number) != 0) {
    msgInvalid(p, e.kit);
    showAt(p, kNumberCell, "");
    return true;
  }
  FoundItem<IngredientRecord> found = getIngredientByNumber(p, e.frame.capacities, s.number);
  s.recordNo = found.recordNumber;
  s.isHeader = s.number.substr(3, 4) == "0001";
  s.wasFree = found.itemErrorFlag != 0;
  e.stock = StockItemRecord(getRecord(p, kStockFileNumber, s.recordNo));
  // A record past the end of the file reads as zero bytes: it becomes the free slot of its own
  // number, so that what is saved there carries the number and no field of zero bytes.
  e.record = found.record.itemNumber() == s.number ? found.record
                                                   : makeFreeSlot<IngredientRecord>(s.number);
  if (s.wasFree) {
    s.ivaTable = e.stock.ivaTable();
    s.flags = e.stock.selectionFlags();
    editFields(p, e);
    clearIngredientScreen(p);
    return true;
  }
  const IngredientRecord& r = e.record;
  s.description = r.description();
  if (!s.isHeader) {
    s.purchaseUnit = r.purchaseUnit();
    s.purchasePrice = r.purchasePrice();
    s.factor = r.conversionFactor();
    s.analysisPrice = r.analysisPrice();
    s.analysisUnit = r.analysisUnit();
    s.date = r.lastPurchaseDate();
    s.ivaTable = e.stock.ivaTable();
    s.flags = e.stock.selectionFlags();
  }
  showIngredient(p, s);
  blankEditorRow(p, 24);
  switch (askDeleteOrChange(p, e.kit)) {
    case EditorChoice::back:
      break;
    case EditorChoice::deletion:
      deleteIngredient(p, e);
      break;
    case EditorChoice::change:
      editFields(p, e);
      break;
  }
  clearIngredientScreen(p);
  return true;
}

}  // namespace

void runIngEdit(Program& p) {
  IngEdit e;
  startCostingProgram(p, e.frame, e.kit, handleRuntimeError24(e.kit), kAccessRecord);
  openRandom(p, kStockFileNumber,
             inventoryFileName(e.frame.ingredientFile, inventory_kind::kStockItem),
             kStockRecordLength);
  drawIngredientScreen(p, e);
  clearIngredientScreen(p);
  while (promptPass(p, e)) {
  }
  closeAllFiles(p);
}

}  // namespace costos
