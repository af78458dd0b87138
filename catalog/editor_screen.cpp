#include "catalog/editor_screen.h"

#include "basic/text.h"
#include "common/boxes.h"
#include "common/field_editor.h"
#include "common/messages.h"
#include "platform/output.h"
#include "platform/screen.h"

namespace costos {

ScreenKit catalogueEditorKit() {
  ScreenKit kit;
  kit.editor = editFieldFiltered;
  kit.messageLine = MessageLine::row24;
  return kit;
}

void useColour(Program& p, Colour c) {
  setColor(p, c.foreground, c.background);
}

void blankEditorRow(Program& p, int row) {
  useColour(p, kValueColour);
  printAt(p, row, 2, std::string(78, ' '));
}

int editEditorCell(Program& p, ScreenKit& kit, const Cell& cell, FieldType type,
                   std::string& text) {
  useColour(p, kEditingColour);
  kit.field.fieldType = type;
  return kit.editor(p, kit.field, cell.column, cell.row, cell.width, text);
}

int readOneCharacter(Program& p, ScreenKit& kit, int row, int column, std::string& answer) {
  answer.clear();
  return editEditorCell(p, kit, Cell{row, column, 1}, FieldType::freeText, answer);
}

EditorChoice askDeleteOrChange(Program& p, ScreenKit& kit,
                               const std::function<void()>& afterClose) {
  ScreenBuffer& saved = kit.buffers[0];
  saveScreen(p, saved);
  showEditorHelp(p, kit, kChoiceHelp);
  drawRaisedBox(p, BoxGeometry{18, 62, 3, 16});
  drawSunkenBox(p, BoxGeometry{19, 63, 1, 1});
  useColour(p, kValueColour);
  printAt(p, 19, 67, "F1=baja  ");
  printAt(p, 20, 67, "F2=modificar");
  printAt(p, 21, 67, "\x18 =regresar");
  useColour(p, kBoxKeyColour);
  printAt(p, 19, 67, "F1");
  printAt(p, 20, 67, "F2");
  printAt(p, 21, 67, "\x18");
  std::string answer;
  const int key = readOneCharacter(p, kit, 20, 64, answer);
  restoreScreen(p, saved);
  if (afterClose) afterClose();
  setColor(p, 7, 0);
  if (isEscOrUp(key)) return EditorChoice::back;
  if (key == exit_key::kF1 || answer == "1") return EditorChoice::deletion;
  return EditorChoice::change;
}

namespace {

enum class DeletionAnswer { confirm, keep, askAgain };

DeletionAnswer askDeletion(Program& p, ScreenKit& kit) {
  ScreenBuffer& saved = kit.buffers[0];
  saveScreen(p, saved);
  showEditorHelp(p, kit, kDeletionHelp);
  drawRaisedBox(p, BoxGeometry{10, 30, 3, 18});
  drawSunkenBox(p, BoxGeometry{11, 31, 1, 1});
  setColor(p, 4, 7);
  printAt(p, 11, 35, "Confirmar baja");
  useColour(p, kValueColour);
  printAt(p, 12, 34, " F1=Si");
  printAt(p, 13, 34, " F2=No");
  useColour(p, kBoxKeyColour);
  printAt(p, 12, 35, "F1");
  printAt(p, 13, 35, "F2");
  std::string answer;
  const int key = readOneCharacter(p, kit, 12, 32, answer);
  restoreScreen(p, saved);
  setColor(p, 7, 0);
  if (key == exit_key::kF1 || answer == "1") return DeletionAnswer::confirm;
  if (isEscOrUp(key) || key == kF2 || (key == exit_key::kEnter && answer.empty())) {
    return DeletionAnswer::keep;
  }
  return DeletionAnswer::askAgain;
}

void blankHelpAndRing(Program& p) {
  blankEditorRow(p, 24);
  bell(p);
}

}  // namespace

bool confirmDeletion(Program& p, ScreenKit& kit, bool bellEachAsk) {
  if (!bellEachAsk) blankHelpAndRing(p);
  while (true) {
    if (bellEachAsk) blankHelpAndRing(p);
    switch (askDeletion(p, kit)) {
      case DeletionAnswer::confirm:
        return true;
      case DeletionAnswer::keep:
        return false;
      case DeletionAnswer::askAgain:
        break;
    }
  }
}

}  // namespace costos
