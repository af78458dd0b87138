#include "common/list_pages.h"

#include <algorithm>

#include "basic/number_format.h"
#include "basic/text.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/output.h"

namespace costos {

void drawQueryListPage(Program& p, const ListPage& page, const ListLineRoutine& drawLine,
                       int fileNumber, const PickListRows& rows) {
  setColor(p, 15, 7);
  int listRow = rows.firstRow - 1;
  for (long record = page.listTop; record <= page.listBottom; ++record) {
    const std::string bytes = getRecord(p, fileNumber, record);
    drawLine(p, bytes, ++listRow);
  }
  const std::string highlighted = getRecord(p, fileNumber, highlightedRecord(page, rows));
  setColor(p, 15, 1);
  drawLine(p, highlighted, page.barRow);
  setColor(p, 7, 0);
}

void showCatalogListLine(Program& p, int listRow, const CatalogListEntry& entry) {
  const std::string bar = dosText("│");
  printAt(p, listRow, 2, padRight(entry.itemNumber, 7) + bar);
  printAt(p, listRow, 10, padRight(entry.description, 37) + bar);
  printAt(p, listRow, 48, padRight(entry.unit, 4) + bar);
  printAt(p, listRow, 53, "  " + padRight(midText(entry.description, 38, 1), 1) + "  " + bar);
  printAt(p, listRow, 59, printUsingCell("   ##  ", {entry.componentLines}) + bar);
  printAt(p, listRow, 67, printUsingCell("########.####", {entry.directCost}));
}

void drawTotalBox(Program& p, long count) {
  setColor(p, 15, 7);
  printAt(p, 10, 34, dosText("┌──────────┐"));
  printAt(p, 11, 34, dosText("│   Total  │"));
  printAt(p, 12, 34, dosText("│  99999   │"));
  printAt(p, 13, 34, dosText("└──────────┘"));
  setColor(p, 0, 7);
  printAt(p, 11, 45, dosText("│"));
  printAt(p, 12, 45, dosText("│"));
  printAt(p, 13, 35, dosText("──────────┘"));
  setColor(p, 15, 7);
  printAt(p, 12, 37, printUsingCell("#####", {count}));
}

long highlightedRecord(const ListPage& page, const PickListRows& rows) {
  return page.listTop + page.barRow - rows.firstRow;
}

bool movePickList(ListPage& page, long count, int scan) {
  return movePickList(page, count, scan, PickListRows{});
}

bool movePickList(ListPage& page, long count, int scan, const PickListRows& rows) {
  const int lastRow = rows.firstRow + static_cast<int>(rows.lines) - 1;
  const long underBar = page.listTop + page.barRow - rows.firstRow;
  switch (scan) {
    case keys::kUp:
      if (page.barRow > rows.firstRow) {
        --page.barRow;
      } else if (page.listTop > 1) {
        --page.listTop;
        --page.listBottom;
      }
      return true;
    case keys::kDown:
      if (underBar >= count) return true;
      if (page.barRow < lastRow) {
        ++page.barRow;
      } else {
        ++page.listTop;
        ++page.listBottom;
      }
      return true;
    case keys::kPgUp:
      page.listTop = std::max(1L, page.listTop - rows.lines);
      page.listBottom = std::min(page.listTop + rows.lines - 1, count);
      page.barRow = rows.firstRow;
      return true;
    case keys::kPgDn:
      page.listTop += rows.lines;
      if (page.listTop > count) page.listTop = count - (rows.lines - 1);
      page.listTop = std::max(1L, page.listTop);
      page.listBottom = page.listTop + rows.lines - 1;
      if (page.listBottom > count) {
        page.listBottom = count;
        page.listTop = std::max(1L, count - (rows.lines - 1));
      }
      page.barRow = static_cast<int>(page.listBottom - page.listTop) + rows.firstRow;
      return true;
    default:
      return false;
  }
}

}  // namespace costos
