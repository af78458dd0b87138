// RCPEDIT: the recipe catalogue's editor. One pass of its loop takes a recipe number (or the next
// free one of a category), shows the recipe when it exists and offers its deletion or change, a
// change first offering a copy to another free number; then come the header fields and the grids,
// whose save writes the recipe back.
#include "catalog/rcpedit.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "basic/number_format.h"
#include "basic/text.h"
#include "catalog/editor_screen.h"
#include "common/boxes.h"
#include "common/catalogue_cache.h"
#include "common/description_lines.h"
#include "common/field_editor.h"
#include "common/free_slot.h"
#include "common/handover.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/option_box.h"
#include "common/plu_name.h"
#include "common/program_frame.h"
#include "common/recipe_editor_cost.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_blanking.h"
#include "datafiles/recipe_link_record.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 12;
constexpr int kLinkFileNumber = 9;
constexpr int kHandOverFileNumber = 8;
constexpr EditorKinds kRecipeKinds{item_kind::kRecipe, item_kind::kRecipe};
constexpr std::string_view kPickRecipePath = "\\COSTSYS2\\PICKREC";

constexpr std::string_view kProgramTitle = "Alta de conceptos";
constexpr std::string_view kNumberHelp =
    " Indique 6010000 para número autoasignado de categoría 601.  F8=insertar";
constexpr std::string_view kDuplicateHelp =
    "Indicar otro número de receta para duplicar.  Enter=modificar. ";

constexpr Cell kNumberCell{7, 10, 7};
constexpr Cell kPluCell{7, 24, 5};
constexpr Cell kSaleUnitCell{8, 24, 4};
constexpr Cell kDescriptionCell{7, 35, 29};
constexpr Cell kPluNameCell{9, 35, 24};
constexpr Cell kTypeCell{7, 70, 1};
constexpr Cell kGroupCell{8, 70, 1};
constexpr Cell kMandoCell{8, 73, 5};

constexpr int kFirstGridRow = 12;
constexpr int kRuleRow = 23;

// One grid: where its cells stand on each line.
struct SectionColumns {
  RecipeSection section;
  int number;
  int unit;
  int portion;
  int waste;  // 0: no waste column
};
constexpr SectionColumns kSections[] = {
    {RecipeSection::rawMaterial, 5, 13, 18, 27},
    {RecipeSection::labour, 34, 42, 47, 0},
    {RecipeSection::equipment, 57, 65, 70, 0},
};
constexpr int kNumberWidth = 7;
constexpr int kUnitWidth = 4;
constexpr int kPortionWidth = 8;
constexpr int kWasteWidth = 5;

struct RecipeEditState {
  std::string number;
  long recordNo = 0;
  long sourceRecordNo = 0;
  std::string saveNumber;
  bool isHeader = false;
  bool isDuplicate = false;
  std::string plu = std::string(5, ' ');
  std::string pluName = std::string(24, ' ');
  std::string description = std::string(192, ' ');
  std::string recipeType = std::string(8, ' ');
  std::string group = " ";
  float mando = 0;
  int lineCount[3] = {0, 0, 0};
  double unitCost = 0;
  int gridSection = 0;  // 0 raw material, 1 labour, 2 equipment
  int gridLine = 1;
  std::string lastUnit = std::string(4, ' ');
  std::string lastDescription = std::string(45, ' ');
};

struct RcpEdit {
  CostingFrame frame;
  ScreenKit kit = catalogueEditorKit();
  RecipeEditState state;
  RecipeRecord record;        // the recipe file's record in memory
  ScreenBuffer underCostBox;  // the second buffer: the screen before the cost box
};

void showAt(Program& p, const Cell& cell, std::string_view value) {
  useColour(p, kValueColour);
  printAt(p, cell.row, cell.column, padRight(value, static_cast<std::size_t>(cell.width)));
}

void drawRule(Program& p) {
  useColour(p, kLabelColour);
  printAt(p, kRuleRow, 2, std::string(78, '\xC4'));  // "─"
}

// The screen

void drawRecipeScreen(Program& p, RcpEdit& e) {
  drawEditorFrame(p);
  e.kit.title.programTitle = kProgramTitle;
  drawTitle(p, e.kit);
  for (const BoxGeometry& b :
       {BoxGeometry{6, 9, 1, 7}, BoxGeometry{6, 23, 2, 5}, BoxGeometry{6, 34, 1, 29},
        BoxGeometry{6, 69, 2, 1}, BoxGeometry{7, 72, 1, 5}, BoxGeometry{11, 4, 10, 27},
        BoxGeometry{11, 33, 10, 21}, BoxGeometry{11, 56, 10, 21}})
    drawSunkenBox(p, b);
  useColour(p, kLabelColour);
  printAt(p, 7, 4, "Clave");
  printAt(p, 7, 20, "Plu");
  printAt(p, 8, 20, "Uni");
  printAt(p, 7, 31, "Des");
  printAt(p, 7, 66, "Tip");
  printAt(p, 8, 66, "Gpo");
  printAt(p, 6, 73, "%Mand");
  printAt(p, 10, 12, "Materia prima");
  printAt(p, 10, 38, "Mano de obra");
  printAt(p, 10, 64, "Equipo");
  printAt(p, 10, 3, "#");
  setColor(p, 7, 0);
}

