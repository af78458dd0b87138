#pragma once
// The file enlargers of the costing menu's "Aumentar archivos" and their second builds, which
// nothing starts and which also take counts lower than the current ones.
#include <string>
#include <string_view>

#include "common/program_frame.h"
#include "datafiles/capacity_table.h"
#include "datafiles/file_enlarger.h"

namespace costos {

struct Program;

constexpr int kExpIngrAccessRecord = 44;
constexpr int kExpBaseAccessRecord = 45;
constexpr int kExpSuperAccessRecord = 46;
constexpr int kExpRecipAccessRecord = 47;

void runExpIngr(Program& p);
void runExpIngr2(Program& p);
void runExpRecip(Program& p);
void runExpReci2(Program& p);
void runExpBase(Program& p);
void runExpBase2(Program& p);
void runExpSuper(Program& p);
void runExpSupe2(Program& p);

// The files of one run from the session's capacities to `capacities`: the catalogue, the files
// that run beside it (the point-of-sale and inventory ones when they exist or the interface
// switch is on) and the capacity writes.
RelayJob ingredientRelayJob(Program& p, const CostingFrame& frame, const CapacityTable& capacities,
                            bool interfaceOn);
RelayJob recipeRelayJob(Program& p, const CostingFrame& frame, const CapacityTable& capacities,
                        bool interfaceOn);
RelayJob basicRelayJob(Program& p, const CostingFrame& frame, const CapacityTable& capacities);
RelayJob superBasicRelayJob(Program& p, const CostingFrame& frame, const CapacityTable& capacities);

}  // namespace costos
