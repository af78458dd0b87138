#pragma once
// The pick-by-name windows that the catalogue editors and query forms start with F8: the user
// types part of a name in place of the caller's number field, the window lists the matching items
// sorted by name and hands the chosen number back through the caller's PickExchange record.
//
//   table.add("PICKREC", runPickRec, {"\\COSTSYS2"});
//
// Each run rebuilds its name index on drive C: from the whole catalogue and leaves it there.
#include <string_view>

#include "datafiles/name_index.h"
#include "platform/sortkit.h"

namespace costos {

struct Program;

enum class PickWindowKind { recipe, basic, superbasic, ingredient, ingredientTall, plu };

// The form of the index a window builds.
const NameIndexForm& pickWindowIndexForm(PickWindowKind kind);

// The whole window. The position comes from the hand-over record; one that would put the field
// off the screen is brought inside it. The PLU window reads the point-of-sale item text "ASC-B"
// instead of a catalogue, and hands back a code and a name through its own record.
void runPickWindow(Program& p, PickWindowKind kind, SortKitRoutine sort);

void runPickRec(Program& p);
void runPickBas(Program& p);
void runPickSup(Program& p);
void runPickIns(Program& p);
void runPickIns2(Program& p);
void runPickPlu(Program& p);

}  // namespace costos
