#include "common/database_generator.h"

#include "basic/number_format.h"
#include "datafiles/basic_record.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/company_config.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/par_record.h"
#include "datafiles/prep_text_record.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"
#include "platform/output.h"

namespace costos {

namespace {

// The capacity box's lines but its heading, which each screen gives.
constexpr std::string_view kCapacityLines[] = {
    "┌────────────────────────────────────────────┐",
    "│  500 insumos de alimentos         101      │",
    "│  500 insumos de bebidas           102      │",
    "│  500 insumos de suministros       103      │",
    "│  100 básicos (guarniciones)       401      │",
    "│  100 superbásicos (guarniciones)  501      │",
    "│ 1000 recetas de alimentos         601      │",
    "│ 1000 recetas de bebidas           602      │",
    "│ 2500 documentos de salida                  │",
    "│ 5000 documentos de entrada                 │",
    "│  500 clientes y/o conceptos de salida      │",
    "│  100 agentes                               │",
    "│  500 proveedores y/o conceptos de entrada  │",
    "│ 7000 ordenes de compra                     │",
    "└────────────────────────────────────────────┘",
};

template <class Record>
std::string slotImage(const std::string& number) {
  for (const StandardCategoryTitle& title : kStandardCategoryTitles) {
    if (title.itemNumber == number) {
      return makeCategoryHeader<Record>(number, title.title).bytes();
    }
  }
  return makeFreeSlot<Record>(number).bytes();
}

std::string slotImage(int kind, const std::string& number) {
  switch (kind) {
    case item_kind::kBasic:
    case item_kind::kSuperBasic:
      return slotImage<BasicRecord>(number);
    case item_kind::kRecipe:
      return slotImage<RecipeRecord>(number);
    default:
      return slotImage<IngredientRecord>(number);
  }
}

int catalogueFileNumber(int kind) {
  switch (kind) {
    case item_kind::kBasic:
      return kBasicFileNumber;
    case item_kind::kSuperBasic:
      return kSuperBasicFileNumber;
    case item_kind::kRecipe:
      return kRecipeFileNumber;
    default:
      return kIngredientFileNumber;
  }
}

}  // namespace

std::vector<std::string_view> standardCapacityBox(std::string_view heading) {
  std::vector<std::string_view> box(std::begin(kCapacityLines), std::end(kCapacityLines));
  box.insert(box.begin() + 1, heading);
  return box;
}

FileNameTable companyFileNames(const SiteParams& site) {
  FileNameTable names;
  for (DataFile file : kDataFiles) {
    names.setName(file, dataFileName(site.dataDrive(), file, site.companyCode()));
  }
  return names;
}

void openCompanyFiles(Program& p, const FileNameTable& names) {
  openNamedDataFiles(p, names);
  openRandom(p, kFileNameTableFileNumber, kFileNameTableFile,
             static_cast<int>(FileNameTable::kLength));
}

void writeCatalogueRecords(Program& p, const CapacityTable& capacities,
                           const CatalogueProgress& progress) {
  long record = 1;
  for (int kind = item_kind::kRawMaterial; kind <= item_kind::kRecipe; ++kind) {
    // The ingredient kinds share one file; every other kind starts its own.
    if (kind >= item_kind::kBasic) record = 1;
    const int categories = capacities.categories(kind);
    const int items = capacities.itemsPerCategory(kind);
    const long total = long{categories} * items;
    if (progress.kindStarts) progress.kindStarts(p, kind);
    for (int category = 1; category <= categories; ++category) {
      for (int item = 1; item <= items; ++item) {
        const ItemNumber number{kind, category, item};
        if (progress.recordWritten) {
          progress.recordWritten(p, number, long{category - 1} * items + item, total);
        }
        putRecord(p, catalogueFileNumber(kind), record, slotImage(kind, number.text()));
        ++record;
      }
    }
    if (progress.kindEnds) progress.kindEnds(p, kind);
  }
}

void writeCreationConfig(Program& p, const SiteParams& site, const CapacityTable& capacities) {
  CompanyConfig config(getRecord(p, kCompanyConfigFileNumber, 1));
  applyCreationValues(config, site.companyName(), site.password(), capacities);
  putRecord(p, kCompanyConfigFileNumber, 1, config.bytes());
}

void writeFileNameTable(Program& p, const FileNameTable& names) {
  putRecord(p, kFileNameTableFileNumber, 1, names.bytes());
}

void writeParRecords(Program& p) {
  const std::string image = makeFreeParRecord().bytes();
  for (int record = 1; record <= kParRecords; ++record) {
    putRecord(p, kParFileNumber, record, image);
  }
}

void showProgressPercent(Program& p, long done, long total) {
  // The original divided in single precision.
  const float percent = static_cast<float>(done) / static_cast<float>(total) * 100.0f;
  printAt(p, 13, 37, printUsing("###.##", {percent}));
}

void writeBlankPrepTexts(Program& p, std::string_view name, long count) {
  openRandom(p, kPrepTextFileNumber, name, static_cast<int>(PrepTextRecord::kLength));
  const std::string image = PrepTextRecord().bytes();
  for (long record = 1; record <= count; ++record) {
    showProgressPercent(p, record, count);
    putRecord(p, kPrepTextFileNumber, record, image);
  }
  closeFile(p, kPrepTextFileNumber);
}

}  // namespace costos
