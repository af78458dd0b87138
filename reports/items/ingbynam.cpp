/*
 * Runs the shared ingredient listing in name order, with the purchase price question and the
 * analytic header, so its records are indexed and sorted before printing starts.
 */
#include "reports/items/ingredient_listing.h"

namespace costos {

void runIngByNam(Program& p) {
  runIngredientListing(p, IngredientListing{
                              .accessRecord = 23,
                              .title = "Analítico por nombre",
                              .order = ListingOrder::byName,
                              .asksPurchasePrice = true,
                              .header = &kAnalyticListingHeader,
                              .ingredientLine = printListingLine,
                          });
}

}  // namespace costos
