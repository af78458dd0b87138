// PARMDUMP: every field of the session parameters the costing entry built, a label and a value a
// line, printed from wherever the cursor stands (the screen scrolls), with one pause after the
// capacities.
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "datafiles/session_params.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/install_screens.h"

namespace costos {

namespace {

// A label that is a PRINT USING template: the value in its "#" positions.
void printNumber(Program& p, std::string_view mask, BasicNumber value) {
  printLine(p, printUsing(mask, {value}));
}

void printText(Program& p, std::string_view label, std::string_view value) {
  printLine(p, std::string(label) + std::string(value));
}

}  // namespace

void runParmDump(Program& p) {
  const SessionParams s = readSessionParams(p);
  printNumber(p, "E:#", s.companyRecord());
  printNumber(p, "CT:##", s.companyNameLength());
  printNumber(p, "CTT:##", s.ctt());
  printText(p, "TIT:", s.companyNameField());
  for (int label = 1; label <= 12; ++label) {
    printNumber(p, "A" + std::to_string(label) + ":####", s.capacity(label));
  }
  readKey(p);
  printText(p, "DIA:", s.day());
  printText(p, "MES:", s.monthName());
  printText(p, "ANO:", s.year());
  printText(p, "FINS:", s.ingredientFile());
  printText(p, "FTEM:", s.companyConfigFile());
  printText(p, "FBAS:", s.basicFile());
  printText(p, "FCON:", s.recipeFile());
  printText(p, "FPAR:", s.parFile());
  printText(p, "FSPB:", s.superBasicFile());
  printNumber(p, "UH:####", s.toolUsePct());
  printNumber(p, "IDD:####", s.indirectPct());
  printNumber(p, "IVA:####", s.ingredientVatPct());
  printText(p, "BH:", s.pageBreak());
  printText(p, "DL:", s.oneLineDescription());
  printText(p, "CAL:", s.calculateCost());
  printText(p, "COLOR:", s.colorSet());
}

}  // namespace costos
