#include "datafiles/color_set.h"

#include <cmath>

#include "basic/number_format.h"
#include "basic/text.h"
#include "platform/files.h"

namespace costos {

namespace {

// A colour number given as text rounds as the COLOR statement rounded it; a pair outside 1-6
// reads no characters and so gives 0.
int colourNumber(std::string_view colorSet, int pair, int offset) {
  if (pair < 1 || pair > 6) return 0;
  double value = basicVal(midText(colorSet, 4 * pair - 3 + offset, 2));
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

int pairForeground(std::string_view colorSet, int pair) {
  return colourNumber(colorSet, pair, 0);
}

int pairBackground(std::string_view colorSet, int pair) {
  return colourNumber(colorSet, pair, 2);
}

ColorSet readColorSet(Program& p) {
  openRandom(p, kColorSetFileNumber, kColorSetFile, ColorSet::kLength);
  ColorSet set(getRecord(p, kColorSetFileNumber, 1));
  closeFile(p, kColorSetFileNumber);
  return set;
}

}  // namespace costos
