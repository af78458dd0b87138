#include "basic/number_format.h"
#include "basic/text.h"
#include "common/item_numbers.h"
#include "platform/printer.h"
#include "reports/items/ingredient_listing.h"

namespace costos {

namespace {

constexpr std::string_view kAnalysisPriceMask = "###,###.####";
constexpr std::string_view kPurchasePriceMask = "###,###,###.##";
constexpr int kPriceFieldLength = 18;
constexpr int kDateFieldLength = 17;

// The widest mask that holds the factor.
std::string_view factorMask(double factor) {
  if (factor > 9999999) return " #########";
  if (factor > 999999) return "########.#";
  if (factor > 99999) return "#######.##";
  return "######.###";
}

}  // namespace

const ListingHeader kPriceRequestListingHeader{
    .kindWord = "SOLICITUD DE PRECIOS",
    .kindWordColumn = 12,
    .columnBox = {
        "╒══════════╤══════════════════╤════════╤═════════════════╤═══════════════════════════"
        "════════════════════╤════════════════════════╕",
        "│  INSUMO  │ PRECIO DE COMPRA │ UNIDAD │ FECHA DE COMPRA │             D E S C R I P "
        "C I O N             │                        │",
        "└──────────┴──────────────────┴────────┴─────────────────┴───────────────────────────"
        "────────────────────┴────────────────────────┘",
    }};

PrintedLine printListingLine(const IngredientRecord& ingredient, bool purchasePrice) {
  PrintedLine line;
  addMode(line, PrintMode::condensed);
  addAt(line, 3, displayItemNumber(ingredient.itemNumber()));
  addAt(line, 14, ingredient.description());
  addAt(line, 65, printUsing(kAnalysisPriceMask, {ingredient.analysisPrice()}));
  addAt(line, 82, ingredient.analysisUnit());
  if (purchasePrice) {
    const double factor = ingredient.conversionFactor();
    addAt(line, 87, printUsing(factorMask(factor), {factor}));
    addAt(line, 101, printUsing(kPurchasePriceMask, {ingredient.purchasePrice()}));
    addAt(line, 118, ingredient.purchaseUnit());
  }
  addAt(line, 123, listingDate(ingredient.lastPurchaseDate()));
  return line;
}

PrintedLine printPriceRequestLine(const IngredientRecord& ingredient, bool) {
  PrintedLine line;
  addMode(line, PrintMode::condensed);
  addAt(line, 3, displayItemNumber(ingredient.itemNumber()));
  addAt(line, 14, std::string(kPriceFieldLength, '_'));
  addAt(line, 35, ingredient.purchaseUnit());
  addAt(line, 42, std::string(kDateFieldLength, '_'));
  addAt(line, 61, ingredient.description());
  return line;
}

}  // namespace costos
