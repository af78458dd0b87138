#include "reports/items/ingredient_listing.h"

namespace costos {

// The analytic listing in number order without the purchase-price question, with lines to be
// filled in by the suppliers.
void runPriceReq(Program& p) {
  runIngredientListing(p, IngredientListing{
                              .accessRecord = 24,
                              .title = "Solicitud de precios",
                              .order = ListingOrder::byNumber,
                              .asksPurchasePrice = false,
                              .header = &kPriceRequestListingHeader,
                              .ingredientLine = printPriceRequestLine,
                          });
}

}  // namespace costos
