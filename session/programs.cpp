#include "session/programs.h"

#include "session/admin_programs.h"
#include "session/costnav.h"
#include "session/costsys.h"
#include "session/install_screens.h"
#include "session/legacy_programs.h"
#include "session/mainmenu.h"
#include "session/one_time_update.h"
#include "session/reminders.h"
#include "session/siteparm.h"
#include "session/stepinit.h"

namespace costos {

void registerSessionPrograms(ProgramTable& table) {
  // The suite menu lies in the data directory; every start by bare name finds it.
  table.add("MAINMENU", runMainMenu, {"\\POS"}, UserStart::asIs);
  table.add("COSTSYS", runCostSys, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("SITEPARM", runSiteParm, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("STEPINIT", runStepInit, {"\\COSTSYS2"}, UserStart::asIs);
  // The older programs reach the costing menu through "\COSTSYS\".
  table.add("COSTNAV", runCostNav, {"\\COSTSYS2", "\\COSTSYS"});
  table.add("COSTNAVB", runCostNavB, {"\\COSTSYS2"});
  table.add("BKUPWARN", runBkupWarn, {"\\COSTSYS2"});
  table.add("YEARNOTE", runYearNote, {"\\COSTSYS2"});
  table.add("FAREWELL", runFarewell, {"\\COSTSYS2"});
  table.add("RELSCRN", runRelScrn, {"\\COSTSYS2"});
  table.add("BKUPSTMP", runBkupStmp, {"\\COSTSYS2"});
  table.add("ONCERUN", runOnceRun, {"\\COSTSYS2"});
  table.add("REFINIT", runRefInit, {"\\COSTSYS2"});
  table.add("ACCKEYS", runAccKeys, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("PWDSETUP", runPwdSetup, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("FIRMEDIT", runFirmEdit, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("CODRESET", runCodReset, {"\\COSTSYS2"}, UserStart::asIs);
  // Run by the installation, restore and backup procedures, or by hand.
  table.add("SETUPEND", runSetupEnd, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("RSTSTART", runRstStart, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("DISKDONE", runDiskDone, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("CODEBOX", runCodeBox, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("SAVESTRT", runSaveStrt, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("SAVEDONE", runSaveDone, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("PARMDUMP", runParmDump, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("CONDFONT", runCondFont, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("NORMFONT", runNormFont, {"\\COSTSYS2"}, UserStart::asIs);
  table.add("BRINCO", runBrinco, {"\\COSTSYS2"}, UserStart::asIs);
  // The older generation, started by hand in the older costing directory (OLDGATE has its own
  // gate) or chained to by its programs, which hand over the company's files already open.
  table.add("OLDGATE", runOldGate, {"\\COSTSYS"}, UserStart::asIs);
  table.add("FORMPRT", runFormPrt, {"\\COSTSYS"}, UserStart::asIs);
  table.add("SYSPICK", runSysPick, {"\\COSTSYS"}, UserStart::asIs);
}

}  // namespace costos
