// QSUPER: the superbásicos of a range and group by description, each with the cost VIEWSUP shows
// for it and its counted lines.
#include "common/catalogue_cache.h"
#include "datafiles/data_file_names.h"
#include "datafiles/list_index.h"
#include "lookup/queries.h"
#include "lookup/view_frame.h"
#include "platform/sortkit.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 19;

// Prices the superbásico with superbasicViewLines, the function VIEWSUP lists with, so the query's
// cost and the view's total come from one calculation. A component with an error flag or a zero
// quantity is skipped there, so it adds neither to the count nor to the cost.
std::optional<std::string> superbasicIndexRecord(QueryRun& q, const std::string& bytes) {
  const BasicRecord superbasic(bytes);
  CachedCatalogueFiles catalogue(q.r.p, q.r.frame.capacities);
  const ViewLines lines = superbasicViewLines(catalogue, superbasic);
  BasicListEntry out;
  out.setDescription(superbasic.descriptionField());
  out.setNumber(superbasic.itemNumber());
  out.setUnit(superbasic.analysisUnit());
  // superbasicViewLines adds at most one line per component slot, so the number of slots in the
  // record bounds this count.
  out.setLines(static_cast<std::int16_t>(lines.lines.size()));
  out.setCost(lines.total);
  out.setKeep(kListIndexKeep);
  return out.bytes();
}

}  // namespace

QueryDefinition superbasicQuery() {
  QueryDefinition d;
  d.report.accessRecord = kAccessRecord;
  d.report.screenTitle = "Consulta superbásicos";
  d.report.rangeKind = NameLookUpKind::superbasic;
  d.report.fromHelp =
      " Número de superbásico desde donde se quiere la consulta. F8 para consulta. ";
  d.report.toHelp =
      "Número de superbásico hasta donde se quiere la consulta. F8=consulta F10=mismo";
  d.indexCode = kSuperBasicListIndexCode;
  d.indexRecordLength = BasicListEntry::kLength;
  d.sortTail = "\\0\\61\\N\\N\\0\\01\\38\\A\\A\\0\\Y\\D\\60\\2\\I\\E\\0\\0";
  d.catalogueFile = kSuperBasicFileNumber;
  d.catalogueKind = DataFile::SuperBasic;
  d.indexRecord = superbasicIndexRecord;
  // Decodes a catalogue record, while listEntry and viewItem below decode the index record that
  // superbasicIndexRecord built. The two layouts must not be mixed up.
  d.groupOf = [](const std::string& bytes) { return BasicRecord(bytes).group(); };
  d.plainRowAfterSort = true;
  d.listTitle = "Catálogo superbásicos";
  d.firstHeading = "SuperBa";
  d.notFound = " No encontró el superbásico...";
  d.listEntry = [](const std::string& bytes) {
    const BasicListEntry r(bytes);
    return CatalogListEntry{r.number(), r.description(), r.unit(), r.lines(), r.cost()};
  };
  // The cost handed over is the one stored in the index. VIEWSUP works out its own total again
  // from the catalogue files, which it finds through the ingredient file name and capacities
  // passed here.
  d.viewItem = [](QueryRun& q, const std::string& bytes) {
    const BasicListEntry r(bytes);
    return ViewItem{r.number(), r.description(),          r.unit(),
                    r.cost(),   q.r.frame.ingredientFile, q.r.frame.capacities};
  };
  d.viewFile = ViewFile::superbasic;
  d.viewProgram = "\\COSTSYS2\\VIEWSUP";
  d.sort = sortKit;
  return d;
}

void runQSuper(Program& p) {
  runCatalogQuery(p, superbasicQuery());
}

}  // namespace costos
