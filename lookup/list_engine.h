#pragma once
// The scrolling list of the composition views and of the queries' result lists: a page of a work
// index with the highlighted bar, moved by the pick lists' movement, and the keys every one of
// them reads. What a line shows, the totals box and the program's own keys are the caller's.
//
//   ListEngine list;
//   list.rows = {11, 10};  // first row, lines per page
//   list.drawPage = [&](const ListPage& page) { ... };
//   list.showTotals = [&] { ... };
//   list.ownKey = [&](int scan, const ListPage& page) { if (scan == kF9) open(page); };
//   runListEngine(p, count, list);  // returns on End, "C" or "c"
#include <functional>

#include "common/list_pages.h"

namespace costos {

struct Program;

struct ListEngine {
  PickListRows rows;
  // The lines of the page and the bar again over the line under it.
  std::function<void(const ListPage& page)> drawPage;
  // Drawn when the list starts and again on F10.
  std::function<void()> showTotals;
  // Any other extended key (F1, F9), with the page as it stands.
  std::function<void(int scan, const ListPage& page)> ownKey;
};

// The page the list starts on: the first `rows.lines` records, the bar on the last one shown.
ListPage firstListPage(long count, const PickListRows& rows);
// The record under the bar.
long currentListRecord(const ListPage& page, const PickListRows& rows);

// Draws the first page and the totals, then reads keys until End, "C" or "c": Enter and Down,
// Up, PgUp and PgDn move the list and redraw it; Down on the last record and Up on the first
// move nothing and redraw nothing, so the totals box stays in view. Other keys do nothing.
void runListEngine(Program& p, long count, const ListEngine& list);

}  // namespace costos
