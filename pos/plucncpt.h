#pragma once
// PLUCNCPT, "Catálogo Plu-concepto": the point-of-sale items of a PLU range printed with the
// recipe each is linked to, so that unlinked items and items linked to more than one recipe can
// be found; only the linked, only the unlinked or all items.

namespace costos {

struct Program;

constexpr int kPluConceptAccessRecord = 62;

void runPluConcept(Program& p);

}  // namespace costos
