#pragma once
// The recipe header of the small recipe editors (the ideal-percentage and sale-price editors, the
// type and group editors): the boxes and labels of the recipe's number, sale unit, group and
// three description lines at the top of the work box, the recipe shown in them, and the cells
// blanked again when the editor starts over.
//
//   ScreenKit kit = recipeEditorKit();
//   drawEditorFrame(p);
//   drawTitle(p, kit);
//   drawRecipeHeader(p);             // after the title, before the editor's own boxes
//   clearRecipeHeader(p);            // at every restart of the prompts
//   ...
//   std::string typed;
//   const int key = editRecipeNumber(p, kit, frame.ingredientFile, typed);  // F8 picks
//   if (isEscOrUp(key)) ...
//   auto recipe = findTypedRecipe(p, kit, frame.capacities, typed);
//   if (recipe) showRecipeHeader(p, recipe->record);
//
// Every routine leaves the colour at 15 on 7, the colour of the cells; an editor sets its own
// before drawing anything else.
#include <optional>
#include <string>
#include <string_view>

#include "common/item_numbers.h"
#include "common/screen_kit.h"
#include "datafiles/capacity_table.h"
#include "datafiles/recipe_record.h"

namespace costos {

struct Program;

// The screen kit of the small recipe editors: the plain field editor, help and messages on row 24.
ScreenKit recipeEditorKit();

// The cells of the header, for an editor that edits one of them itself (the number field).
inline constexpr int kRecipeHeaderRow = 7;
inline constexpr int kRecipeNumberColumn = 13;
inline constexpr int kRecipeNumberLength = 7;
inline constexpr int kRecipeUnitColumn = 34;
inline constexpr int kRecipeGroupColumn = 50;
inline constexpr int kRecipeDescriptionRow = 10;  // rows 10 to 12
inline constexpr int kRecipeDescriptionColumn = 13;

// Sunken boxes (6,12,1,7), (6,33,1,4), (6,49,1,1) and (9,12,3,64) in 7 on 0, and "Clave",
// "Unidad", "Grupo" and "Descripc" in 0 on 7.
void drawRecipeHeader(Program& p);

// In 15 on 7: the number, the sale unit, the group and the description's three lines of 64.
void showRecipeHeader(Program& p, const RecipeRecord& recipe);

// The number, unit and group cells and the three description rows blanked in 15 on 7.
void clearRecipeHeader(Program& p);

// The pick window the number field starts on F8, and the file number of its hand-over record.
inline constexpr std::string_view kPickRecipeCommand = "\\COSTSYS2\\PICKREC";
inline constexpr int kPickExchangeFileNumber = 55;

// The number field: its help with "F8" again at (24,36), the field at (7,13) in 15 on 1 showing
// `text`, and on F8 the pick window placed at (10,13): a choice comes back as the text with the
// exit key Enter, no choice edits the field again. Returns the exit key.
int editRecipeNumber(Program& p, ScreenKit& kit, std::string_view ingredientFile,
                     std::string& text);

// The recipe of a typed number: "Invalido..." for a number that is not a recipe's, "No existe..."
// for a free or missing record (one whose bytes 1-7 are not the number), each followed by the
// number cell blanked; none after either.
std::optional<FoundItem<RecipeRecord>> findTypedRecipe(Program& p, ScreenKit& kit,
                                                       const CapacityTable& capacities,
                                                       std::string_view number);

}  // namespace costos
