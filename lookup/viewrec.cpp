// VIEWREC: the lines of a recipe's raw material, labour and equipment, with their waste, one row
// up and one column left of the superbásico view.
#include <string>

#include "basic/text.h"
#include "datafiles/list_index.h"
#include "lookup/view_frame.h"
#include "lookup/views.h"
#include "platform/keyboard.h"
#include "platform/output.h"

namespace costos {

namespace {

constexpr int kF9 = 67;

// Unlike the other two views, on row 23.
void noRecipeLines(ViewRun& v) {
  Program& p = v.p;
  setColor(p, 16, 15);
  printAt(p, 23, 1, std::string(80, ' '));
  printAt(p, 23, 2, dosText(" No encontró el insumo..."));
  bell(p);
  readKey(p);
  printAt(p, 23, 1, std::string(80, ' '));
}

ViewDefinition recipeView() {
  ViewDefinition d;
  d.file = ViewFile::recipe;
  d.indexCode = kRecipeLineIndexCode;
  d.geometry = {{6, 2, 13, 74},
                {8, 3, 10, 72},
                7,
                {{5, "Clave"},
                 {15, "Descripción"},
                 {34, "Volumen"},
                 {42, "Unid"},
                 {52, "Costo"},
                 {59, "%Desp"},
                 {70, "Total"}},
                {9, 10},
                4,
                12,
                18,
                31,
                42,
                47,
                59,
                65,
                16,
                9,
                " PgDn PgUp=desplazarse    End=terminar    F9=receta    F10=total",
                {{7, "PgDn"}, {12, "PgUp"}, {32, "End"}, {48, "F9"}, {61, "F10"}}};
  d.openFiles = [](ViewRun& v) { openViewCatalogue(v, true, true, true); };
  d.listLines = [](ViewRun& v) {
    return recipeViewLines(v.catalogue, v.catalogue.recipe(v.params.key).record);
  };
  d.noLines = noRecipeLines;
  d.ownKey = [](ViewRun& v, int scan, const ListPage& page) {
    if (scan == kF9) drillDown(v, page, true);
  };
  return d;
}

}  // namespace

void runViewRec(Program& p) {
  runView(p, recipeView());
}

}  // namespace costos
