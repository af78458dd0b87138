#include "session/costnav.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "basic/text.h"
#include "common/boxes.h"
#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "datafiles/session_flag.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "session/menu_kit.h"

namespace costos {

namespace {

// clang-format off
constexpr CostingMenuEntry kTree[] = {
    // path      item                           starts      access key
    {"1",       "1) Altas, Bajas y Modif",      "",         0},
    {"1.1",     "1) Insumos",                   "INGEDIT",  9},
    {"1.2",     "2) Básicos",                   "BASEDIT",  10},
    {"1.3",     "3) Superbásicos",              "SUPEDIT",  11},
    {"1.4",     "4) Conceptos",                 "",         0},
    {"1.4.1",   "1) Recetas",                   "RCPEDIT",  12},
    {"1.4.2",   "2) Precios",                   "PRICEDIT", 13},
    {"1.4.3",   "3) Porcentajes",               "IDEALPCT", 14},
    {"1.4.4",   "4) Grupos",                    "GRPEDIT",  15},
    {"1.4.5",   "5) Tipo",                      "TYPEDIT",  16},
    {"1.5",     "5) Preparaciones",             "",         0},
    {"1.5.1",   "1) Básicos",                   "BASSTEPS", 56},
    {"1.5.2",   "2) Superbásicos",              "SUPSTEPS", 57},
    {"1.5.3",   "3) Conceptos",                 "RECSTEPS", 56},
    {"2",       "2) Consultas y Reportes",      "",         0},
    {"2.1",     "1) Insumos",                   "",         0},
    {"2.1.1",   "1) Insumos por nombre",        "QINGNAM",  17},
    {"2.1.2",   "2) Insumos por número",        "QINGNUM",  17},
    {"2.1.3",   "3) Solicitud de precios",      "QPRICREQ", 17},
    {"2.2",     "2) Básicos",                   "",         0},
    {"2.2.1",   "1) Analítico",                 "QBASANL",  18},
    {"2.2.2",   "2) Resúmen",                   "QBASSUM",  18},
    {"2.2.3",   "3) Básicos por insumo",        "QBASING",  18},
    {"2.2.4",   "4) Recetas/Fórmulas",          "QBASFRM",  18},
    {"2.3",     "3) Superbásicos",              "QSUPER",   19},
    {"2.4",     "4) Conceptos",                 "QRECIPE",  20},
    {"2.5",     "5) Parámetros",                "CAPUSAGE", 21},
    {"3",       "3) Reportes",                  "",         0},
    {"3.1",     "1) Insumos",                   "",         0},
    {"3.1.1",   "1) Analítico por número",      "INGBYNUM", 22},
    {"3.1.2",   "2) Analítico por nombre",      "INGBYNAM", 23},
    {"3.1.3",   "3) Solicitud de precios",      "PRICEREQ", 24},
    {"3.2",     "2) Básicos",                   "",         0},
    {"3.2.1",   "1) Analítico",                 "BASANLYT", 25},
    {"3.2.2",   "2) Resúmen",                   "BASSUMRY", 26},
    {"3.2.3",   "3) Básicos por insumo",        "BASBYING", 27},
    {"3.2.4",   "4) Recetas/Fórmulas",          "BASRECIP", 59},
    {"3.3",     "3) Superbásicos",              "",         0},
    {"3.3.1",   "1) Analítico",                 "SUPANLYT", 28},
    {"3.3.2",   "2) Resúmen",                   "SUPSUMRY", 29},
    {"3.3.3",   "3) Recetas/fórmulas",          "SUPRECIP", 60},
    {"3.4",     "4) Conceptos",                 "",         0},
    {"3.4.1",   "1) Analítico",                 "COSTDETL", 30},
    {"3.4.2",   "2) Recetas/Fórmulas",          "RECIPSHT", 31},
    {"3.4.3",   "3) Análisis de márgenes",      "",         0},
    {"3.4.3.1", "1) Ordenado por número",       "MGNBYNUM", 32},
    {"3.4.3.2", "2) Ordenado por nombre",       "MGNBYNAM", 33},
    {"3.4.4",   "4) Precios por porcentaje",    "PRICEPCT", 34},
    {"3.4.5",   "5) Costos directos",           "DIRCOST",  35},
    {"3.4.6",   "6) Costos unitarios",          "UNITCOST", 36},
    {"3.4.7",   "7) Catálogos de Plus",         "",         0},
    {"3.4.7.1", "1) Precios de venta/tipos",    "PRICETYP", 37},
    {"3.4.7.2", "2) Catálogo de plus",          "PLUCATLG", 55},
    {"3.4.7.3", "3) Catálogo Plu-Concepto",     "PLUCNCPT", 62},
    {"3.4.8",   "8) Reportes varios",           "",         0},
    {"3.4.8.1", "1) Simulación de precios",     "PRICESIM", 38},
    {"3.4.8.2", "2) Captura venta diaria",      "SALESHT",  39},
    {"3.4.8.3", "3) Conceptos por insumo",      "INGUSAGE", 40},
    {"3.4.8.4", "4) Conceptos por básico",      "BASUSAGE", 41},
    {"3.4.8.5", "5) Recetas a verificar",       "IDEALCHK", 42},
    {"4",       "4) Mantenimiento",             "",         0},
    {"4.1",     "1) Parámetros",                "COSTPARM", 43},
    {"4.2",     "2) Aumentar archivos",         "",         0},
    {"4.2.1",   "1) Insumos",                   "EXPINGR",  44},
    {"4.2.2",   "2) Básicos",                   "EXPBASE",  45},
    {"4.2.3",   "3) SuperBásicos",              "EXPSUPER", 46},
    {"4.2.4",   "4) Conceptos",                 "EXPRECIP", 47},
    {"4.3",     "3) Interfase a Excel",         "",         0},
    {"4.3.1",   "1) Enviar insumos",            "CSVING",   48},
    {"4.3.2",   "2) Enviar básicos",            "CSVBAS",   49},
    {"4.3.3",   "3) Enviar superbásicos",       "CSVSUP",   50},
    {"4.3.4",   "4) Enviar conceptos",          "CSVRCP",   51},
    {"4.4",     "4) Sustituir insumo",          "INGSWAP",  52},
    {"4.5",     "5) Sustituir básico",          "BASSWAP",  53},
    {"4.6",     "6) Modificar volúmen",         "VOLCHG",   54},
    {"4.7",     "7) Actualiza precios",         "POSPRICE", 61},
};

constexpr CostingMenuGeometry kMenus[] = {
    // menu     level top left bottom right items
    {"",        1,    8,  10,  13,    36,   4},
    {"1",       2,    10, 24,  16,    43,   5},
    {"1.4",     3,    13, 37,  19,    53,   5},
    {"1.5",     3,    14, 37,  18,    55,   3},
    {"2",       2,    11, 24,  17,    43,   5},
    {"2.1",     3,    15, 38,  19,    64,   3},
    {"2.2",     3,    15, 38,  20,    62,   4},
    {"3",       2,    12, 24,  17,    42,   4},
    {"3.1",     3,    14, 37,  18,    63,   3},
    {"3.2",     3,    14, 39,  19,    63,   4},
    {"3.3",     3,    15, 39,  19,    61,   3},
    {"3.4",     3,    10, 39,  19,    67,   8},
    {"3.4.3",   4,    8,  51,  11,    76,   2},
    {"3.4.7",   4,    8,  48,  12,    76,   3},
    {"3.4.8",   4,    8,  49,  14,    76,   5},
    {"4",       2,    11, 24,  19,    47,   7},
    {"4.2",     3,    9,  40,  14,    58,   4},
    {"4.3",     3,    9,  40,  14,    65,   4},
};

constexpr CostingMenuBarKey kBar[] = {
    {"Alta de,Insumos",     "INGEDIT"},
    {"Alta de,Básicos",     "BASEDIT"},
    {"Alta de,Concepto",    "RCPEDIT"},
    {"Alta de,Porcent",     "IDEALPCT"},
    {"Recetas a,Verificar", "IDEALCHK"},
    {"Simula,Precios",      "PRICESIM"},
    {"Paráme-,tros",        "COSTPARM"},
    {"Salir del,Sistema",   ""},
};
// clang-format on

constexpr int kMenuAccessRecord = 2;
constexpr std::string_view kProgramDirectory = "\\COSTSYS2\\";
constexpr std::string_view kBackupReminder = "\\COSTSYS2\\BKUPWARN";
// By its bare name, from the current directory: the suite menu resumes the session.
constexpr std::string_view kSuiteMenu = "MAINMENU";
constexpr std::string_view kProgramTitle = "Menú Principal";
constexpr int kBarRow = 22;
constexpr int kLeaveCode = 108;
constexpr int kMenuCount = static_cast<int>(std::size(kMenus));

// What COSTNAV keeps while it runs: per menu its last item and whether its window is on the
// screen, and one screen buffer per nesting level below the main menu.
struct CostNav {
  explicit CostNav(Program& program) : p(program) { kit.buffers.resize(3); }

