/*
 * Runs the shared ingredient listing in number order, which reads the records straight from the
 * range and needs no index; it also asks for the purchase price.
 */
#include "reports/items/ingredient_listing.h"

namespace costos {

void runIngByNum(Program& p) {
  runIngredientListing(p, IngredientListing{
                              .accessRecord = 22,
                              .title = "Analítico por número",
                              .order = ListingOrder::byNumber,
                              .asksPurchasePrice = true,
                              .header = &kAnalyticListingHeader,
                              .ingredientLine = printListingLine,
                          });
}

}  // namespace costos
