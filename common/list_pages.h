#pragma once
// The result lists of the recipe and superbásico queries and of the list screens: a page of a
// sorted work file (file 22) with the highlighted bar, paged as the name look-ups page their
// list; the line of the básico and superbásico catalogue lists; and the "Total" box of F10.
// The keys, the work files and the other line layouts are each program's own.
#include <functional>
#include <string>

namespace costos {

struct Program;

constexpr int kListIndexFileNumber = 22;

// First and last work-file record shown, and the screen row of the highlighted one (7-20 in
// the lists of rows 7 to 20).
struct ListPage {
  long listTop = 1;
  long listBottom = 0;
  int barRow = 7;
};

// The rows of the 14-line pick lists of the look-ups.
constexpr int kPickListFirstRow = 7;
constexpr int kPickListLastRow = 20;
constexpr long kPickListLines = kPickListLastRow - kPickListFirstRow + 1;

// The rows of a pick list of another place or height (the pick-by-name windows' 12 and 15
// lines, the list screens' rows 8 to 21).
struct PickListRows {
  int firstRow = kPickListFirstRow;
  long lines = kPickListLines;
};

// The record under the bar.
long highlightedRecord(const ListPage& page, const PickListRows& rows = {});
// Up, Down, PgUp and PgDn over a list of `count` records; false for a key that moves nothing.
bool movePickList(ListPage& page, long count, int scan);
// The same movement over those rows; barRow counts on the list's own rows.
bool movePickList(ListPage& page, long count, int scan, const PickListRows& rows);

// Draws one record (its bytes as read) on the list row, in the colour already set.
using ListLineRoutine = std::function<void(Program& p, const std::string& record, int listRow)>;

// The records listTop to listBottom on the list's rows in 15 on 7, then the highlighted record
// again on the bar row in 15 on 1; ends in 7 on 0.
void drawQueryListPage(Program& p, const ListPage& page, const ListLineRoutine& drawLine,
                       int fileNumber = kListIndexFileNumber, const PickListRows& rows = {});

// What a básico or superbásico catalogue list shows of an item.
struct CatalogListEntry {
  std::string itemNumber;   // 7
  std::string description;  // 38: 37 of text and the group character
  std::string unit;         // 4
  int componentLines = 0;
  double directCost = 0;
};

// The columns, each followed by its "│": number at 2, description at 10, unit at 48, group at
// 55, component lines at 59 ("   ##  "), direct cost at 67 ("########.####").
void showCatalogListLine(Program& p, int listRow, const CatalogListEntry& entry);

// The box at rows 10-13, column 34, with the count.
void drawTotalBox(Program& p, long count);

}  // namespace costos
