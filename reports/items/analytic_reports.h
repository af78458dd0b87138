#pragma once
// The analytic reports of básicos (BASANLYT) and superbásicos (SUPANLYT): every item of a range
// and group with its composition, the cost of every line and the item's direct cost.
#include <array>
#include <string_view>

#include "reports/items/item_report.h"

namespace costos {

struct Program;

// The column box of the básicos' analytic printouts: the report and the analytic list screen.
inline constexpr std::array<std::string_view, 3> kBasicAnalyticHeadings = {
    "╒═════════╤═════════╤═══════════════════════════════════════════╤═╤════════╤════╤═══════════"
    "═════╤════════════════╤═══════════════╕",
    "│  BASICO │  INSUMO │           D E S C R I P C I O N           │G│ VOLUMEN│UNID│      "
    "COSTO     │      TOTAL     │ COSTO DIRECTO │",
    "└─────────┴─────────┴───────────────────────────────────────────┴─┴────────┴────┴───────────"
    "─────┴────────────────┴───────────────┘"};

// What the two reports share: the item line, its component lines and the direct-cost line.
bool printAnalyticItem(ItemReportRun& run, const BasicRecord& item);
// The item line alone (ESC ! 84, the number, the description at 14, the group at 68, the unit at
// 79), which the formula sheets print too.
void printAnalyticItemLine(ItemReportRun& run, const BasicRecord& item);
// The closing line: the count of items printed with the report's total mask and kind word.
void printAnalyticClosing(ItemReportRun& run, std::string_view totalMask,
                          std::string_view kindWord);

void runBasAnlyt(Program& p);
void runSupAnlyt(Program& p);

}  // namespace costos
