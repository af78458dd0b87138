#pragma once
// PRICEDIT, "Precio de venta": a walk through the recipes in record order to type each one's sale
// price without IVA, with its cost, profit and cost percentage before and after; a recipe can be
// reached directly by its number.

namespace costos {

struct Program;

constexpr int kPriceEditAccessRecord = 13;

void runPriceEdit(Program& p);

}  // namespace costos
