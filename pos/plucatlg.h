#pragma once
// PLUCATLG, "Catálogo de Plus": the point-of-sale item list printed as a catalogue, its hierarchy
// headings and its items with prices and attributes, for a PLU range, with or without modifiers
// and items.

namespace costos {

struct Program;

constexpr int kPluCatalogueAccessRecord = 55;

void runPluCatalogue(Program& p);

}  // namespace costos