void blankLineCells(Program& p, int line, const SectionColumns& s) {
  useColour(p, kValueColour);
  const int row = kFirstGridRow + line - 1;
  printAt(p, row, s.number, std::string(kNumberWidth, ' '));
  printAt(p, row, s.unit, std::string(kUnitWidth, ' '));
  printAt(p, row, s.portion, std::string(kPortionWidth, ' '));
  if (s.waste != 0) printAt(p, row, s.waste, std::string(kWasteWidth, ' '));
}

// The ten line numbers and every grid cell blank.
void blankGrids(Program& p) {
  for (int line = 1; line <= RecipeRecord::kLineSlots; ++line) {
    useColour(p, kLabelColour);
    printAt(p, kFirstGridRow + line - 1, 2, printUsing("##", {line}));
    for (const SectionColumns& s : kSections) blankLineCells(p, line, s);
  }
  setColor(p, 7, 0);
}

void clearRecipeScreen(Program& p) {
  for (const Cell& c : {kNumberCell, kPluCell, kTypeCell, kGroupCell, kDescriptionCell,
                        kPluNameCell, kSaleUnitCell, kMandoCell})
    showAt(p, c, "");
  blankGrids(p);
  drawRule(p);
  setColor(p, 7, 0);
}

std::string portionText(float portion) {
  if (portion > 99999) return printUsingCell("######.#", {portion});
  if (portion > 9999) return printUsingCell("#####.##", {portion});
  if (portion > 999) return printUsingCell("####.###", {portion});
  return printUsingCell("###.####", {portion});
}

std::string percentText(float pct) {
  return printUsingCell(pct > 9 ? "##.##" : "#.###", {pct});
}

ComponentSlot sectionSlot(const RecipeRecord& r, RecipeSection section, int line) {
  switch (section) {
    case RecipeSection::rawMaterial:
      return r.rawMaterialLine(line);
    case RecipeSection::labour:
      return r.labourLine(line);
    case RecipeSection::equipment:
      break;
  }
  return r.equipmentLine(line);
}

// The unit of a line's item, or none when the item is free or of a kind its section refuses.
std::optional<std::string> lineUnit(Program& p, const CapacityTable& capacities,
                                    RecipeSection section, std::string_view number) {
  const char kind = number[0];
  auto ingredientUnit = [&]() -> std::optional<std::string> {
    FoundItem<IngredientRecord> found = getIngredientByNumber(p, capacities, number);
    if (found.itemErrorFlag != 0) return std::nullopt;
    return found.record.analysisUnit();
  };
  auto compositionUnit = [](const FoundItem<BasicRecord>& found) -> std::optional<std::string> {
    if (found.itemErrorFlag != 0) return std::nullopt;
    return found.record.analysisUnit();
  };
  switch (section) {
    case RecipeSection::rawMaterial:
      if (kind == '1') return ingredientUnit();
      if (kind == '4') return compositionUnit(getBasicByNumber(p, capacities, number));
      if (kind == '5') return compositionUnit(getSuperbasicByNumber(p, capacities, number));
      return std::nullopt;
    case RecipeSection::labour:
      return kind == '2' ? ingredientUnit() : std::nullopt;
    case RecipeSection::equipment:
      break;
  }
  return kind == '3' ? ingredientUnit() : std::nullopt;
}

// The stored lines of one section up to its first blank slot; their count.
int showSectionLines(Program& p, RcpEdit& e, const SectionColumns& s) {
  int count = 0;
  for (int line = 1; line <= RecipeRecord::kLineSlots; ++line) {
    ComponentSlot slot = sectionSlot(e.record, s.section, line);
    if (slot.empty()) break;
    ++count;
    const int row = kFirstGridRow + line - 1;
    std::optional<std::string> unit = lineUnit(p, e.frame.capacities, s.section, slot.number);
    float portion = unit ? slot.quantity : 0;
    float waste = unit ? e.record.wastePct(line) : 0;
    useColour(p, kValueColour);
    printAt(p, row, s.number, padRight(slot.number, kNumberWidth));
    printAt(p, row, s.unit, padRight(unit.value_or(""), kUnitWidth));
    printAt(p, row, s.portion, portionText(portion));
    if (s.waste != 0) printAt(p, row, s.waste, percentText(waste));
  }
  setColor(p, 7, 0);
  return count;
}

void showCostBox(Program& p, RcpEdit& e, const recipe_editor::RecipeCostBreakdown& cost) {
  saveScreen(p, e.underCostBox);
  drawRaisedBox(p, BoxGeometry{9, 32, 4, 13});
  drawSunkenBox(p, BoxGeometry{11, 33, 1, 11});
  useColour(p, kLabelColour);
  printAt(p, 10, 34, "   Costo   ");
  useColour(p, kValueColour);
  printAt(p, 12, 34, recipe_editor::costBoxText(cost));
  setColor(p, 7, 0);
}

void rollUpCost(Program& p, RcpEdit& e) {
  CachedCatalogueFiles files(p, e.frame.capacities);
  recipe_editor::RecipeCostBreakdown cost =
      recipe_editor::computeRecipeCost(files, sessionCostRates(e.frame), e.record, e.state.mando);
  e.state.unitCost = cost.unitCost;
  showCostBox(p, e, cost);
}

void showRecipe(Program& p, RcpEdit& e) {
  RecipeEditState& s = e.state;
  s.description = e.record.description();
  s.recipeType = e.record.recipeType();
  s.group = e.record.group();
  s.mando = e.record.mandoPct();
  showAt(p, kDescriptionCell, e.record.descriptionLine(1).substr(0, 29));
  showAt(p, kPluCell, s.plu);
  showAt(p, kSaleUnitCell, e.record.saleUnit());
  showAt(p, kMandoCell, percentText(s.mando));
  showAt(p, kTypeCell, s.recipeType.substr(0, 1));
  showAt(p, kGroupCell, s.group);
  blankGrids(p);
  for (int i = 0; i < 3; ++i) s.lineCount[i] = showSectionLines(p, e, kSections[i]);
  rollUpCost(p, e);
}

