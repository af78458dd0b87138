/*
 * Paints, fills and blanks the recipe header at fixed screen positions, and serves the number
 * prompt in two steps. editRecipeNumber delivers a text and an exit key; findTypedRecipe then
 * validates that text and reads its record. No state is kept here between calls: the screen kit
 * and the caller's string carry it. Showing and clearing write text into the cells, so the boxes
 * have to be drawn first.
 */
#include "common/recipe_header.h"

#include <string>

#include "common/boxes.h"
#include "common/editor_help.h"
#include "common/handover.h"
#include "common/messages.h"
#include "common/option_box.h"
#include "platform/output.h"

namespace costos {

namespace {

// The text cell of each box begins one row below and one column right of the box's corner. {6, 12,
// 1, 7} therefore encloses the number at row 7, columns 13 to 19.
constexpr BoxGeometry kHeaderBoxes[] = {
    {6, 12, 1, 7}, {6, 33, 1, 4}, {6, 49, 1, 1}, {9, 12, 3, 64}};

constexpr int kDescriptionLines = 3;
constexpr int kDescriptionWidth = 64;

constexpr std::string_view kNumberHelp = "Número de receta.  Inicia con 6.  F8=insertar.";
constexpr int kF8HelpColumn = 36;
constexpr int kF8 = 66;
constexpr int kPickRow = 10;
constexpr int kPickColumn = 13;

}  // namespace

ScreenKit recipeEditorKit() {
  ScreenKit kit;
  kit.editor = editField;
  kit.messageLine = MessageLine::row24;
  return kit;
}

void drawRecipeHeader(Program& p) {
  setColor(p, 7, 0);
  for (const BoxGeometry& box : kHeaderBoxes) drawSunkenBox(p, box);
  setColor(p, 0, 7);
  printAt(p, 7, 3, "Clave");
  printAt(p, 7, 26, "Unidad");
  printAt(p, 7, 43, "Grupo");
  printAt(p, 10, 3, "Descripc");
  setColor(p, 15, 7);
}

void showRecipeHeader(Program& p, const RecipeRecord& recipe) {
  setColor(p, 15, 7);
  printAt(p, kRecipeHeaderRow, kRecipeNumberColumn, recipe.itemNumber());
  printAt(p, kRecipeHeaderRow, kRecipeUnitColumn, recipe.saleUnit());
  printAt(p, kRecipeHeaderRow, kRecipeGroupColumn, recipe.group());
  for (int line = 1; line <= kDescriptionLines; ++line)
    printAt(p, kRecipeDescriptionRow + line - 1, kRecipeDescriptionColumn,
            recipe.descriptionLine(line));
}

void clearRecipeHeader(Program& p) {
  clearHeaderNumber(p);
  clearHeaderUnit(p);
  clearHeaderGroup(p);
  setColor(p, 15, 7);
  for (int row = kRecipeDescriptionRow; row < kRecipeDescriptionRow + kDescriptionLines; ++row)
    printAt(p, row, kRecipeDescriptionColumn, std::string(kDescriptionWidth, ' '));
}

int editRecipeNumber(Program& p, ScreenKit& kit, std::string_view ingredientFile,
                     std::string& text) {
  for (;;) {
    showEditorHelp(p, kit, kNumberHelp, {{kF8HelpColumn, "F8"}});
    setColor(p, 15, 1);
    // Set on every pass, so the field is edited with the same settings again whatever the pick
    // window left behind.
    kit.field.fieldType = FieldType::digitsOnly;
    const int key =
        kit.editor(p, kit.field, kRecipeNumberColumn, kRecipeHeaderRow, kRecipeNumberLength, text);
    if (key != kF8) return key;
    std::optional<std::string> chosen =
        pickThroughWindow(p, kPickExchangeFileNumber, pickExchangeFileName(ingredientFile),
                          kPickRow, kPickColumn, kPickRecipeCommand);
    if (chosen) {
      // A pick is reported as Enter, so the caller treats it like a typed number and sends it
      // through the same validation.
      text = *chosen;
      return exit_key::kEnter;
    }
  }
}

std::optional<FoundItem<RecipeRecord>> findTypedRecipe(Program& p, ScreenKit& kit,
                                                       const CapacityTable& capacities,
                                                       std::string_view number) {
  // The number is checked before any record is looked up; a result other than 0 means it is
  // refused.
  if (checkConceptNumber(p, capacities, number) != 0) {
    msgInvalid(p, kit);
    clearHeaderNumber(p);
    return std::nullopt;
  }
  FoundItem<RecipeRecord> found = getConceptByNumber(p, capacities, number);
  if (found.itemErrorFlag != 0) {
    msgNotFound(p, kit);
    clearHeaderNumber(p);
    return std::nullopt;
  }
  return found;
}

}  // namespace costos
