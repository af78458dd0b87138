#pragma once
// The analytic ingredient listings in number order (INGBYNUM) and in name order (INGBYNAM) and
// the price-request form (PRICEREQ): the ingredients of a range, kind by kind and category by
// category, optionally only those of one selection group of the inventory system, each kind
// closed by its count and the listing by the global count. One program over a table of what the
// three differ in:
//
//   IngredientListing listing{.accessRecord = 22, .title = "Analítico por número", ...};
//   runIngredientListing(p, listing);
#include <string_view>

#include "common/report_pages.h"
#include "datafiles/ingredient_record.h"
#include "reports/items/listing_header.h"

namespace costos {

struct Program;

// The price-request form's header: "SOLICITUD DE PRECIOS" at 12 and its column box.
extern const ListingHeader kPriceRequestListingHeader;

enum class ListingOrder { byNumber, byName };

// One program of the three.
struct IngredientListing {
  int accessRecord = 0;
  std::string_view title;  // UTF-8
  ListingOrder order = ListingOrder::byNumber;
  bool asksPurchasePrice = true;  // "Precio compra" on row 11, the selection on row 13
  const ListingHeader* header = nullptr;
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
