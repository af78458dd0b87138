#include "basic/dates.h"
#include "basic/number_format.h"
#include "basic/text.h"
#include "common/item_numbers.h"
#include "platform/printer.h"
#include "reports/items/ingredient_listing.h"

namespace costos {

namespace {

constexpr std::string_view kRawMaterialLabel = "MATERIA PRIMA";
constexpr std::string_view kLabourLabel = "MANO DE OBRA ";
constexpr std::string_view kEquipmentLabel = "EQUIPO       ";
constexpr std::string_view kAnalysisPriceMask = "###,###.####";
constexpr std::string_view kPurchasePriceMask = "###,###,###.##";
constexpr int kDateBlanks = 8;
constexpr int kPriceFieldLength = 18;
constexpr int kDateFieldLength = 17;

// The widest mask that holds the factor.
std::string_view factorMask(double factor) {
  if (factor > 9999999) return " #########";
  if (factor > 999999) return "########.#";
  if (factor > 99999) return "#######.##";
  return "######.###";
}

// dd-Mmm-yy, or blanks for a date that is not one.
std::string purchaseDateText(std::string_view date) {
  if (checkDate(date) != 0) return std::string(kDateBlanks, ' ');
  const DateParts parts = splitDate(date);
  return shortDate(parts.day, parts.month, parts.year);
}

}  // namespace

const ListingHeading kIngredientListingHeading{
    .pageWord = "INSUMOS",
    .pageWordColumn = 18,
    .box = {
        "╒══════════╤══════════════════════════════════════════════╤════════════════════╤════╤"
        "═══════════╤══════════════════╤════╤═════════╕",
        "│  INSUMO  │            D E S C R I P C I O N             │ PRECIO DE ANALISIS │UNID│"
        "   FACTOR  │ PRECIO DE COMPRA │UNID│  FECHA  │",
        "└──────────┴──────────────────────────────────────────────┴────────────────────┴────┴"
        "───────────┴──────────────────┴────┴─────────┘",
    }};

const ListingHeading kPriceRequestHeading{
    .pageWord = "SOLICITUD DE PRECIOS",
    .pageWordColumn = 12,
    .box = {
        "╒══════════╤══════════════════╤════════╤═════════════════╤═══════════════════════════"
        "════════════════════╤════════════════════════╕",
        "│  INSUMO  │ PRECIO DE COMPRA │ UNIDAD │ FECHA DE COMPRA │             D E S C R I P "
        "C I O N             │                        │",
        "└──────────┴──────────────────┴────────┴─────────────────┴───────────────────────────"
        "────────────────────┴────────────────────────┘",
    }};

std::string_view kindLabelOf(std::string_view itemNumber) {
  if (itemNumber.starts_with("1")) return kRawMaterialLabel;
  if (itemNumber.starts_with("2")) return kLabourLabel;
  return kEquipmentLabel;
}

void printListingHeader(Program& p, const TitleInfo& title, const ListingHeading& heading,
                        const ListingPageValues& values) {
  printHeaderTop(p, title, values.pageNumber);
  printKindLine(p, heading.pageWord, heading.pageWordColumn);
  printCompanyLine(p, title.companyName);
  printListingColumnHeads(p, heading, values);
}

void printListingColumnHeads(Program& p, const ListingHeading& heading,
                             const ListingPageValues& values) {
  PrintedLine words;
  addAt(words, 2, "SISTEMA DE COSTOS");
  addAt(words, 31, printUsing("S:## ", {values.selection}) + values.selectionName);
  addAt(words, 64, values.kindLabel);
  addMode(words, PrintMode::condensed);
  addText(words, " ");
  lprintLine(p, words.bytes);
  for (std::string_view line : heading.box) lprintLine(p, dosText(line));
}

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
  addAt(line, 123, purchaseDateText(ingredient.lastPurchaseDate()));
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
