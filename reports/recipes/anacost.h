#pragma once
// ANACOST: the older generation's analytic recipe-cost screen, reached by CHAIN from an older
// program in "\COSTSYS" with the data files open and LegacyContext in ChainCommon.

namespace costos {

struct Program;

void runAnaCost(Program& p);

}  // namespace costos
