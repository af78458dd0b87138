/*
 * Runs a composition view from its definition: it loads the item handed over, opens the catalogue
 * files, writes the component lines to a work index and lets the list engine page through them.
 * The ViewRun carries the state between these steps, and the definition's callbacks supply what
 * differs from view to view. Once the index is written, the screen and the callbacks read lines
 * back from it by record number, not from the catalogue. The order in runView matters, because the
 * file names come from the hand-over record and the list needs the finished index.
 */
#include "lookup/view_frame.h"

#include <algorithm>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/item_numbers.h"
#include "common/program_frame.h"
#include "common/roundings.h"
#include "datafiles/data_file_names.h"
#include "datafiles/list_index.h"
#include "lookup/list_engine.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr int kParamsFileNumber = 56;
constexpr int kChildParamsFileNumber = 57;
constexpr int kIndexFileNumber = 23;
constexpr int kRowCells = 78;
constexpr int kTotalsWidth = 61;
constexpr int kChildDescriptionCells = 38;
constexpr std::string_view kCreating = "Creando Indice, Favor de Esperar...  ";
constexpr std::string_view kBasicViewPath = "\\COSTSYS2\\VIEWBAS";
constexpr std::string_view kSuperbasicViewPath = "\\COSTSYS2\\VIEWSUP";

bool isRecipeView(const ViewRun& v) {
  return v.def.file == ViewFile::recipe;
}

int indexRecordLength(const ViewRun& v) {
  return isRecipeView(v) ? static_cast<int>(RecipeLineEntry::kLength)
                         : static_cast<int>(BasicLineEntry::kLength);
}

// Packs a line in the layout that viewIndexLine unpacks, so a change to one needs the same change
// to the other. The shorter básico layout has no waste, and there the cost is stored as the unit
// price.
std::string indexBytes(const ViewRun& v, const ViewLine& line) {
  if (isRecipeView(v)) {
    RecipeLineEntry r;
    r.setDescription(line.description);
    r.setNumber(line.number);
    r.setUnit(line.unit);
    r.setQuantity(line.quantity);
    r.setCost(line.cost);
    r.setWastePct(line.wastePct);
    r.setKeep(kListIndexKeep);
    return r.bytes();
  }
  BasicLineEntry r;
  r.setDescription(line.description);
  r.setNumber(line.number);
  r.setUnit(line.unit);
  r.setQuantity(line.quantity);
  r.setUnitPrice(line.cost);
  r.setKeep(kListIndexKeep);
  return r.bytes();
}

// A hand-over file that is not there reads as zero bytes, and is not created by the reading.
ViewItem loadViewParams(ViewRun& v) {
  if (!fileExists(v.p, viewFileName(v.def.file))) return ViewItem{};
  return readViewParams(v.p, kParamsFileNumber, v.def.file);
}

void openViewIndex(ViewRun& v) {
  openRandom(v.p, kIndexFileNumber, v.indexFile, indexRecordLength(v));
}

// Always written from nothing: a shorter list never keeps the tail of a longer one.
void buildViewIndex(ViewRun& v) {
  // Opening a random file keeps the records already in it, so the index is closed, deleted and
  // opened again before the first record is written.
  openViewIndex(v);
  closeFile(v.p, kIndexFileNumber);
  if (fileExists(v.p, v.indexFile)) deleteFile(v.p, v.indexFile);
  openViewIndex(v);
  const ViewLines built = v.def.listLines(v);
  long record = 0;
  for (const ViewLine& line : built.lines) {
    // Records are numbered from 1, so after the loop the last record number is also the line
    // count. With no lines it stays 0, which sends runViewList to noLines.
    putRecord(v.p, kIndexFileNumber, ++record, indexBytes(v, line));
  }
  v.count = record;
  v.total = built.total;
}

// Texts are padded and numbers printed in fixed cells, so a shorter value covers what a longer one
// left on the row.
void showViewLine(ViewRun& v, int row, const ViewLine& line) {
  Program& p = v.p;
  const ViewGeometry& g = v.def.geometry;
  printAt(p, row, g.numberColumn, padRight(line.number, 7) + " ");
  printAt(p, row, g.descriptionColumn,
          padRight(leftText(line.description, static_cast<std::size_t>(g.descriptionCells)),
                   static_cast<std::size_t>(g.descriptionCells)) +
              " ");
  printAt(p, row, g.quantityColumn, printUsingCell("#####.#### ", {line.quantity}));
  printAt(p, row, g.unitColumn, padRight(line.unit, 4) + " ");
  printAt(p, row, g.costColumn, printUsingCell("######.#### ", {line.cost}));
  if (g.wasteColumn != 0) printAt(p, row, g.wasteColumn, printUsingCell("##.## ", {line.wastePct}));
  printAt(p, row, g.totalColumn, printUsingCell("######.####", {viewLineTotal(line)}));
}

