// COSTPROP: the cost propagation routine as a program of the older generation. A caller in
// "\COSTSYS" with the data files open hands the values over in ChainCommon and chains here; the
// routine runs, the results go back into the record, and the caller named there is chained to
// (with none, the program ends).
#include "catalog/costprop.h"
#include "basic/text.h"
#include "catalog/cost_propagation.h"
#include "datafiles/chain_common.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

void runCostProp(Program& p) {
  ChainCommon common = receiveChainCommon(p);
  propagateCost(p, common.legacy.capacities, common.propagation);
  const std::string caller = trimBlanks(common.propagation.caller);
  if (caller.empty()) endProgram(p);
  handChainCommon(p, common);
  chain(p, caller);
  endProgram(p);
}

}  // namespace costos