// Files

RecipeRecord readRecipe(Program& p, long recordNo) {
  return RecipeRecord(getRecord(p, kRecipeFileNumber, recordNo));
}

// A record past the end of the file reads as zero bytes: it is the free slot of its own number,
// so that whatever is saved there carries its number and no field of zero bytes.
RecipeRecord recipeOrFreeSlot(const FoundItem<RecipeRecord>& found, std::string_view number) {
  if (found.record.itemNumber() != number) return makeFreeSlot<RecipeRecord>(number);
  return found.record;
}

// A new recipe starts from the free slot with these fields set.
void startNewRecipe(RcpEdit& e) {
  RecipeEditState& s = e.state;
  for (int& c : s.lineCount) c = 0;
  s.description = std::string(192, ' ');
  s.recipeType = std::string(8, ' ');
  s.group = " ";
  s.mando = 0;
  RecipeRecord& r = e.record;
  r.setSaleUnit("");
  r.setGroup("");
  r.raw.setReal(580, 0);
  r.raw.setText(588, 30, std::string(30, '0'));
  r.setIdealCostPctMin(0);
  r.setIdealCostPctMax(0);
  r.setUnitCost(0);
  r.raw.setReal(642, 0);
  r.raw.setReal(650, 0);
  r.setRecipeType("");
  r.setSalePrice(0);
}

// The header fields

constexpr std::string_view kPluHelp =
    "PLU de venta (POS-B). Debe asociarse a una receta.  F1=borrar.  F8=consulta.";
constexpr std::string_view kSaleUnitHelp =
    "Unidad de venta.  Si el 1er caracter=* --> %mando=%/mat prima ";
constexpr std::string_view kTypeHelp = "A=Alimento  B=Bebida  N=No considera.";
constexpr std::string_view kGroupHelp =
    " Se utiliza para agrupar recetas.  Indique cualquier caracter del teclado.";
constexpr std::string_view kMandoHelp =
    " Porcentaje de mando. Costo adicional sobre mano de obra utilizada.";
constexpr std::string_view kPickPluPath = "\\COSTSYS2\\PICKPLU";
constexpr std::string_view kNoPlu = "00000";

// The field's text to start from: the value, or nothing when it is all blanks.
std::string startingText(std::string_view value) {
  return trimBlanks(value).empty() ? std::string() : std::string(value);
}

// A sale item's code: five digits, the first 1 to 8, neither the second nor the third 0.
bool pluShapeValid(std::string_view plu) {
  return plu[0] >= '1' && plu[0] <= '8' && plu[1] != '0' && plu[2] != '0';
}

// True when the PLU is settled, false on Esc or Up.
bool editPluField(Program& p, RcpEdit& e) {
  RecipeEditState& s = e.state;
  while (true) {
    e.frame.fileMissingFlag = 0;
    showAt(p, kPluNameCell, lookUpPluName(p, s.plu, e.frame.fileMissingFlag));
    showEditorHelp(p, e.kit, kPluHelp, {{54, "F1"}, {66, "F8"}});
    std::string typed = startingText(s.plu);
    const int key = editEditorCell(p, e.kit, kPluCell, FieldType::digitsOnly, typed);
    if (isEscOrUp(key)) return false;
    if (key == exit_key::kF1) typed = kNoPlu;
    if (key == kF8) {
      std::optional<PluChoice> chosen = pluPickThroughWindow(
          p, kHandOverFileNumber, pluPickExchangeFileName(e.frame.ingredientFile), 9, 35,
          kPickPluPath);
      if (!chosen) continue;
      s.plu = chosen->plu;
      s.pluName = chosen->name;
      break;
    }
    if (typed.empty()) {
      s.pluName = lookUpPluName(p, s.plu, e.frame.fileMissingFlag);
      break;
    }
    if (typed.size() != 5) {
      msgInvalid(p, e.kit);
      continue;
    }
    if (typed == kNoPlu) {
      s.plu = std::string(5, ' ');
      s.pluName = std::string(kPluNameLength, ' ');
      break;
    }
    if (!pluShapeValid(typed)) {
      msgInvalid(p, e.kit);
      continue;
    }
    std::string name = lookUpPluName(p, typed, e.frame.fileMissingFlag);
    if (trimBlanks(name).empty()) {
      msgNotFound(p, e.kit);
      continue;
    }
    s.plu = typed;
    s.pluName = name;
    break;
  }
  showAt(p, kPluCell, s.plu);
  showAt(p, kPluNameCell, s.pluName);
  return true;
}

bool editDescription(Program& p, RcpEdit& e) {
  RecipeEditState& s = e.state;
  DescriptionExit exit = editDescriptionLines(p, e.kit, s.description);
  e.record.setDescription(s.description);
  if (exit == DescriptionExit::back) return false;
  showAt(p, kDescriptionCell, e.record.descriptionLine(1).substr(0, 29));
  if (!s.isHeader) showAt(p, Cell{9, 35, 29}, "");
  return true;
}

