#include "common/password_gate.h"

#include <optional>

#include "basic/text.h"
#include "common/messages2.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/password_hash.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "platform/settings.h"

namespace costos {

namespace {

constexpr std::string_view kAdminHelp =
    " Indique su clave confidencial de acceso al sistema de costos.";
constexpr std::string_view kManagerHelp = " Indique su clave gerencial para crear claves.";
constexpr std::string_view kAdminChoiceHelp =
    " Elija la clave confidencial de acceso al sistema de costos (7 teclas).";
constexpr std::string_view kManagerChoiceHelp =
    " Elija su clave gerencial para crear claves (7 teclas).";
constexpr std::string_view kRepeatHelp = " Repita la clave para confirmarla.";
constexpr std::string_view kMismatch = "Las claves no coinciden...";
constexpr std::string_view kRefused = "CLAVE INVALIDA   ";
constexpr int kPromptRow = 2;
constexpr int kReadColumn = 24;

std::string_view choiceHelp(InstallationPassword which) {
  return which == InstallationPassword::admin ? kAdminChoiceHelp : kManagerChoiceHelp;
}

void choosePassword(Program& p, InstallationPassword which, const PasswordGateScreen& screen) {
  while (true) {
    screen.help(p, dosText(choiceHelp(which)));
    screen.prompt(p);
    std::string first = readPasswordKeys(p);
    screen.help(p, dosText(kRepeatHelp));
    screen.prompt(p);
    std::string second = readPasswordKeys(p);
    if (first == second) {
      writeSetting(p, settingName(which), hashPassword(first));
      return;
    }
    screen.message(p, dosText(kMismatch));
  }
}

void helpLine(Program& p, ScreenKit2& kit, std::string_view text) {
  kit.helpText = std::string(text);
  showHelpLineV2(p, kit);
}

void waitingMessage(Program& p, ScreenKit2& kit, std::string_view text) {
  kit.messageText = std::string(text);
  showMessageWaitV2(p, kit);
}

// The label at (2, 2) in 14 on 4, the one-cell mark at (2, 24), and the cursor on the mark in
// 7 on 0.
void drawPrompt(Program& p, ScreenKit2& kit, std::string_view label, int markForeground,
                int markBackground) {
  color14on4(p);
  writeAt(p, kit, kPromptRow, 2, label);
  setColor(p, markForeground, markBackground);
  writeAt(p, kit, kPromptRow, kReadColumn, dosText("█"));
  color7on0(p);
  kit.field.row = kPromptRow;
  kit.field.column = kReadColumn;
  gotoXY(p, kit);
}

void drawRefused(Program& p, ScreenKit2& kit) {
  ringBell(p, kit);
  color15on7(p);
  writeAt(p, kit, kPromptRow, 60, kRefused);
  color7on0(p);
}

PasswordGateScreen gateScreenV2(ScreenKit2& kit, InstallationPassword which) {
  PasswordGateScreen screen;
  if (which == InstallationPassword::admin) {
    screen.gateHelp = dosText(kAdminHelp);
    screen.prompt = [&kit](Program& p) { drawPrompt(p, kit, "CLAVE CONFIDENCIAL   ", 7, 7); };
  } else {
    screen.gateHelp = dosText(kManagerHelp);
    screen.prompt = [&kit](Program& p) { drawPrompt(p, kit, "CLAVE DEL SISTEMA    ", 4, 4); };
  }
  screen.refused = [&kit](Program& p) { drawRefused(p, kit); };
  screen.help = [&kit](Program& p, std::string_view text) { helpLine(p, kit, text); };
  screen.message = [&kit](Program& p, std::string_view text) { waitingMessage(p, kit, text); };
  return screen;
}

}  // namespace

std::string_view settingName(InstallationPassword which) {
  return which == InstallationPassword::admin ? "adminPassword" : "managerPassword";
}

std::string readPasswordKeys(Program& p) {
  std::string typed;
  while (typed.size() < static_cast<std::size_t>(kInstallationPasswordLength)) typed += readKey(p);
  typed.resize(kInstallationPasswordLength);
  return typed;
}

bool passPasswordGate(Program& p, InstallationPassword which, const PasswordGateScreen& screen) {
  std::optional<std::string> stored = readSetting(p, settingName(which));
  if (!stored) {
    choosePassword(p, which, screen);
    return true;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!screen.gateHelp.empty()) screen.help(p, screen.gateHelp);
    screen.prompt(p);
    if (passwordMatches(readPasswordKeys(p), *stored)) return true;
    screen.refused(p);
  }
  return false;
}

void askAdminPassword(Program& p, ScreenKit2& kit) {
  if (passPasswordGate(p, InstallationPassword::admin,
                       gateScreenV2(kit, InstallationPassword::admin))) {
    return;
  }
  clearScreen(p);
  color14on4(p);
  writeAt(p, kit, 2, 2, "FIN DE PROCESO...");
  color7on0(p);
  closeAllFiles(p);
  endProgram(p);
}

void askManagerPassword(Program& p, ScreenKit2& kit) {
  if (passPasswordGate(p, InstallationPassword::manager,
                       gateScreenV2(kit, InstallationPassword::manager))) {
    return;
  }
  closeAllFiles(p);
  endProgram(p);
}

}  // namespace costos
