// The margin analysis in name order: after the printer box a work index of the range's records is
// built and sorted by kind and category, then by the first 45 characters of the description, and
// the walk takes the recipes in that order, each category's title first.
#include <string>

#include "basic/number_format.h"
#include "common/item_numbers.h"
#include "common/name_lookup.h"
#include "common/report_frame.h"
#include "datafiles/data_file_names.h"
#include "datafiles/margin_name_index.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/sortkit.h"
#include "reports/recipes/margin_reports.h"

namespace costos {

namespace {

constexpr int kAccessRecord = 33;
constexpr int kIndexRecordLength = static_cast<int>(MarginNameIndexRecord::kLength);
constexpr std::string_view kBuilding = "Creando   indice, favor de esperar...";
constexpr std::string_view kSorting = "Ordenando indice, favor de esperar...";
constexpr const char* kBuildProgressMask = "###.##%";

std::string indexFileName(RecipeReportRun& r) {
  return marginNameIndexFileName(r.frame.ingredientFile);
}

void openMarginNameIndex(RecipeReportRun& r) {
  openRandom(r.p, kMarginNameIndexFileNumber, indexFileName(r), kIndexRecordLength);
}

void showBuildMessage(RecipeReportRun& r, std::string_view text) {
  setColor(r.p, 16, 15);
  printAt(r.p, 23, 2, std::string(text));
}

// Every record in use of the range that carries its own number, category titles included and
// whatever its group. A cancellation ends the build; what was indexed is printed.
void buildMarginNameIndex(RecipeReportRun& r) {
  const std::string file = indexFileName(r);
  openMarginNameIndex(r);
  closeFile(r.p, kMarginNameIndexFileNumber);
  if (fileExists(r.p, file)) deleteFile(r.p, file);
  openMarginNameIndex(r);
  const RecipeReportRequest& q = r.request;
  const double to = q.toRecord == 0 ? 1.0 : static_cast<double>(q.toRecord);
  long written = 0;
  for (long record = q.fromRecord; record <= q.toRecord; ++record) {
    const RecipeRecord recipe(getRecord(r.p, kRecipeFileNumber, record));
    setColor(r.p, 16, 15);
    printAt(r.p, 23, 70, printUsing(kBuildProgressMask, {static_cast<float>(record * 100 / to)}));
    if (pausePrint(r.p, r.kit) == PauseState::cancelled) break;
    if (recipe.isFree() || !isOwnRecipeRecord(recipe, r.frame.capacities, record)) continue;
    const std::string number = recipe.itemNumber();
    MarginNameIndexRecord entry;
    entry.setIndexCategory(number.substr(0, 3));
    entry.setIndexName(number.substr(3, 4) == "0001" ? std::string()
                                                     : recipe.description().substr(0, 45));
    entry.setIndexItemNumber(number);
    entry.setIndexKeep(1);
    putRecord(r.p, kMarginNameIndexFileNumber, ++written, entry.bytes());
  }
}

void sortMarginNameIndex(RecipeReportRun& r) {
  const std::string file = indexFileName(r);
  closeFile(r.p, kMarginNameIndexFileNumber);
  int returnCode = 0;
  long count = 0;
  sortKit(r.p, marginNameIndexSortParameters(file), returnCode, count);
  if (returnCode != sortkit_code::kSorted) endWithSortError(r.p, returnCode);
  marginValues(r).sortedCount = count;
  openMarginNameIndex(r);
}

void prepareNameOrder(RecipeReportRun& r) {
  setColor(r.p, 16, 15);
  printAt(r.p, 23, 1, std::string(80, ' '));
  showBuildMessage(r, kBuilding);
  buildMarginNameIndex(r);
  showBuildMessage(r, kSorting);
  sortMarginNameIndex(r);
  setColor(r.p, 15, 7);
  printAt(r.p, 23, 1, std::string(80, ' '));
}

// The index records in their sorted order; a number that is no recipe number is passed by.
void walkNameIndex(RecipeReportRun& r, const std::function<bool(long)>& visit) {
  MarginValues& v = marginValues(r);
  for (long position = 1; position <= v.sortedCount; ++position) {
    const MarginNameIndexRecord entry(getRecord(r.p, kMarginNameIndexFileNumber, position));
    v.indexPosition = position;
    const std::string number = entry.indexItemNumber();
    if (checkConceptNumber(r.p, r.frame.capacities, number) != 0) continue;
    const auto item = parseItemNumber(number);
    if (!item || !visit(recordNumberOf(r.frame.capacities, *item))) return;
  }
}

}  // namespace

RecipeReportDefinition mgnByNamReport() {
  RecipeReportDefinition d = marginReport(kAccessRecord, "Análisis de márgenes");
  d.steps.beforePrinting = prepareNameOrder;
  d.steps.walkRecords = walkNameIndex;
  d.steps.showProgress = [](RecipeReportRun& r, long) {
    const MarginValues& v = marginValues(r);
    showProgressPercent(r, v.indexPosition, v.sortedCount);
  };
  d.steps.endReport = [](RecipeReportRun& r) {
    endReportThen(r, [&r] { closeFile(r.p, kMarginNameIndexFileNumber); });
  };
  d.steps.printTotalsLine = printTotalsLine;
  return d;
}

void runMgnByNam(Program& p) {
  runRecipeReport(p, mgnByNamReport());
}

}  // namespace costos
