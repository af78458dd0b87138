#pragma once
// The screen and dialogue the file enlargers share: the warning box, the capacity cells of one
// or three kinds, the interface box, the new counts typed over the current ones, the
// confirmation, and the run with its progress on row 23.
#include <functional>
#include <string_view>
#include <vector>

#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "datafiles/capacity_table.h"
#include "datafiles/file_enlarger.h"

namespace costos {

struct Program;

// One kind's row of the capacity box.
struct EnlargerRow {
  int kind = 0;
  std::string_view label;  // UTF-8
  std::string_view categoriesHelp;
  std::string_view itemsHelp;
};

struct EnlargerDefinition {
  std::string_view programTitle;
  int accessRecord = 0;
  // The first build refuses counts lower than the current ones; the second takes them.
  bool acceptsLower = false;
  // The ingredient and recipe files have point-of-sale companions, and the interface box.
  bool readsInterfaceSwitch = false;
  int boxLeft = 12;  // the capacity box; its cells stand at boxLeft + 2 and boxLeft + 5
  std::vector<EnlargerRow> rows;
  std::string_view progressText;
  std::string_view companionProgressText;
  // The files of a run from the session's values to the new capacities.
  std::function<RelayJob(Program&, const CostingFrame&, const CapacityTable& newCapacities,
                         bool interfaceOn)>
      job;
};

// The relay job's capacity writes: the pairs of `kinds` into the company configuration record
// and into the session parameters.
std::vector<CapacityWrite> capacityWritesFor(Program& p, const CostingFrame& frame,
                                             const CapacityTable& capacities,
                                             const std::vector<int>& kinds);

// The whole program: the frame, the screen, the dialogue until Esc on the first field.
void runEnlarger(Program& p, const EnlargerDefinition& definition);

}  // namespace costos
