#pragma once
// The recipe cost roll-up of the reports, queries and exports: every line of a recipe's three
// grids is costed from the current ingredient prices and from the básicos and superbásicos
// computed again from their own components, with waste per raw-material line, IVA on raw
// material, supervision and tool use on labour, the overhead on the direct cost, and a rounding
// to four decimals at every step. The same walk tells whether a searched ingredient or básico
// occurs anywhere in the recipe's tree.
//
// The recipe editor's roll-up shares every step up to the section totals and the labour total
// (costSectionLinesPlain, labourSectionCost and what they call); only the order of its roundings
// of the raw-material, direct and unit cost differs, so it composes those itself.
//
// Quantities and percentages are the stored singles widened to double; prices and costs are
// doubles and every product is formed in double.
#include <string>
#include <string_view>
#include <vector>

#include "common/item_numbers.h"
#include "datafiles/basic_record.h"
#include "datafiles/capacity_table.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"

namespace costos {

struct Program;
struct CostingFrame;

// The usage reports look for one item number in every recipe's tree. The roll-up only ever sets
// the mark; the caller clears it before each recipe. A blank number finds nothing, as every
// component list ends at its first blank slot.
struct SearchMark {
  std::string searchedNumber;
  int containsSearched = 0;
};

// What one unit of an item costs and whether it is in use: all that a line needs when nobody
// prints it.
struct ItemValue {
  int itemErrorFlag = 1;  // 0 the item is in use; 1 it is missing or free
  double cost = 0;        // 0 when missing
};

// Where the roll-up finds a catalogue record by its item number. A number that is not valid for
// the capacities, a record that carries another number and a free record are all missing
// (itemErrorFlag 1).
class CatalogueReader {
 public:
  virtual ~CatalogueReader() = default;
  virtual FoundItem<IngredientRecord> ingredient(std::string_view number) = 0;
  virtual FoundItem<BasicRecord> basic(std::string_view number) = 0;
  virtual FoundItem<BasicRecord> superbasic(std::string_view number) = 0;

  // An item's value, computed from the records above: the ingredient's rounded analysis price,
  // the básico's or superbásico's sum of its components (marking a searched number inside one in
  // use). These are the definition; a reader that remembers values gives the same bits.
  virtual ItemValue ingredientValue(std::string_view number);
  virtual ItemValue basicValue(std::string_view number, SearchMark* mark);
  virtual ItemValue superbasicValue(std::string_view number, SearchMark* mark);
};

// The program's open files #1 (ingredients), #3 (básicos) and #7 (superbásicos), every record
// read again at each look-up, so that what another program wrote meanwhile counts: the plain
// path, which defines what every faster reader must give (catalogue_cache.h is the one the
// programs use).
class OpenCatalogueFiles final : public CatalogueReader {
 public:
  OpenCatalogueFiles(Program& p, const CapacityTable& capacities)
      : p_(p), capacities_(capacities) {}
  FoundItem<IngredientRecord> ingredient(std::string_view number) override;
  FoundItem<BasicRecord> basic(std::string_view number) override;
  FoundItem<BasicRecord> superbasic(std::string_view number) override;