// A record's row is its distance from the top of the page added to the first list row: with first
// row 11 and listTop 21, record 23 goes on row 13. The line under the bar is then printed a second
// time in the bar's colours, over its plain copy.
void drawViewPage(ViewRun& v, const ListPage& page) {
  Program& p = v.p;
  const PickListRows& rows = v.def.geometry.rows;
  setColor(p, 15, 7);
  for (long e = page.listTop; e <= page.listBottom; ++e) {
    showViewLine(v, rows.firstRow + static_cast<int>(e - page.listTop), viewIndexLine(v, e));
  }
  setColor(p, 15, 1);
  showViewLine(v, page.barRow, viewIndexLine(v, currentListRecord(page, rows)));
  setColor(p, 7, 0);
}

// The box keeps the colour its last edge left, as the item's line does.
void showViewTotals(ViewRun& v) {
  Program& p = v.p;
  const ViewGeometry& g = v.def.geometry;
  const int t = g.totalsTop;
  const int l = g.totalsLeft;
  setColor(p, 15, 7);
  drawRaisedBox(p, {t, l, 1, kTotalsWidth});
  printAt(p, t + 1, l + 1, v.params.key);
  printAt(p, t + 1, l + 9, padRight(leftText(v.params.description, 30), 30));
  printAt(p, t + 1, l + 40, padRight(v.params.unit, 4));
  printAt(p, t + 1, l + 45, printUsingCell("#####", {v.count}));
  // This cell ends at l + 61, the full kTotalsWidth, so a wider format here would need a wider
  // box.
  printAt(p, t + 1, l + 51, printUsingCell("######.####", {v.total}));
}

void drawViewScreen(ViewRun& v) {
  Program& p = v.p;
  const ViewGeometry& g = v.def.geometry;
  setColor(p, 15, 7);
  drawRaisedBox(p, g.raised);
  setColor(p, 15, 7);
  drawSunkenBox(p, g.sunken);
  setColor(p, 0, 7);
  for (const auto& [column, text] : g.headings) printAt(p, g.headingRow, column, dosText(text));
  setColor(p, 15, 7);
  printAt(p, 24, 2, std::string(kRowCells, ' '));
  printAt(p, 24, 2, std::string(" \x18 \x19") + std::string(g.keysHelp));
  // Prints the arrows again in the key colour. The help text starts at column 2 with a space,
  // which puts them at columns 3 and 5; the columns in keyNames must likewise match the places of
  // the names within keysHelp.
  setColor(p, 16, 15);
  printAt(p, 24, 3, "\x18");
  printAt(p, 24, 5, "\x19");
  for (const auto& [column, text] : g.keyNames) printAt(p, 24, column, text);
}

void runViewList(ViewRun& v) {
  drawViewScreen(v);
  if (v.count == 0) {
    v.def.noLines(v);
  } else {
    ListEngine list;
    list.rows = v.def.geometry.rows;
    list.drawPage = [&v](const ListPage& page) { drawViewPage(v, page); };
    list.showTotals = [&v] { showViewTotals(v); };
    list.ownKey = [&v](int scan, const ListPage& page) {
      // Calling an empty std::function throws, so a view with no keys of its own is let through
      // here.
      if (v.def.ownKey) v.def.ownKey(v, scan, page);
    };
    runListEngine(v.p, v.count, list);
  }
  // Reached with or without lines, so the caller's screen comes back in both cases.
  restoreScreen(v.p, v.saved);
  closeFile(v.p, kIndexFileNumber);
}

}  // namespace

// The waste is a percentage added on top: quantity 2 at cost 10 with 5 % waste gives 20 × 1.05 =
// 21. With no waste the product is just rounded.
double viewLineTotal(const ViewLine& line) {
  const double value = static_cast<double>(line.quantity) * line.cost;
  if (line.wastePct == 0) return roundedTo4(value);
  return roundedTo4(value * (static_cast<double>(line.wastePct) / 100.0 + 1.0));
}

// The number is noted only when the file exists and has been opened. The lookups below ask isOpen
// first and return an empty result instead of reading through a number with no file behind it.
void ViewCatalogue::open(int fileNumber, const std::string& name, int recordLength) {
  if (!fileExists(p_, name)) return;
  openRandom(p_, fileNumber, name, recordLength);
  open_.push_back(fileNumber);
}

bool ViewCatalogue::isOpen(int fileNumber) const {
  return std::find(open_.begin(), open_.end(), fileNumber) != open_.end();
}

FoundItem<IngredientRecord> ViewCatalogue::ingredient(std::string_view number) {
  if (!isOpen(kIngredientFileNumber)) return {};
  return getIngredientByNumber(p_, capacities_, number);
}

FoundItem<BasicRecord> ViewCatalogue::basic(std::string_view number) {
  if (!isOpen(kBasicFileNumber)) return {};
  return getBasicByNumber(p_, capacities_, number);
}

