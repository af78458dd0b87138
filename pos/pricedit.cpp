#include "pos/pricedit.h"

#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/editor_help.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/program_frame.h"
#include "common/recipe_header.h"
#include "common/roundings.h"
#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Precio de venta";
constexpr std::string_view kPriceHelp =
    "Precio de venta (sin IVA). Modificado por Interfase Vireo. Enter=no modifica";
constexpr int kPriceHelpEnterColumn = 61;
constexpr std::string_view kEndHelp = "Fin de archivo...   F2=cancelar";
constexpr int kEndHelpF2Column = 22;

constexpr BoxGeometry kColumnBoxes[] = {{16, 19, 4, 13}, {16, 35, 4, 13}, {16, 51, 1, 7}};

constexpr int kCurrentColumn = 20;
constexpr int kPreviousColumn = 36;
constexpr int kPreviousNumberColumn = 52;
constexpr int kPriceRow = 17;
constexpr int kCostRow = 18;
constexpr int kProfitRow = 19;
constexpr int kPctRow = 20;
constexpr int kPriceLength = 13;

constexpr std::string_view kAmountMask = "##,###,###.##";
constexpr std::string_view kPctMask = "       ###.#%";
constexpr double kHighestAmount = 99999999.99;
constexpr double kLowestAmount = -9999999.99;
constexpr double kHighestPct = 999.99;
constexpr double kLowestPct = -99.99;

constexpr int kF2 = 60;
constexpr std::string_view kTitleItem = "0001";

// The values one column shows, limited to what its cells hold.
struct PriceColumn {
  std::string number;
  double price = 0;
  double cost = 0;
  double profit = 0;
  double pct = 0;
};

struct PriceEdit {
  CostingFrame frame;
  ScreenKit kit = recipeEditorKit();
  FoundItem<RecipeRecord> recipe;
  PriceColumn current;
  long rememberedRecord = 0;
  std::string numberText;  // what the number field shows next
};

double atMost(double value, double highest) {
  return value > highest ? highest : value;
}
double atLeast(double value, double lowest) {
  return value < lowest ? lowest : value;
}

// The shown price is the limited one, and it stays so while the recipe is shown.
PriceColumn priceColumnOf(std::string_view number, double price, double cost) {
  PriceColumn c;
  c.number = std::string(number);
  c.profit = atLeast(atMost(price - cost, kHighestAmount), kLowestAmount);
  c.pct = price == 0 ? 0 : atLeast(atMost(cost * 100 / price, kHighestPct), kLowestPct);
  c.price = atMost(price, kHighestAmount);
  c.cost = atMost(cost, kHighestAmount);
  return c;
}

void showColumn(Program& p, const PriceColumn& c, int column) {
  setColor(p, 15, 7);
  printAt(p, kPriceRow, column, printUsingCell(kAmountMask, {c.price}));
  printAt(p, kCostRow, column, printUsingCell(kAmountMask, {c.cost}));
  printAt(p, kProfitRow, column, printUsingCell(kAmountMask, {c.profit}));
  printAt(p, kPctRow, column, printUsingCell(kPctMask, {c.pct}));
}

// The screen

void drawEditorScreen(Program& p, PriceEdit& e) {
  drawEditorFrame(p);
  e.kit.title.programTitle = std::string(kProgramTitle);
  drawTitle(p, e.kit);
  drawRecipeHeader(p);
  setColor(p, 7, 0);
  for (const BoxGeometry& box : kColumnBoxes) drawSunkenBox(p, box);
  setColor(p, 0, 7);
  printAt(p, kPriceRow, 3, "Precio de venta");
  printAt(p, kCostRow, 3, "Costo de venta");
  printAt(p, kProfitRow, 3, "Utilidad");
  printAt(p, kPctRow, 3, "Margen de costo");
  printAt(p, 15, 39, "Anterior");
}

void clearCells(Program& p) {
  clearRecipeHeader(p);
  setColor(p, 15, 7);
  printAt(p, kPriceRow, kCurrentColumn, std::string(kPriceLength, ' '));
}

void showRecipe(Program& p, PriceEdit& e) {
  const RecipeRecord& r = e.recipe.record;
  showRecipeHeader(p, r);
  e.current = priceColumnOf(r.itemNumber(), r.salePrice(), r.unitCost());
  showColumn(p, e.current, kCurrentColumn);
}

// What a walk shows: a recipe in use, no category title, and a record that carries its own
// number (past the end of a short file a record reads as zero bytes, which reads "in use").
bool isWalkedRecipe(const PriceEdit& e, long record, const RecipeRecord& r) {
  return !r.isFree() && r.itemNumber().substr(3, 4) != kTitleItem &&
         carriesOwnNumber(e.frame.capacities, DataFile::Recipe, record, r.itemNumber());
}

// The prompts

enum class PriceAnswer { handled, toNumber };

