#include "lookup/catalog_query.h"

#include <memory>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/data_file_names.h"
#include "lookup/list_engine.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr int kF9 = 67;
constexpr int kViewParamsFileNumber = 30;
constexpr std::size_t kIndexBlockBytes = 64 * 1024;
constexpr PickListRows kQueryListRows{7, 15};
constexpr std::string_view kCreating = " Creando Indice, Favor de Esperar...  ";
constexpr std::string_view kSorting = " Ordenando Indice, Favor de Esperar...";
constexpr std::string_view kSortError =
    "*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";
constexpr std::string_view kListKeys =
    "<\x18 \x19 PgDn PgUp Enter> desplazarse   <END o C> terminar   F9=receta  F10=total";

void blankRow23(Program& p) {
  printAt(p, 23, 1, std::string(80, ' '));
}

// A record the walk lists at all: in use, carrying its own number, no category title, inside the
// range and of the group asked for. A record past the end of a short file reads as zero bytes and
// carries no number.
bool isListed(QueryRun& q, long record, const std::string& bytes) {
  const RecordBytes item(bytes, 8);
  if (item.byte(8) == kStatusFree) return false;
  const auto own = itemNumberOfRecord(q.r.frame.capacities, q.def.catalogueKind, record);
  const std::string number = item.text(1, 7);
  if (!own || number != own->text()) return false;
  if (midText(number, 4, 4) == "0001") return false;
  if (record < q.r.request.fromRecord || record > q.r.request.toRecord) return false;
  return q.r.request.group == " " || q.r.request.group == q.def.groupOf(bytes);
}

long catalogueRecords(const QueryRun& q) {
  const CapacityTable& c = q.r.frame.capacities;
  return q.def.catalogueKind == DataFile::SuperBasic ? c.records(item_kind::kSuperBasic)
                                                     : c.records(item_kind::kRecipe);
}

// Every record of the file is read, whatever the range, and the progress runs over them all.
void buildListIndex(QueryRun& q) {
  Program& p = q.r.p;
  setColor(p, 16, 15);
  printAt(p, 23, 1, std::string(kCreating) + std::string(42, ' '));
  setColor(p, 7, 0);
  openRandom(p, kListIndexFileNumber, q.indexFile, q.def.indexRecordLength);
  closeFile(p, kListIndexFileNumber);
  if (fileExists(p, q.indexFile)) deleteFile(p, q.indexFile);
  // Written in order from record 1, so as one stream in blocks rather than a write per record.
  openOutput(p, kListIndexFileNumber, q.indexFile);
  std::string block;
  const auto flush = [&] {
    writeText(p, kListIndexFileNumber, block, false);
    block.clear();
  };
  const long total = catalogueRecords(q);
  for (long record = 1; record <= total; ++record) {
    const std::string bytes = getRecord(p, q.def.catalogueFile, record);
    setColor(p, 16, 15);
    const auto percent = static_cast<float>(static_cast<double>(record) * 100 / total);
    printAt(p, 23, 70, printUsing("###.#%", {percent}));
    if (!isListed(q, record, bytes)) continue;
    if (std::optional<std::string> entry = q.def.indexRecord(q, bytes)) block += *entry;
    if (block.size() >= kIndexBlockBytes) flush();
  }
  flush();
  closeFile(p, kListIndexFileNumber);
  setColor(p, 7, 0);
}

// A failed sort ends the program there, without waiting for a key.
void sortListIndex(QueryRun& q) {
  Program& p = q.r.p;
  setColor(p, 16, 15);
  printAt(p, 23, 1, std::string(kSorting) + std::string(42, ' '));
  setColor(p, 7, 0);
  int returnCode = 0;
  long count = 0;
  const std::string parameters =
      "2\\1\\0\\0\\" + q.indexFile + "\\" + q.indexFile + std::string(q.def.sortTail);
  q.def.sort(p, parameters, returnCode, count);
  if (returnCode != 0) {
    printLine(p);
    printLineWrapped(p, std::string(kSortError) + basicStr(returnCode) + " ");
    closeAllFiles(p);
    endProgram(p);
  }
  // The kit's count is the number of records kept, beyond 65,535 too.
  q.count = count;
  openRandom(p, kListIndexFileNumber, q.indexFile, q.def.indexRecordLength);
}