 private:
  Program& p_;
  const CapacityTable& capacities_;
};

// The session's percentages the roll-up applies.
struct CostRates {
  float vatPct = 0;       // IVA on raw material
  float toolUsePct = 0;   // UH on labour
  float indirectPct = 0;  // IDD on the direct cost
};
CostRates sessionCostRates(const CostingFrame& frame);

// One item as a line shows it.
struct ItemCost {
  int itemErrorFlag = 1;    // 0 the item is in use; 1 it is missing or free
  std::string shownNumber;  // K-CC-IIII
  std::string description;  // an ingredient's 45 characters, a básico's 38; "NO EXISTE"
  std::string unit;         // the analysis unit; four blanks for a missing item
  double cost = 0;          // what one unit of it costs; 0 when missing
};

// One grid line as the reports print it.
struct CostedLine {
  std::string number;  // as stored
  ItemCost item;
  float quantity = 0;  // 0 for a missing item
  float wastePct = 0;  // 0 outside the raw-material grid
  double lineCost = 0;
};

enum class RecipeSection { rawMaterial, labour, equipment };

// One grid: T, the sum of its lines of non-zero quantity rounded at every step, and whether it
// had one.
struct SectionCost {
  double total = 0;
  int anyLine = 0;
  int countedLines = 0;           // the lines of non-zero quantity, each of an item in use
  std::vector<CostedLine> lines;  // every line up to the first blank slot
};

// The labour total and its parts.
struct LabourCost {
  double supervisionAmount = 0;      // mandoPct of T (a sale unit without "*")
  double toolUseAmount = 0;          // UH of T
  double supervisionOnMaterial = 0;  // mandoPct of the raw-material cost (a sale unit with "*")
  double labourCost = 0;
};

struct RecipeCost {
  double rawMaterialCost = 0;  // raw-material total plus IVA
  double vatAmount = 0;
  double labourCost = 0;
  double supervisionAmount = 0;
  double toolUseAmount = 0;
  double supervisionOnMaterial = 0;
  double equipmentCost = 0;
  double directCost = 0;
  double indirectCost = 0;
  double unitCost = 0;
  int anyCosted = 0;  // 1 when some line of the three grids had a non-zero quantity
  SectionCost rawMaterial;
  SectionCost labour;
  SectionCost equipment;
};

// price(i): the analysis price rounded to four decimals.
double ingredientPrice(const IngredientRecord& record);
// A sale unit whose first character is "*" moves the supervision percentage onto raw material.
bool supervisesMaterial(const RecipeRecord& recipe);

// An ingredient line: the rounded analysis price, its description and analysis unit.
ItemCost costIngredientLine(CatalogueReader& reader, std::string_view number);

// A básico's cost from its 20 component slots, every one an ingredient; the list ends at its
// first blank slot, and a missing or free ingredient counts quantity 0 and price 0.
double sumBasicComponents(CatalogueReader& reader, const BasicRecord& basic, SearchMark& mark);
double sumBasicComponentsPlain(CatalogueReader& reader, const BasicRecord& basic);
// A line of kind 4: the básico read and costed; a missing or free one is "NO EXISTE" and
// nothing inside it is compared.
ItemCost costBasicLine(CatalogueReader& reader, std::string_view number, SearchMark& mark);
ItemCost costBasicLinePlain(CatalogueReader& reader, std::string_view number);

// A superbásico's cost from its 20 slots: a number beginning with "4" is a básico, any other an
// ingredient.
double sumSuperbasicComponents(CatalogueReader& reader, const BasicRecord& superbasic,
                               SearchMark& mark);
double sumSuperbasicComponentsPlain(CatalogueReader& reader, const BasicRecord& superbasic);
// A line of kind 5.
ItemCost costSuperbasicLine(CatalogueReader& reader, std::string_view number, SearchMark& mark);
ItemCost costSuperbasicLinePlain(CatalogueReader& reader, std::string_view number);

// The lines of one grid up to its first blank slot, by the first digit of each number: below
// "4" an ingredient, "4" a básico, "5" a superbásico, anything else missing. Line cost =
// quantity × (100 + waste %) × unit cost / 100, with the waste only in the raw-material grid.
SectionCost costSectionLines(CatalogueReader& reader, const RecipeRecord& recipe,
                             RecipeSection section, SearchMark& mark);
SectionCost costSectionLinesPlain(CatalogueReader& reader, const RecipeRecord& recipe,
                                  RecipeSection section);

// The same total and flag with no line kept: nothing is allocated per line, for the callers that
// print no component line (the cost lists, the exports, the price updates, the cost boxes).
SectionCost costSectionTotal(CatalogueReader& reader, const RecipeRecord& recipe,
                             RecipeSection section);

// The labour step on the labour grid's total: with lines, the supervision (without "*") and tool
// use of T unless both percentages are 0; with "*" and a supervision percentage, that percentage
// of the raw-material cost, even with no labour line.
LabourCost labourSectionCost(const SectionCost& labour, float mandoPct, float toolUsePct,
                             bool supervisesMaterial, double rawMaterialCost);

// The whole roll-up of a recipe record, with its own mandoPct. No record is written.
RecipeCost computeRecipeCost(CatalogueReader& reader, const CostRates& rates,
                             const RecipeRecord& recipe, SearchMark& mark);
RecipeCost computeRecipeCost(CatalogueReader& reader, const CostRates& rates,
                             const RecipeRecord& recipe);
// The same figures, bit for bit, with the three grids' line lists left empty.
RecipeCost computeRecipeTotals(CatalogueReader& reader, const CostRates& rates,
                               const RecipeRecord& recipe, SearchMark& mark);
RecipeCost computeRecipeTotals(CatalogueReader& reader, const CostRates& rates,
                               const RecipeRecord& recipe);

}  // namespace costos
