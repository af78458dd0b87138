// EXPRECIP and EXPRECI2: the recipe file in a new geometry, with its preparation texts, its
// point-of-sale links and its alternate recipes.
#include <string>
#include <vector>

#include "companyfiles/enlarger_screen.h"
#include "companyfiles/enlargers.h"
#include "datafiles/alt_recipe.h"
#include "datafiles/data_file_names.h"
#include "datafiles/prep_text_record.h"
#include "datafiles/recipe_link_record.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"

namespace costos {

namespace {

// Kinds for the files being built, each different from the others. The first three go through
// companionName, the last through pointOfSaleFileName.
constexpr std::string_view kNewRecipeKind = "BKC";
constexpr std::string_view kNewPrepKind = "ZRP";
constexpr std::string_view kNewLinkKind = "KLC";
constexpr std::string_view kNewAltRecipeKind = "KX2";

}  // namespace

// Companions are queued under three different rules: preparation texts without a test, links if
// the switch is on or the file exists, alternates only if the file exists. With the switch on and
// neither optional file present, the job carries the texts and the links.
RelayJob recipeRelayJob(Program& p, const CostingFrame& frame, const CapacityTable& capacities,
                        bool interfaceOn) {
  const std::string& name = frame.recipeFile;
  constexpr int kind = item_kind::kRecipe;
  RelayJob job;
  job.catalogueFileNumber = kRecipeFileNumber;
  job.catalogueName = name;
  job.newCatalogueName = companionName(name, kNewRecipeKind);
  job.catalogueRecordLength = RecipeRecord::kLength;
  // The shared free slot is changed on a local copy, and bytes() has to come after setReal or the
  // change would be lost.
  job.freeSlot = [](std::string_view number) {
    RecipeRecord r = makeFreeSlot<RecipeRecord>(number);
    // The enlarger's free slot holds zero bytes where the generators put a blank type.
    r.raw.setReal(658, 0);
    return r.bytes();
  };
  // Recipes have the catalogue to themselves, so one block covers it: 15 categories of 40 growing
  // to 20 of 40 gives {kind, 15, 40, 20, 40}.
  job.blocks.push_back({kind, frame.capacities.categories(kind),
                        frame.capacities.itemsPerCategory(kind), capacities.categories(kind),
                        capacities.itemsPerCategory(kind)});
  job.companions.push_back(
      {companionName(name, companion_kind::kRecipePrep), companionName(name, kNewPrepKind),
       static_cast<int>(PrepTextRecord::kLength), PrepTextRecord().bytes(), false, false});
  RelayCompanion link{companionName(name, companion_kind::kRecipeLink),
                      companionName(name, kNewLinkKind),
                      static_cast<int>(RecipeLinkRecord::kLength),
                      RecipeLinkRecord::newSlot().bytes(),
                      false,
                      true};
  // The name must be tested before the move, which may leave link empty. Nothing below may use
  // link again.
  if (interfaceOn || fileExists(p, link.oldName)) job.companions.push_back(std::move(link));
  // A recipe's alternate must stay with it, or a PLU would switch to another recipe's.
  RelayCompanion alternate{pointOfSaleFileName(name, kAltRecipeKind),
                           pointOfSaleFileName(name, kNewAltRecipeKind),
                           kAltRecipeRecordLength,
                           std::string(kAltRecipeRecordLength, ' '),
                           false,
                           true};
  // The interface switch is left out on purpose of this test: being on does not queue an alternate
  // file that is not there.
  if (fileExists(p, alternate.oldName)) job.companions.push_back(std::move(alternate));
  // Written in the notation of printUsing: three places, two decimals and a literal percent sign,
  // so 12.5 reads " 12.50%", then two blanks. The ingredient and básico jobs leave this field at
  // its default.
  job.companionPrefillPicture = "###.##%  ";
  job.capacityWrites = capacityWritesFor(p, frame, capacities, {kind});
  return job;
}

namespace {

// Turns readsInterfaceSwitch on, as the ingredient enlarger does, because recipeRelayJob decides
// on the link file with it.
EnlargerDefinition recipeEnlarger(bool acceptsLower) {
  EnlargerDefinition d;
  d.programTitle = "Aumentar conceptos";
  d.accessRecord = kExpRecipAccessRecord;
  d.acceptsLower = acceptsLower;
  d.readsInterfaceSwitch = true;
  d.boxLeft = 12;
  d.rows = {{item_kind::kRecipe, "Conceptos",
             " Número de categorías de conceptos.  Enter no modifica.  ESC=terminar.",
             " Espacios por categoría de conceptos.  Enter no modifica."}};
  d.progressText = "Ampliando archivo de conceptos. Favor de esperar...";
  d.companionProgressText = "Ampliando almacenes de conceptos, favor de esperar...";
  d.job = recipeRelayJob;
  return d;
}

}  // namespace

void runExpRecip(Program& p) {
  runEnlarger(p, recipeEnlarger(false));
}

void runExpReci2(Program& p) {
  runEnlarger(p, recipeEnlarger(true));
}

}  // namespace costos
