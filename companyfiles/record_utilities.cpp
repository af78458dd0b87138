#include "companyfiles/record_utilities.h"

#include <cmath>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/item_numbers.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "datafiles/file_name_table.h"
#include "datafiles/recipe_blanking.h"
#include "datafiles/recipe_link_record.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr double kEndNumber = 9999;
constexpr int kSummaryDescription = 30;
constexpr std::string_view kRecipeLinkKind = "LCC";

}  // namespace

UtilityFiles openUtilityFiles(Program& p, UtilityLinks links) {
  const FileNameTable names = openFileNameTable(p);
  openNamedDataFiles(p, names);
  UtilityFiles files;
  files.capacities = CompanyConfig(getRecord(p, kCompanyConfigFileNumber, 1)).capacities();
  closeFile(p, kFileNameTableFileNumber);
  if (links == UtilityLinks::recipeLinks) {
    openRandom(p, kRecipeLinkFileNumber,
               companionName(names.name(DataFile::Recipe), kRecipeLinkKind),
               static_cast<int>(RecipeLinkRecord::kLength));
  }
  return files;
}

TypedRecordNumber typedRecordNumber(std::string_view line, long records) {
  const double value = basicVal(line);
  if (value == kEndNumber) return {TypedRecord::end, 0};
  // Compared as a double first, so that no huge value is ever converted to an integer.
  const double rounded = std::nearbyint(value);
  if (!(rounded >= 1 && rounded <= static_cast<double>(records))) return {TypedRecord::none, 0};
  return {TypedRecord::record, static_cast<long>(rounded)};
}

std::string recipeKeyOf(const CapacityTable& capacities, long record) {
  const long items = capacities.itemsPerCategory(item_kind::kRecipe);
  if (items <= 0 || record < 1) return std::string(7, ' ');
  const ItemNumber number{item_kind::kRecipe, static_cast<int>((record - 1) / items + 1),
                          static_cast<int>((record - 1) % items + 1)};
  return number.text();
}

void showRecipeSummary(Program& p, long record) {
  const RecipeRecord recipe(getRecord(p, kRecipeFileNumber, record));
  printLine(p, recipe.itemNumber() + "-" + leftText(recipe.description(), kSummaryDescription));
  for (int slot = 1; slot <= RecipeRecord::kLineSlots; ++slot) {
    printLine(p, recipe.rawMaterialLine(slot).number);
  }
}

bool freeRecipeRecord(Program& p, const CapacityTable& capacities, long record) {
  if (record > recordCount(p, kRecipeFileNumber)) return false;
  putRecord(p, kRecipeFileNumber, record,
            makeFreeSlot<RecipeRecord>(recipeKeyOf(capacities, record)).bytes());
  clearRecipePlu(p, kRecipeLinkFileNumber, record);
  return true;
}

void writeRecipeKeys(Program& p, const CapacityTable& capacities) {
  setColor(p, 14, 4);
  const long total = recordCount(p, kRecipeFileNumber);
  long record = 1;
  for (int category = 1; category <= capacities.categories(item_kind::kRecipe); ++category) {
    for (int item = 1; item <= capacities.itemsPerCategory(item_kind::kRecipe); ++item) {
      const std::string key = ItemNumber{item_kind::kRecipe, category, item}.text();
      printAt(p, 23, 2, key);
      // Past the end of a short file a key would make a recipe in use of nothing.
      if (record <= total) {
        std::string bytes = getRecord(p, kRecipeFileNumber, record);
        bytes.replace(0, key.size(), key);
        putRecord(p, kRecipeFileNumber, record, bytes);
      }
      ++record;
    }
  }
}

void listRecordKeys(Program& p, int fileNumber, long records) {
  for (long i = 1; i <= records; ++i) {
    const std::string bytes = getRecord(p, fileNumber, i);
    const std::string key = padRight(leftText(bytes, 7), 7);
    printLine(p, printUsing("I:#### ", {i}) + key + "  C=terminar ");
    const Key answer = readKey(p);
    if (answer == "C" || answer == "c") break;
  }
  closeAllFiles(p);
  endProgram(p);
}

}  // namespace costos
