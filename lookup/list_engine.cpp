#include "lookup/list_engine.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/keyboard.h"

namespace costos {

namespace {

bool samePage(const ListPage& a, const ListPage& b) {
  return a.listTop == b.listTop && a.listBottom == b.listBottom && a.barRow == b.barRow;
}

bool isArrowOrPage(int scan) {
  return scan == keys::kUp || scan == keys::kDown || scan == keys::kPgUp || scan == keys::kPgDn;
}

}  // namespace

ListPage firstListPage(long count, const PickListRows& rows) {
  ListPage page;
  page.listTop = 1;
  page.listBottom = std::min(rows.lines, count);
  page.barRow = rows.firstRow + static_cast<int>(page.listBottom) - 1;
  return page;
}

long currentListRecord(const ListPage& page, const PickListRows& rows) {
  return page.listTop + page.barRow - rows.firstRow;
}

void runListEngine(Program& p, long count, const ListEngine& list) {
  ListPage page = firstListPage(count, list.rows);
  list.drawPage(page);
  list.showTotals();
  for (;;) {
    const Key key = readKey(p);
    if (key == "C" || key == "c" || keys::scanOf(key) == keys::kEnd) return;
    int scan = keys::scanOf(key);
    if (key.size() == 1 && key[0] == keys::kEnter) scan = keys::kDown;
    if (isArrowOrPage(scan)) {
      const ListPage before = page;
      movePickList(page, count, scan, list.rows);
      const bool edge = scan == keys::kUp || scan == keys::kDown;
      if (!(edge && samePage(before, page))) list.drawPage(page);
      continue;
    }
    if (scan == keys::kF10) {
      list.showTotals();
    } else if (scan != 0 && list.ownKey) {
      list.ownKey(scan, page);
    }
  }
}

}  // namespace costos
