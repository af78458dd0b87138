#include "outside/programs.h"

#include <string>
#include <utility>
#include <vector>

#include "outside/consoletest.h"
#include "outside/older_standins.h"
#include "outside/suite_creation.h"
#include "outside/suite_standins.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

// The inventory system's check before a costing program's main screen: nothing is exchanged,
// but like any DOS program it leaves a screen of its own behind, here a clear one (7 on 0,
// cursor home), so that the caller's screen never shows what stood there before.
void runStockAux(Program& p) {
  setColor(p, 7, 0);
  clearScreen(p);
}
// The inventory system's check at the suite's start: the caller goes on when it returns.
void runInvCheck(Program&) {}
// The inventory system's IVA-rate tables: the rates stay as they are.
void runIvaTabs(Program&) {}

// The older generation's recipe query, to which ANACOST hands over at its end: no Part of ours
// builds it, so it ends at once, the files it was handed closed by the runner.
void runOlderRecipeQuery(Program&) {}

// The suite menu of the point-of-sale side, which the older PLU list replaces itself with on a
// refused key: it is given nothing and ends at once.
void runVireo(Program&) {}

// What stands in for another system starts as it is: it never opens the company for itself.
void standIn(ProgramTable& table, std::string name, ProgramEntry entry,
             std::vector<std::string> directories) {
  table.add(std::move(name), entry, std::move(directories), UserStart::asIs);
}

}  // namespace

void registerOutsidePrograms(ProgramTable& table) {
  standIn(table, "STOCKAUX", runStockAux, {"\\STKSYS2", "\\STKSYS"});
  standIn(table, "INVCHECK", runInvCheck, {"\\STKSYS2", "\\STKSYS"});
  standIn(table, "IVATABS", runIvaTabs, {"\\STKSYS2"});
  standIn(table, "CONSOLETEST", runConsoleTest, {"\\COSTSYS2"});
  // The sibling systems the suite menu starts, and what the suite and the costing entry run.
  standIn(table, "STKSYS", runStkSys, {"\\STKSYS2"});
  standIn(table, "BUYSYS", runBuySys, {"\\BUYSYS2"});
  standIn(table, "TILLSYS", runTillSys, {"\\TILLSYS"});
  standIn(table, "PRODSYS", runProdSys, {"\\PRODSYS2"});
  standIn(table, "PCHSYS", runPchSys, {"\\PCHSYS"});
  standIn(table, "TILLTEXT", runTillText, {"\\TILLSYS"});
  standIn(table, "POSBATCH", runPosBatchStandIn, {"\\POS"});
  standIn(table, "SAVEALL", runSaveAll, {"\\POS"});
  standIn(table, "SUITEPWD", runSuitePwd, {"\\COSTSYS2"});
  // What the suite database creation starts of the sibling systems, and the installation.
  standIn(table, "TILLDB", runTillDb, {"\\TILLSYS"});
  standIn(table, "STKDB", runStkDb, {"\\STKSYS2"});
  standIn(table, "TILLSTP1", runTillStp1, {"\\TILLSYS"});
  standIn(table, "PCHDB", runPchDb, {"\\PCHSYS"});
  standIn(table, "TILLSTP2", runTillStp2, {"\\TILLSYS"});
  standIn(table, "STOCKST1", runStockSt1, {"\\STKSYS2"});
  standIn(table, "TILLSTP3", runTillStp3, {"\\TILLSYS"});
  standIn(table, "STOCKST2", runStockSt2, {"\\STKSYS2"});
  standIn(table, "INSTALAR", runInstalar, {"\\"});
  // The older generation's programs that its own programs start (never our "\\COSTSYS2" ones).
  standIn(table, "QRECIPE", runOlderRecipeQuery, {"\\COSTSYS"});
  standIn(table, "VIREO", runVireo, {"\\VIREO"});
  // The older generation's main menu, which its entry program and form printing chain to.
  standIn(table, "OLDMAIN", runOldMain, {"\\COSTSYS"});
}

}  // namespace costos
