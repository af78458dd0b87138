#pragma once
// The list screens of the ingredient query forms: SINGNUM lists the ingredients of the form's
// range and selection in number order, SINGNAM in name order, and SPRICREQ in name order with the
// price-request form as its printout.
#include "reports/items/list_screen.h"

namespace costos {

struct Program;

enum class IngredientListKind { byNumber, byName, priceRequest };

void runIngredientList(Program& p, IngredientListKind kind, SortKitRoutine sort);

void runSIngNum(Program& p);
void runSIngNam(Program& p);
void runSPricReq(Program& p);

}  // namespace costos
