// VIEWSUP: the lines of a superbásico, one row up and one column left of the básico view.
#include "datafiles/data_file_names.h"
#include "datafiles/list_index.h"
#include "lookup/view_frame.h"
#include "lookup/views.h"

namespace costos {

namespace {

// The PC keyboard scan code of F9.
constexpr int kF9 = 67;

ViewDefinition superbasicView() {
  ViewDefinition d;
  d.file = ViewFile::superbasic;
  d.indexCode = kSuperBasicLineIndexCode;
  // Filled by position in the order of ViewGeometry's fields. The 0 before 66 means no waste
  // column.
  d.geometry = {{7, 3, 13, 74},
                {9, 4, 10, 72},
                8,
                {{6, "Clave"},
                 {20, "Descripción"},
                 {41, "Volumen"},
                 {49, "Unid"},
                 {59, "Costo"},
                 {71, "Total"}},
                {10, 10},
                5,
                13,
                24,
                38,
                49,
                54,
                0,
                66,
                17,
                10,
                " PgDn PgUp=desplazarse    End=terminar    F9=receta    F10=total",
                {{7, "PgDn"}, {12, "PgUp"}, {32, "End"}, {48, "F9"}, {61, "F10"}}};
  // Básicos are opened along with superbásicos because a component whose number starts with '4' is
  // costed from its básico record. The recipe file is not needed.
  d.openFiles = [](ViewRun& v) { openViewCatalogue(v, true, true, false); };
  d.listLines = [](ViewRun& v) {
    return superbasicViewLines(v.catalogue, v.catalogue.superbasic(v.params.key).record);
  };
  d.noLines = [](ViewRun& v) { noLinesOnRow24(v, " No encontró el superbásico..."); };
  // With false, F9 opens lines whose number starts with '4' and does nothing on the others.
  d.ownKey = [](ViewRun& v, int scan, const ListPage& page) {
    if (scan == kF9) drillDown(v, page, false);
  };
  return d;
}

}  // namespace

void runViewSup(Program& p) {
  runView(p, superbasicView());
}

}  // namespace costos
