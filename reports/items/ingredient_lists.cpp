/*
 * Builds, shows and prints the ingredient list screens by filling a ListScreen with callbacks and
 * handing it to runListScreen. The start callback opens the stock file and reads the query's range
 * and selection, which buildIngredientListIndex needs, so it has to run first. The build copies
 * what the list shows into one index entry per kept ingredient, and the sort orders the entries by
 * the key of the chosen list. The screen rows and printed lines are then made from the entries
 * alone. The callbacks share one IngredientListRun by reference, which lives in runIngredientList
 * until runListScreen returns.
 */
#include "reports/items/ingredient_lists.h"

#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "common/item_numbers.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/list_index.h"
#include "datafiles/query_exchange.h"
#include "datafiles/stock_item_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/sortkit.h"
#include "reports/items/listing_header.h"

namespace costos {

namespace {

constexpr int kStockFileNumber = 9;

// The inner box widths 10, 40, 18 and 4 fit the cells that printIngredientListLine puts at 3, 14,
// 55 and 74, for a box starting in column 2. Change the two together.
const ListingHeader kPriceRequestHeader{
    77,
    "SOLICITUD DE PRECIOS",
    12,
    32,
    PrintMode::normal,
    {"╒══════════╤════════════════════════════════════════╤══════════════════╤════╕",
     "│  INSUMO  │         D E S C R I P C I O N          │  PRECIO COTIZADO │UNID│",
     "└──────────┴────────────────────────────────────────┴──────────────────┴────┘"},
};

// What the lists differ in: the index's key and the printout.
struct IngredientList {
  // First byte of the sort key within an entry, counted from 1: the description key is bytes 1 to
  // 45 and the number key bytes 46 to 52.
  int keyStart;
  int keyLength;
  const ListingHeader& header;
  // Affects the printed line only; the screen rows are the same for all kinds.
  bool priceRequest;
};

const IngredientList& ingredientListOf(IngredientListKind kind) {
  // The rows follow the order of IngredientListKind, whose value is the index. The table is static
  // because IngredientListRun keeps a reference to its row.
  static const IngredientList lists[] = {
      {46, 7, kAnalyticListingHeader, false},
      {1, 45, kAnalyticListingHeader, false},
      {1, 45, kPriceRequestHeader, true},
  };
  return lists[static_cast<int>(kind)];
}

struct IngredientListRun {
  const IngredientList& list;
  IngredientQueryExchange query;
};

// A conversion factor of 0 is taken as 1: shown as 1 and never divided by.
double usableFactor(double factor) {
  return factor == 0 ? 1.0 : factor;
}

// Whether the selection keeps the ingredient: all for 0, else its flag of group n (1-20).
bool inSelection(const StockItemRecord& stock, int selection) {
  if (selection == 0) return true;
  // A group outside the flags keeps nothing. Group 1 is the flag at index 0, and only the
  // character '1' counts as set.
  if (selection < 1 || selection > StockItemRecord::kSelectionFlags) return false;
  return stock.selectionFlags()[static_cast<std::size_t>(selection - 1)] == '1';
}

void buildIngredientListIndex(ListScreenRun& run, const IngredientListRun& l) {
  Program& p = run.p;
  const CapacityTable& capacities = run.frame.capacities;
  const float from = l.query.fromRecord();
  const float to = l.query.toRecord();
  const int selection = l.query.selection();
  // The three kinds share one file, so its slots run from 1 to the sum of their capacities.
  const long records = capacities.records(item_kind::kRawMaterial) +
                       capacities.records(item_kind::kLabour) +
                       capacities.records(item_kind::kEquipment);
  for (long r = 1; r <= records; ++r) {
    const IngredientRecord item(getRecord(p, kIngredientFileNumber, r));
    if (to == 0) continue;
    showBuildProgress(run, r, records);
    // A record past the end of the file, or one that does not carry its slot's number, holds no
    // ingredient.
    const auto own = itemNumberOfRecord(capacities, DataFile::Ingredient, r);
    if (item.isFree() || !own || item.itemNumber() != own->text()) continue;
    // The first item of a category, such as 1010001, is never listed, even when it lies inside the
    // range.
    if (own->item == 1) continue;
    // The range is compared by record number, both ends included. The limits are floats, which
    // hold whole numbers exactly up to 16,777,216.
    if (static_cast<float>(r) < from || static_cast<float>(r) > to) continue;
    // An ingredient and its stock record have the same record number. The stock file is read only
    // for records that passed the tests above.
    const StockItemRecord stock(getRecord(p, kStockFileNumber, r));
    if (!inSelection(stock, selection)) continue;
    IngredientListEntry entry;
    entry.setDescription(item.description());
    entry.setNumber(item.itemNumber());
    entry.setAnalysisUnit(item.analysisUnit());
    // The factor is stored as it is, 0 included; usableFactor is applied when a line is shown or
    // printed.
    entry.setFactor(item.conversionFactor());
    entry.setPurchasePrice(item.purchasePrice());
    entry.setPurchaseUnit(item.purchaseUnit());
    entry.setDate(item.lastPurchaseDate());
    entry.setKeep(1);
    appendListEntry(run, entry.bytes());
  }
}

// A value within the screen's limit with its mask and a blank, else blanks over the column.
std::string limitedCell(double value, double limit, std::string_view mask, std::size_t width) {
  // The width must be the mask's length plus one, or the cells to the right shift: "#####.####"
  // has 10 characters, so its column is 11.
  if (value > limit) return std::string(width, ' ');
  return printUsingCell(mask, {value}) + " ";
}

void showIngredientListLine(Program& p, const std::string& bytes, int row) {
  const IngredientListEntry e(bytes);
  const double factor = usableFactor(e.factor());
  const double price = e.purchasePrice();
  // The row is one string, so each cell must keep its width. With a 7-character number and
  // 4-character units, the analysis price starts at 32, its unit at 43, the factor at 48, the
  // purchase price at 58 and its unit at 68. The analysis price is the purchase price divided by
  // the factor: 500 with a factor of 25 gives 20.0000.
  printAt(p, row, 3,
          e.number() + " " + e.description().substr(0, 20) + " " +
              limitedCell(price / factor, 99999.9999, "#####.####", 11) + e.analysisUnit() + " " +
              limitedCell(factor, 99999.999, "#####.###", 10) +
              limitedCell(price, 999999.99, "######.##", 10) + e.purchaseUnit() + " " + e.date());
}

void printIngredientListHeader(ListPrintout& out, const IngredientListRun& l,
                               const IngredientListEntry& first) {
  printListingHeader(out.run.p, out.run.kit.title, out.pages.pageNumber, l.list.header,
                     l.query.selection(), l.query.selectionName(), kindLabel(first.number()));
}

void printIngredientListLine(ListPrintout& out, const IngredientListRun& l,
                             const IngredientListEntry& e) {
  PrintedLine line;
  if (l.list.priceRequest) {
    addMode(line, PrintMode::normal);
    addAt(line, 3, displayItemNumber(e.number()));
    addAt(line, 14, e.description().substr(0, 40));
    addAt(line, 55, std::string(18, '_'));
    addAt(line, 74, e.purchaseUnit());
  } else {
    const double factor = usableFactor(e.factor());
    addMode(line, PrintMode::condensed);
    addAt(line, 3, displayItemNumber(e.number()));
    addAt(line, 14, e.description());
    addAt(line, 65, printUsing("##,###,###.####", {e.purchasePrice() / factor}));
    addAt(line, 82, e.analysisUnit());
    addAt(line, 87, printUsing("######.###", {factor}));
    addAt(line, 101, printUsing(" ###,###,###.##", {e.purchasePrice()}));
    addAt(line, 118, e.purchaseUnit());
    addAt(line, 123, listingDate(e.date()));
  }
  // This comes before the line is printed, so that a header called for here stands above it. The
  // header takes its kind label from this same entry.
  nextListLine(out, [&] { printIngredientListHeader(out, l, e); });
  lprintLine(out.run.p, line.bytes);
}

}  // namespace

void runIngredientList(Program& p, IngredientListKind kind, SortKitRoutine sort) {
  IngredientListRun l{ingredientListOf(kind), IngredientQueryExchange{}};
  ListScreen screen;
  screen.headings = {{4, "Insumo"},  {15, "Descripción"}, {32, "P.análisis"}, {43, "Unid"},
                     {50, "Factor"}, {59, "P.compra"},    {68, "Unid"},       {74, "Fecha"}};
  screen.keyLine = " ↑ ↓ PgDn PgUp=desplazarse    F1=imprimir    F10=total    End=terminar";
  // Each column is the name's position in keyLine plus one: F10 is character 46 and stands at 47.
  // A change to keyLine moves these too.
  screen.keyNames = {{3, "↑"},   {5, "↓"},    {7, "PgDn"}, {12, "PgUp"},
                     {32, "F1"}, {47, "F10"}, {60, "End"}};
  screen.notFound = " No encontró el insumo...";
  screen.indexCode = kIngredientListIndexCode;
  screen.indexRecordLength = static_cast<int>(IngredientListEntry::kLength);
  screen.totalWord = "INSUMOS";
  screen.start = [&l](ListScreenRun& run) {
    Program& rp = run.p;
    // Stays open after start, because the index build reads it under this number. The query file
    // below is needed for its first record only and is closed at once.
    openRandom(rp, kStockFileNumber,
               inventoryFileName(run.frame.ingredientFile, inventory_kind::kStockItem),
               static_cast<int>(StockItemRecord::kLength));
    const std::string file = workFileName(kIngredientQueryExchangeCode, run.frame.ingredientFile);
    openRandom(rp, kQueryExchangeFileNumber, file,
               static_cast<int>(IngredientQueryExchange::kLength));
    l.query = IngredientQueryExchange(getRecord(rp, kQueryExchangeFileNumber, 1));
    closeFile(rp, kQueryExchangeFileNumber);
  };
  screen.buildIndex = [&l](ListScreenRun& run) { buildIngredientListIndex(run, l); };
  screen.sortParameters = [&l](const std::string& file) {
    // The entry length must equal indexRecordLength above, or the sort would split the index at
    // the wrong bytes.
    return listIndexSortParameters(file, static_cast<int>(IngredientListEntry::kLength),
                                   l.list.keyStart, l.list.keyLength,
                                   IngredientListEntry::kKeepPosition);
  };
  screen.drawLine = showIngredientListLine;
  screen.printEntry = [&l](ListPrintout& out, const std::string& bytes) {
    printIngredientListLine(out, l, IngredientListEntry(bytes));
  };
  runListScreen(p, screen, sort);
}

void runSIngNum(Program& p) {
  runIngredientList(p, IngredientListKind::byNumber, sortKit);
}
void runSIngNam(Program& p) {
  runIngredientList(p, IngredientListKind::byName, sortKit);
}
// Has the same sort key as runSIngNam, so for the same query both show the same rows and differ on
// paper.
void runSPricReq(Program& p) {
  runIngredientList(p, IngredientListKind::priceRequest, sortKit);
}

}  // namespace costos
