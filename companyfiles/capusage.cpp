#include "companyfiles/capusage.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "common/program_frame.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "platform/output.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Parámetros";

constexpr int kBoxLeft = 30;
constexpr std::string_view kUsageTop = "┌───────────────────┬────────┐┌────────────────┐";
constexpr std::string_view kUsageBody = "│                   │        ││                │";
constexpr std::string_view kUsageBottom = "└────────────────────────────┘└────────────────┘";
constexpr std::string_view kUsageShadowLeft = "────────────────────────────┘";
constexpr std::string_view kUsageShadowRight = "────────────────┘";
constexpr std::string_view kTotalTop = "┌───────────────────┐";
constexpr std::string_view kTotalBody = "│                   │";
constexpr std::string_view kTotalBottom = "└───────────────────┘";
constexpr std::string_view kTotalShadow = "───────────────────┘";
constexpr std::string_view kEdge = "│";

struct Heading {
  int column;
  std::string_view text;
};
constexpr Heading kHeadings[] = {{32, "Cat"}, {37, "Cant"}, {44, "Total"}, {52, "Actual"},
                                 {63, "Ali"}, {68, "Beb"},  {73, "Sum"}};

constexpr int kTotalRow = 17;
constexpr std::string_view kCalculating = " Calculando registros actuales, favor de esperar...";

// The standard categories a pass splits its count by, and where each count stands.
struct CategoryColumn {
  std::string_view prefix;  // characters 1-3 of the item number
  int column;
};

// One row of the screen: a kind, where its records lie and how its progress reads. The rows run
// raw material, labour, equipment, básicos, superbásicos, recipes, while the capacities are stored
// with the recipes' pair before the superbásicos'.
struct UsageRow {
  int row;
  std::string_view label;
  int kind;
  int file;
  std::string_view progress;
  std::array<CategoryColumn, 3> categories;
};

constexpr UsageRow kRows[] = {
    {9,
     "Insumos de materia prima",
     item_kind::kRawMaterial,
     kIngredientFileNumber,
     "Ins mp: ###.##%",
     {{{"101", 62}, {"102", 67}, {"103", 72}}}},
    {10,
     "Insumos de mano de obra",
     item_kind::kLabour,
     kIngredientFileNumber,
     "Ins mo: ###.##%",
     {}},
    {11, "Insumos de equipo", item_kind::kEquipment, kIngredientFileNumber, "Ins eq: ###.##%", {}},
    {12, "Básicos", item_kind::kBasic, kBasicFileNumber, "Básicos ###.##%", {}},
    {13, "Superbásicos", item_kind::kSuperBasic, kSuperBasicFileNumber, "SuperBa ###.##%", {}},
    {14,
     "Conceptos",
     item_kind::kRecipe,
     kRecipeFileNumber,
     "Concept ###.##%",
     {{{"601", 62}, {"602", 67}, {}}}},
};

// The records of a kind, and the record before its first: the three ingredient kinds are stacked
// in one file. A capacity that multiplies out negative (a damaged table) holds no records.
long recordsOf(const CapacityTable& capacities, int kind) {
  return std::max(0L, capacities.records(kind));
}
long recordsBefore(const CapacityTable& capacities, int kind) {
  if (kind > item_kind::kEquipment) return 0;
  long before = 0;
  for (int k = item_kind::kRawMaterial; k < kind; ++k) before += recordsOf(capacities, k);
  return before;
}

void printDos(Program& p, int row, int column, std::string_view utf8) {
  printAt(p, row, column, dosText(utf8));
}

void drawBoxes(Program& p) {
  setColor(p, 15, 7);
  printDos(p, 7, kBoxLeft, kUsageTop);
  for (int row = 8; row <= 14; ++row) printDos(p, row, kBoxLeft, kUsageBody);
  printDos(p, 15, kBoxLeft, kUsageBottom);
  setColor(p, 0, 7);
  for (int row = 8; row <= 14; ++row) {
    printDos(p, row, 59, kEdge);
    printDos(p, row, 77, kEdge);
  }
  printDos(p, 15, 31, kUsageShadowLeft);
  printDos(p, 15, 61, kUsageShadowRight);

  setColor(p, 15, 7);
  printDos(p, 16, kBoxLeft, kTotalTop);
  printDos(p, kTotalRow, kBoxLeft, kTotalBody);
  printDos(p, 18, kBoxLeft, kTotalBottom);
  setColor(p, 0, 7);
  printDos(p, kTotalRow, 50, kEdge);
  printDos(p, 18, 31, kTotalShadow);
}

