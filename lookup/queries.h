#pragma once
// QRECIPE and QSUPER, the recipe and superbásico queries of the costing menu.
#include "lookup/catalog_query.h"

namespace costos {

struct Program;

QueryDefinition recipeQuery();
QueryDefinition superbasicQuery();

void runQRecipe(Program& p);
void runQSuper(Program& p);

}  // namespace costos
