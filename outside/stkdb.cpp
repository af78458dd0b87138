// STKDB, the inventory system's data-file generator, as far as the costing programs see it: the
// file-name table "CORVAL.STK" and the inventory files of the company that the costing programs
// read or write, each laid out with new slots. Like every generator of the suite database
// creation it reads only the site parameters, so the files beside the ingredient file are laid
// over the raw-material block of the standard capacities that the creation screen lists.
#include <span>
#include <string>
#include <string_view>

#include "companyfiles/dbmake.h"
#include "datafiles/cif_record.h"
#include "datafiles/data_file_names.h"
#include "datafiles/inventory_config_record.h"
#include "datafiles/max_record.h"
#include "datafiles/selection_group_record.h"
#include "datafiles/site_params.h"
#include "datafiles/stock_file_name_table.h"
#include "datafiles/stock_item_record.h"
#include "outside/suite_creation.h"
#include "platform/files.h"

namespace costos {

namespace {

constexpr int kWorkFileNumber = 1;
// "500 proveedores y/o conceptos de entrada": the records of the file after which the reference
// file is named, and of the reference file, which the one-time update blanks.
constexpr int kReferenceRecords = 500;

// The places of the nine names; the last two name files no costing program opens.
constexpr std::string_view kTableKinds[kStockFileNames] = {inventory_kind::kStockItem,
                                                           inventory_kind::kCif,
                                                           inventory_kind::kMax,
                                                           "TEM",
                                                           "PRV",
                                                           "SUB",
                                                           "REF",
                                                           "",
                                                           ""};

void layOut(Program& p, std::string_view name, std::size_t recordLength, long count,
            const std::string& image) {
  openRandom(p, kWorkFileNumber, name, static_cast<int>(recordLength));
  for (long record = 1; record <= count; ++record) putRecord(p, kWorkFileNumber, record, image);
  closeFile(p, kWorkFileNumber);
}

}  // namespace

void runStkDb(Program& p) {
  const SiteParams site = readSiteParams(p);
  const std::string ingredientFile =
      dataFileName(site.dataDrive(), DataFile::Ingredient, site.companyCode());

  StockFileNameTable table;
  for (int k = 1; k <= kStockFileNames; ++k) {
    const std::string_view kind = kTableKinds[k - 1];
    if (!kind.empty()) table.setName(k, inventoryFileName(ingredientFile, kind));
  }
  openRandom(p, kStockFileNameTableFileNumber, kStockFileNameTableFile,
             static_cast<int>(StockFileNameTable::kLength));
  putRecord(p, kStockFileNameTableFileNumber, 1, table.bytes());
  closeFile(p, kStockFileNameTableFileNumber);

  const long rawMaterial = standardCapacities().records(item_kind::kRawMaterial);
  layOut(p, table.name(1), StockItemRecord::kLength, rawMaterial,
         StockItemRecord::newSlot().bytes());
  layOut(p, table.name(2), CifRecord::kLength, rawMaterial, CifRecord::newSlot().bytes());
  layOut(p, table.name(3), MaxRecord::kLength, rawMaterial, MaxRecord::newSlot().bytes());

  // Zero IVA rates; every other field of the inventory system starts as zero bytes.
  InventoryConfigRecord config{std::string()};
  config.setReferenceCount(kReferenceRecords);
  for (int t = 1; t <= 3; ++t) config.setIvaRate(t, 0);
  layOut(p, table.name(kInventoryConfigName), InventoryConfigRecord::kLength, 1, config.bytes());

  layOut(p, table.name(kReferenceBaseName), kReferenceBaseRecordLength, kReferenceRecords,
         std::string(kReferenceBaseRecordLength, ' '));
  layOut(p, table.name(6), SelectionGroupRecord::kLength, kSelectionGroupRecords,
         SelectionGroupRecord::newSlot().bytes());
  layOut(p, referenceFileName(table.name(kReferenceBaseName)), kReferenceRecordLength,
         kReferenceRecords, std::string(kReferenceRecordLength, ' '));
}

}  // namespace costos
