#pragma once
// The two pick windows of PLUTWIN under F8: recipes by part of their description, and sale items
// of the point-of-sale text by part of their name. Their indexes lie on the data drive; the
// recipe index built with a blank name part holds every recipe and serves the next blank look-up
// of the same run.
#include <optional>
#include <string>

#include "platform/sortkit.h"
#include "pos/alt_recipe_start.h"

namespace costos {

struct Program;

// What the windows keep for the whole run.
// The recipe index keeps its own count: a PLU list built in between must not change how many
// entries a reused recipe index shows.
struct TwinWindows {
  int recipeIndexBuilt = 0;  // the recipe index holds every recipe
  long recipeCount = 0;      // entries of the recipe index last built
  SortKitRoutine sort = sortKit;
};

struct PickedPlu {
  std::string code;  // 5
  std::string name;  // 24
};

// The chosen recipe's number; none for every exit but Enter on an entry.
std::optional<std::string> pickTwinRecipe(Program& p, AltRecipeProgram& a, TwinWindows& w, int row,
                                          int column);

// The chosen sale item. A missing "ASC-B" shows the missing-file box and chooses nothing.
std::optional<PickedPlu> pickTwinPlu(Program& p, AltRecipeProgram& a, const TwinWindows& w, int row,
                                     int column);

}  // namespace costos