bool editSaleUnit(Program& p, RcpEdit& e) {
  showEditorHelp(p, e.kit, kSaleUnitHelp, {{39, "*"}});
  std::string typed = startingText(e.record.saleUnit());
  const int key = editEditorCell(p, e.kit, kSaleUnitCell, FieldType::freeText, typed);
  if (!typed.empty()) e.record.setSaleUnit(typed);
  showAt(p, kSaleUnitCell, e.record.saleUnit());
  if (isEscOrUp(key)) {
    showAt(p, kPluNameCell, e.state.pluName);
    return false;
  }
  return true;
}

bool editTypeField(Program& p, RcpEdit& e) {
  RecipeEditState& s = e.state;
  while (true) {
    showEditorHelp(p, e.kit, kTypeHelp, {{2, "A"}, {14, "B"}, {24, "N"}});
    std::string typed = startingText(s.recipeType.substr(0, 1));
    const int key = editEditorCell(p, e.kit, kTypeCell, FieldType::freeText, typed);
    if (isEscOrUp(key)) return false;
    if (!typed.empty()) {
      s.recipeType[0] = typed[0];
      e.record.setRecipeType(s.recipeType);
    }
    showAt(p, kTypeCell, e.record.recipeType().substr(0, 1));
    const char stored = e.record.recipeType()[0];
    if (stored == 'A' || stored == 'B' || stored == 'N') return true;
    msgInvalid(p, e.kit);
  }
}

bool editGroup(Program& p, RcpEdit& e) {
  showEditorHelp(p, e.kit, kGroupHelp);
  std::string typed = startingText(e.record.group());
  const int key = editEditorCell(p, e.kit, kGroupCell, FieldType::freeText, typed);
  if (isEscOrUp(key)) return false;
  if (!typed.empty()) {
    e.state.group = typed.substr(0, 1);
    e.record.setGroup(e.state.group);
  }
  showAt(p, kGroupCell, e.record.group());
  return true;
}

// STR$ without its leading blank.
std::string mandoStartText(float mando) {
  std::string text = basicStr(mando);
  return text.starts_with(' ') ? text.substr(1) : text;
}

bool editMandoPct(Program& p, RcpEdit& e) {
  RecipeEditState& s = e.state;
  drawRule(p);
  const float stored = e.record.mandoPct();
  // A value outside the cell's range, or no number at all, is shown and offered as 0.
  float shown = stored <= 999.99f && stored >= -99.99f ? stored : 0;
  const bool blankBytes = e.record.bytes().substr(574, 4) == "    ";
  showEditorHelp(p, e.kit, kMandoHelp);
  std::string typed = blankBytes ? std::string() : mandoStartText(shown);
  const int key = editEditorCell(p, e.kit, kMandoCell, FieldType::decimalNumber, typed);
  // Left without a key typed, the field keeps the stored bytes and the roll-up their value.
  s.mando = stored;
  if (!isEscOrUp(key) && e.kit.field.typed && !typed.empty()) {
    s.mando = static_cast<float>(basicVal(typed));
    e.record.setMandoPct(s.mando);
    shown = s.mando;
  }
  showAt(p, kMandoCell, percentText(shown));
  return !isEscOrUp(key);
}

// The grids

constexpr std::string_view kGridHelp =
    "F1=grabar  F2=Ain F3=Abá F4=Asu  F5=Cbá F6=Csu F7=Cco  F8=Iin F9=Ibá F10=Isu";
constexpr std::string_view kPortionHelp =
    " Es la porción en la receta.  Si indica 0, el sistema ignora este insumo.";
constexpr std::string_view kWasteHelp = " Es el porcentaje de desperdicio del insumo.";
constexpr std::string_view kNoLinesMessage = "No se permite el alta de recetas sin insumos...";
constexpr int kPickColumn = 13;
constexpr int kDescriptionLength = 45;

enum class GridExit { back, confirm, saved };
enum class SaveAnswer { back, done };

bool isTitleNumber(std::string_view number) {
  return number.substr(3, 4) == "0001";
}

std::string shellPath(std::string_view name) {
  return "\\COSTSYS2\\" + std::string(name);
}

int sectionPosition(RecipeSection section) {
  switch (section) {
    case RecipeSection::rawMaterial:
      return 205;
    case RecipeSection::labour:
      return 315;
    case RecipeSection::equipment:
      break;
  }
  return 425;
}

// Byte position of a line's slot in the record.
int slotPosition(RecipeSection section, int line) {
  return sectionPosition(section) + kComponentSlotLength * (line - 1);
}

int wastePosition(int line) {
  return 535 + 4 * (line - 1);
}

bool acceptsKind(RecipeSection section, char kind) {
  switch (section) {
    case RecipeSection::rawMaterial:
      return kind == '1' || kind == '4' || kind == '5';
    case RecipeSection::labour:
      return kind == '2';
    case RecipeSection::equipment:
      break;
  }
  return kind == '3';
}

struct LineItem {
  std::string unit;
  std::string description;  // 45 characters
};

// The item of a number whose kind the section takes: none when the number is invalid (`invalid`
// set) or its record is free.
std::optional<LineItem> lookUpLineItem(Program& p, const CapacityTable& capacities,
                                       std::string_view number, bool& invalid) {
  invalid = false;
  const char kind = number[0];
  if (kind >= '1' && kind <= '3') {
    if (checkIngredientNumber(p, capacities, number) != 0) {
      invalid = true;
      return std::nullopt;
    }
    FoundItem<IngredientRecord> found = getIngredientByNumber(p, capacities, number);
    if (found.itemErrorFlag != 0) return std::nullopt;
    return LineItem{found.record.analysisUnit(), found.record.description()};
  }
  const bool basic = kind == '4';
  const int check = basic ? checkBasicNumber(p, capacities, number)
                          : checkSuperbasicNumber(p, capacities, number);
  if (check != 0) {
    invalid = true;
    return std::nullopt;
  }
  FoundItem<BasicRecord> found = basic ? getBasicByNumber(p, capacities, number)
                                       : getSuperbasicByNumber(p, capacities, number);
  if (found.itemErrorFlag != 0) return std::nullopt;
  return LineItem{found.record.analysisUnit(),
                  padRight(found.record.description(), kDescriptionLength)};
}

