// COSTSYS: the way into the costing system, from the suite menu or by hand. It shows nothing of
// its own but the login, and never comes back to its caller.
#include "session/costsys.h"

#include <string>
#include <string_view>

#include "common/pos_files.h"
#include "common/screen_kit.h"
#include "datafiles/color_set.h"
#include "datafiles/session_flag.h"
#include "datafiles/session_params.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "session/login.h"

namespace costos {

namespace {

// The point-of-sale interface turns its export into the item text "ASC-B", its answers coming
// from the file "POSBATCH"; the batch file finishes the job.
constexpr std::string_view kPosConverter = "TILLTEXT < POSBATCH";
constexpr std::string_view kYearNote = "\\COSTSYS2\\YEARNOTE";
constexpr std::string_view kCostingMenu = "\\COSTSYS2\\COSTNAV";
constexpr int kCostingPrinterWidth = 150;

}  // namespace

void openCostingSession(Program& p) {
  ScreenKit kit = loginScreenKit();
  Session session;
  std::string colorSet = readColorSet(p).text();
  shell(p, kPosConverter);
  runPosBatch(p);
  if (loginIsDue(p, readSessionFlag(p))) {
    startNewSession(p, kit, LoginProgram::costingEntry, session);
    shell(p, kYearNote);
  } else {
    setPrinterWidth(p, kCostingPrinterWidth);
    resumeSession(p, LoginProgram::costingEntry, session);
  }
  session.values.colorSet = colorSet;
  writeSessionParams(p, session.values);
  clearSessionFlag(p);
  closeAllFiles(p);
}

void runCostSys(Program& p) {
  openCostingSession(p);
  runProgram(p, kCostingMenu);
}

void loginThenRun(Program& p, std::string_view program) {
  openCostingSession(p);
  runProgram(p, program);
}

}  // namespace costos
