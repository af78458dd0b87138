// MAINMENU ("SISTEMAS DE OPERACION", "Menú principal"): the menu of the whole suite. A system is
// started by replacing the menu, so that a system coming back starts the menu again; the
// maintenance programs and the backup are run and waited for.
#include "session/mainmenu.h"

#include <array>
#include <string>
#include <string_view>

#include "basic/text.h"
#include "common/boxes.h"
#include "common/screen_kit.h"
#include "datafiles/session_flag.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "session/login.h"
#include "session/menu_kit.h"

namespace costos {

namespace {

constexpr std::string_view kSystemTitle = "SISTEMAS DE OPERACION";
constexpr std::string_view kProgramTitle = "Menú principal";

struct SuiteSystem {
  std::string_view item;
  std::string_view barLabel;
  std::string_view program;
};

constexpr SuiteSystem kSystems[] = {
    {"1) COSTOS", "Sistema,Costos", "\\COSTSYS2\\COSTSYS"},
    {"2) INVENTARIOS", "Sistema,Inventari", "\\STKSYS2\\STKSYS"},
    {"3) COMPRAS", "Sistema,Compras", "\\BUYSYS2\\BUYSYS"},
    {"4) INTERFASE VIREO", "Interfase,Vireo", "\\TILLSYS\\TILLSYS"},
    {"5) PROG DE PRODUCCION", "Prog de,Producc", "\\PRODSYS2\\PRODSYS"},
    {"6) ORDENES DE COMPRA", "Ordenes,Compra", "\\PCHSYS\\PCHSYS"},
};
constexpr int kSystemCount = 6;
constexpr std::string_view kMaintenanceItem = "7) MANTENIMIENTO";
constexpr std::string_view kBackupLabel = "Respaldar,Informaci";
constexpr std::string_view kExitLabel = "Terminar";

struct MaintenanceOption {
  std::string_view item;
  std::string_view program;
};

constexpr MaintenanceOption kMaintenance[] = {
    {"1) MODIFICAR CLAVES", "\\COSTSYS2\\SUITEPWD"},
    {"2) VERIFICAR VERSION", "\\COSTSYS2\\RELSCRN"},
    {"3) RESPALDAR INFORMACION", "SAVEALL.BAT"},
};

constexpr std::string_view kBackup = "SAVEALL.BAT";
constexpr std::string_view kBackupWarning = "\\COSTSYS2\\BKUPWARN";
constexpr std::string_view kFarewell = "\\COSTSYS2\\FAREWELL";

constexpr int kMainTop = 8, kMainLeft = 10, kMainBottom = 16, kMainRight = 34, kMainItems = 7;
constexpr int kMaintTop = 14, kMaintLeft = 24, kMaintBottom = 18, kMaintRight = 51, kMaintItems = 3;
constexpr int kBarRow = 22;
constexpr int kBackupKey = kFunctionKeyBase + 7;
constexpr int kExitKey = kFunctionKeyBase + 8;

// What the menu keeps for its whole run.
struct SuiteMenu {
  ScreenKit kit = loginScreenKit();
  Session session;
  int mainSelection = 1;
  int mainDrawn = 0;
  int maintenanceSelection = 1;
  int maintenanceDrawn = 0;
  int returnToSameMenu = 0;
};

enum class Step { drawScreen, mainMenu, maintenanceMenu, exit };

void openSuiteSession(Program& p, SuiteMenu& m) {
  if (loginIsDue(p, readSessionFlag(p))) {
    startNewSession(p, m.kit, LoginProgram::suiteMenu, m.session);
  } else {
    resumeSession(p, LoginProgram::suiteMenu, m.session);
  }
  const SessionValues& v = m.session.values;
  m.kit.title.day = v.day;
  m.kit.title.month = v.monthName;
  m.kit.title.year = v.year;
  m.kit.title.systemTitle = std::string(kSystemTitle);
  m.kit.title.programTitle = dosText(kProgramTitle);
  m.kit.title.companyName = v.company.name;
}

MenuBarLabels barLabels() {
  MenuBarLabels labels;
  for (int i = 0; i < kSystemCount; ++i) labels[i] = std::string(kSystems[i].barLabel);
  labels[6] = std::string(kBackupLabel);
  labels[7] = std::string(kExitLabel);
  return labels;
}

void drawMenuScreen(Program& p, SuiteMenu& m) {
  drawMenuScreenFrame(p);
  drawTitle(p, m.kit);
  setColor(p, 7, 0);
  drawMenuBar(p, kBarRow, barLabels());
}

// Every program the menu starts finds the session open and none of the menu's files.
void handOver(Program& p) {
  closeAllFiles(p);
  setSessionFlag(p);
}

[[noreturn]] void startSystem(Program& p, int system) {
  handOver(p);
  runProgram(p, kSystems[system - 1].program);
  // A system that is not installed is a run-time error, which ends the menu.
  endProgram(p);
}

Step barAction(Program& p, int code) {
  if (code == kExitKey) return Step::exit;
  if (code == kBackupKey) {
    handOver(p);
    shell(p, kBackup);
    return Step::drawScreen;
  }
  startSystem(p, code - kFunctionKeyBase);
}

Step chooseInMainMenu(Program& p, SuiteMenu& m) {
  MenuItems items;
  for (const SuiteSystem& s : kSystems) items.emplace_back(s.item);
  items.emplace_back(kMaintenanceItem);
  int escKey = 0;
  int chosen = m.mainSelection;
  pullDownMenu(p, kMainTop, kMainLeft, kMainBottom, kMainRight, kMainItems, items,
               FrameStyle::singleLine, chosen, m.mainDrawn, escKey);
  m.mainDrawn = 0;
  setCursorShown(p, true);
  if (escKey == kEscKeyCode) return Step::exit;
  // A function key keeps the item chosen last, for the menu drawn again after the backup.
  if (chosen > kFunctionKeyBase) return barAction(p, chosen);
  m.mainSelection = chosen;
  if (chosen <= kSystemCount) startSystem(p, chosen);
  return Step::maintenanceMenu;
}

// Back over the main menu as it stood before the sub-menu opened; the sub-menu opens again after
// one of its programs has run.
Step leaveMaintenanceMenu(Program& p, SuiteMenu& m) {
  restoreScreen(p, m.kit.buffers[0]);
  m.mainDrawn = 1;
  return m.returnToSameMenu == 0 ? Step::mainMenu : Step::maintenanceMenu;
}

Step chooseInMaintenanceMenu(Program& p, SuiteMenu& m) {
  saveScreen(p, m.kit.buffers[0]);
  MenuItems items;
  for (const MaintenanceOption& o : kMaintenance) items.emplace_back(o.item);
  int escKey = 0;
  int chosen = m.maintenanceSelection;
  pullDownMenu(p, kMaintTop, kMaintLeft, kMaintBottom, kMaintRight, kMaintItems, items,
               FrameStyle::singleLine, chosen, m.maintenanceDrawn, escKey);
  m.maintenanceDrawn = 0;
  setCursorShown(p, true);
  m.returnToSameMenu = 0;
  if (chosen > kFunctionKeyBase) return barAction(p, chosen);
  m.maintenanceSelection = chosen;
  if (escKey == kEscKeyCode) return leaveMaintenanceMenu(p, m);
  handOver(p);
  shell(p, kMaintenance[chosen - 1].program);
  m.returnToSameMenu = 1;
  return leaveMaintenanceMenu(p, m);
}

[[noreturn]] void leaveSuite(Program& p) {
  closeAllFiles(p);
  clearSessionFlag(p);
  shell(p, kBackupWarning);
  shell(p, kFarewell);
  setColor(p, 7, 0);
  clearScreen(p);
  endProgram(p);
}

}  // namespace

void runMainMenu(Program& p) {
  SuiteMenu m;
  openSuiteSession(p, m);
  Step step = Step::drawScreen;
  while (true) {
    switch (step) {
      case Step::drawScreen:
        drawMenuScreen(p, m);
        step = Step::mainMenu;
        break;
      case Step::mainMenu:
        step = chooseInMainMenu(p, m);
        break;
      case Step::maintenanceMenu:
        step = chooseInMaintenanceMenu(p, m);
        break;
      case Step::exit:
        leaveSuite(p);
    }
  }
}

}  // namespace costos
