#pragma once
// The preparation-text editor of recipes, superbásicos and básicos: one editor, three kinds. It
// shows lines 1-12 of the item's text (76 of their 78 characters), edits them line by line and
// writes the whole record back; lines 13-15 and characters 77-78 of a line left alone are kept.
#include <string>
#include <string_view>

#include "common/editor_help.h"

namespace costos {

struct Program;
struct CapacityTable;

// What the editor shows of the item beside its number.
struct PrepItem {
  int itemErrorFlag = 1;
  long recordNumber = 0;
  std::string description;
  std::string unit;
  std::string group;
};

struct PrepTextKind {
  int accessRecord;
  std::string_view programTitle;  // UTF-8
  std::string_view fileKind;      // "PRP", "PRS", "PRB"
  std::string_view numberHelp;    // UTF-8
  HelpKey f8;                     // "F8" again in the help line
  int (*checkNumber)(Program&, const CapacityTable&, std::string_view);
  PrepItem (*readItem)(Program&, const CapacityTable&, std::string_view);
  std::string_view pickCommand;
};

void runPrepTextEditor(Program& p, const PrepTextKind& kind);

void runRecSteps(Program& p);  // RECSTEPS
void runSupSteps(Program& p);  // SUPSTEPS
void runBasSteps(Program& p);  // BASSTEPS

}  // namespace costos
