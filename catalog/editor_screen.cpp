#include "catalog/editor_screen.h"

#include "basic/text.h"
#include "common/field_editor.h"
#include "common/messages.h"
#include "platform/output.h"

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

void showEditorHelp(Program& p, ScreenKit& kit, std::string_view text,
                    std::span<const HelpKey> keys) {
  kit.helpText = dosText(text);
  showHelpLine24(p, kit);
  useColour(p, kHelpKeyColour);
  for (const HelpKey& k : keys) printAt(p, 24, k.column, dosText(k.name));
  setColor(p, 7, 0);
}

void showEditorHelp(Program& p, ScreenKit& kit, std::string_view text,
                    std::initializer_list<HelpKey> keys) {
  showEditorHelp(p, kit, text, std::span<const HelpKey>(keys.begin(), keys.size()));
}

}  // namespace costos
