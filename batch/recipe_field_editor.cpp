#include "batch/recipe_field_editor.h"

#include <optional>
#include <string>

#include "basic/text.h"
#include "common/boxes.h"
#include "common/field_editor.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/program_frame.h"
#include "common/recipe_header.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr int kFieldRow = 16;
constexpr int kFieldColumn = 13;
constexpr int kPreviousRow = 16;  // rows 16 and 17
constexpr int kPreviousColumn = 32;
constexpr int kPreviousWidth = 45;
constexpr int kF2 = 60;
constexpr std::string_view kEndOfFileHelp = "Fin de archivo...   F2=cancelar";
constexpr HelpKey kEndOfFileKeys[] = {{22, "F2"}};
constexpr std::string_view kTitleItem = "0001";

struct RecipeWalk {
  const RecipeFieldKind& kind;
  CostingFrame frame{};
  ScreenKit kit = recipeEditorKit();
};

// The character the editor edits, as the record holds it.
char fieldOf(const RecipeWalk& e, const RecipeRecord& recipe) {
  const std::string value =
      e.kind.field == RecipeField::type ? recipe.recipeType() : recipe.group();
  return value.empty() ? ' ' : value[0];
}

void drawFieldScreen(Program& p, RecipeWalk& e) {
  drawEditorFrame(p);
  e.kit.title.programTitle = dosText(e.kind.programTitle);
  drawTitle(p, e.kit);
  drawRecipeHeader(p);
  setColor(p, 7, 0);
  drawSunkenBox(p, BoxGeometry{15, 12, 1, 1});
  drawSunkenBox(p, BoxGeometry{15, 31, 2, 45});
  setColor(p, 0, 7);
  printAt(p, 16, 3, e.kind.label);
  printAt(p, 16, 22, "Anterior");
}

void clearPrevious(Program& p) {
  setColor(p, 15, 7);
  printAt(p, kPreviousRow, kPreviousColumn, std::string(kPreviousWidth, ' '));
  printAt(p, kPreviousRow + 1, kPreviousColumn, std::string(kPreviousWidth, ' '));
}

void restartPrompts(Program& p, RecipeWalk& e) {
  clearRecipeHeader(p);
  setColor(p, 15, 7);
  if (e.kind.field == RecipeField::type) printAt(p, kFieldRow, kFieldColumn, " ");
  clearPrevious(p);
}

void showFieldCell(Program& p, char value) {
  setColor(p, 15, 7);
  printAt(p, kFieldRow, kFieldColumn, std::string(1, value));
}

void showRecipe(Program& p, RecipeWalk& e, const RecipeRecord& recipe) {
  showRecipeHeader(p, recipe);
  showFieldCell(p, fieldOf(e, recipe));
}

// The "Anterior" lines: the recipe just set.
void showPrevious(Program& p, RecipeWalk& e, const RecipeRecord& recipe) {
  setColor(p, 15, 7);
  printAt(p, kPreviousRow, kPreviousColumn, recipe.itemNumber());
  printAt(p, kPreviousRow, 40, padRight(leftText(recipe.description(), 37), 37));
  if (e.kind.field == RecipeField::type) {
    printAt(p, kPreviousRow + 1, 40, std::string(1, fieldOf(e, recipe)));
    printAt(p, kPreviousRow + 1, 44, recipe.saleUnit());
    printAt(p, kPreviousRow + 1, 51, recipe.group());
  } else {
    printAt(p, kPreviousRow + 1, 40, recipe.saleUnit());
    printAt(p, kPreviousRow + 1, 47, recipe.group());
  }
}

// A recipe to walk past: free, a category's title, or a record without its own number (one
// past the end of a short file reads as zero bytes).
bool browsable(const RecipeWalk& e, const RecipeRecord& recipe, long record) {
  if (recipe.isFree()) return false;
  const std::string number = recipe.itemNumber();
  if (midText(number, 4, 4) == kTitleItem) return false;
  return carriesOwnNumber(e.frame.capacities, DataFile::Recipe, record, number);
}

enum class FieldOutcome { next, toNumber };

