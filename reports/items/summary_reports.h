#pragma once
// The summary reports of básicos (BASSUMRY) and superbásicos (SUPSUMRY): one line per item of a
// range and group with its direct cost. The report of the básicos that hold an ingredient
// (BASBYING) prints the same line for every básico it finds.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "reports/items/item_report.h"

namespace costos {

struct Program;

// The column box of the básico summary, which the básicos holding an ingredient and the básico
// catalogue list print too.
inline constexpr std::array<std::string_view, 3> kBasicSummaryHeadings = {
    "╒═════════╤═════════════════════════════════════════╤═════╤════════╤══════════════════"
    "══╤═════════════════════════════════════════╕",
    "│  BASICO │          D E S C R I P C I O N          │ GPO │ UNIDAD │    COSTO DIRECTO  "
    " │                                         │",
    "└─────────┴─────────────────────────────────────────┴─────┴────────┴──────────────────"
    "──┴─────────────────────────────────────────┘"};

// The direct cost of an item from its component lines: the running cost rounded to four decimals
// and each line's cost rounded too, over the lines of non-zero quantity; none when no line had a
// quantity.
std::optional<double> summaryDirectCost(const std::vector<ComponentLine>& lines);

// ESC ! 4, the number as K-CC-IIII from position 2, the description at 14, the group at 57, the
// unit at 63 and, when there is one, the cost at 71; after the page check.
void printSummaryLine(ItemReportRun& run, const BasicRecord& item, std::optional<double> cost);

// An empty line, then " TOTAL GLOBAL: ####  " with the count of items and the kind word.
void printSummaryClosing(ItemReportRun& run, std::string_view kindWord);

void runBasSumry(Program& p);
void runSupSumry(Program& p);
void runBasByIng(Program& p);

}  // namespace costos