void drawListHeadings(QueryRun& q) {
  Program& p = q.r.p;
  if (q.def.plainRowAfterSort) {
    setColor(p, 7, 0);
    printAt(p, 23, 2, std::string(78, ' '));
  } else {
    setColor(p, 15, 7);
    blankRow23(p);
  }
  runStockAux(p);
  q.r.kit.title.programTitle = dosText(q.def.listTitle);
  drawTitle(p, q.r.kit);
  setColor(p, 7, 0);
  setColor(p, 0, 7);
  printAt(p, 6, 2, q.def.firstHeading);
  printAt(p, 6, 10, dosText("             Descripción             "));
  printAt(p, 6, 48, "Unid");
  printAt(p, 6, 53, "Grupo");
  printAt(p, 6, 59, "Insumos");
  printAt(p, 6, 67, "Costo directo");
  setColor(p, 15, 7);
  for (int column : {9, 47, 52, 58, 66}) {
    printAt(p, 5, column, dosText("┬"));
    printAt(p, 6, column, dosText("│"));
  }
}

void openItemView(QueryRun& q, const ListPage& page) {
  Program& p = q.r.p;
  const std::string bytes =
      getRecord(p, kListIndexFileNumber, currentListRecord(page, kQueryListRows));
  writeViewParams(p, kViewParamsFileNumber, q.def.viewFile, q.def.viewItem(q, bytes));
  shell(p, q.def.viewProgram);
}

void runCatalogList(QueryRun& q) {
  Program& p = q.r.p;
  ScreenBuffer saved;
  saveScreen(p, saved);
  setColor(p, 16, 15);
  blankRow23(p);
  printAt(p, 23, 2, std::string(kListKeys));
  setColor(p, 7, 0);
  if (q.count == 0) {
    setColor(p, 16, 15);
    blankRow23(p);
    printAt(p, 23, 2, dosText(q.def.notFound));
    bell(p);
    readKey(p);
    blankRow23(p);
  } else {
    ListEngine list;
    list.rows = kQueryListRows;
    list.drawPage = [&](const ListPage& page) {
      drawQueryListPage(p, page, [&](Program& program, const std::string& bytes, int row) {
        showCatalogListLine(program, row, q.def.listEntry(bytes));
      });
    };
    list.showTotals = [&] { drawTotalBox(p, q.count); };
    list.ownKey = [&](int scan, const ListPage& page) {
      if (scan == kF9) openItemView(q, page);
    };
    runListEngine(p, q.count, list);
  }
  restoreScreen(p, saved);
}

PromptOutcome browseCatalog(RecipeReportRun& r, const QueryDefinition& definition) {
  QueryRun q{r, definition, workFileName(definition.indexCode, r.frame.ingredientFile)};
  buildListIndex(q);
  sortListIndex(q);
  drawListHeadings(q);
  runCatalogList(q);
  closeFile(r.p, kListIndexFileNumber);
  return PromptOutcome::leave;
}

}  // namespace

// The request screen is drawn again, STOCKAUX first, every time a list is left.
void runCatalogQuery(Program& p, const QueryDefinition& definition) {
  auto listed = std::make_shared<bool>(false);
  RecipeReportDefinition report = definition.report;
  report.marginFilter = false;
  report.groupHelp = GroupHelp::query;
  report.steps.drawLabels = drawRangeOnlyLabels;
  report.steps.requestPrompts = [&definition, listed](RecipeReportRun&) {
    return std::vector<ReportPrompt>{promptFromConcept, promptToConcept, promptReportGroup,
                                     [&definition, listed](RecipeReportRun& r) {
                                       *listed = true;
                                       return browseCatalog(r, definition);
                                     }};
  };
  report.steps.drawReportScreen = [listed](RecipeReportRun& r) {
    do {
      *listed = false;
      costos::drawReportScreen(r);
    } while (*listed);
  };
  runRecipeReport(p, report);
}

}  // namespace costos
