// EXPINGR and EXPINGR2: the ingredient file in a new geometry of its three kinds, with the
// inventory and point-of-sale files that run beside it.
#include <string>
#include <vector>

#include "companyfiles/enlarger_screen.h"
#include "companyfiles/enlargers.h"
#include "datafiles/cif_record.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_link_record.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/max_record.h"
#include "datafiles/stock_item_record.h"
#include "platform/files.h"

namespace costos {

namespace {

// Temporary kinds of the new files.
constexpr std::string_view kNewIngredientKind = "BKI";
constexpr std::string_view kNewLinkKind = "KCI";
constexpr std::string_view kNewStockItemKind = "KEX";
// Same text as kNewLinkKind. The link name is built by companionName and this one by
// inventoryFileName, so the two new files stay apart only as long as those functions give
// different names for it.
constexpr std::string_view kNewCifKind = "KCI";
constexpr std::string_view kNewMaxKind = "KMX";

}  // namespace

// Has the exact signature of EnlargerDefinition::job, so ingredientEnlarger assigns it directly.
// It only reads the frame and fills in a job; the one thing it looks up on disk is which
// companions exist.
RelayJob ingredientRelayJob(Program& p, const CostingFrame& frame, const CapacityTable& capacities,
                            bool interfaceOn) {
  const std::string& name = frame.ingredientFile;
  RelayJob job;
  job.catalogueFileNumber = kIngredientFileNumber;
  job.catalogueName = name;
  job.newCatalogueName = companionName(name, kNewIngredientKind);
  job.catalogueRecordLength = IngredientRecord::kLength;
  job.freeSlot = [](std::string_view number) {
    return makeFreeSlot<IngredientRecord>(number).bytes();
  };
  // One catalogue holds the three kinds one after the other, so all three blocks are given, in
  // file order, even when a single kind changes. If raw material grows from 200 to 250 records,
  // the first labour record moves from 201 to 251 although labour kept its own counts.
  for (int kind : {item_kind::kRawMaterial, item_kind::kLabour, item_kind::kEquipment}) {
    job.blocks.push_back({kind, frame.capacities.categories(kind),
                          frame.capacities.itemsPerCategory(kind), capacities.categories(kind),
                          capacities.itemsPerCategory(kind)});
  }
  // Every companion that exists moves with its items whatever the interface switch holds, or
  // they would carry another item's IVA table, selection flags and links; the inventory item
  // records exist for all three kinds.
  std::vector<RelayCompanion> companions = {
      {companionName(name, companion_kind::kIngredientLink), companionName(name, kNewLinkKind),
       static_cast<int>(IngredientLinkRecord::kLength), IngredientLinkRecord::newSlot().bytes(),
       true, true},
      {inventoryFileName(name, inventory_kind::kStockItem),
       inventoryFileName(name, kNewStockItemKind), static_cast<int>(StockItemRecord::kLength),
       StockItemRecord::newSlot().bytes(), false, true},
      {inventoryFileName(name, inventory_kind::kCif), inventoryFileName(name, kNewCifKind),
       static_cast<int>(CifRecord::kLength), CifRecord::newSlot().bytes(), true, true},
      {inventoryFileName(name, inventory_kind::kMax), inventoryFileName(name, kNewMaxKind),
       static_cast<int>(MaxRecord::kLength), MaxRecord::newSlot().bytes(), true, true},
  };
  // The list above is only of candidates. With the switch off and just the stock item file
  // present, one companion is queued; with it on, all four are, present or not. The loop variable
  // is a non-const reference so that std::move can hand the strings over, and oldName is tested
  // before the move empties it.
  for (RelayCompanion& c : companions) {
    if (interfaceOn || fileExists(p, c.oldName)) job.companions.push_back(std::move(c));
  }
  // The same three kinds as the blocks: a kind moved but not listed here would keep its old counts
  // on record.
  job.capacityWrites = capacityWritesFor(
      p, frame, capacities, {item_kind::kRawMaterial, item_kind::kLabour, item_kind::kEquipment});
  return job;
}

namespace {

EnlargerDefinition ingredientEnlarger(bool acceptsLower) {
  EnlargerDefinition d;
  d.programTitle = "Aumentar insumos";
  d.accessRecord = kExpIngrAccessRecord;
  d.acceptsLower = acceptsLower;
  d.readsInterfaceSwitch = true;
  // Wider labels than the other enlargers push the box right: the cells stand at columns 18 and 21
  // instead of 14 and 17.
  d.boxLeft = 16;
  // Labels are padded with blanks to 13 characters, the length of "Materia prima", to keep the
  // rows even. Only the first row's help offers ESC, because the dialogue ends from the first
  // field.
  d.rows = {
      {item_kind::kRawMaterial, "Materia prima",
       "Número de categorías de insumos materia prima. Enter=no modifica  ESC=terminar",
       " Espacios por categoría de insumos de materia prima.  Enter no modifica."},
      {item_kind::kLabour, "Mano de obra ",
       " Número de categorías de insumos de mano de obra.  Enter no modifica.",
       " Espacios por categoría de insumos de mano de obra.  Enter no modifica."},
      {item_kind::kEquipment, "Equipo       ",
       " Número de categorías de insumos de equipo.  Enter no modifica.",
       " Espacios por categoría de insumos de equipo.  Enter no modifica."},
  };
  d.progressText = "Ampliando archivo de insumos. Favor de esperar...";
  d.companionProgressText = "Ampliando almacenes de insumos, favor de esperar...";
  d.job = ingredientRelayJob;
  return d;
}

}  // namespace

void runExpIngr(Program& p) {
  runEnlarger(p, ingredientEnlarger(false));
}

void runExpIngr2(Program& p) {
  runEnlarger(p, ingredientEnlarger(true));
}

}  // namespace costos