FoundItem<BasicRecord> ViewCatalogue::superbasic(std::string_view number) {
  if (!isOpen(kSuperBasicFileNumber)) return {};
  return getSuperbasicByNumber(p_, capacities_, number);
}

FoundItem<RecipeRecord> ViewCatalogue::recipe(std::string_view number) {
  if (!isOpen(kRecipeFileNumber)) return {};
  return getConceptByNumber(p_, capacities_, number);
}

// The ingredient file is opened for every view; the flags choose the companions, whose names
// derive from its name. The hand-over record must therefore be loaded before this runs.
void openViewCatalogue(ViewRun& v, bool basics, bool superbasics, bool recipes) {
  const std::string& ingredients = v.params.ingredientFile;
  v.catalogue.open(kIngredientFileNumber, ingredients, IngredientRecord::kLength);
  if (basics) v.catalogue.open(kBasicFileNumber, companionName(ingredients, "BAS"), 270);
  if (superbasics) v.catalogue.open(kSuperBasicFileNumber, companionName(ingredients, "SPB"), 270);
  if (recipes) {
    v.catalogue.open(kRecipeFileNumber, companionName(ingredients, "CON"), RecipeRecord::kLength);
  }
}

ViewLine viewIndexLine(ViewRun& v, long record) {
  const std::string bytes = getRecord(v.p, kIndexFileNumber, record);
  ViewLine line;
  if (isRecipeView(v)) {
    const RecipeLineEntry r(bytes);
    line = {r.number(), r.description(), r.unit(), r.quantity(), r.cost(), r.wastePct()};
  } else {
    const BasicLineEntry r(bytes);
    line = {r.number(), r.description(), r.unit(), r.quantity(), r.unitPrice(), 0};
  }
  return line;
}

void noLinesOnRow24(ViewRun& v, std::string_view message) {
  Program& p = v.p;
  setColor(p, 16, 15);
  printAt(p, 24, 2, std::string(kRowCells, ' '));
  printAt(p, 24, 2, dosText(message));
  bell(p);
  readKey(p);
  printAt(p, 24, 2, std::string(kRowCells, ' '));
}

// The first character of the line's number picks the view: '4' opens VIEWBAS, and '5' opens
// VIEWSUP if superbasicsToo is set. Anything else, including an empty number, returns with nothing
// written or started. From a recipe, F9 can thus lead to a superbásico and from there to one of
// its básicos.
void drillDown(ViewRun& v, const ListPage& page, bool superbasicsToo) {
  const ViewLine line = viewIndexLine(v, currentListRecord(page, v.def.geometry.rows));
  const char kind = line.number.empty() ? ' ' : line.number[0];
  ViewFile file = ViewFile::basic;
  std::string_view program = kBasicViewPath;
  if (kind == '5' && superbasicsToo) {
    file = ViewFile::superbasic;
    program = kSuperbasicViewPath;
  } else if (kind != '4') {
    return;
  }
  ViewItem child;
  child.key = line.number;
  // VIEWBAS prints 38 characters of the description, 37 together and the last one apart, so that
  // many are handed over.
  child.description = leftText(line.description, kChildDescriptionCells);
  child.unit = line.unit;
  child.cost = line.cost;
  child.ingredientFile = v.params.ingredientFile;
  child.capacities = v.params.capacities;
  // Written before the shell call, because the child view reads its item from this file when it
  // starts. It goes through a file number of its own, apart from the one this view reads its
  // parameters with.
  writeViewParams(v.p, kChildParamsFileNumber, file, child);
  shell(v.p, program);
}

void runView(Program& p, const ViewDefinition& definition) {
  // The run keeps a reference to the definition, so the definition must last until this function
  // returns. A temporary passed in the call does.
  ViewRun v(p, definition);
  if (definition.errorHandler) p.onError = handleRuntimeError24(v.kit);
  // Has to come before the first print, or the line drawn on row 23 would become part of the
  // screen given back.
  saveScreen(p, v.saved);
  setColor(p, 0, 7);
  printAt(p, 23, 2, std::string(kRowCells, dosText("─")[0]));
  // Runs while v.params is still empty, so a prepare callback cannot rely on the item.
  if (definition.prepare) definition.prepare(v);
  // The catalogue holds a reference to v.params.capacities, so this assignment also gives it the
  // capacities for its lookups.
  v.params = loadViewParams(v);
  v.indexFile = workFileName(definition.indexCode, v.params.ingredientFile);
  definition.openFiles(v);

  setColor(p, 15, 7);
  printAt(p, 24, 2, std::string(kCreating) + std::string(42, ' '));
  setColor(p, 7, 0);
  buildViewIndex(v);
  setColor(p, 15, 7);
  printAt(p, 24, 2, std::string(kRowCells, ' '));
  runViewList(v);
  closeAllFiles(p);
}

}  // namespace costos
