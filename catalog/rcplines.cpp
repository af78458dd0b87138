#include "catalog/rcplines.h"

#include <string>

#include "common/description_lines.h"
#include "common/screen_kit.h"

namespace costos {

namespace {

constexpr std::size_t kDescriptionCells = 192;

}  // namespace

// Esc or Up on the first line and the end of the third both end the program; the box has
// already put the screen back either way.
void runRcpLines(Program& p) {
  ScreenKit kit;
  kit.messageLine = MessageLine::row24;
  std::string description(kDescriptionCells, ' ');
  editDescriptionLines(p, kit, description);
}

}  // namespace costos