// The item's description in the row-23 rule, in its own cell as long as its text.
void showItemLabel(Program& p, std::string_view description) {
  std::string text = trimRight(description);
  if (text.empty()) text = " ";
  const int length = static_cast<int>(text.size());
  useColour(p, kValueColour);
  printAt(p, kRuleRow, 6, " ");
  useColour(p, kEditingColour);
  printAt(p, kRuleRow, 7, " " + text + " ");
  useColour(p, kValueColour);
  printAt(p, kRuleRow, 9 + length, " ");
  useColour(p, kLabelColour);
  printAt(p, kRuleRow, 10 + length,
          std::string(static_cast<std::size_t>(kDescriptionLength - length), '\xC4'));
  setColor(p, 7, 0);
}

// What a number field starts with: empty over blank bytes, "0" for a value outside the limits
// (or no number at all), otherwise STR$ of the value.
std::string numberStartText(const RecipeRecord& r, int position, float highest, float lowest) {
  if (r.bytes().substr(static_cast<std::size_t>(position - 1), 4) == "    ") return {};
  const float value = r.raw.single(position);
  return mandoStartText(value <= highest && value >= lowest ? value : 0);
}

void showPortion(Program& p, const RecipeRecord& r, int row, const SectionColumns& s, int line) {
  useColour(p, kValueColour);
  printAt(p, row, s.portion, portionText(r.raw.single(slotPosition(s.section, line) + 7)));
  setColor(p, 7, 0);
}

void showWaste(Program& p, const RecipeRecord& r, int row, int line) {
  useColour(p, kValueColour);
  printAt(p, row, kSections[0].waste, percentText(r.wastePct(line)));
  setColor(p, 7, 0);
}

enum class ValueExit { back, accepted };

// A portion or waste field: Esc or Up go back; a field left without a key typed, or emptied,
// keeps its stored bytes; a value above `highest` is refused and asked again.
ValueExit editStoredSingle(Program& p, RcpEdit& e, const Cell& cell, int position,
                           float startHighest, float startLowest, double highest) {
  while (true) {
    std::string typed = numberStartText(e.record, position, startHighest, startLowest);
    const int key = editEditorCell(p, e.kit, cell, FieldType::decimalNumber, typed);
    if (isEscOrUp(key)) return ValueExit::back;
    if (!e.kit.field.typed || typed.empty()) return ValueExit::accepted;
    double value = basicVal(typed);
    if (value == 0) value = 0;  // "-0" is stored as a zero's bytes, never as a negative zero
    if (value > highest) {
      msgInvalid(p, e.kit);
      continue;
    }
    e.record.raw.setSingle(position, static_cast<float>(value));
    return ValueExit::accepted;
  }
}

// The portion and, on a raw-material line, the waste; back when Esc or Up leaves the portion.
ValueExit editLineValues(Program& p, RcpEdit& e, const SectionColumns& s, int line) {
  const int row = kFirstGridRow + line - 1;
  while (true) {
    showEditorHelp(p, e.kit, kPortionHelp);
    const ValueExit portion =
        editStoredSingle(p, e, Cell{row, s.portion, kPortionWidth},
                         slotPosition(s.section, line) + 7, 99999999.0f, -9999999.0f, 999999);
    showPortion(p, e.record, row, s, line);
    if (portion == ValueExit::back) return ValueExit::back;
    if (s.waste == 0) return ValueExit::accepted;
    showEditorHelp(p, e.kit, kWasteHelp);
    const ValueExit waste = editStoredSingle(p, e, Cell{row, s.waste, kWasteWidth},
                                             wastePosition(line), 99.99f, -9.99f, 99.99);
    showWaste(p, e.record, row, line);
    if (waste == ValueExit::accepted) return ValueExit::accepted;
  }
}

void saveRecipe(Program& p, RcpEdit& e);

// The caller's side of a pick window from a grid line, with the frame the window fills.
std::optional<std::string> startPickWindow(Program& p, RcpEdit& e, int row, int column,
                                           std::string_view program) {
  const std::string exchange = pickExchangeFileName(e.frame.ingredientFile);
  writePickRequest(p, kHandOverFileNumber, exchange, row, column);
  ScreenBuffer& saved = e.kit.buffers[0];
  saveScreen(p, saved);
  drawRule(p);
  drawRaisedBox(p, BoxGeometry{row - 1, column - 1, 1, 32});
  setColor(p, 7, 0);
  shell(p, shellPath(program));
  restoreScreen(p, saved);
  return readPickChoice(p, kHandOverFileNumber, exchange);
}

void startWithScreenSaved(Program& p, RcpEdit& e, std::string_view program) {
  ScreenBuffer& saved = e.kit.buffers[0];
  saveScreen(p, saved);
  shell(p, shellPath(program));
  restoreScreen(p, saved);
}

