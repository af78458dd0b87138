/*
 * Looks up a recipe by number, compares its cost and sale price with the prices two ideal cost
 * percentages would give, and lets those percentages be edited. One IdealPct carries the state:
 * showRecipe fills it from the record found, the prompts change its working values and the record
 * in memory, and the file is written only when the save question is accepted. The number prompt
 * then returns for another recipe, until Escape or Up there ends the program.
 */
#include "pos/idealpct.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/editor_help.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/option_box.h"
#include "common/program_frame.h"
#include "common/recipe_header.h"
#include "common/roundings.h"
#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Alta de porcentajes";
constexpr std::string_view kMinimumHelp =
    " Porcentaje de costo ideal mínimo con el que se desea operar la receta.";
constexpr std::string_view kMaximumHelp =
    " Porcentaje de costo ideal máximo con el que se desea operar la receta.";

constexpr BoxGeometry kColumnBoxes[] = {{16, 16, 4, 11}, {16, 30, 3, 11}, {16, 44, 3, 11}};
constexpr std::string_view kColumnHeadings = "Actual       Ideal %1      Ideal %2";

constexpr int kActualColumn = 17;
constexpr int kPctRow = 17;
constexpr int kPriceRow = 18;
constexpr int kProfitRow = 19;
constexpr int kCostRow = 20;
constexpr int kCellWidth = 11;
// The mask has four leading blanks, so for the minimum column at 31 the field starts at 35 and its
// six characters cover "###.##", leaving the percent sign alone.
constexpr int kPctFieldOffset = 4;  // the field over the digits of "    ###.##%"
constexpr int kPctFieldLength = 6;

constexpr std::string_view kPctMask = "    ###.##%";
constexpr std::string_view kNoPct = "          %";
constexpr std::string_view kAmountMask = "###,###.##";
constexpr double kHighestActualPct = 999.99;
constexpr double kHighestIdealPct = 100;
constexpr double kLowestIdealPct = -99.99;

constexpr int kF2 = 60;

// The two ideal percentages: bytes 618-625 and 626-633 of the recipe, at their columns.
enum class Ideal { minimum, maximum };

// Each percentage exists twice: in `recipe.record`, which is what gets saved, and as a working
// value limited for the prompt. The two can differ until something is typed.
struct IdealPct {
  CostingFrame frame;
  ScreenKit kit = recipeEditorKit();
  FoundItem<RecipeRecord> recipe;
  double cost = 0;
  double price = 0;
  double minimum = 0;  // the working percentages, as the prompts limit them
  double maximum = 0;
};

int idealColumn(Ideal which) {
  return which == Ideal::minimum ? 31 : 45;
}

double storedPct(const RecipeRecord& r, Ideal which) {
  return which == Ideal::minimum ? r.idealCostPctMin() : r.idealCostPctMax();
}

void storePct(RecipeRecord& r, Ideal which, double pct) {
  if (which == Ideal::minimum)
    r.setIdealCostPctMin(pct);
  else
    r.setIdealCostPctMax(pct);
}

// Returns a reference, so an assignment by the caller changes the value held in `e`.
double& workingPct(IdealPct& e, Ideal which) {
  return which == Ideal::minimum ? e.minimum : e.maximum;
}

void blanks(Program& p, int row, int column, int count) {
  setColor(p, 15, 7);
  printAt(p, row, column, std::string(static_cast<std::size_t>(count), ' '));
}

void showAmount(Program& p, int row, int column, double amount) {
  setColor(p, 15, 7);
  printAt(p, row, column, printUsingCell(kAmountMask, {amount}));
}

// The screen

void drawEditorScreen(Program& p, IdealPct& e) {
  drawEditorFrame(p);
  e.kit.title.programTitle = dosText(kProgramTitle);
  drawTitle(p, e.kit);
  drawRecipeHeader(p);
  setColor(p, 7, 0);
  for (const BoxGeometry& box : kColumnBoxes) drawSunkenBox(p, box);
  setColor(p, 0, 7);
  printAt(p, kPctRow, 3, "Margen");
  printAt(p, kPriceRow, 3, "Precio venta");
  printAt(p, kProfitRow, 3, "Utilidad");
  printAt(p, kCostRow, 3, "Costo");
  printAt(p, 15, 20, kColumnHeadings);
}

