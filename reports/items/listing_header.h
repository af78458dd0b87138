#pragma once
// The paper of the ingredient listings: the nine-line page header with the selection and the kind
// label of the ingredient the page begins with, the kind labels, and an ingredient's last
// purchase date as the listings print it.
//
//   printListingHeader(p, kit.title, pages.pageNumber, kAnalyticListing, selection, name,
//                      kindLabel(entry.number()));
#include <array>
#include <string>
#include <string_view>

#include "common/report_pages.h"
#include "common/screen_kit.h"

namespace costos {

struct Program;

// What a listing's header holds besides the frame's lines.
struct ListingHeader {
  int width = kReportHeaderWidth;  // the rule and the company's centring
  std::string_view kindWord;       // line 4
  int kindWordColumn = 0;
  int selectionColumn = 31;  // "S:## " on line 6
  PrintMode lineSixEnd = PrintMode::condensed;
  std::array<std::string_view, 3> columnBox;  // lines 7-9
};

// The analytic listing's header: "INSUMOS" at 18 and its column box.
extern const ListingHeader kAnalyticListingHeader;

// "MATERIA PRIMA", "MANO DE OBRA " or "EQUIPO       " by the number's kind digit.
std::string_view kindLabel(std::string_view itemNumber);

// Lines 1 to 6, then the column box (printListingColumnHeads). The date as the title holds it.
void printListingHeader(Program& p, const TitleInfo& title, int pageNumber,
                        const ListingHeader& header, int selection, std::string_view selectionName,
                        std::string_view kindLabelText);
// Line 6 from the kind label on, and lines 7 to 9.
void printListingColumnHeads(Program& p, PrintedLine& lineSix, const ListingHeader& header,
                             std::string_view kindLabelText);

// dd-Mmm-yy of an "aammdd" date, or 8 blanks when checkDate refuses it.
std::string listingDate(std::string_view date);

}  // namespace costos
