#pragma once

namespace costos {

struct Program;

// PLUALTRP, "Rep PLU-Concepto-Alterno": the point-of-sale items of a PLU range printed with the
// recipe each is linked to, that recipe's alternate and three prices, under the alternate-recipe
// switch; only the linked, only the unlinked or all items.
void runPluAltRecipes(Program& p);

}  // namespace costos
