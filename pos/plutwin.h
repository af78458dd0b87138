#pragma once

namespace costos {

struct Program;

// PLUTWIN: a recipe's point-of-sale item (PLU) and its alternate recipe, saved together.
void runPluTwin(Program& p);

}  // namespace costos
