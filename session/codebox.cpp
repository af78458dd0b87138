// CODEBOX: a box that asks for an access code and checks nothing: the key read is compared with
// an answer this program never fills, and the false result is printed after the prompt.
#include "basic/number_format.h"
#include "basic/text.h"
#include "common/screen_kit2.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "session/install_screens.h"

namespace costos {

namespace {

constexpr std::string_view kBox[] = {
    "┌────────────────────┐", "│                    │", "│ Clave de acceso:   │",
    "│                    │", "└────────────────────┘",
};
constexpr int kBoxColumn = 27;
constexpr int kBoxTop = 7;

}  // namespace

void runCodeBox(Program& p) {
  ScreenKit2 kit;
  clearScreen(p);
  color14on4(p);
  int row = kBoxTop;
  for (std::string_view line : kBox) writeAt(p, kit, row++, kBoxColumn, dosText(line));
  color1on1(p);
  writeAtAndStay(p, kit, 9, 46, " ");
  color7on0(p);
  setNormalColour(p);
  color14on4(p);
  writeAtAndStay(p, kit, 12, 2, " Enter para continuar ");
  const bool matches = readKey(p) == kit.answerText;
  // PRINT of a number: a blank for the sign, the digit, a blank.
  printLine(p, basicStr(matches ? -1 : 0) + " ");
  color7on0(p);
  writeAt(p, kit, 23, 2, "");
}

}  // namespace costos
