// The older generation's analytic recipe cost on the screen: a range of recipes, optionally of
// one group, listed with their component lines and cost build-up from the tool-use, overhead and
// IVA percentages typed on its form, each listed recipe's unit price written into it. It opens
// no file: the older program that chains to it hands over the data files and LegacyContext, and
// it hands both on to the older recipe query of the current directory when it ends. Every
// number on its screen keeps to its cell, a value too wide for its mask included.
#include <optional>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/legacy_kit.h"
#include "common/recipe_cost.h"
#include "common/recipe_report.h"
#include "common/report_pages.h"
#include "common/roundings.h"
#include "datafiles/basic_record.h"
#include "datafiles/chain_common.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "reports/recipes/anacost.h"

namespace costos {

namespace {

using legacy::LegacyKit;

constexpr std::string_view kOlderRecipeQuery = "QRECIPE";
constexpr std::string_view kSystemTitle = "S I S T E M A   D E   C O S T E O";
constexpr std::string_view kReportTitle = "░▒▓ COSULTA CONCEPTOS ANALITICO";
constexpr std::string_view kPleaseWait = "FAVOR DE ESPERAR...";
constexpr int kTitleWidth = 79;
constexpr int kNameWidth = 30;
constexpr int kPageLines = 21;
constexpr int kRuleWidth = 79;
constexpr char kDoubleRule = '\xCD';  // "═"
constexpr const char* kAmountMask = "#########.##";
constexpr int kAmountColumn = 68;
constexpr int kLabelColumn = 40;

// The form's answers.
struct AnaCostForm {
  long firstRecord = 1;
  long lastRecord = 0;
  std::string firstName;
  std::string lastName;
  std::string selection = " ";  // a blank: every group
  float margin = 0;             // asked and shown, but it selects nothing
  float toolUsePct = 0;         // UH
  float indirectPct = 0;        // IND
  float vatPct = 0;             // IVA
};

struct AnaCost {
  AnaCost(Program& program, const ChainCommon& handed)
      : p(program), common(handed), kit(legacy::kitFor(handed.legacy)) {}
  Program& p;
  ChainCommon common;
  LegacyKit kit;
  AnaCostForm form;
  int linesOnPage = kPageLines;  // full: the form stays until the first answer
  long listed = 0;
  bool cancelled = false;
};

bool isEsc(const LegacyKit& kit) {
  return kit.lastKey == keys::plain(keys::kEsc);
}

// A line of the listing built up by columns.
std::string columns(std::initializer_list<std::pair<int, std::string_view>> parts) {
  PrintedLine line;
  for (const auto& [column, text] : parts) addAt(line, column, text);
  return line.bytes;
}

void drawLabels(Program& p) {
  struct Label {
    int row;
    int column;
    std::string_view text;
  };
  static constexpr Label kLabels[] = {
      {6, 2, "RANGO DE IMPRESION:"},     {7, 2, "DESDE :"},
      {7, 20, "<CR> es el primero"},     {8, 2, "HASTA :"},
      {8, 20, "<CR> es el ultimo "},     {10, 2, "SELECCION            :"},
      {10, 29, "<CR> es todos"},         {12, 2, "MARGEN DE UTILIDAD   :"},
      {13, 2, "<CR> es todos        "},  {14, 2, " 30  es arriba de 30%"},
      {15, 2, "-30  es abajo  de 30%"},  {17, 2, "% USO DE HERRAMIENTAS:"},
      {18, 2, "% DE INDIRECTOS      :"}, {19, 2, "% DE I.V.A.          :"},
  };
  for (const Label& l : kLabels) printAt(p, l.row, l.column, l.text);
}

struct Cell {
  int row;
  int column;
  int length;
};
constexpr Cell kFirstCell{7, 10, 7};
constexpr Cell kLastCell{8, 10, 7};
constexpr Cell kSelectionCell{10, 25, 1};
constexpr Cell kMarginCell{12, 25, 5};
constexpr Cell kToolUseCell{17, 25, 6};
constexpr Cell kIndirectCell{18, 25, 6};
constexpr Cell kVatCell{19, 25, 6};

void blankCell(Program& p, const Cell& cell) {
  printAt(p, cell.row, cell.column, std::string(static_cast<std::size_t>(cell.length), ' '));
}

void drawForm(AnaCost& a) {
  Program& p = a.p;
  const LegacyContext& c = a.common.legacy;
  clearScreen(p);
  legacy::color2(p);
  legacy::drawShadedBlockFrame(p);
  legacy::color10(p);
  printAt(p, 2, legacy::centreColumn(kSystemTitle, kTitleWidth), kSystemTitle);
  printAt(p, 2, 70, c.day + "-" + c.month + "-" + c.year);
  printAt(p, 3, legacy::centreColumn(c.companyName, kTitleWidth), c.companyName);
  printAt(p, 4, 2, dosText(kReportTitle));
  printAt(p, 4, 59, c.referenceName);
  legacy::color2(p);
  legacy::drawRightsNotice(p);
  drawLabels(p);
  legacy::color10(p);
  for (const Cell& cell : {kFirstCell, kLastCell, kSelectionCell, kMarginCell, kToolUseCell,
                           kIndirectCell, kVatCell}) {
    blankCell(p, cell);
  }
}

void input(AnaCost& a, const Cell& cell, legacy::FieldType type) {
  legacy::keyFieldInputAuto(a.p, a.kit, cell.row, cell.column, cell.length, type);
}

void showName(AnaCost& a, int row, std::string_view name) {
  printAt(a.p, row, 20, padRight(leftText(name, kNameWidth), kNameWidth));
}

// The number typed for an end of the range: its record, or none after the message. Only the
// number stored in the record is compared, so a free recipe may bound the range.
enum class RangeAnswer { back, accepted, refused };

RangeAnswer readRangeNumber(AnaCost& a, const Cell& cell, long& record, std::string& name,
                            long emptyRecord, std::string_view emptyName) {
  input(a, cell, legacy::FieldType::digits);
  if (isEsc(a.kit)) return RangeAnswer::back;
  if (a.kit.typed.empty()) {
    record = emptyRecord;
    name = emptyName;
    return RangeAnswer::accepted;
  }
  const CapacityTable& capacities = a.kit.capacities;
  if (checkConceptNumber(a.p, capacities, a.kit.typed) != 0) {
    legacy::msgInvalidLegacy(a.p, a.kit);
    blankCell(a.p, cell);
    return RangeAnswer::refused;
  }
  FoundItem<RecipeRecord> found = getConceptByNumber(a.p, capacities, a.kit.typed);
  if (found.record.itemNumber() != a.kit.typed) {
    legacy::msgNotFoundLegacy(a.p, a.kit);
    blankCell(a.p, cell);
    return RangeAnswer::refused;
  }
  record = found.recordNumber;
  name = found.record.description();
  return RangeAnswer::accepted;
}

// The value of a number field, shown again with its mask.
bool readNumber(AnaCost& a, const Cell& cell, const char* mask, float& value) {
  input(a, cell, legacy::FieldType::number);
  if (isEsc(a.kit)) return false;
  value = toSingle(basicVal(a.kit.typed));
  printAt(a.p, cell.row, cell.column, printUsingCell(mask, {value}));
  return true;
}

// The form's prompts; false when Esc on the first one leaves the program.
bool askForm(AnaCost& a) {
  AnaCostForm& f = a.form;
  const long allRecipes = a.kit.capacities.records(item_kind::kRecipe);
  int prompt = 0;
  while (prompt < 7) {
    bool forward = true;
    switch (prompt) {
      case 0: {
        RangeAnswer answer =
            readRangeNumber(a, kFirstCell, f.firstRecord, f.firstName, 1, "PRIMERO");
        if (answer == RangeAnswer::back) return false;
        if (answer == RangeAnswer::refused) continue;
        showName(a, 7, f.firstName);
        break;
      }
      case 1: {
        long record = 0;
        std::string name;
        RangeAnswer answer = readRangeNumber(a, kLastCell, record, name, allRecipes, "ULTIMO");
        if (answer == RangeAnswer::back) {
          forward = false;
          break;
        }
        if (answer == RangeAnswer::refused) continue;
        if (!a.kit.typed.empty() && record < f.firstRecord) {
          legacy::msgInvalidLegacy(a.p, a.kit);
          blankCell(a.p, kLastCell);
          continue;
        }
        f.lastRecord = record;
        f.lastName = name;
        showName(a, 8, f.lastName);
        break;
      }
      case 2:
        input(a, kSelectionCell, legacy::FieldType::text);
        forward = !isEsc(a.kit);
        if (forward) f.selection = a.kit.typed.empty() ? " " : a.kit.typed;
        break;
      case 3:
        forward = readNumber(a, kMarginCell, "#####", f.margin);
        break;
      case 4:
        forward = readNumber(a, kToolUseCell, "###.##", f.toolUsePct);
        break;
      case 5:
        forward = readNumber(a, kIndirectCell, "###.##", f.indirectPct);
        break;
      default:
        forward = readNumber(a, kVatCell, "###.##", f.vatPct);
        break;
    }
    prompt += forward ? 1 : -1;
  }
  return true;
}

// Before each line: a full page asks whether to go on; only "C" ends the listing.
bool writeLine(AnaCost& a, const std::string& line) {
  if (a.cancelled) return false;
  if (a.linesOnPage >= kPageLines) {
    legacy::askContinueCancelLegacy(a.p, a.kit);
    if (a.kit.answer == "C") {
      a.cancelled = true;
      return false;
    }
    clearScreen(a.p);
    a.linesOnPage = 0;
  }
  ++a.linesOnPage;
  printAt(a.p, a.linesOnPage, 1, line);
  return true;
}

bool writeAmountLine(AnaCost& a, int column, std::string_view label, double amount) {
  return writeLine(
      a, columns({{column, label}, {kAmountColumn, printUsingCell(kAmountMask, {amount})}}));
}

// A básico's cost from its ingredients at their stored prices, nothing rounded.
double basicCost(AnaCost& a, const BasicRecord& basic) {
  double cost = 0;
  for (int s = 1; s <= BasicRecord::kComponentSlots; ++s) {
    ComponentSlot slot = basic.component(s);
    if (slot.empty()) break;
    FoundItem<IngredientRecord> ingredient =
        getIngredientByNumber(a.p, a.kit.capacities, slot.number);
    const double price = ingredient.itemErrorFlag == 0 ? ingredient.record.analysisPrice() : 0;
    cost += static_cast<double>(slot.quantity) * price;
  }
  return cost;
}

double superbasicCost(AnaCost& a, const BasicRecord& superbasic) {
  double cost = 0;
  for (int s = 1; s <= BasicRecord::kComponentSlots; ++s) {
    ComponentSlot slot = superbasic.component(s);
    if (slot.empty()) break;
    double price = 0;
    if (slot.number[0] == '4') {
      FoundItem<BasicRecord> basic = getBasicByNumber(a.p, a.kit.capacities, slot.number);
      if (basic.itemErrorFlag == 0) price = basicCost(a, basic.record);
    } else {
      FoundItem<IngredientRecord> ingredient =
          getIngredientByNumber(a.p, a.kit.capacities, slot.number);
      if (ingredient.itemErrorFlag == 0) price = ingredient.record.analysisPrice();
    }
    cost += static_cast<double>(slot.quantity) * price;
  }
  return cost;
}

// One component slot as the listing shows it; quantity 0 when its item is missing or free.
struct ListedSlot {
  std::string shownNumber;
  std::string description;
  std::string unit;
  double price = 0;
  float quantity = 0;
};

ListedSlot listedSlot(AnaCost& a, const ComponentSlot& slot) {
  ListedSlot listed;
  const CapacityTable& capacities = a.kit.capacities;
  const char kind = slot.number[0];
  if (kind < '4') {
    FoundItem<IngredientRecord> found = getIngredientByNumber(a.p, capacities, slot.number);
    if (found.itemErrorFlag != 0) return listed;
    listed.description = found.record.description();
    listed.unit = found.record.analysisUnit();
    listed.price = found.record.analysisPrice();
    listed.shownNumber = displayItemNumber(slot.number);
  } else if (kind == '4' || kind == '5') {
    FoundItem<BasicRecord> found = kind == '4'
                                       ? getBasicByNumber(a.p, capacities, slot.number)
                                       : getSuperbasicByNumber(a.p, capacities, slot.number);
    if (found.itemErrorFlag != 0) return listed;
    listed.description = found.record.descriptionField();
    listed.unit = found.record.analysisUnit();
    listed.price = kind == '4' ? basicCost(a, found.record) : superbasicCost(a, found.record);
    listed.shownNumber = displayItemNumber(found.record.itemNumber());
  } else {
    return listed;
  }
  listed.quantity = slot.quantity;
  return listed;
}

std::string quantityText(float quantity) {
  if (quantity > 99999) return printUsingCell("######.#", {quantity});
  if (quantity > 9999) return printUsingCell("#####.##", {quantity});
  if (quantity > 999) return printUsingCell("####.###", {quantity});
  return printUsingCell("###.####", {quantity});
}

// The written lines of one grid and their unrounded sum; false when the listing was cancelled.
struct SectionSum {
  double subtotal = 0;
  bool anyLine = false;
};

bool listSection(AnaCost& a, const RecipeRecord& recipe, RecipeSection section, SectionSum& sum) {
  for (int n = 1; n <= RecipeRecord::kLineSlots; ++n) {
    const ComponentSlot slot = section == RecipeSection::rawMaterial ? recipe.rawMaterialLine(n)
                               : section == RecipeSection::labour    ? recipe.labourLine(n)
                                                                     : recipe.equipmentLine(n);
    if (slot.empty()) break;
    const float waste = section == RecipeSection::rawMaterial ? recipe.wastePct(n) : 0.0f;
    const ListedSlot listed = listedSlot(a, slot);
    if (listed.quantity == 0) continue;
    const double lineCost = static_cast<double>(listed.quantity) *
                            (100.0 + static_cast<double>(waste)) * listed.price / 100.0;
    const std::string wasteText =
        section == RecipeSection::rawMaterial ? printUsingCell("##.##", {waste}) : std::string();
    if (!writeLine(a, columns({{1, listed.shownNumber},
                               {11, leftText(listed.description, 24)},
                               {36, quantityText(listed.quantity)},
                               {45, listed.unit},
                               {50, printUsingCell("######.####", {listed.price})},
                               {62, wasteText},
                               {kAmountColumn, printUsingCell(kAmountMask, {lineCost})}}))) {
      return false;
    }
    sum.subtotal += lineCost;
    sum.anyLine = true;
  }
  return true;
}

// The build-up of one recipe: nothing rounded but the four percentage amounts, to cents. The
// unit price, or none when the listing was cancelled inside it.
std::optional<double> listBuildUp(AnaCost& a, const RecipeRecord& recipe) {
  const AnaCostForm& f = a.form;
  SectionSum raw, labour, equipment;
  double rawTotal = 0, labourTotal = 0;

  if (!listSection(a, recipe, RecipeSection::rawMaterial, raw)) return std::nullopt;
  if (raw.anyLine) {
    double vat = 0;
    if (f.vatPct != 0) {
      vat = roundedToCents(static_cast<double>(f.vatPct) * raw.subtotal / 100);
      if (!writeAmountLine(a, kLabelColumn, "Subtotal de Materia Prima :", raw.subtotal) ||
          !writeAmountLine(a, kLabelColumn,
                           printUsingCell("I.V.A. ###.## %           :", {f.vatPct}), vat)) {
        return std::nullopt;
      }
    }
    rawTotal = raw.subtotal + vat;
    if (!writeAmountLine(a, kLabelColumn, "   >>> TOTAL MATERIA PRIMA:", rawTotal)) {
      return std::nullopt;
    }
  }

  if (!listSection(a, recipe, RecipeSection::labour, labour)) return std::nullopt;
  if (labour.anyLine) {
    const float supervision = recipe.mandoPct();
    double supervisionAmount = 0, toolUse = 0;
    if (!(supervision == 0 && f.toolUsePct == 0)) {
      if (!writeAmountLine(a, kLabelColumn, "Subtotal de Mano de Obra  :", labour.subtotal)) {
        return std::nullopt;
      }
      if (supervision != 0) {
        supervisionAmount =
            roundedToCents(static_cast<double>(supervision) * labour.subtotal / 100);
        if (!writeAmountLine(a, 39, printUsingCell("###.## % Mando Intermedio:", {supervision}),
                             supervisionAmount)) {
          return std::nullopt;
        }
      }
      if (f.toolUsePct != 0) {
        toolUse = roundedToCents(static_cast<double>(f.toolUsePct) * labour.subtotal / 100);
        if (!writeAmountLine(a, 39, printUsingCell("###.## % Uso Herramienta    :", {f.toolUsePct}),
                             toolUse)) {
          return std::nullopt;
        }
      }
    }
    labourTotal = labour.subtotal + supervisionAmount + toolUse;
    if (!writeAmountLine(a, kLabelColumn, "   >>> TOTAL MANO DE OBRA :", labourTotal)) {
      return std::nullopt;
    }
  }

  if (!listSection(a, recipe, RecipeSection::equipment, equipment)) return std::nullopt;
  if (equipment.anyLine &&
      !writeAmountLine(a, kLabelColumn, "   >>> TOTAL EQUIPO       :", equipment.subtotal)) {
    return std::nullopt;
  }

  if (!raw.anyLine && !labour.anyLine && !equipment.anyLine) return 0.0;
  const double direct = rawTotal + labourTotal + equipment.subtotal;
  if (!writeAmountLine(a, kLabelColumn, "   +++ COSTO DIRECTO      :", direct)) return std::nullopt;
  double overhead = 0;
  if (f.indirectPct != 0) {
    overhead = roundedToCents(static_cast<double>(f.indirectPct) * direct / 100);
    if (!writeAmountLine(a, 46, printUsingCell("###.## % Indirectos :", {f.indirectPct}),
                         overhead)) {
      return std::nullopt;
    }
  }
  const double unitPrice = direct + overhead;
  if (!writeAmountLine(a, 43, "*** PRECIO UNITARIO    :", unitPrice) || !writeLine(a, "")) {
    return std::nullopt;
  }
  return unitPrice;
}

// The record numbers of the recipe file are those of their own items; anything else there (a
// record past the end reads as zero bytes) is no recipe and is passed over as a free one.
bool isOwnRecipe(AnaCost& a, const RecipeRecord& record, long recordNumber) {
  return carriesOwnNumber(a.kit.capacities, DataFile::Recipe, recordNumber, record.itemNumber());
}

void listRecipe(AnaCost& a, long recordNumber, RecipeRecord recipe) {
  if (!writeLine(a, columns({{1, displayItemNumber(recipe.itemNumber())},
                             {11, recipe.descriptionLine(1)},
                             {76, recipe.saleUnit()}}))) {
    return;
  }
  for (int n = 2; n <= 3; ++n) {
    if (recipe.descriptionLine(n)[0] == ' ') break;
    if (!writeLine(a, columns({{11, recipe.descriptionLine(n)}}))) return;
  }
  if (!writeLine(a, std::string(kRuleWidth, kDoubleRule))) return;
  const std::optional<double> unitPrice = listBuildUp(a, recipe);
  if (!unitPrice) return;
  recipe.setUnitCost(*unitPrice);
  putRecord(a.p, kRecipeFileNumber, recordNumber, recipe.bytes());
  ++a.listed;
}

void listRecipes(AnaCost& a) {
  std::string lastCategory;
  for (long record = a.form.firstRecord; record <= a.form.lastRecord; ++record) {
    legacy::pausePrintLegacy(a.p, a.kit);
    if (a.kit.printState == legacy::PrintState::cancelled) return;
    const RecipeRecord recipe(getRecord(a.p, kRecipeFileNumber, record));
    if (recipe.isFree() || !isOwnRecipe(a, recipe, record)) continue;
    if (a.form.selection != " " && a.form.selection != recipe.group()) continue;
    const std::string number = recipe.itemNumber();
    if (number.substr(1, 2) != lastCategory) {
      lastCategory = number.substr(1, 2);
      if (number.substr(3, 4) == "0001") {
        if (!writeLine(a, "") || !writeLine(a, columns({{11, recipe.descriptionLine(1)}})) ||
            !writeLine(a, "")) {
          return;
        }
        continue;
      }
    }
    listRecipe(a, record, recipe);
    if (a.cancelled) return;
  }
  if (a.listed > 0) {
    if (!writeLine(a, "")) return;
    writeLine(a, printUsingCell("TOTAL GLOBAL: ####  ", {a.listed}) + "CONCEPTOS");
  }
}

// The older recipe query of the current directory takes over, with the files and the context.
[[noreturn]] void chainToRecipeQuery(AnaCost& a) {
  printAt(a.p, 23, 2, kPleaseWait);
  handChainCommon(a.p, a.common);
  chain(a.p, kOlderRecipeQuery);
  endProgram(a.p);
}

}  // namespace

void runAnaCost(Program& p) {
  AnaCost a(p, receiveChainCommon(p));
  drawForm(a);
  if (askForm(a)) {
    listRecipes(a);
    legacy::askContinueCancelLegacy(p, a.kit);
  }
  chainToRecipeQuery(a);
}

}  // namespace costos
