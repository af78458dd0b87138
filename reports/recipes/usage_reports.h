#pragma once
// INGUSAGE and BASUSAGE: the recipes of a range that use a given ingredient or básico anywhere in
// their tree, found by the cost roll-up itself while it costs each recipe, with the recipe's
// direct, indirect and unit cost. Every recipe that passes the group and margin filters gets its
// recomputed unit cost written back with four decimals, whether it uses the item or not.
#include <string>
#include <string_view>

#include "common/recipe_report.h"

namespace costos {

struct Program;

// What differs between the two programs.
struct UsageKind {
  int accessRecord;
  std::string_view screenTitle;
  std::string_view label;     // row 15, column 2
  std::string_view help;      // of the item prompt
  std::string_view headingS;  // the fourth column's title
  std::string_view closingText;
  FieldEditor editor;
  bool (*lookUpByName)(Program&, ScreenKit&, NameLookUp&, const CostingFrame&);
  int lookUpIndexFile;  // closed after the look-up
  int (*checkNumber)(Program&, const CapacityTable&, std::string_view);
  // The record of a valid number: whether it is in use, its number and its description.
  struct Found {
    bool inUse = false;
    std::string number;
    std::string description;
  };
  Found (*read)(Program&, const CapacityTable&, std::string_view);
};

RecipeReportDefinition usageReport(const UsageKind& kind);

RecipeReportDefinition ingUsageReport();
RecipeReportDefinition basUsageReport();

void runIngUsage(Program& p);
void runBasUsage(Program& p);

}  // namespace costos
