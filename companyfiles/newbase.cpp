// NEWBASE ("Crear base de datos"): shows the capacities that will be created, asks for
// confirmation, and runs the database generators of the costing system and of the sibling
// systems one after the other while its progress box stays on the screen for them to write in.
// The end box says the database was created only when every step ended normally; otherwise it
// names the first step that did not, so a failed generator is never reported as a success.
#include "companyfiles/newbase.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "basic/dates.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/database_generator.h"
#include "common/dates2.h"
#include "common/messages.h"
#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "datafiles/site_params.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"

namespace costos {

namespace {

constexpr std::string_view kSystemTitle = "SISTEMAS DE OPERACION VIREO";
constexpr std::string_view kProgramTitle = "Crear base de datos";
constexpr std::string_view kReplacementDate = "930101";

constexpr std::string_view kConfirmPrompt = "<1> crear  <C> cancelar";
constexpr int kConfirmColumn = 26;
constexpr std::string_view kCancelled = "Proceso cancelado...";
constexpr std::string_view kCreating = "Creando base de datos...";
constexpr std::string_view kContinuePrompt = "ENTER para continuar ";
constexpr int kContinueColumn = 23;
constexpr int kEndBells = 6;

// Every box is a list of lines, drawn in 15 on 7 from its top left corner.
constexpr std::string_view kExplanationBox[] = {
    "┌───────────────┐", "│ Los números   │", "│ indicados son │", "│ la capacidad  │",
    "│ de cada uno de│", "│ los archivos. │", "│    ─────>     │", "└───────────────┘",
};
constexpr std::string_view kWarningBox[] = {
    "┌─────────────┐", "│    CUIDADO  │", "│             │", "│Sin indica 1 │",
    "│Borrará la   │", "│base de datos│", "│actual.      │", "└─────────────┘",
};
constexpr std::string_view kCapacityHeading = "│         CREACION DE BASE DE DATOS          │";
constexpr std::string_view kProgressBox[] = {
    "┌───────────────────────┐", "│ Creando base de datos │", "│                       │",
    "│ Sistema               │", "│ Archivo               │", "│ Avance        %       │",
    "└───────────────────────┘",
};
constexpr std::string_view kEndBox[] = {
    "┌───────────────────────┐", "│                       │", "│     BASE DE DATOS     │",
    "│                       │", "│        CREADA         │", "│                       │",
    "└───────────────────────┘",
};
constexpr std::string_view kIncompleteBox[] = {
    "┌───────────────────────┐", "│                       │", "│     BASE DE DATOS     │",
    "│                       │", "│      INCOMPLETA       │", "│                       │",
    "└───────────────────────┘",
};
constexpr int kResultBoxTop = 8;
constexpr int kResultBoxLeft = 27;
constexpr int kResultBoxInnerWidth = 23;

// "CD\POS" first: the site parameters and the file-name table are read and written there.
constexpr std::string_view kCreationSteps[] = {
    "CD\\POS",
    "\\COSTSYS2\\DBMAKE",
    "\\TILLSYS\\TILLDB",
    "\\STKSYS2\\STKDB",
    "\\TILLSYS\\TILLSTP1",
    "\\PCHSYS\\PCHDB",
    "\\TILLSYS\\TILLSTP2",
    "\\STKSYS2\\STOCKST1",
    "\\TILLSYS\\TILLSTP3",
    "\\COSTSYS2\\STEPINIT",
    "\\STKSYS2\\STOCKST2",
};

struct FailedStep {
  std::string_view command;
  ShellResult result;
};

// The box, then its right and bottom edges again in 0 on 7, so it stands out of the screen.
void drawShadowedBox(Program& p, int top, int left, std::span<const std::string_view> lines) {
  drawTextBox(p, top, left, lines);
  shadeBoxEdges(p, top, left, lines);
}

void blankRow23(Program& p) {
  setColor(p, 16, 15);
  printAt(p, 23, 1, std::string(80, ' '));
}

std::string workingDate(Program& p) {
  std::string date = computerDate(dosDate(p.machine));
  return checkDateV2(date) == 0 ? date : std::string(kReplacementDate);
}

void drawCapacityScreen(Program& p) {
  drawShadowedBox(p, 6, 2, kExplanationBox);
  setColor(p, 1, 7);
  printAt(p, 12, 7, dosText("─────>"));
  drawShadowedBox(p, 14, 65, kWarningBox);
  setColor(p, 4, 7);
  printAt(p, 15, 70, "CUIDADO");
  drawShadowedBox(p, 6, 19, standardCapacityBox(kCapacityHeading));
  setColor(p, 1, 7);
  printAt(p, 7, 29, "CREACION DE BASE DE DATOS");
}

// One key at the input cell of row 23.
Key readKeyAt(Program& p, int column) {
  setColor(p, 15, 1);
  printAt(p, 23, column, " ");
  locate(p, 23, column);
  setCursorShown(p, true);
  return readKey(p);
}

// True for "1"; "C" or "c" cancels the program.
void askToCreate(Program& p, ScreenKit& kit) {
  while (true) {
    blankRow23(p);
    printAt(p, 23, 2, kConfirmPrompt);
    const Key key = readKeyAt(p, kConfirmColumn);
    if (key == "1") return;
    if (key == "C" || key == "c") {
      bell(p);
      setColor(p, 16, 15);
      printAt(p, 23, 2, std::string(kCancelled) + std::string(50, ' '));
      closeAllFiles(p);
      endProgram(p);
    }
    msgInvalid(p, kit);
  }
}

std::optional<FailedStep> runCreationSteps(Program& p) {
  std::optional<FailedStep> failed;
  for (std::string_view command : kCreationSteps) {
    const ShellResult result = shell(p, command);
    if (result != ShellResult::Ended && !failed) failed = FailedStep{command, result};
  }
  return failed;
}

std::string_view programName(std::string_view command) {
  const std::size_t cut = command.find_last_of('\\');
  return cut == std::string_view::npos ? command : command.substr(cut + 1);
}

void drawResultBox(Program& p, const std::optional<FailedStep>& failed) {
  if (!failed) {
    drawShadowedBox(p, kResultBoxTop, kResultBoxLeft, kEndBox);
    setColor(p, 1, 7);
    printAt(p, 10, 33, "BASE DE DATOS");
    printAt(p, 12, 36, "CREADA");
    return;
  }
  drawShadowedBox(p, kResultBoxTop, kResultBoxLeft, kIncompleteBox);
  setColor(p, 1, 7);
  printAt(p, 10, 33, "BASE DE DATOS");
  setColor(p, 4, 7);
  printAt(p, 12, 34, "INCOMPLETA");
  const std::string step =
      std::string(failed->result == ShellResult::NotFound ? "No existe " : "Error en ") +
      std::string(programName(failed->command));
  const int inner = kResultBoxInnerWidth;
  const int width = static_cast<int>(std::min<std::size_t>(step.size(), inner));
  setColor(p, 1, 7);
  printAt(p, 13, kResultBoxLeft + 1 + (inner - width) / 2, step.substr(0, width));
}

}  // namespace

void runNewBase(Program& p) {
  ScreenKit kit;
  p.onError = handleRuntimeError(kit);
  const DateParts date = splitDate(workingDate(p));
  const SiteParams site = readSiteParams(p);
  kit.title.day = date.day;
  kit.title.month = date.month;
  kit.title.year = date.year;
  kit.title.systemTitle = kSystemTitle;
  kit.title.programTitle = kProgramTitle;
  kit.title.companyName = trimRight(site.companyName());

  runStockAux(p);
  drawTitle(p, kit);
  setColor(p, 7, 0);
  saveScreen(p, kit.buffers[0]);
  drawCapacityScreen(p);
  askToCreate(p, kit);
  restoreScreen(p, kit.buffers[0]);

  drawShadowedBox(p, 8, 27, kProgressBox);
  setColor(p, 4, 7);
  printAt(p, 9, 29, "Creando base de datos");
  blankRow23(p);
  printAt(p, 23, 2, kCreating);
  const std::optional<FailedStep> failed = runCreationSteps(p);

  drawResultBox(p, failed);
  for (int i = 0; i < kEndBells; ++i) bell(p);
  blankRow23(p);
  printAt(p, 23, 2, kContinuePrompt);
  readKeyAt(p, kContinueColumn);
  setColor(p, 7, 0);
  closeAllFiles(p);
}

}  // namespace costos
