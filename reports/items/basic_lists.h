#pragma once
// The list screens of the básico query forms: SBASING, SBASFRM, SBASSUM and SBASCAT list the
// básicos of the form's range and group sorted by description with their lines and direct cost;
// they differ in the printout of F1 only. SBASANL is the same list whose printout adds every
// básico's component lines.
#include "reports/items/list_screen.h"

namespace costos {

struct Program;

enum class BasicListKind { byIngredient, formulas, summary, catalogue, analytic };

void runBasicList(Program& p, BasicListKind kind, SortKitRoutine sort);

void runSBasIng(Program& p);
void runSBasFrm(Program& p);
void runSBasSum(Program& p);
void runSBasCat(Program& p);
void runSBasAnl(Program& p);

}  // namespace costos
