// STEPINIT: blanks the preparation-text files of the company named in "CORVAL.CST" (recipes,
// básicos, superbásicos), as many records as the capacities of its configuration give, writing
// the percentage into the progress box of the suite database creation. Whatever fails is skipped
// and the next statement runs: it is one step of an installation and reports nothing.
#include "session/stepinit.h"

#include <string_view>

#include "basic/text.h"
#include "common/database_generator.h"
#include "datafiles/company_config.h"
#include "datafiles/file_name_table.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

struct PrepTextFile {
  std::string_view heading;  // UTF-8
  std::string_view kind;
  int catalogueKind;
};
constexpr PrepTextFile kPrepTextFiles[] = {
    {"Prep concepto", companion_kind::kRecipePrep, item_kind::kRecipe},
    {"Prep básicos ", companion_kind::kBasicPrep, item_kind::kBasic},
    {"Prep superbás", companion_kind::kSuperBasicPrep, item_kind::kSuperBasic},
};

}  // namespace

void runStepInit(Program& p) {
  p.onError = [](Program&, int, int) { return ErrorAnswer::Continue; };

  openRandom(p, kFileNameTableFileNumber, kFileNameTableFile,
             static_cast<int>(FileNameTable::kLength));
  const FileNameTable names(getRecord(p, kFileNameTableFileNumber, 1));
  openRandom(p, kCompanyConfigFileNumber, names.name(DataFile::CompanyConfig),
             static_cast<int>(CompanyConfig::kLength));
  const CompanyConfig config(getRecord(p, kCompanyConfigFileNumber, 1));
  const CapacityTable capacities = config.capacities();

  setColor(p, 1, 7);
  printAt(p, 11, 37, "COSTOS       ");
  const std::string ingredientFile = names.name(DataFile::Ingredient);
  for (const PrepTextFile& prep : kPrepTextFiles) {
    printAt(p, 12, 37, dosText(prep.heading));
    writeBlankPrepTexts(p, companionName(ingredientFile, prep.kind),
                        capacities.records(prep.catalogueKind));
  }
  setColor(p, 7, 0);
  closeAllFiles(p);
}

}  // namespace costos
