#pragma once
#include "platform/runner.h"

namespace costos {

// The database generators, capacity and record utilities.
void registerDataFilePrograms(ProgramTable& table);

}  // namespace costos
