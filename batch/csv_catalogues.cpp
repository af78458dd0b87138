/*
 * Exports the ingredient, básico and superbásico catalogues as CSV rows. Each run joins a constant
 * CsvExportKind with a set of CsvExportSteps callbacks and hands them to runCsvExport. The record
 * callback reads one slot, leaves out what is not exportable or fails the filter, keeps the text
 * of a category title for the heading, and writes a row for an ordinary item. The callbacks hold
 * references to the locals of the function that set them up, so they are valid only while that
 * function runs.
 */
#include "batch/csv_catalogues.h"

#include <cmath>
#include <string>
#include <string_view>

#include "basic/dates.h"
#include "basic/text.h"
#include "batch/csv_export.h"
#include "common/item_numbers.h"
#include "common/recipe_cost.h"
#include "common/report_frame.h"
#include "common/roundings.h"
#include "datafiles/basic_record.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/selection_group_record.h"
#include "datafiles/stock_item_record.h"
#include "platform/files.h"

namespace costos {

namespace {

constexpr int kStockItemFileNumber = 9;
// The same number as the headers and the cells of a row: eight for ingredients, five for básicos
// and superbásicos. A column added to a row has to be added to its headers and counted here too.
constexpr int kIngredientColumns = 8;
constexpr int kBasicColumns = 5;
// The last four digits of an item number: midText(number, 4, 4) of "1010001" is "0001". That item
// carries its category's title and gets no row of its own.
constexpr std::string_view kTitleItem = "0001";

// -------------------------------------------------------------------------------------------
// Ingredients

ExportBound readIngredientBound(Program& p, const CapacityTable& capacities,
                                std::string_view number) {
  FoundItem<IngredientRecord> found = getIngredientByNumber(p, capacities, number);
  // The record number travels as a float, which holds whole numbers exactly up to 16,777,216.
  return {std::string(number), found.record.description(), static_cast<float>(found.recordNumber)};
}

// The last slot of the whole file: the equipment block's last item, after raw material and
// labour.
ExportBound lastIngredientSlot(const CapacityTable& capacities) {
  const ItemNumber last{item_kind::kEquipment, capacities.categories(item_kind::kEquipment),
                        capacities.itemsPerCategory(item_kind::kEquipment)};
  // The item number is counted inside the equipment block but the record across all three blocks:
  // with 100, 20 and 30 records the last slot is 150.
  const long records = capacities.records(item_kind::kRawMaterial) +
                       capacities.records(item_kind::kLabour) +
                       capacities.records(item_kind::kEquipment);
  return {last.text(), std::string(), static_cast<float>(records)};
}

// The values are matched by position, so two neighbouring texts put in the wrong order would still
// compile.
constexpr CsvExportKind kIngredientExport{
    48,
    "Insumos a excel",
    "INSeee.CSV",
    "INS",
    "Selección",
    " Número de insumo desde donde se quiere enviar. F8=consulta. ESC=terminar.",
    " Número de insumo hasta donde se quiere enviar. F8=consulta. F10=mismo.",
    NameLookUpKind::ingredient,
    checkIngredientNumber,
    readIngredientBound,
    "1010001",
    lastIngredientSlot,
    "Creando archivo de insumos ",
    "###.##%",
};

constexpr std::string_view kIngredientHeaders[] = {"INSUMO",     "DESCRIPCION",  "P_ANALISIS",
                                                   "U_ANALISIS", "F_CONVERSION", "P_COMPRA",
                                                   "U_COMPRA",   "FECHA"};

constexpr SelectionPrompt kSelectionPrompt{
    11, 16, " (01-18) Consulta únicamente los asignados a la selección.  Enter=todas ", "Todos  "};

// dd-Mmm-aa of a stored "aammdd", or eight blanks for a date that fails the check.
std::string exportedDate(std::string_view date) {
  // Any result of checkDate other than 0 counts as a failed date.
  if (checkDate(date) != 0) return std::string(8, ' ');
  // From "950317" the day is "17", at positions 5 and 6, and the year "95", at positions 1 and 2.
  return shortDate(midText(date, 5, 2), monthName(date), midText(date, 1, 2));
}

// Keeps the export and the chosen selection together, so that the prompt callback and the record
// callback work on the same answer.
struct IngredientExport {
  CsvExport e{kIngredientExport};
  SelectionAnswer selection;
};

void exportIngredient(Program& p, IngredientExport& x, long record) {
  CsvExport& e = x.e;
  const IngredientRecord ingredient(getRecord(p, kIngredientFileNumber, record));
  // Shown before any test, so slots that are left out move the progress as well.
  showExportProgress(p, e, record);
  const std::string number = ingredient.itemNumber();
  if (!holdsExportableItem(e.frame.capacities, DataFile::Ingredient, record, number,
                           ingredient.status())) {
    return;
  }
  // The stock item lies under the same record number as its ingredient, so one index serves both
  // files.
  const StockItemRecord stock(getRecord(p, kStockItemFileNumber, record));
  const int n = x.selection.selection;
  // Selection 0 lets every ingredient through; selection 3 needs a '1' in the third flag, at index
  // 2. Titles are tested as well, so the title of a category whose flag is not set is not kept.
  if (n != 0 && stock.selectionFlags()[static_cast<std::size_t>(n - 1)] != '1') return;
  if (midText(number, 4, 4) == kTitleItem) {
    keepCategoryTitle(e.heading, number, ingredient.description());
    return;
  }
  // Called only once the item is certain to be written, so an item that was filtered out never
  // brings a heading with it. It has to come before the row, which belongs under that heading.
  writePendingHeading(p, e.heading, number, kIngredientColumns);
  writeCsvRow(p, {csvText(displayItemNumber(number)), csvText(ingredient.description()),
                  csvNumber(ingredient.analysisPrice()), csvText(ingredient.analysisUnit()),
                  csvNumber(ingredient.conversionFactor()), csvNumber(ingredient.purchasePrice()),
                  csvText(ingredient.purchaseUnit()),
                  csvText(exportedDate(ingredient.lastPurchaseDate()))});
}

// -------------------------------------------------------------------------------------------
// Básicos and superbásicos

struct CompositionExport {
  // This number and the DataFile below must stand for the same catalogue: getRecord reads by the
  // first and holdsExportableItem judges the slot by the second.
  int fileNumber;
  DataFile file;
  // The cost of the composition from its slots.
  double (*cost)(CatalogueReader&, const BasicRecord&);
};

// A cost that carries up to four decimals, as the slots' rounding leaves it; rounded once more
// to four places so that no binary remainder of the sum reaches the file.
std::string exportedCost(double cost) {
  // An infinite or NaN cost skips the rounding and goes to csvNumber as it is.
  return csvNumber(std::isfinite(cost) ? roundedTo4(cost) : cost);
}

void exportComposition(Program& p, CsvExport& e, CatalogueReader& reader,
                       const CompositionExport& kind, long record) {
  const BasicRecord item(getRecord(p, kind.fileNumber, record));
  showExportProgress(p, e, record);
  const std::string number = item.itemNumber();
  if (!holdsExportableItem(e.frame.capacities, kind.file, record, number, item.status())) return;
  // A single blank as the filter means all groups; anything else must equal the item's group.
  if (e.groupFilter != " " && e.groupFilter != item.group()) return;
  if (midText(number, 4, 4) == kTitleItem) {
    keepCategoryTitle(e.heading, number, item.descriptionField());
    return;
  }
  // Worked out after the filters and the title test, so that no cost is summed for a slot that
  // gives no row.
  const double cost = kind.cost(reader, item);
  writePendingHeading(p, e.heading, number, kBasicColumns);
  writeCsvRow(p, {csvText(displayItemNumber(number)), csvText(item.description()),
                  csvText(item.analysisUnit()), csvText(item.group()), exportedCost(cost)});
}

// The shared run of básicos and superbásicos, which differ only in the kind, the items and the
// first header. openOwnFiles is left unset, as only the ingredient export opens extra files.
void runCompositionExport(Program& p, const CsvExportKind& kind, const CompositionExport& items,
                          std::string_view numberHeader) {
  CsvExport e{kind};
  OpenCatalogueFiles reader(p, e.frame.capacities);
  CsvExportSteps steps;
  steps.clearThirdField = [&] { clearGroupField(p); };
  steps.thirdPrompt = [&] { return promptGroup(p, e.kit, e.groupFilter, GroupHelp::query); };
  steps.headers = {numberHeader, "DESCRIPCION", "UNIDAD", "GRUPO", "COSTO"};
  steps.exportRecord = [&](long record) { exportComposition(p, e, reader, items, record); };
  runCsvExport(p, e, steps);
}

// Kind is a template argument so that each instance has the plain signature a CsvExportKind takes.
// Any value other than kBasic looks the number up among the superbásicos.
template <int Kind>
ExportBound readCompositionBound(Program& p, const CapacityTable& capacities,
                                 std::string_view number) {
  FoundItem<BasicRecord> found = Kind == item_kind::kBasic
                                     ? getBasicByNumber(p, capacities, number)
                                     : getSuperbasicByNumber(p, capacities, number);
  return {std::string(number), found.record.description(), static_cast<float>(found.recordNumber)};
}

// Only the kind's own records count here, with no other blocks added before them as in
// lastIngredientSlot.
template <int Kind>
ExportBound lastCompositionSlot(const CapacityTable& capacities) {
  const ItemNumber last{Kind, capacities.categories(Kind), capacities.itemsPerCategory(Kind)};
  return {last.text(), std::string(), static_cast<float>(capacities.records(Kind))};
}

constexpr CsvExportKind kBasicExport{
    49,
    "Enviar básicos",
    "BASeee.CSV",
    "BAS",
    "Grupo  ",
    " Número de básico desde donde se quiere enviar. F8=consulta. ESC=terminar.",
    " Número de básico hasta donde se quiere enviar. F8=consulta. F10=mismo.",
    NameLookUpKind::basic,
    checkBasicNumber,
    readCompositionBound<item_kind::kBasic>,
    "4010001",
    lastCompositionSlot<item_kind::kBasic>,
    "Creando archivo de básicos ",
    "###.##%",
};

constexpr CsvExportKind kSuperbasicExport{
    50,
    "Enviar superbásicos",
    "SPBeee.CSV",
    "SPB",
    "Grupo  ",
    " Número de superbásico desde donde se quiere enviar. F8=consulta. ESC=terminar.",
    "Número de superbásico hasta donde se quiere enviar. F8=consulta F10=mismo",
    NameLookUpKind::superbasic,
    checkSuperbasicNumber,
    readCompositionBound<item_kind::kSuperBasic>,
    "5010001",
    lastCompositionSlot<item_kind::kSuperBasic>,
    "Creando archivo de superbásicos ",
    "###.##%",
};

}  // namespace

void runCsvIng(Program& p) {
  IngredientExport x;
  CsvExport& e = x.e;
  CsvExportSteps steps;
  // The inventory system's files beside the ingredient file, on the data drive.
  steps.openOwnFiles = [&] {
    openRandom(p, kStockItemFileNumber,
               inventoryFileName(e.frame.ingredientFile, inventory_kind::kStockItem),
               static_cast<int>(StockItemRecord::kLength));
    openRandom(p, kSelectionGroupFileNumber,
               inventoryFileName(e.frame.ingredientFile, inventory_kind::kSelectionGroup),
               static_cast<int>(SelectionGroupRecord::kLength));
  };
  // Reads the selection through x each time it is called, so it shows the answer as it stands at
  // that moment.
  const auto showSelection = [&] {
    showSelectionField(p, x.selection.selection, x.selection.name);
  };
  // Clears the field on the screen and the stored answer together; otherwise an earlier selection
  // would go on filtering records while the field looked empty.
  steps.clearThirdField = [&] {
    clearSelectionField(p);
    x.selection = SelectionAnswer{};
  };
  steps.thirdPrompt = [&] {
    return promptSelectionGroup(p, e.kit, kSelectionPrompt, x.selection, showSelection);
  };
  steps.headers.assign(std::begin(kIngredientHeaders), std::end(kIngredientHeaders));
  steps.exportRecord = [&](long record) { exportIngredient(p, x, record); };
  runCsvExport(p, e, steps);
}

void runCsvBas(Program& p) {
  // The braces build a temporary CompositionExport that lives until this call returns, long enough
  // for the record callback that refers to it.
  runCompositionExport(p, kBasicExport,
                       {kBasicFileNumber, DataFile::Basic, sumBasicComponentsPlain}, "BASICO");
}

void runCsvSup(Program& p) {
  runCompositionExport(p, kSuperbasicExport,
                       {kSuperBasicFileNumber, DataFile::SuperBasic, sumSuperbasicComponentsPlain},
                       "SUPERBASICO");
}

}  // namespace costos
