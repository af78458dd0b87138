/*
 * Shows the básicos of a query's range and group as a sorted list screen, prints them on request
 * and opens a view of one of them. runBasicList fills a ListScreen with hooks that share one
 * BasicListRun: the start hook reads the query record, the index hook filters the catalogue and
 * writes an entry per básico with its cost, and the draw, print and view hooks work from those
 * entries. The query must therefore be read before the index is built. The kinds differ in title,
 * column box and printed layout.
 */
#include "reports/items/basic_lists.h"

#include <array>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/catalogue_cache.h"
#include "common/handover.h"
#include "common/item_numbers.h"
#include "common/recipe_cost.h"
#include "common/roundings.h"
#include "datafiles/basic_record.h"
#include "datafiles/data_file_names.h"
#include "datafiles/list_index.h"
#include "datafiles/query_exchange.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/runner.h"
#include "platform/sortkit.h"
#include "reports/items/analytic_reports.h"
#include "reports/items/item_report.h"
#include "reports/items/summary_reports.h"

namespace costos {

namespace {

constexpr int kLineIndexFileNumber = 23;
constexpr int kViewFileNumber = 56;
constexpr std::string_view kViewPath = "\\COSTSYS2\\VIEWBAS";
constexpr std::string_view kCostMask = "##,###,###.####";
constexpr std::string_view kPrintedCostMask = "#,###,###,###.####";
constexpr std::string_view kAmountMask = "###,###,###.####";

const std::array<std::string_view, 3> kListHeadings = {
    "╒═════════╤═════════════════════════════════════════╤════════╤═════╤═════════╤══════════════"
    "═════╤════════════════════════════════╕",
    "│  BASICO │          D E S C R I P C I O N          │ UNIDAD │ GPO │ INSUMOS │   COSTO DIRE"
    "CTO   │                                │",
    "└─────────┴─────────────────────────────────────────┴────────┴─────┴─────────┴──────────────"
    "─────┴────────────────────────────────┘"};

// lineA puts the unit before the group and adds the count of lines; lineB puts the group first and
// leaves the count out; analytic adds component lines below the item.
enum class PrintedEntry { lineA, lineB, analytic };

// What the lists differ in: their printout.
struct BasicList {
  std::string_view printedTitle;
  int titleColumn;
  const std::array<std::string_view, 3>& box;
  PrintedEntry printed;
};

const BasicList& basicListOf(BasicListKind kind) {
  // The rows stand in the order of BasicListKind, whose value is the index: catalogue is 3 and
  // picks the fourth row, with the summary box and lineB. A new kind needs its row at the same
  // position.
  static const BasicList lists[] = {
      {"BASICOS POR INSUMO", 59, kListHeadings, PrintedEntry::lineA},
      {"RECETAS/FORMULAS", 61, kListHeadings, PrintedEntry::lineA},
      {"RESUMEN", 70, kListHeadings, PrintedEntry::lineA},
      {"RESUMEN", 70, kBasicSummaryHeadings, PrintedEntry::lineB},
      {"ANALITICO", 68, kBasicAnalyticHeadings, PrintedEntry::analytic},
  };
  return lists[static_cast<int>(kind)];
}

struct BasicCost {
  double cost = 0;
  int lines = 0;
};

// The direct cost of a básico from its slots up to the first blank one: a slot of quantity 0, or
// of an ingredient that is free or missing, neither costs nor counts.
BasicCost computeBasicCost(CatalogueReader& reader, const BasicRecord& basic) {
  BasicCost out;
  for (const ComponentSlot& slot : basic.components()) {
    const FoundItem<IngredientRecord> found = reader.ingredient(slot.number);
    if (found.itemErrorFlag != 0 || slot.quantity == 0) continue;
    const double amount = static_cast<double>(slot.quantity) * ingredientPrice(found.record);
    // The running sum and the new amount are rounded before they are added: 0.25 at 1.2343 is
    // 0.308575 and goes in as 0.3086.
    out.cost = roundedTo4(out.cost) + roundedTo4(amount);
    ++out.lines;
  }
  return out;
}

struct BasicListRun {
  const BasicList& list;
  BasicQueryExchange query;
};

// Walks every record slot of the catalogue and appends one entry for each básico that passes the
// filters, in record order; the sort comes later.
void buildBasicListIndex(ListScreenRun& run, const BasicListRun& b) {
  Program& p = run.p;
  const CapacityTable& capacities = run.frame.capacities;
  CachedCatalogueFiles reader(p, capacities);
  const float from = b.query.fromRecord();
  const float to = b.query.toRecord();
  const std::string group = b.query.group();
  const long slots = capacities.records(item_kind::kBasic);
  for (long r = 1; r <= slots; ++r) {
    const BasicRecord item(getRecord(p, kBasicFileNumber, r));
    // An upper record of 0 leaves the index empty.
    if (to == 0) continue;
    showBuildProgress(run, r, slots);
    // A record past the end of the file, or one that does not carry its slot's number, holds no
    // básico.
    const auto own = itemNumberOfRecord(capacities, DataFile::Basic, r);
    if (item.isFree() || !own || item.itemNumber() != own->text()) continue;
    // Item number 1 is left out whatever the range and group say; the ingredient listing likewise
    // treats item 0001 as a category title.
    if (own->item == 1) continue;
    // Both ends of the range are included, so from 5 to 5 lists record 5 alone.
    if (static_cast<float>(r) < from || static_cast<float>(r) > to) continue;
    // A single blank as the query's group stands for every group.
    if (group != " " && item.group() != group) continue;
    const BasicCost cost = computeBasicCost(reader, item);
    BasicListEntry entry;
    entry.setDescription(item.descriptionField());
    entry.setNumber(item.itemNumber());
    entry.setUnit(item.analysisUnit());
    entry.setLines(static_cast<std::int16_t>(cost.lines));
    entry.setCost(cost.cost);
    entry.setKeep(1);
    appendListEntry(run, entry.bytes());
  }
}

// The widths place the parts under their headings: seven characters of number from column 3, a
// blank, 37 of description from 11, two blanks, then the unit at 50. Position 38 of the
// description is the group character, shown under Gpo; substr(37, 1) throws on a string shorter
// than 37 characters, so description() must return the padded field.
void showBasicListLine(Program& p, const std::string& bytes, int row) {
  const BasicListEntry e(bytes);
  const std::string description = e.description();
  printAt(p, row, 3,
          e.number() + " " + description.substr(0, 37) + "  " + e.unit() + "  " +
              description.substr(37, 1) + "   " + printUsingCell("##", {int{e.lines()}}) + "  " +
              printUsingCell(kCostMask, {e.cost()}));
}

void printBasicListHeader(ListPrintout& out, const BasicListRun& b) {
  const ListScreenRun& run = out.run;
  printItemHeader(run.p, run.kit.title, out.pages.pageNumber,
                  ItemHeader{&basicReportKind(), b.query.group(), b.list.printedTitle,
                             b.list.titleColumn, b.list.box});
}

void printListLine(ListPrintout& out, const BasicListRun& b, const BasicListEntry& e) {
  const std::string description = e.description();
  PrintedLine line;
  addMode(line, PrintMode::condensed);
  addAt(line, 3, displayItemNumber(e.number()));
  addAt(line, 14, description.substr(0, 37));
  if (b.list.printed == PrintedEntry::lineA) {
    addAt(line, 57, e.unit());
    addAt(line, 66, description.substr(37, 1));
    addAt(line, 73, printUsing("##", {int{e.lines()}}));
    addAt(line, 81, printUsing(kPrintedCostMask, {e.cost()}));
  } else {
    addAt(line, 57, description.substr(37, 1));
    addAt(line, 63, e.unit());
    addAt(line, 71, printUsing(kPrintedCostMask, {e.cost()}));
  }
  // The page check runs before the line goes out, so a page break puts the header above this line
  // and not below it.
  nextListLine(out, [&] { printBasicListHeader(out, b); });
  lprintLine(out.run.p, line.bytes);
}

// The line index of one básico: its slots of non-zero quantity, in order. The number written.
long buildBasicLineIndex(ListScreenRun& run, const BasicListEntry& e) {
  Program& p = run.p;
  const std::string file = workFileName(kBasicLineIndexCode, run.frame.ingredientFile);
  // The file is made anew for each básico, so it is closed before it is deleted and opened again.
  // The caller reads records 1 to the returned count.
  closeFile(p, kLineIndexFileNumber);
  if (fileExists(p, file)) deleteFile(p, file);
  openRandom(p, kLineIndexFileNumber, file, static_cast<int>(BasicLineEntry::kLength));
  CachedCatalogueFiles reader(p, run.frame.capacities);
  const FoundItem<BasicRecord> basic = reader.basic(e.number());
  long written = 0;
  for (const ComponentSlot& slot : basic.record.components()) {
    const FoundItem<IngredientRecord> found = reader.ingredient(slot.number);
    // A missing ingredient is given quantity 0, so one test drops both cases. computeBasicCost
    // skips the same slots, which keeps the lines written here in step with the count stored in
    // the entry.
    const float quantity = found.itemErrorFlag != 0 ? 0.0f : slot.quantity;
    if (quantity == 0) continue;
    BasicLineEntry line;
    line.setDescription(found.record.description());
    line.setNumber(slot.number);
    line.setUnit(found.record.analysisUnit());
    line.setQuantity(quantity);
    line.setUnitPrice(ingredientPrice(found.record));
    line.setKeep(1);
    putRecord(p, kLineIndexFileNumber, ++written, line.bytes());
  }
  return written;
}

void printAnalyticBasic(ListPrintout& out, const BasicListRun& b, const BasicListEntry& e) {
  Program& p = out.run.p;
  // The count in the entry lets the room for the components be checked before their work file
  // exists.
  ReportPages& pages = out.pages;
  // A básico begins a new page with its component lines when they would not fit.
  if (e.lines() + pages.lineCount > kReportPageLines) pages.lineCount = kListPageLines;
  const auto header = [&] { printBasicListHeader(out, b); };
  const std::string description = e.description();
  PrintedLine line;
  addMode(line, PrintMode::doubleStrikeCondensed);
  addText(line, " ");
  addText(line, displayItemNumber(e.number()));
  addAt(line, 13, description.substr(0, 37));
  addAt(line, 67, description.substr(37, 1));
  addAt(line, 78, e.unit());
  addAt(line, 111, printUsing("#####", {int{e.lines()}}));
  addAt(line, 117, printUsing(kCostMask, {e.cost()}));
  addMode(line, PrintMode::condensed);
  nextListLine(out, header);
  lprintLine(p, line.bytes);

  const long written = buildBasicLineIndex(out.run, e);
  for (long n = 1; n <= written; ++n) {
    const BasicLineEntry c(getRecord(p, kLineIndexFileNumber, n));
    const std::string name = c.description();
    PrintedLine component;
    addAt(component, 12, displayItemNumber(c.number()));
    addAt(component, 22, name.substr(0, 37));
    addAt(component, 66, name.substr(37, 1));
    addAt(component, 68, quantityText(c.quantity()));
    addAt(component, 77, c.unit());
    addAt(component, 82, printUsing(kAmountMask, {c.unitPrice()}));
    // The amount is quantity times unit price, rounded once, as computeBasicCost rounds an amount
    // before adding it.
    addAt(component, 99,
          printUsing(kAmountMask, {roundedTo4(static_cast<double>(c.quantity()) * c.unitPrice())}));
    nextListLine(out, header);
    lprintLine(p, component.bytes);
  }
  closeFile(p, kLineIndexFileNumber);
  ++pages.lineCount;
  lprintLine(p, "");
}

// F9: the composition view of the highlighted básico, over the list.
void startBasicView(ListScreenRun& run, const std::string& bytes) {
  Program& p = run.p;
  const BasicListEntry e(bytes);
  ScreenBuffer& saved = run.kit.buffers[1];
  // The screen is saved before the shelled program can draw on it and put back afterwards, so the
  // list needs no redraw. The view's parameters go to a file, which must be written before the
  // shell.
  saveScreen(p, saved);
  writeViewParams(p, kViewFileNumber, ViewFile::basic,
                  ViewItem{e.number(), e.description(), e.unit(), 0, run.frame.ingredientFile,
                           run.frame.capacities});
  shell(p, kViewPath);
  restoreScreen(p, saved);
}

}  // namespace

void runBasicList(Program& p, BasicListKind kind, SortKitRoutine sort) {
  // The hooks below capture b by reference; it stays valid because runListScreen returns before
  // this function does.
  BasicListRun b{basicListOf(kind), BasicQueryExchange{}};
  ListScreen screen;
  screen.headings = {{4, "Básico"}, {24, "Descripción"}, {50, "Unid"},
                     {55, "Gpo"},   {59, "Insu"},        {71, "Costo"}};
  screen.keyLine = " ↑ ↓ PgDn PgUp=desplazarse  F1=imprimir  F9=receta  F10=total  End=terminar";
  screen.keyNames = {{3, "↑"},   {5, "↓"},   {7, "PgDn"}, {12, "PgUp"},
                     {30, "F1"}, {43, "F9"}, {54, "F10"}, {65, "End"}};
  screen.notFound = " No encontró el básico...";
  screen.indexCode = kBasicListIndexCode;
  screen.indexRecordLength = static_cast<int>(BasicListEntry::kLength);
  screen.totalWord = "BASICOS";
  screen.start = [&b](ListScreenRun& run) {
    Program& rp = run.p;
    const std::string file = workFileName(kBasicQueryExchangeCode, run.frame.ingredientFile);
    openRandom(rp, kQueryExchangeFileNumber, file, static_cast<int>(BasicQueryExchange::kLength));
    // Only record 1 of the exchange file is read, into the b that buildBasicListIndex filters by.
    b.query = BasicQueryExchange(getRecord(rp, kQueryExchangeFileNumber, 1));
    closeFile(rp, kQueryExchangeFileNumber);
  };
  screen.buildIndex = [&b](ListScreenRun& run) { buildBasicListIndex(run, b); };
  screen.sortParameters = [](const std::string& file) {
    // The key covers positions 1 to 38, the 37 characters of description and the group character
    // after them, so equal descriptions are ordered by group.
    return listIndexSortParameters(file, static_cast<int>(BasicListEntry::kLength), 1, 38,
                                   BasicListEntry::kKeepPosition);
  };
  screen.drawLine = showBasicListLine;
  screen.printEntry = [&b](ListPrintout& out, const std::string& bytes) {
    const BasicListEntry e(bytes);
    if (b.list.printed == PrintedEntry::analytic) {
      printAnalyticBasic(out, b, e);
    } else {
      printListLine(out, b, e);
    }
  };
  screen.view = startBasicView;
  runListScreen(p, screen, sort);
}

// The entry points differ in the kind they pass; sortKit is handed in as an argument, so
// runBasicList can be run with another sort routine.
void runSBasIng(Program& p) {
  runBasicList(p, BasicListKind::byIngredient, sortKit);
}
void runSBasFrm(Program& p) {
  runBasicList(p, BasicListKind::formulas, sortKit);
}
void runSBasSum(Program& p) {
  runBasicList(p, BasicListKind::summary, sortKit);
}
void runSBasCat(Program& p) {
  runBasicList(p, BasicListKind::catalogue, sortKit);
}
void runSBasAnl(Program& p) {
  runBasicList(p, BasicListKind::analytic, sortKit);
}

}  // namespace costos
