#pragma once
// The older generation's own programs of the older costing directory "\COSTSYS": its entry
// program, its capture-form printing and its systems menu. They hand the open data files and
// ChainCommon (datafiles/chain_common.h) on from one to the next by CHAIN.

namespace costos {

struct Program;

// OLDGATE: logo, rights notice, the company from "HLP000.CST", the administrator password, the
// working date and a reference name; then CHAIN "OLDMAIN" with #1-#5 and #7 open.
void runOldGate(Program& p);
// FORMPRT: prints the blank capture forms "HLP001.CST" to "HLP004.CST" and the company menu
// "HLP000.CST" in copies; leaves by CHAIN "OLDMAIN" with the files as it received them.
void runFormPrt(Program& p);
// SYSPICK: the systems menu; CHAIN to the costing, budget or quantification menu of "\COSTSYS".
void runSysPick(Program& p);

}  // namespace costos
