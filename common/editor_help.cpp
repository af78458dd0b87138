#include "common/editor_help.h"

#include "basic/text.h"
#include "common/messages.h"
#include "platform/output.h"

namespace costos {

void showEditorHelp(Program& p, ScreenKit& kit, std::string_view text,
                    std::span<const HelpKey> keys) {
  kit.helpText = dosText(text);
  showHelpLine24(p, kit);
  setColor(p, 16, 15);
  for (const HelpKey& k : keys) printAt(p, 24, k.column, dosText(k.name));
  setColor(p, 7, 0);
}

void showEditorHelp(Program& p, ScreenKit& kit, std::string_view text,
                    std::initializer_list<HelpKey> keys) {
  showEditorHelp(p, kit, text, std::span<const HelpKey>(keys.begin(), keys.size()));
}

}  // namespace costos
