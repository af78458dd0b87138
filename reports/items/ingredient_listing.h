#pragma once
// The analytic ingredient listings in number order (INGBYNUM) and in name order (INGBYNAM) and
// the price-request form (PRICEREQ): the ingredients of a range, kind by kind and category by
// category, optionally only those of one selection group of the inventory system, each kind
// closed by its count and the listing by the global count. One program over a table of what the
// three differ in:
//
//   IngredientListing listing{.accessRecord = 22, .title = "Analítico por número", ...};
//   runIngredientListing(p, listing);
//
// The page header (printListingHeader) is shared with the list screens' printouts, whose date
// keeps its two-digit year: it prints the year the title values hold.
#include <array>
#include <string>
#include <string_view>

#include "common/report_pages.h"
#include "common/screen_kit.h"
#include "datafiles/ingredient_record.h"

namespace costos {

struct Program;

// Page header line 4 and lines 7 to 9.
struct ListingHeading {
  std::string_view pageWord;
  int pageWordColumn = 0;
  std::array<std::string_view, 3> box;  // UTF-8, 131 characters each
};
extern const ListingHeading kIngredientListingHeading;
extern const ListingHeading kPriceRequestHeading;

// What a page header shows besides the date and the company.
struct ListingPageValues {
  int pageNumber = 0;
  int selection = 0;
  std::string selectionName;   // 15 characters
  std::string_view kindLabel;  // of the ingredient the page begins with
};

// The kind label of an item number's kind digit, 13 characters.
std::string_view kindLabelOf(std::string_view itemNumber);

// Lines 1 to 9 of a page; lines 6 to 9 alone.
void printListingHeader(Program& p, const TitleInfo& title, const ListingHeading& heading,
                        const ListingPageValues& values);
void printListingColumnHeads(Program& p, const ListingHeading& heading,
                             const ListingPageValues& values);

enum class ListingOrder { byNumber, byName };

// One program of the three.
struct IngredientListing {
  int accessRecord = 0;
  std::string_view title;  // UTF-8
  ListingOrder order = ListingOrder::byNumber;
  bool asksPurchasePrice = true;  // "Precio compra" on row 11, the selection on row 13
  const ListingHeading* heading = nullptr;
  // The printed line of an ingredient; `purchasePrice` is the answer "SI".
  PrintedLine (*ingredientLine)(const IngredientRecord& ingredient, bool purchasePrice) = nullptr;
};

// The analytic line: number, description, analysis price and unit; with the purchase price the
// factor, the purchase price and its unit; the date of the last purchase.
PrintedLine printListingLine(const IngredientRecord& ingredient, bool purchasePrice);
// The price-request line: number, two fields to fill in by hand around the purchase unit, and
// the description.
PrintedLine printPriceRequestLine(const IngredientRecord& ingredient, bool purchasePrice);

void runIngredientListing(Program& p, const IngredientListing& listing);

void runIngByNum(Program& p);
void runIngByNam(Program& p);
void runPriceReq(Program& p);

}  // namespace costos
