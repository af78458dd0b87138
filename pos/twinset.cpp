// TWINSET: the switch of the alternate recipes, record 1 of "INDICE2.QUE", written whole and only
// after "1" at the confirmation.
#include "pos/twinset.h"

#include <array>
#include <string>
#include <string_view>

#include "basic/text.h"
#include "common/field_editor.h"
#include "common/messages2.h"
#include "datafiles/alt_recipe.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "pos/alt_recipe_start.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Concepto alterno";
constexpr int kValueColumn = 15;
constexpr int kStatusColumn = 17;
constexpr int kActiveRow = 15;
constexpr int kLocationRow = 16;
constexpr int kBoxColumn = 10;
constexpr int kBoxTop = 7;
constexpr std::array<std::string_view, 7> kBoxLines = {
    "┌───────────────────────────────────────────────────────────┐",
    "│                                                           │",
    "│ Este proceso activa un concepto alterno para que un PLU   │",
    "│ pueda tener dos recetas diferentes.                       │",
    "│ Debe indicar la localización para la receta alterna e     │",
    "│ indicar en la forma PS3TL la localización de la POS.      │",
    "└───────────────────────────────────────────────────────────┘"};
constexpr std::string_view kBoxHeading = "PROCESO PARA ACTIVAR CONCEPTO ALTERNO PARA UN PLU.";
constexpr std::string_view kActiveHelp = " Activar concepto alterno.  1=SI  0=NO.  ESC=terminar. ";
constexpr std::string_view kLocationHelp =
    " Localización de concepto alterno.  1 A 9.  ESC=regresar. ";

void drawSwitchScreen(Program& p, AltRecipeProgram& a) {
  drawAltRecipeScreen(p, a, kProgramTitle, TitleYear::withCentury);
  colorPair5(p, a.kit);
  int row = kBoxTop;
  for (std::string_view line : kBoxLines) writeAt(p, a.kit, row++, kBoxColumn, dosText(line));
  setColor(p, 30, 1);
  writeAt(p, a.kit, 8, 12, kBoxHeading);
  colorPair2(p, a.kit);
  writeAt(p, a.kit, kActiveRow, 2, "ACTIVAR     ");
  writeAt(p, a.kit, kLocationRow, 2, "LOCALIZACION");
  color7on0(p);
  color15(p);
}

void showActive(Program& p, AltRecipeProgram& a, const AltRecipeSwitch& s) {
  colorPair3(p, a.kit);
  writeAt(p, a.kit, kActiveRow, kValueColumn, s.active());
  writeAt(p, a.kit, kActiveRow, kStatusColumn, s.statusWord());
}

void showLocation(Program& p, AltRecipeProgram& a, const AltRecipeSwitch& s) {
  colorPair3(p, a.kit);
  writeAt(p, a.kit, kLocationRow, kValueColumn, s.location());
}

// The one-character field at its place, showing the current byte unless it is a blank; the typed
// text, empty when nothing was typed over a blank.
int editSwitchByte(Program& p, AltRecipeProgram& a, int row, const std::string& current,
                   std::string& typed) {
  colorPair3(p, a.kit);
  a.kit.field.fieldType = FieldType::freeText;
  typed = current == " " ? "" : current;
  const int key = a.kit.editor(p, a.kit.field, kValueColumn, row, 1, typed);
  typed = trimRight(typed);
  return key;
}

enum class Step { active, location, confirmation, done };

Step editActive(Program& p, AltRecipeProgram& a, AltRecipeSwitch& s) {
  showAltHelp(p, a.kit, kActiveHelp);
  std::string typed;
  if (isEscOrUp(editSwitchByte(p, a, kActiveRow, s.active(), typed))) return Step::done;
  if (typed == "0" || typed == "1") {
    s.setActive(typed);
  } else if (!typed.empty()) {
    msgInvalidV2(p, a.kit);
    return Step::active;
  }
  showActive(p, a, s);
  return Step::location;
}

Step editLocation(Program& p, AltRecipeProgram& a, AltRecipeSwitch& s) {
  showAltHelp(p, a.kit, kLocationHelp);
  std::string typed;
  if (isEscOrUp(editSwitchByte(p, a, kLocationRow, s.location(), typed))) {
    showLocation(p, a, s);
    return Step::active;
  }
  if (!typed.empty()) s.setLocation(typed);
  const std::string location = s.location();
  if (location < "1" || location > "9") {
    msgInvalidV2(p, a.kit);
    return Step::location;
  }
  showLocation(p, a, s);
  return Step::confirmation;
}

Step confirm(Program& p, AltRecipeProgram& a, const AltRecipeSwitch& s) {
  askSaveCancelBackV2(p, a.kit);
  if (a.kit.answerText == "\x1b") return Step::location;
  if (a.kit.answerText == "1") {
    putRecord(p, kAltRecipeSwitchFileNumber, 1, s.bytes());
    ringBell(p, a.kit);
  }
  return Step::done;
}

}  // namespace

void runTwinSet(Program& p) {
  AltRecipeProgram a;
  startAltRecipeProgram(p, a, false);
  drawSwitchScreen(p, a);
  openRandom(p, kAltRecipeSwitchFileNumber, kAltRecipeSwitchFile, kAltRecipeSwitchRecordLength);
  AltRecipeSwitch s(getRecord(p, kAltRecipeSwitchFileNumber, 1));
  // What was read is shown as read; an unset byte is written back as a blank only if saved.
  s = AltRecipeSwitch(s.active() + s.location());
  showActive(p, a, s);
  showLocation(p, a, s);
  Step step = Step::active;
  while (step != Step::done) {
    switch (step) {
      case Step::active:
        step = editActive(p, a, s);
        break;
      case Step::location:
        step = editLocation(p, a, s);
        break;
      case Step::confirmation:
        step = confirm(p, a, s);
        break;
      case Step::done:
        break;
    }
  }
  closeAllFiles(p);
}

}  // namespace costos
