// DBMAKE, DBMAKE5K, DBMAKE5C: create every data file of the company that the site parameters
// describe, pre-formatted for built-in capacities. They ask nothing and show only their progress,
// in the box the suite database creation draws (rows 11-13 from column 37); run by hand they
// write there over whatever the screen holds. They install no error handler: a file that cannot
// be written ends the run with the run-time system's report, keeping what was written.
#include "companyfiles/dbmake.h"

#include <string>
#include <string_view>

#include "basic/text.h"
#include "common/database_generator.h"
#include "datafiles/site_params.h"
#include "platform/files.h"
#include "platform/output.h"

namespace costos {

namespace {

constexpr int kProgressColumn = 37;
constexpr std::string_view kSystemLabel = "COSTOS       ";

std::string kindLabel(int kind) {
  switch (kind) {
    case item_kind::kRawMaterial:
      return "Insumos MP   ";
    case item_kind::kLabour:
      return "Insumos MO   ";
    case item_kind::kEquipment:
      return "Insumos EQ   ";
    case item_kind::kBasic:
      return dosText("Básicos      ");
    case item_kind::kSuperBasic:
      return dosText("Superbásicos ");
    default:
      return "Conceptos    ";
  }
}

struct PrepTextFile {
  std::string_view kind;
  int catalogueKind;
  std::string_view label;  // UTF-8
};
constexpr PrepTextFile kPrepTextFiles[] = {
    {companion_kind::kRecipePrep, item_kind::kRecipe, "Concepto prep"},
    {companion_kind::kBasicPrep, item_kind::kBasic, "Básicos prep "},
    {companion_kind::kSuperBasicPrep, item_kind::kSuperBasic, "Superbas prep"},
};

void generate(Program& p, const CapacityTable& capacities) {
  const SiteParams site = readSiteParams(p);
  const FileNameTable names = companyFileNames(site);
  openCompanyFiles(p, names);
  setColor(p, 1, 7);
  printAt(p, 11, kProgressColumn, kSystemLabel);

  CatalogueProgress progress;
  progress.kindStarts = [](Program& q, int kind) {
    printAt(q, 12, kProgressColumn, kindLabel(kind));
  };
  progress.recordWritten = [](Program& q, const ItemNumber&, long done, long total) {
    showProgressPercent(q, done, total);
  };
  writeCatalogueRecords(p, capacities, progress);
  writeCreationConfig(p, site, capacities);
  writeFileNameTable(p, names);
  writeParRecords(p);

  const std::string ingredientFile = names.name(DataFile::Ingredient);
  for (const PrepTextFile& prep : kPrepTextFiles) {
    printAt(p, 12, kProgressColumn, dosText(prep.label));
    writeBlankPrepTexts(p, companionName(ingredientFile, prep.kind),
                        capacities.records(prep.catalogueKind));
  }
  closeAllFiles(p);
}

}  // namespace

CapacityTable standardCapacities() {
  CapacityTable t;
  t.set(item_kind::kRawMaterial, 3, 500);
  t.set(item_kind::kLabour, 1, 100);
  t.set(item_kind::kEquipment, 1, 100);
  t.set(item_kind::kBasic, 1, 100);
  t.set(item_kind::kRecipe, 2, 1000);
  t.set(item_kind::kSuperBasic, 1, 100);
  return t;
}

CapacityTable capacities5K() {
  CapacityTable t;
  t.set(item_kind::kRawMaterial, 1, 5000);
  for (int kind = item_kind::kLabour; kind <= item_kind::kRecipe; ++kind) t.set(kind, 1, 1);
  return t;
}

CapacityTable capacities5C() {
  CapacityTable t = standardCapacities();
  t.set(item_kind::kRawMaterial, 5, 1000);
  return t;
}

void runDbMake(Program& p) {
  generate(p, standardCapacities());
}

void runDbMake5K(Program& p) {
  generate(p, capacities5K());
}

void runDbMake5C(Program& p) {
  generate(p, capacities5C());
}

}  // namespace costos
