#pragma once
// What the PLU catalogues share (the PLU-recipe catalogue and the two catalogues of the items):
// the range prompts and their bounds, the page header's width, the item attributes at their
// printer positions, and the totals line with the sheet fed to its end.
//
//   PluRange range;                      // blank texts, 0 to 99999
//   if (!askRangeFrom(p, kit, range, 7, 40, {15, 7})) ...  // Esc or Up
//   ...
//   addItemAttributes(line, item, kPluConceptColumns);
//   ...
//   printCatalogueTotals(p, pages, headings, itemLines, duplicateLines);
//
// The PLU-recipe catalogues (the recipe a PLU is linked to, and with it its alternate) also
// share which items they take, and how they print a heading:
//
//   if (!pluCatalogueKeeps(item, range, listing, pages)) continue;
//   if (pluLevel(item.code()) < 4) { printed = true; printPluHeading(p, pages, headings, item,
//                                    header); continue; }
//   ...  // the PLU's recipe
//   if (!listingKeeps(listing, hasRecipe)) continue;
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/field_editor.h"
#include "common/report_pages.h"
#include "common/screen_kit.h"
#include "datafiles/pos_item_text.h"

namespace costos {

struct Program;

// The header's rule and the company's centring are 75 wide; "HOJA" stands at 67.
constexpr int kPluHeaderWidth = 75;
constexpr int kPluPageColumn = 67;

// Header lines 1 to 9 of a PLU catalogue's page: the top at the PLU widths, the kind word at its
// column, the company, "SISTEMA DE COSTOS" with the listing's label at 54 when it has one, and
// the column heading.
struct PluPageHeader {
  std::string_view kindWord;
  int kindColumn;
  std::string_view label;                     // empty: none
  std::span<const std::string_view> heading;  // UTF-8
};
void printPluPageHeader(Program& p, const TitleInfo& title, int pageNumber,
                        const PluPageHeader& header);
// The same header of the two catalogues of the items, "CATALOGO DE PLUS" with every attribute's
// column.
void printItemCataloguePageHeader(Program& p, const TitleInfo& title, int pageNumber);

// A typed PLU range: the texts as shown (five blanks until typed) and their bounds.
struct PluRange {
  std::string fromText = "     ";
  std::string toText = "     ";
  long lower = 0;
  long upper = 99999;
};

// What a typed bound makes of the range. The first: an empty answer (nothing but blanks) is
// "00000" and 0, a typed one is padded with "0" to five characters and gives its value. The last:
// "99999" and 99999, or padded with "9"; false, with the range as it was, when it lies below the
// first.
void takeRangeFrom(PluRange& range, std::string_view typed);
bool takeRangeTo(PluRange& range, std::string_view typed);

// The first PLU: an empty answer is "00000", a typed one is padded with "0" to five; the text
// is shown again in `shown`. False for Esc or Up. The help stands on the kit's message row.
bool askRangeFrom(Program& p, ScreenKit& kit, PluRange& range, int row, int column,
                  TextColour shown);
// The last PLU: "99999", or padded with "9"; a bound below the first is "Invalido..." and the
// prompt again. Esc or Up show the text as it stood and give false.
bool askRangeTo(Program& p, ScreenKit& kit, PluRange& range, int row, int column, TextColour shown);

// Where a catalogue prints an item's prices and point-of-sale attributes.
struct ItemColumns {
  std::array<int, 4> prices;
  int iva, dept, cat, cla, esp, ref;
  bool deptAsText;  // the four characters as they are, not the number
};
inline constexpr ItemColumns kPluConceptColumns{
    {67, 76, 85, 94}, 104, 107, 113, 117, 121, 124, false};
inline constexpr ItemColumns kPluCatalogueColumns{{43, 52, 61, 70}, 80, 83, 89, 93, 97, 100, false};

// The four prices with "#####.##" and IVA, DEPT, CAT, CLA, ESP and REF at their columns.
void addItemAttributes(PrintedLine& line, const PosItem& item, const ItemColumns& columns);

inline constexpr ItemColumns kPluListColumns{{43, 52, 61, 70}, 80, 83, 89, 93, 97, 100, true};

// MOD with "##" at 105, and RET, IGN, IND, TIP and RES at 110 to 126, four apart.
void addPosCounters(PrintedLine& line, const PosItem& item);

// The heading counters of levels 1 to 3 (index 0 unused).
using HeadingCounts = std::array<long, 4>;

// ESC ! 4 and a blank, then the totals of the headings and items (and "  *DUP:####" after them
// when there were duplicates), two more lines on the page, and empty lines to the sheet's end.
void printCatalogueTotals(Program& p, ReportPages& pages, const HeadingCounts& headings, long items,
                          long duplicates = 0);

// Which items a PLU-recipe catalogue lists, by its type answer.
enum class PluListing { linked = 1, unlinked = 2, all = 3 };

// "Con concepto asignado", "Sin concepto asignado" or "Todos los plus".
std::string_view pluListingLabel(PluListing listing);

// Whether an item of "ASC-B" goes on to be listed by a PLU-recipe catalogue: not when its range
// value lies outside the range, when it is a modifier, when its code begins with "9", when its
// CAT is 5 or 4, nor when its short name is hidden. A heading that would fall within the last
// three lines of the page makes the next printed line open a new page; the listing of unlinked
// items then leaves it out, having moved the page all the same.
bool pluCatalogueKeeps(const PosItem& item, const PluRange& range, PluListing listing,
                       ReportPages& pages);

// A PLU with or without a recipe in the listing: the linked leave out those without, the
// unlinked those with one.
bool listingKeeps(PluListing listing, bool hasRecipe);

// A heading kept (level 1 to 3): the page check, its level's count, and its line: ESC ! 20, the
// first 1 to 3 characters of the code at 3 and the name at 9.
void printPluHeading(Program& p, ReportPages& pages, HeadingCounts& headings, const PosItem& item,
                     const std::function<void()>& printPageHeader);

}  // namespace costos