// F5 and F6: the composition view of the line's stored item of that kind, else the query.
void startViewOrQuery(Program& p, RcpEdit& e, const ComponentSlot& stored, char kind) {
  const bool basic = kind == '4';
  if (stored.empty() || stored.number[0] != kind) {
    startWithScreenSaved(p, e, basic ? "QBASCAT" : "QSUPER");
    return;
  }
  ViewItem item;
  item.key = stored.number;
  item.description = padRight(e.state.lastDescription.substr(0, 37), 38);
  item.unit = e.state.lastUnit;
  item.ingredientFile = e.frame.ingredientFile;
  item.capacities = e.frame.capacities;
  writeViewParams(p, kHandOverFileNumber, basic ? ViewFile::basic : ViewFile::superbasic, item);
  startWithScreenSaved(p, e, basic ? "VIEWBAS" : "VIEWSUP");
}

void startRecipeView(Program& p, RcpEdit& e) {
  ViewItem item;
  item.key = e.state.saveNumber;
  item.description = e.record.descriptionLine(1);
  item.unit = e.record.saleUnit();
  item.ingredientFile = e.frame.ingredientFile;
  item.capacities = e.frame.capacities;
  writeViewParams(p, kHandOverFileNumber, ViewFile::recipe, item);
  shell(p, shellPath("VIEWREC"));
}

// The three grids from the state's section and line: back to %mando, on to the confirmation, or
// saved with F1.
GridExit editComponentGrid(Program& p, RcpEdit& e) {
  RecipeEditState& st = e.state;
  while (true) {
    if (st.gridSection > 2) return GridExit::confirm;
    const SectionColumns& s = kSections[st.gridSection];
    const int line = st.gridLine;
    const int row = kFirstGridRow + line - 1;
    const ComponentSlot stored = sectionSlot(e.record, s.section, line);
    if (!stored.empty() && acceptsKind(s.section, stored.number[0])) {
      bool invalid = false;
      if (std::optional<LineItem> item =
              lookUpLineItem(p, e.frame.capacities, stored.number, invalid)) {
        st.lastUnit = item->unit;
        st.lastDescription = item->description;
        showItemLabel(p, item->description);
      }
    }
    showEditorHelp(p, e.kit, kGridHelp,
                   {{2, "F1"},
                    {13, "F2"},
                    {20, "F3"},
                    {27, "F4"},
                    {35, "F5"},
                    {42, "F6"},
                    {49, "F7"},
                    {57, "F8"},
                    {64, "F9"},
                    {71, "F10"}});
    std::string typed = stored.empty() ? std::string() : stored.number;
    const int key =
        editEditorCell(p, e.kit, Cell{row, s.number, kNumberWidth}, FieldType::digitsOnly, typed);
    switch (key) {
      case exit_key::kF1:
        rollUpCost(p, e);
        restoreScreen(p, e.underCostBox);
        drawRule(p);
        saveRecipe(p, e);
        return GridExit::saved;
      case kF2:
      case kF2 + 1:
      case kF2 + 2: {
        constexpr std::string_view kEditors[] = {"INGEDIT", "BASEDIT", "SUPEDIT"};
        startWithScreenSaved(p, e, kEditors[key - kF2]);
        continue;
      }
      case kF2 + 3:
        startViewOrQuery(p, e, stored, '4');
        continue;
      case kF2 + 4:
        startViewOrQuery(p, e, stored, '5');
        continue;
      case kF2 + 5:
        startRecipeView(p, e);
        continue;
      case kF8:
      case kF8 + 1:
      case kF8 + 2: {
        constexpr std::string_view kWindows[] = {"PICKINS", "PICKBAS", "PICKSUP"};
        std::optional<std::string> chosen =
            startPickWindow(p, e, kFirstGridRow - 1 + line, kPickColumn, kWindows[key - kF8]);
        if (!chosen) continue;
        typed = *chosen;
        break;
      }
      case exit_key::kEsc:
      case exit_key::kUp:
        if (line > 1) {
          --st.gridLine;
        } else if (st.gridSection == 0) {
          return GridExit::back;
        } else {
          --st.gridSection;
        }
        continue;
      default:
        break;
    }
    useColour(p, kValueColour);
    printAt(p, row, s.number, padRight(typed, kNumberWidth));
    setColor(p, 7, 0);
    if (typed == "9") return GridExit::confirm;
    if (typed.empty()) {
      if (line > st.lineCount[st.gridSection]) {
        showAt(p, Cell{row, s.number, kNumberWidth}, "");
        ++st.gridSection;
        st.gridLine = 1;
        continue;
      }
      // The slot stays as stored, and so does its number on the screen.
      showAt(p, Cell{row, s.number, kNumberWidth}, stored.number);
    } else {
      if (!acceptsKind(s.section, typed[0])) {
        // A kind the section does not take rings once more after the message's own bell.
        msgInvalid(p, e.kit);
        bell(p);
        blankLineCells(p, line, s);
        continue;
      }
      bool invalid = false;
      std::optional<LineItem> item = lookUpLineItem(p, e.frame.capacities, typed, invalid);
      if (invalid || !item) {
        if (invalid) {
          msgInvalid(p, e.kit);
        } else {
          msgNotFound(p, e.kit);
        }
        blankLineCells(p, line, s);
        continue;
      }
      st.lastUnit = item->unit;
      st.lastDescription = item->description;
      e.record.raw.setText(slotPosition(s.section, line), kNumberWidth, typed);
      showItemLabel(p, item->description);
      showAt(p, Cell{row, s.unit, kUnitWidth}, item->unit);
    }
    if (editLineValues(p, e, s, line) == ValueExit::back) continue;
    if (++st.gridLine > RecipeRecord::kLineSlots) {
      ++st.gridSection;
      st.gridLine = 1;
    }
  }
}

