#include "common/sale_item_scan.h"

#include <optional>

#include "basic/text.h"
#include "common/name_lookup.h"
#include "common/pos_item_reader.h"

namespace costos {

namespace {
constexpr int kShortNameFill = 16;
}

long scanSaleItemsByName(Program& p, std::string_view fragment, int width,
                         const SaleItemTaken& take) {
  const bool all = fragment == std::string(static_cast<std::size_t>(width), ' ');
  long taken = 0;
  while (std::optional<PosItem> item = readPosItem(p)) {
    const std::string code = item->code();
    if (!isSaleItemPlu(code)) continue;
    std::string name = item->name();
    if (!all && !nameFragmentMatches(name, fragment, width)) continue;
    if (trimBlanks(name).empty()) name = item->shortName() + std::string(kShortNameFill, ' ');
    ++taken;
    take(code, name);
  }
  return taken;
}

}  // namespace costos