// The cost row is blanked in the actual column alone, since the ideal columns show no cost.
void clearCells(Program& p) {
  clearRecipeHeader(p);
  blanks(p, kPctRow, idealColumn(Ideal::minimum) + kPctFieldOffset, kPctFieldLength);
  blanks(p, kPctRow, idealColumn(Ideal::maximum) + kPctFieldOffset, kPctFieldLength);
  for (int row = kPctRow; row <= kProfitRow; ++row) {
    for (int column : {kActualColumn, idealColumn(Ideal::minimum), idealColumn(Ideal::maximum)})
      blanks(p, row, column, kCellWidth);
  }
  blanks(p, kCostRow, kActualColumn, kCellWidth);
}

// The columns

void showActualColumn(Program& p, const IdealPct& e) {
  // A cost of 45 at a price of 150 gives 30. A zero price gives 0 instead of a division by zero,
  // and 0 is shown as a bare percent sign. The cap keeps large ratios within the mask's three
  // whole digits: cost 50 at price 2 would be 2500 and shows as 999.99.
  const double actual = std::min(e.price == 0 ? 0.0 : e.cost * 100 / e.price, kHighestActualPct);
  setColor(p, 15, 7);
  printAt(p, kPctRow, kActualColumn,
          actual == 0 ? std::string(kNoPct) : printUsingCell(kPctMask, {actual}));
  showAmount(p, kPriceRow, kActualColumn, e.price);
  showAmount(p, kProfitRow, kActualColumn, e.price - e.cost);
  showAmount(p, kCostRow, kActualColumn, e.cost);
}

// The percentage cell shows the record's bytes, the prices the working percentage.
void showIdealColumn(Program& p, const IdealPct& e, Ideal which) {
  const int column = idealColumn(which);
  // With 250 stored and the working value limited to 100, a cost of 50 shows 250.00% beside an
  // ideal price of 50.
  const double ideal = idealPrice(e.cost, which == Ideal::minimum ? e.minimum : e.maximum);
  setColor(p, 15, 7);
  printAt(p, kPctRow, column, printUsingCell(kPctMask, {storedPct(e.recipe.record, which)}));
  showAmount(p, kPriceRow, column, ideal);
  showAmount(p, kProfitRow, column, ideal - e.cost);
}

// The prompts

enum class Step { back, next };

// One percentage prompt. A field left with no key typed, or empty, keeps the record's bytes: the
// prompt's limited value would otherwise replace a stored 250 by 100 on a mere Enter.
Step askIdealPct(Program& p, IdealPct& e, Ideal which) {
  // Being a reference, the limited value stays in `e` and is what showIdealColumn uses for its
  // price, even when the record is left alone.
  double& pct = workingPct(e, which);
  pct = limitedIdealPct(pct);
  showEditorHelp(p, e.kit, which == Ideal::minimum ? kMinimumHelp : kMaximumHelp);
  // A zero percentage is offered as an empty field.
  std::string text = pct == 0 ? std::string() : formatCents(pct);
  setColor(p, 15, 1);
  e.kit.field.fieldType = FieldType::decimalNumber;
  const int key = e.kit.editor(p, e.kit.field, idealColumn(which) + kPctFieldOffset, kPctRow,
                               kPctFieldLength, text);
  // Leaving backwards returns before anything is stored, so text typed in this visit to the field
  // is dropped.
  if (isEscOrUp(key)) return Step::back;
  if (e.kit.field.typed && !trimBlanks(text).empty()) {
    // Only the upper limit is applied here: 120 is stored as 100.
    pct = std::min(basicVal(text), kHighestIdealPct);
    storePct(e.recipe.record, which, pct);
  }
  showIdealColumn(p, e, which);
  return Step::next;
}

enum class SaveAnswer { back, save, cancel };