// Raw material again at the line before the one the grid ended on, but never past the first
// blank raw-material slot: a line typed after a gap would be stored yet never costed nor shown.
void backToRawMaterial(RcpEdit& e) {
  RecipeEditState& st = e.state;
  int line = st.gridLine > 1 ? st.gridLine - 1 : 1;
  int firstBlank = 1;
  while (firstBlank < RecipeRecord::kLineSlots && !e.record.rawMaterialLine(firstBlank).empty())
    ++firstBlank;
  if (line > firstBlank) line = firstBlank;
  st.gridSection = 0;
  st.gridLine = line;
}

SaveAnswer askSaveRecipe(Program& p, RcpEdit& e) {
  rollUpCost(p, e);
  drawRule(p);
  while (true) {
    blankEditorRow(p, 24);
    blankEditorRow(p, kRuleRow);
    setColor(p, 7, 0);
    const int key = askSaveCancelBox(p, e.kit);
    const std::string answer = e.kit.field.text;
    restoreScreen(p, e.underCostBox);
    if (isEscOrUp(key)) {
      showAt(p, Cell{9, 35, 18}, "");
      setColor(p, 7, 0);
      if (!e.state.isHeader) backToRawMaterial(e);
      return SaveAnswer::back;
    }
    if (key == exit_key::kF1 || answer == "1") {
      saveRecipe(p, e);
      return SaveAnswer::done;
    }
    if (key == kF2 || answer == "C" || answer == "c") {
      clearRecipeScreen(p);
      return SaveAnswer::done;
    }
    msgInvalid(p, e.kit);
  }
}

void saveRecipe(Program& p, RcpEdit& e) {
  RecipeEditState& st = e.state;
  const char first = e.record.bytes()[204];
  if (!isTitleNumber(st.saveNumber) && (first < '1' || first > '5')) {
    bell(p);
    blankEditorRow(p, 24);
    blankEditorRow(p, kRuleRow);
    useColour(p, kHelpKeyColour);
    printAt(p, 24, 2, dosText(kNoLinesMessage));
    useColour(p, kEditingColour);
    printAt(p, 24, 50, " ");
    setColor(p, 7, 0);
    readKey(p);
    clearRecipeScreen(p);
    return;
  }
  e.record.setItemNumber(st.saveNumber);
  e.record.setStatus(kStatusInUse);
  e.record.setUnitCost(st.unitCost);
  putRecord(p, kRecipeFileNumber, st.recordNo, e.record.bytes());
  RecipeLinkRecord link(getRecord(p, kLinkFileNumber, st.recordNo));
  link.setPlu(st.plu);
  putRecord(p, kLinkFileNumber, st.recordNo, link.bytes());
  bell(p);
  clearRecipeScreen(p);
}

// PLU, the description, then for a recipe the sale unit, type, group and %mando before the
// grids; a category title goes from its description to the save. Esc or Up walks back; from the
// PLU the recipe is left unsaved.
void editRecipeHeader(Program& p, RcpEdit& e) {
  RecipeEditState& s = e.state;
  if (s.isDuplicate) e.record = readRecipe(p, s.sourceRecordNo);
  s.description = e.record.description();
  s.recipeType = e.record.recipeType();
  s.group = e.record.group();
  enum Step { plu, description, saleUnit, type, group, mando, grid };
  int step = plu;
  while (true) {
    bool forward = true;
    switch (step) {
      case plu:
        if (!editPluField(p, e)) return;
        break;
      case description:
        forward = editDescription(p, e);
        if (forward && s.isHeader) {
          if (askSaveRecipe(p, e) == SaveAnswer::done) return;
          step = plu;
          continue;
        }
        break;
      case saleUnit:
        forward = editSaleUnit(p, e);
        break;
      case type:
        forward = editTypeField(p, e);
        break;
      case group:
        forward = editGroup(p, e);
        break;
      case mando:
        forward = editMandoPct(p, e);
        s.gridSection = 0;
        s.gridLine = 1;
        break;
      default:
        switch (editComponentGrid(p, e)) {
          case GridExit::back:
            forward = false;
            break;
          case GridExit::saved:
            return;
          case GridExit::confirm:
            if (askSaveRecipe(p, e) == SaveAnswer::done) return;
            continue;
        }
        break;
    }
    step += forward ? 1 : -1;
  }
}

// The choice box, the deletion and the copy

void deleteRecipe(Program& p, RcpEdit& e) {
  blankEditorRow(p, kRuleRow);
  if (!confirmDeletion(p, e.kit, false)) return;
  RecipeRecord recipe = readRecipe(p, e.state.recordNo);
  blankRecipeRecord(recipe);
  putRecord(p, kRecipeFileNumber, e.state.recordNo, recipe.bytes());
  bell(p);
  clearRecipePlu(p, kLinkFileNumber, e.state.recordNo);
}

// Puts the opened recipe back after a refused copy number.
void backToSource(Program& p, RcpEdit& e) {
  e.state.recordNo = e.state.sourceRecordNo;
  e.record = readRecipe(p, e.state.recordNo);
  showAt(p, kNumberCell, e.state.number);
}