void drawLabels(Program& p) {
  setColor(p, 0, 7);
  for (const Heading& h : kHeadings) printDos(p, 8, h.column, h.text);
  for (const UsageRow& r : kRows) printDos(p, r.row, 5, r.label);
  printDos(p, kTotalRow, 24, "Total");
}

void drawCapacity(Program& p, int row, long categories, long items, long records) {
  printAt(p, row, 32, printUsingCell("##", {categories}));
  printAt(p, row, 37, printUsingCell("####", {items}));
  printAt(p, row, 43, printUsingCell("######", {records}));
}

void drawCapacities(Program& p, const CapacityTable& capacities) {
  setColor(p, 15, 7);
  long categories = 0;
  long items = 0;
  long records = 0;
  for (const UsageRow& r : kRows) {
    int n = capacities.categories(r.kind);
    int s = capacities.itemsPerCategory(r.kind);
    drawCapacity(p, r.row, n, s, capacities.records(r.kind));
    categories += n;
    items += s;
    records += capacities.records(r.kind);
  }
  drawCapacity(p, kTotalRow, categories, items, records);
}

void drawProgress(Program& p, const std::string& mask, long read, long total) {
  setColor(p, 16, 15);
  printAt(p, 23, 62, printUsingCell(mask, {static_cast<double>(read) * 100 / total}));
}

// Reads every record of the row's block in record order. A file shorter than its capacity ends
// the counting at its last record: past it nothing was ever written, and the zero bytes read
// there would pass for records in use. The rest of the pass is then done at once.
UsageCount countRow(Program& p, const CapacityTable& capacities, const UsageRow& r) {
  UsageCount count;
  long before = recordsBefore(capacities, r.kind);
  long total = recordsOf(capacities, r.kind);
  long inFile = std::clamp(recordCount(p, r.file) - before, 0L, total);
  std::string mask = dosText(r.progress);
  for (long read = 1; read <= inFile; ++read) {
    RecordBytes bytes(getRecord(p, r.file, before + read), 8);
    if (countsAsInUse(bytes)) {
      ++count.inUse;
      std::string category = bytes.text(1, 3);
      for (std::size_t i = 0; i < r.categories.size(); ++i) {
        if (!r.categories[i].prefix.empty() && category == r.categories[i].prefix) {
          ++count.byCategory[i];
        }
      }
    }
    drawProgress(p, mask, read, total);
  }
  if (inFile < total) drawProgress(p, mask, total, total);
  return count;
}

void drawCount(Program& p, const UsageRow& r, const UsageCount& count) {
  setColor(p, 15, 7);
  printAt(p, r.row, 51, printUsingCell("######", {count.inUse}));
  for (std::size_t i = 0; i < r.categories.size(); ++i) {
    if (r.categories[i].prefix.empty()) continue;
    printAt(p, r.row, r.categories[i].column, printUsingCell("####", {count.byCategory[i]}));
  }
}

}  // namespace

bool countsAsInUse(const RecordBytes& record) {
  return record.byte(8) != kStatusFree && record.text(4, 4) != "0001";
}

void showCapacityUsage(Program& p, ScreenKit& kit, const CapacityTable& capacities) {
  drawBoxes(p);
  drawLabels(p);
  drawCapacities(p, capacities);

  setColor(p, 16, 15);
  printAt(p, 23, 1, std::string(80, ' '));
  printAt(p, 23, 2, std::string(kCalculating));
  for (const UsageRow& r : kRows) drawCount(p, r, countRow(p, capacities, r));

  askContinueCancelBack(p, kit);
}

void runCapUsage(Program& p) {
  CostingFrame frame;
  ScreenKit kit;
  startCostingProgram(p, frame, kit, handleRuntimeError(kit), kCapUsageAccessRecord);
  runStockAux(p);
  kit.title.programTitle = dosText(kProgramTitle);
  drawTitle(p, kit);
  showCapacityUsage(p, kit, frame.capacities);
  closeAllFiles(p);
}

}  // namespace costos
