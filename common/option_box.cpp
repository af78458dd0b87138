#include "common/option_box.h"

#include <string>

#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "platform/output.h"

namespace costos {

namespace {

constexpr BoxGeometry kOptionBox{18, 63, 3, 15};
constexpr BoxGeometry kAnswerFrame{19, 64, 1, 1};
constexpr int kKeyColumn = 68;

void blanksAt(Program& p, int row, int column, int count) {
  setColor(p, 15, 7);
  printAt(p, row, column, std::string(static_cast<std::size_t>(count), ' '));
}

}  // namespace

int askSaveCancelBox(Program& p, ScreenKit& kit) {
  blanksAt(p, 24, 2, 78);
  ScreenBuffer saved;
  saveScreen(p, saved);
  kit.helpText = dosText(" Seleccione la opción.");
  showHelpLine24(p, kit);
  drawRaisedBox(p, kOptionBox);
  drawSunkenBox(p, kAnswerFrame);
  setColor(p, 15, 7);
  printAt(p, 19, kKeyColumn, "F1=grabar");
  printAt(p, 20, kKeyColumn, "F2=cancelar");
  printAt(p, 21, kKeyColumn, "\x18 =regresar");
  setColor(p, 1, 7);
  printAt(p, 19, kKeyColumn, "F1");
  printAt(p, 20, kKeyColumn, "F2");
  printAt(p, 21, kKeyColumn, "\x18 ");
  setColor(p, 15, 1);
  kit.field.fieldType = FieldType::freeText;
  std::string answer;
  const int exit = kit.editor(p, kit.field, 65, 20, 1, answer);
  kit.field.text = answer;
  kit.field.exitKey = exit;
  restoreScreen(p, saved);
  return exit;
}

void clearHeaderNumber(Program& p) {
  blanksAt(p, 7, 13, 7);
}

void clearHeaderUnit(Program& p) {
  blanksAt(p, 7, 34, 4);
}

void clearHeaderGroup(Program& p) {
  blanksAt(p, 7, 50, 1);
}

}  // namespace costos
