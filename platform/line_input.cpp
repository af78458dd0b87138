#include "platform/line_input.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/screen.h"

namespace costos {

namespace {

constexpr std::size_t kLongestLine = 255;
constexpr char kBackspace = 8;
constexpr char kEnter = 13;

}  // namespace

std::string inputLine(Program& p, std::optional<char> mask) {
  std::string line;
  while (true) {
    Key key = readKey(p);
    if (keys::scanOf(key) || key.size() != 1) continue;
    char c = key[0];
    if (c == kEnter) break;
    if (c == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      Cursor at = p.machine.screen.cursor;
      locate(p, at.row, at.col - 1);
      print(p, " ");
      locate(p, at.row, at.col - 1);
      continue;
    }
    if (static_cast<unsigned char>(c) < 32 || line.size() >= kLongestLine) continue;
    line += c;
    print(p, std::string(1, mask ? *mask : c));
  }
  printLine(p);
  return line;
}

}  // namespace costos
