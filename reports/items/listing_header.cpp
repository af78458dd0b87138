#include "reports/items/listing_header.h"

#include "basic/dates.h"
#include "basic/number_format.h"
#include "basic/text.h"
#include "platform/printer.h"

namespace costos {

namespace {

constexpr int kKindLabelColumn = 64;

}  // namespace

const ListingHeader kAnalyticListingHeader{
    kReportHeaderWidth,
    "INSUMOS",
    18,
    31,
    PrintMode::condensed,
    {"╒══════════╤══════════════════════════════════════════════╤════════════════════╤════╤══════"
     "═════╤══════════════════╤════╤═════════╕",
     "│  INSUMO  │            D E S C R I P C I O N             │ PRECIO DE ANALISIS │UNID│   "
     "FACTOR  │ PRECIO DE COMPRA │UNID│  FECHA  │",
     "└──────────┴──────────────────────────────────────────────┴────────────────────┴────┴──────"
     "─────┴──────────────────┴────┴─────────┘"},
};

std::string_view kindLabel(std::string_view itemNumber) {
  if (!itemNumber.empty() && itemNumber[0] == '1') return "MATERIA PRIMA";
  if (!itemNumber.empty() && itemNumber[0] == '2') return "MANO DE OBRA ";
  return "EQUIPO       ";
}

void printListingHeader(Program& p, const TitleInfo& title, int pageNumber,
                        const ListingHeader& header, int selection, std::string_view selectionName,
                        std::string_view kindLabelText) {
  printHeaderTop(p, title, pageNumber, header.width);
  printKindLine(p, header.kindWord, header.kindWordColumn);
  printCompanyLine(p, title.companyName, header.width);
  PrintedLine lineSix;
  addAt(lineSix, 2, "SISTEMA DE COSTOS");
  addAt(lineSix, header.selectionColumn,
        printUsing("S:## ", {selection}) + std::string(selectionName));
  printListingColumnHeads(p, lineSix, header, kindLabelText);
}

void printListingColumnHeads(Program& p, PrintedLine& lineSix, const ListingHeader& header,
                             std::string_view kindLabelText) {
  addAt(lineSix, kKindLabelColumn, kindLabelText);
  addMode(lineSix, header.lineSixEnd);
  addText(lineSix, " ");
  lprintLine(p, lineSix.bytes);
  for (std::string_view line : header.columnBox) lprintLine(p, dosText(line));
}

std::string listingDate(std::string_view date) {
  if (checkDate(date) != 0) return std::string(8, ' ');
  const DateParts parts = splitDate(date);
  return shortDate(parts.day, parts.month, parts.year);
}

}  // namespace costos
