#pragma once
// The type and group editors: a walk through the recipe file in record order that sets one
// field of each recipe, written at once, with a number field to jump to any recipe and an
// end-of-file answer that starts a new pass. One program over a table of what differs.
#include <span>
#include <string_view>

#include "common/editor_help.h"

namespace costos {

struct Program;
struct RecipeRecord;

enum class RecipeField { type, group };

struct RecipeFieldKind {
  RecipeField field;
  int accessRecord;
  std::string_view programTitle;  // UTF-8
  std::string_view label;         // at (16, 3)
  std::string_view help;          // UTF-8
  std::span<const HelpKey> helpKeys;
};

void runRecipeFieldEditor(Program& p, const RecipeFieldKind& kind);

void runTypEdit(Program& p);  // TYPEDIT
void runGrpEdit(Program& p);  // GRPEDIT

}  // namespace costos