// The price prompt until the recipe is handled (kept or written) or the number field is asked for.
PriceAnswer askPrice(Program& p, PriceEdit& e) {
  std::string text = e.current.price == 0 ? std::string() : formatCents(e.current.price);
  for (;;) {
    showEditorHelp(p, e.kit, kPriceHelp, {{kPriceHelpEnterColumn, "Enter"}});
    setColor(p, 15, 1);
    e.kit.field.fieldType = FieldType::decimalNumber;
    const int key = e.kit.editor(p, e.kit.field, kCurrentColumn, kPriceRow, kPriceLength, text);
    if (isEscOrUp(key)) return PriceAnswer::toNumber;
    // Enter on a price as it was offered keeps the stored bytes, whatever its two decimals show.
    if (!e.kit.field.typed || trimBlanks(text).empty()) return PriceAnswer::handled;
    const double price = basicVal(text);
    if (!(price <= kHighestAmount && price >= kLowestAmount)) {
      msgInvalid(p, e.kit);
      setColor(p, 15, 7);
      printAt(p, kPriceRow, kCurrentColumn, std::string(kPriceLength, ' '));
      continue;
    }
    e.current = priceColumnOf(e.current.number, price, e.recipe.record.unitCost());
    showColumn(p, e.current, kCurrentColumn);
    e.recipe.record.setSalePrice(price);
    putRecord(p, kRecipeFileNumber, e.recipe.recordNumber, e.recipe.record.bytes());
    return PriceAnswer::handled;
  }
}

enum class NumberAnswer { leave, resume, found };

NumberAnswer askNumber(Program& p, PriceEdit& e) {
  for (;;) {
    const int key = editRecipeNumber(p, e.kit, e.frame.ingredientFile, e.numberText);
    if (isEscOrUp(key)) return NumberAnswer::leave;
    if (trimBlanks(e.numberText).empty()) return NumberAnswer::resume;
    std::optional<FoundItem<RecipeRecord>> found =
        findTypedRecipe(p, e.kit, e.frame.capacities, trimBlanks(e.numberText));
    if (!found) continue;
    e.recipe = *found;
    return NumberAnswer::found;
  }
}

void showPrevious(Program& p, const PriceEdit& e) {
  setColor(p, 15, 7);
  printAt(p, kPriceRow, kPreviousNumberColumn, e.current.number);
  showColumn(p, e.current, kPreviousColumn);
}

enum class PassEnd { endOfFile, leave };

// One pass from record 1; a typed number moves it on from that recipe.
PassEnd walkRecipes(Program& p, PriceEdit& e, bool& met) {
  const long last = e.frame.capacities.records(item_kind::kRecipe);
  long record = 1;
  while (record <= last) {
    RecipeRecord r(getRecord(p, kRecipeFileNumber, record));
    if (!isWalkedRecipe(e, record, r)) {
      ++record;
      continue;
    }
    met = true;
    e.recipe = FoundItem<RecipeRecord>{r, record, 0};
    showRecipe(p, e);
    bool resumed = false;
    while (askPrice(p, e) == PriceAnswer::toNumber) {
      e.rememberedRecord = record;
      showColumn(p, e.current, kCurrentColumn);
      e.numberText = e.current.number;
      const NumberAnswer answer = askNumber(p, e);
      if (answer == NumberAnswer::leave) return PassEnd::leave;
      if (answer == NumberAnswer::resume) {
        record = e.rememberedRecord;
        resumed = true;
        break;
      }
      record = e.recipe.recordNumber;
      showRecipe(p, e);
    }
    if (resumed) continue;
    showPrevious(p, e);
    ++record;
  }
  return PassEnd::endOfFile;
}

// The question at the end of the file; true for a new pass.
bool askAtEndOfFile(Program& p, PriceEdit& e, bool met) {
  for (;;) {
    bell(p);
    showEditorHelp(p, e.kit, kEndHelp, {{kEndHelpF2Column, "F2"}});
    saveScreen(p, e.kit.buffers[0]);
    std::string answer;
    setColor(p, 15, 1);
    e.kit.field.fieldType = FieldType::freeText;
    const int key = e.kit.editor(p, e.kit.field, 34, 24, 1, answer);
    restoreScreen(p, e.kit.buffers[0]);
    if (isEscOrUp(key) || key == kF2 || answer == "C" || answer == "c") return met;
    msgInvalid(p, e.kit);
  }
}

void runEditorScreen(Program& p, PriceEdit& e) {
  drawEditorScreen(p, e);
  for (;;) {
    clearCells(p);
    bool met = false;
    if (walkRecipes(p, e, met) == PassEnd::leave) return;
    if (!askAtEndOfFile(p, e, met)) return;
  }
}

}  // namespace

void runPriceEdit(Program& p) {
  PriceEdit e;
  startCostingProgram(p, e.frame, e.kit, handleRuntimeError24(e.kit), kPriceEditAccessRecord,
                      AccessKeyBox::boxRoutines);
  runEditorScreen(p, e);
  closeAllFiles(p);
}

}  // namespace costos