// Enter or the same number changes the opened recipe; a free number copies it there. True when
// the header fields follow.
bool duplicateOrModify(Program& p, RcpEdit& e) {
  RecipeEditState& s = e.state;
  while (true) {
    showEditorHelp(p, e.kit, kDuplicateHelp, {{48, "Enter"}});
    useColour(p, kEditingColour);
    e.kit.field.fieldType = FieldType::digitsOnly;
    std::string typed = trimBlanks(s.number).empty() ? std::string() : s.number;
    const int key =
        e.kit.editor(p, e.kit.field, kNumberCell.column, kNumberCell.row, kNumberCell.width, typed);
    if (isEscOrUp(key)) return false;
    if (typed.empty() || typed == s.number) {
      s.isDuplicate = false;
      showAt(p, kNumberCell, s.number);
      return true;
    }
    s.isDuplicate = true;
    if (checkConceptNumber(p, e.frame.capacities, typed) != 0) {
      msgInvalid(p, e.kit);
      showAt(p, kNumberCell, "");
      backToSource(p, e);
      continue;
    }
    FoundItem<RecipeRecord> target = getConceptByNumber(p, e.frame.capacities, typed);
    s.recordNo = target.recordNumber;
    e.record = target.record;
    if (target.itemErrorFlag == 0) {
      msgAlreadyExists(p, e.kit);
      backToSource(p, e);
      continue;
    }
    showAt(p, kNumberCell, typed);
    s.saveNumber = recipeOrFreeSlot(target, typed).itemNumber();
    s.isHeader = typed.substr(3, 4) == "0001";
    return true;
  }
}

// The number prompt

// Steps 1-3 of a pass: the number typed, picked or found free; none when the pass starts again.
std::optional<std::string> askItemNumber(Program& p, RcpEdit& e, bool& ended) {
  RecipeEditState& s = e.state;
  s.isDuplicate = false;
  s.mando = 0;
  showEditorHelp(p, e.kit, kNumberHelp, {{63, "F8"}});
  useColour(p, kEditingColour);
  e.kit.field.fieldType = FieldType::digitsOnly;
  std::string typed;
  const int key =
      e.kit.editor(p, e.kit.field, kNumberCell.column, kNumberCell.row, kNumberCell.width, typed);
  if (key == kF8) {
    std::string exchange = pickExchangeFileName(e.frame.ingredientFile);
    std::optional<std::string> chosen =
        pickThroughWindow(p, kHandOverFileNumber, exchange, 7, 35, kPickRecipePath);
    if (!chosen) return std::nullopt;
    typed = *chosen;
  } else if (isEscOrUp(key)) {
    ended = true;
    return std::nullopt;
  }
  FreeSlotRequest request =
      requestFreeSlot(p, kRecipeFileNumber, e.frame.capacities, typed, kRecipeKinds);
  return numberAfterFreeSlotRequest(p, e.kit, request, typed);
}

// One pass of the prompt; false when the program is to end.
bool promptPass(Program& p, RcpEdit& e) {
  RecipeEditState& s = e.state;
  bool ended = false;
  std::optional<std::string> number = askItemNumber(p, e, ended);
  if (ended) return false;
  if (!number) return true;
  s.number = *number;
  showAt(p, kNumberCell, s.number);
  if (checkConceptNumber(p, e.frame.capacities, s.number) != 0) {
    msgInvalid(p, e.kit);
    showAt(p, kNumberCell, "");
    return true;
  }
  FoundItem<RecipeRecord> found = getConceptByNumber(p, e.frame.capacities, s.number);
  s.recordNo = found.recordNumber;
  s.isHeader = s.number.substr(3, 4) == "0001";
  RecipeLinkRecord link(getRecord(p, kLinkFileNumber, s.recordNo));
  s.plu = link.plu();
  if (found.itemErrorFlag != 0) {
    e.record = recipeOrFreeSlot(found, s.number);
    s.saveNumber = e.record.itemNumber();
    startNewRecipe(e);
    editRecipeHeader(p, e);
    clearRecipeScreen(p);
    return true;
  }
  e.record = found.record;
  s.saveNumber = e.record.itemNumber();
  s.sourceRecordNo = s.recordNo;
  if (s.isHeader) {
    blankGrids(p);
  } else {
    showRecipe(p, e);
  }
  blankEditorRow(p, 24);
  blankEditorRow(p, kRuleRow);
  const EditorChoice choice = askDeleteOrChange(p, e.kit, [&p, &e] {
    if (!e.state.isHeader) restoreScreen(p, e.underCostBox);
    showAt(p, Cell{9, 35, 18}, "");
  });
  switch (choice) {
    case EditorChoice::back:
      break;
    case EditorChoice::deletion:
      deleteRecipe(p, e);
      break;
    case EditorChoice::change:
      if (duplicateOrModify(p, e)) editRecipeHeader(p, e);
      break;
  }
  clearRecipeScreen(p);
  return true;
}

void promptItemNumber(Program& p, RcpEdit& e) {
  while (promptPass(p, e)) {
  }
}

}  // namespace

void runRcpEdit(Program& p) {
  RcpEdit e;
  startCostingProgram(p, e.frame, e.kit,
                      handleRuntimeErrorFileMissing(e.kit, e.frame.fileMissingFlag), kAccessRecord,
                      AccessKeyBox::boxRoutines);
  openRandom(p, kLinkFileNumber, companionName(e.frame.recipeFile, companion_kind::kRecipeLink),
             RecipeLinkRecord::kLength);
  drawRecipeScreen(p, e);
  clearRecipeScreen(p);
  promptItemNumber(p, e);
  closeAllFiles(p);
}

}  // namespace costos