// The field of one recipe: accepted values are written at once.
FieldOutcome editRecipeField(Program& p, RecipeWalk& e, long record) {
  RecipeRecord recipe(getRecord(p, kRecipeFileNumber, record));
  showRecipe(p, e, recipe);
  for (;;) {
    showEditorHelp(p, e.kit, e.kind.help, e.kind.helpKeys);
    const char stored = fieldOf(e, recipe);
    std::string typed = stored == ' ' ? std::string() : std::string(1, stored);
    setColor(p, 15, 1);
    e.kit.field.fieldType = FieldType::freeText;
    const int key = e.kit.editor(p, e.kit.field, kFieldColumn, kFieldRow, 1, typed);
    if (isEscOrUp(key)) {
      showFieldCell(p, stored);
      return FieldOutcome::toNumber;
    }
    // A blank typed is a value, not an empty field: the field drops it as a leading blank.
    if (typed.empty() && e.kit.field.typed) typed = " ";
    if (typed.empty()) {
      if (e.kind.field == RecipeField::group) showPrevious(p, e, recipe);
      return FieldOutcome::next;
    }
    const char value = typed[0];
    if (e.kind.field == RecipeField::type && value != 'A' && value != 'B' && value != 'N') {
      msgInvalid(p, e.kit);
      continue;
    }
    if (e.kind.field == RecipeField::type) {
      std::string type = recipe.recipeType();
      type[0] = value;
      recipe.setRecipeType(type);
    } else {
      recipe.setGroup(std::string(1, value));
      showRecipeHeader(p, recipe);
    }
    showFieldCell(p, value);
    showPrevious(p, e, recipe);
    putRecord(p, kRecipeFileNumber, record, recipe.bytes());
    return FieldOutcome::next;
  }
}

// The number field after Esc on a recipe's field: the record to go on with, or none to end.
std::optional<long> askRecipeNumber(Program& p, RecipeWalk& e, long remembered) {
  std::string typed = RecipeRecord(getRecord(p, kRecipeFileNumber, remembered)).itemNumber();
  for (;;) {
    const int key = editRecipeNumber(p, e.kit, e.frame.ingredientFile, typed);
    if (isEscOrUp(key)) return std::nullopt;
    if (trimBlanks(typed).empty()) return remembered;
    std::optional<FoundItem<RecipeRecord>> found =
        findTypedRecipe(p, e.kit, e.frame.capacities, typed);
    if (found) return found->recordNumber;
    typed.clear();
  }
}

enum class PassEnd { newPass, end };

// Answered at the end of the file; with no recipe shown in the pass there is nothing to walk.
PassEnd askEndOfFile(Program& p, RecipeWalk& e, bool showedRecipe) {
  for (;;) {
    bell(p);
    showEditorHelp(p, e.kit, kEndOfFileHelp, kEndOfFileKeys);
    ScreenBuffer& saved = e.kit.buffers[0];
    saveScreen(p, saved);
    std::string answer;
    setColor(p, 15, 1);
    e.kit.field.fieldType = FieldType::freeText;
    const int key = e.kit.editor(p, e.kit.field, 34, 24, 1, answer);
    restoreScreen(p, saved);
    if (isEscOrUp(key) || key == kF2 || answer == "C" || answer == "c") {
      return showedRecipe ? PassEnd::newPass : PassEnd::end;
    }
    msgInvalid(p, e.kit);
  }
}

// One pass over the file; false when the program is to end.
bool browse(Program& p, RecipeWalk& e) {
  bool showedRecipe = false;
  const long last = e.frame.capacities.records(item_kind::kRecipe);
  long record = 1;
  while (record <= last) {
    const RecipeRecord recipe(getRecord(p, kRecipeFileNumber, record));
    if (!browsable(e, recipe, record)) {
      ++record;
      continue;
    }
    showedRecipe = true;
    while (editRecipeField(p, e, record) == FieldOutcome::toNumber) {
      std::optional<long> next = askRecipeNumber(p, e, record);
      if (!next) return false;
      record = *next;
    }
    ++record;
  }
  if (askEndOfFile(p, e, showedRecipe) == PassEnd::end) return false;
  restartPrompts(p, e);
  return true;
}

}  // namespace

void runRecipeFieldEditor(Program& p, const RecipeFieldKind& kind) {
  RecipeWalk e{kind};
  startCostingProgram(p, e.frame, e.kit, handleRuntimeError24(e.kit), kind.accessRecord,
                      AccessKeyBox::boxRoutines);
  drawFieldScreen(p, e);
  restartPrompts(p, e);
  while (browse(p, e)) {
  }
  closeAllFiles(p);
}

}  // namespace costos
