#pragma once
// The formula sheets of básicos (BASRECIP) and superbásicos (SUPRECIP): one page per item of a
// range and group, with its component lines, a frame for a photograph and the first ten lines of
// its preparation text.
#include "datafiles/prep_text_record.h"
#include "reports/items/item_report.h"

namespace costos {

struct Program;

// Opens the kind's preparation-text file beside the ingredient file ("PRB" or "PRS").
void openPrepTextFile(ItemReportRun& run, std::string_view companionKind);
// One sheet. It always counts 52 body lines, so the next item opens a new page.
bool printFormulaSheet(ItemReportRun& run, const BasicRecord& item);

void runBasRecip(Program& p);
void runSupRecip(Program& p);

}  // namespace costos
