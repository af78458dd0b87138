#pragma once
// The help line of the programs whose help stands on row 24 (the catalogue editors, the query
// forms): the text, then the names of the keys it mentions again in the blinking message colour
// at their own columns.
//
//   showEditorHelp(p, kit, " Número de básico ... F8=insertar. ", {{54, "F8"}});
#include <initializer_list>
#include <span>
#include <string_view>

#include "common/screen_kit.h"

namespace costos {

struct Program;

struct HelpKey {
  int column;
  std::string_view name;
};

// The help text on row 24 with its key names again in 16 on 15; 7 on 0 after.
void showEditorHelp(Program& p, ScreenKit& kit, std::string_view text,
                    std::span<const HelpKey> keys = {});
void showEditorHelp(Program& p, ScreenKit& kit, std::string_view text,
                    std::initializer_list<HelpKey> keys);

}  // namespace costos
