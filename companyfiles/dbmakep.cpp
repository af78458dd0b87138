// DBMAKEP: the database generator of a programmer, with the twelve capacities of the capacity
// file "PARAMETR.CST" in place of built-in ones and no preparation texts, on a screen of the
// second generation. It asks nothing and validates nothing: a missing capacity file reads as no
// capacities, and no catalogue record is written.
#include <string>
#include <string_view>

#include "basic/text.h"
#include "common/database_generator.h"
#include "common/frames2.h"
#include "common/screen_kit2.h"
#include "companyfiles/dbmake.h"
#include "datafiles/capacity_params.h"
#include "datafiles/color_set.h"
#include "datafiles/data_file_names.h"
#include "datafiles/site_params.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr int kCapacityFileNumber = 8;
constexpr DataFile kNamesShown[] = {DataFile::Ingredient,    DataFile::Basic,
                                    DataFile::Recipe,        DataFile::Par,
                                    DataFile::CompanyConfig, DataFile::SuperBasic};

void showCreateScreen(Program& p, ScreenKit2& kit) {
  clearScreen(p);
  drawTitledFrame(p, kit);
  drawTitleV2(p, kit);
  shadeRectangle(p, kit, ShadeArea{5, 21, 2, 78});
  setNormalColour(p);
}

CapacityTable readCapacityFile(Program& p) {
  openRandom(p, kCapacityFileNumber, kCapacityFile, static_cast<int>(CapacityParams::kLength));
  const CapacityParams params(getRecord(p, kCapacityFileNumber, 1));
  closeFile(p, kCapacityFileNumber);
  return params.capacities();
}

}  // namespace

void runDbMakeP(Program& p) {
  ScreenKit2 kit;
  kit.colorSetText = readColorSet(p).text();
  kit.title.systemTitle = "SISTEMA DE COSTEO";
  kit.title.programTitle = dosText("Creación de archivos");
  showCreateScreen(p, kit);

  const SiteParams site = readSiteParams(p);
  const FileNameTable names = companyFileNames(site);
  int row = 10;
  for (DataFile file : kNamesShown) writeAt(p, kit, row++, 2, names.name(file));
  openCompanyFiles(p, names);
  showCreateScreen(p, kit);

  const CapacityTable capacities = readCapacityFile(p);
  CatalogueProgress progress;
  progress.kindStarts = [](Program& q, int) { color14on4(q); };
  progress.recordWritten = [&kit](Program& q, const ItemNumber& number, long, long) {
    writeAt(q, kit, 23, 2, number.text());
  };
  progress.kindEnds = [](Program& q, int) {
    color7on0(q);
    setNormalColour(q);
  };
  writeCatalogueRecords(p, capacities, progress);
  ringBell(p, kit);
  showCreateScreen(p, kit);

  writeCreationConfig(p, site, capacities);
  writeFileNameTable(p, names);
  writeParRecords(p);
  color14on4(p);
  writeAt(p, kit, 23, 2, "FIN DE PROCESO...");
  setNormalColour(p);
  closeAllFiles(p);
}

}  // namespace costos