  Program& p;
  CostingFrame frame;
  ScreenKit kit;
  std::array<int, kMenuCount> selection{};
  std::array<int, kMenuCount> drawn{};
  // 1 after a program has been run from a pull-down, so that its menu is opened afresh.
  int returnToSameMenu = 0;
};

std::string childPath(std::string_view menuPath, int item) {
  return (menuPath.empty() ? std::string() : std::string(menuPath) + ".") + std::to_string(item);
}

const CostingMenuEntry* findEntry(std::string_view path) {
  for (const CostingMenuEntry& e : kTree) {
    if (e.path == path) return &e;
  }
  return nullptr;
}

int findMenu(std::string_view path) {
  for (int i = 0; i < kMenuCount; ++i) {
    if (kMenus[i].path == path) return i;
  }
  return -1;
}

MenuItems itemsOf(const CostingMenuGeometry& menu) {
  MenuItems items;
  for (int i = 1; i <= menu.items; ++i) {
    const CostingMenuEntry* e = findEntry(childPath(menu.path, i));
    items.push_back(e ? dosText(e->text) : std::string());
  }
  return items;
}

ScreenBuffer& levelBuffer(CostNav& nav, int level) {
  return nav.kit.buffers[level - 2];
}

// Assigns the menu's items and lets the user choose; true when the user left with Esc.
bool showPullDown(CostNav& nav, int menu) {
  const CostingMenuGeometry& g = kMenus[menu];
  MenuItems items = itemsOf(g);
  int escKey = 0;
  pullDownMenu(nav.p, g.top, g.left, g.bottom, g.right, g.items, items, FrameStyle::singleLine,
               nav.selection[menu], nav.drawn[menu], escKey);
  nav.drawn[menu] = 0;
  setCursorShown(nav.p, true);
  return escKey == kEscKeyCode;
}

void runFromMenu(Program& p, std::string_view program) {
  closeAllFiles(p);
  // Whether the program exists, or how it ended, does not concern the menu.
  shell(p, std::string(kProgramDirectory) + std::string(program));
}

// A sub-menu of level 2 to 4 and whatever is opened from it. Returns the function-key code
// pressed in it or below it, or 0 when the user has gone back to the parent menu.
int runSubMenu(CostNav& nav, int menu, int parent) {
  const CostingMenuGeometry& g = kMenus[menu];
  saveScreen(nav.p, levelBuffer(nav, g.level));
  while (true) {
    bool esc = showPullDown(nav, menu);
    nav.returnToSameMenu = 0;
    if (!esc) {
      int chosen = nav.selection[menu];
      if (chosen > kFunctionKeyBase) return chosen;  // the bar's, whatever the level
      std::string path = childPath(g.path, chosen);
      const CostingMenuEntry* entry = findEntry(path);
      if (!entry) continue;
      if (entry->program.empty()) {
        int child = findMenu(path);
        if (child < 0) continue;
        if (int code = runSubMenu(nav, child, menu)) return code;
        continue;  // back here, only the highlight drawn again
      }
      runFromMenu(nav.p, entry->program);
      nav.returnToSameMenu = 1;
    }
    // Close this window; after a program, open it again over the screen saved before it.
    restoreScreen(nav.p, levelBuffer(nav, g.level));
    nav.drawn[parent] = 1;
    if (nav.returnToSameMenu == 0) return 0;
    saveScreen(nav.p, levelBuffer(nav, g.level));
  }
}

enum class MenuEnd { restart, leave };

// The main menu until the user leaves or a bar program has run.
MenuEnd runMainMenu(CostNav& nav) {
  constexpr int kMain = 0;
  while (true) {
    int code = 0;
    if (showPullDown(nav, kMain)) {
      code = kLeaveCode;
    } else if (nav.selection[kMain] > kFunctionKeyBase) {
      code = nav.selection[kMain];
    } else {
      int menu = findMenu(childPath("", nav.selection[kMain]));
      if (menu >= 0) code = runSubMenu(nav, menu, kMain);
    }
    if (code == 0) continue;
    int key = code - kFunctionKeyBase;
    if (key >= 1 && key < static_cast<int>(std::size(kBar))) {
      runFromMenu(nav.p, kBar[key - 1].program);
      return MenuEnd::restart;
    }
    if (code == kLeaveCode) return MenuEnd::leave;
  }
}

void drawMenuScreen(CostNav& nav) {
  drawMenuScreenFrame(nav.p);
  nav.kit.title.systemTitle = "SISTEMA DE COSTOS";
  nav.kit.title.programTitle = dosText(kProgramTitle);
  drawTitle(nav.p, nav.kit);
  setColor(nav.p, 7, 0);
  MenuBarLabels labels;
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = dosText(kBar[i].label);
  drawMenuBar(nav.p, kBarRow, labels);
}

// Both builds of the menu.
void costingMenu(Program& p) {
  CostNav nav(p);
  while (true) {
    closeAllFiles(p);
    openDataFiles(p, nav.frame, nav.kit);
    nav.selection.fill(1);
    nav.drawn.fill(0);
    if (!checkMenuAccess(p, nav.frame, kMenuAccessRecord, AccessKeyBox::boxRoutines)) {
      closeAllFiles(p);
      setSessionFlag(p);
      runProgram(p, kSuiteMenu);
      return;
    }
    drawMenuScreen(nav);
    if (runMainMenu(nav) == MenuEnd::leave) break;
  }
  closeAllFiles(p);
  setSessionFlag(p);
  shell(p, kBackupReminder);
  runProgram(p, kSuiteMenu);
}

}  // namespace

std::span<const CostingMenuEntry> costingMenuTree() {
  return kTree;
}
std::span<const CostingMenuGeometry> costingMenus() {
  return kMenus;
}
std::span<const CostingMenuBarKey> costingMenuBar() {
  return kBar;
}

void runCostNav(Program& p) {
  costingMenu(p);
}

void runCostNavB(Program& p) {
  costingMenu(p);
}

}  // namespace costos