SaveAnswer askSave(Program& p, IdealPct& e) {
  // Repeats until the answer is valid. Escape or Up is tested first, so it goes back whatever the
  // field contains.
  for (;;) {
    const int key = askSaveCancelBox(p, e.kit);
    // The box leaves the typed answer in the kit's field, so it is copied before anything else
    // uses the kit.
    const std::string answer = e.kit.field.text;
    if (isEscOrUp(key)) return SaveAnswer::back;
    if (key == exit_key::kF1 || answer == "1") return SaveAnswer::save;
    if (key == kF2 || answer == "C" || answer == "c") return SaveAnswer::cancel;
    msgInvalid(p, e.kit);
  }
}

// Minimum, maximum and the save question; the cells are blanked for the number prompt after.
void editPercentages(Program& p, IdealPct& e) {
  // Steps 0, 1 and 2 are the minimum, the maximum and the save question. The loop ends at -1, on
  // going back from the minimum, or at 3, after saving or cancelling.
  int step = 0;
  while (step >= 0 && step <= 2) {
    if (step == 0) {
      step = askIdealPct(p, e, Ideal::minimum) == Step::next ? 1 : -1;
    } else if (step == 1) {
      if (askIdealPct(p, e, Ideal::maximum) == Step::next) {
        step = 2;
      } else {
        // Redraws the column from the record, replacing whatever the abandoned field left on
        // screen.
        showIdealColumn(p, e, Ideal::maximum);
        step = 0;
      }
    } else {
      const SaveAnswer answer = askSave(p, e);
      if (answer == SaveAnswer::back) {
        step = 1;
      } else {
        if (answer == SaveAnswer::save) {
          // The whole record is written back under the number it was found at. On the other ways
          // out, the edited percentages exist only in memory and are lost when the next recipe
          // replaces this one.
          putRecord(p, kRecipeFileNumber, e.recipe.recordNumber, e.recipe.record.bytes());
          bell(p);
        }
        step = 3;
      }
    }
  }
  clearCells(p);
}

void showRecipe(Program& p, IdealPct& e) {
  const RecipeRecord& r = e.recipe.record;
  showRecipeHeader(p, r);
  // Cost and price must be set before showActualColumn, which reads them from `e`. The ideal
  // columns stay blank here and are filled as their prompts are left.
  e.cost = r.unitCost();
  e.price = r.salePrice();
  showActualColumn(p, e);
  // Taken over unlimited; askIdealPct limits each one when its prompt opens.
  e.minimum = r.idealCostPctMin();
  e.maximum = r.idealCostPctMax();
}

void runEditorScreen(Program& p, IdealPct& e) {
  drawEditorScreen(p, e);
  clearCells(p);
  for (;;) {
    std::string typed;
    const int key = editRecipeNumber(p, e.kit, e.frame.ingredientFile, typed);
    if (isEscOrUp(key)) return;
    std::optional<FoundItem<RecipeRecord>> found =
        findTypedRecipe(p, e.kit, e.frame.capacities, typed);
    // No recipe for the typed number means asking again, with the previous state untouched.
    if (!found) continue;
    e.recipe = *found;
    showRecipe(p, e);
    editPercentages(p, e);
  }
}

}  // namespace

// A cost of 30 at 25 percent gives 30 * 100 / 25 = 120, and at -25 percent it gives 120 as well.
// Zero is replaced before dividing, so the price then equals the cost.
double idealPrice(double cost, double costPct) {
  const double pct = costPct == 0 ? 100 : costPct;
  return pct > 0 ? cost * 100 / pct : cost / -pct * 100;
}

double limitedIdealPct(double costPct) {
  if (costPct > kHighestIdealPct) return kHighestIdealPct;
  // The negated comparison matters: every comparison with NaN is false, so `costPct <
  // kLowestIdealPct` would let it through, while this form turns it into 0. Likewise -150 becomes
  // 0, but -99.99 itself is kept.
  if (!(costPct >= kLowestIdealPct)) return 0;  // a stored NaN too
  return costPct;
}

void runIdealPct(Program& p) {
  IdealPct e;
  startCostingProgram(p, e.frame, e.kit, handleRuntimeError24(e.kit), kIdealPctAccessRecord,
                      AccessKeyBox::boxRoutines);
  runEditorScreen(p, e);
  closeAllFiles(p);
}

}  // namespace costos
