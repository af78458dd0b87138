#include "datafiles/terminal_settings.h"

#include "basic/number_format.h"

namespace costos {

int TerminalSettings::position(int k) {
  if (k >= 1 && k <= 6) return 2 * k - 1;
  if (k >= 7 && k <= 30) return 13 + 3 * (k - 7);
  if (k >= 31 && k <= 32) return 85 + 4 * (k - 31);
  if (k >= 33 && k <= 36) return 93 + 3 * (k - 33);
  return 0;
}

int TerminalSettings::width(int k) {
  if (k >= 1 && k <= 6) return 2;
  if (k >= 31 && k <= 32) return 4;
  if (k >= 7 && k <= 36) return 3;
  return 0;
}

double TerminalSettings::setting(int k) const {
  if (width(k) == 0) return 0;
  return basicVal(raw.text(position(k), width(k)));
}

}  // namespace costos
