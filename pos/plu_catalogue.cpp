/*
 * Takes the answers for a PLU range, decides which point-of-sale items a recipe catalogue lists,
 * and sets out headings, attributes and totals for the printer. The first bound is taken before
 * the last, because the last is checked against it. Each item then goes through pluCatalogueKeeps;
 * a heading goes on to printPluHeading, while a PLU waits for listingKeeps until its recipe has
 * been looked up. ReportPages carries the line count through these calls, and the heading counts
 * gathered on the way end in printCatalogueTotals.
 */
#include "pos/plu_catalogue.h"

#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/messages.h"
#include "common/plu_codes.h"
#include "platform/output.h"
#include "platform/printer.h"

namespace costos {

namespace {

constexpr std::string_view kFromHelp =
    " Imprime desde el PLU indicado.  De 1 a 5 digitos.  Enter=desde el primero. ";
constexpr std::string_view kToHelp =
    " Imprime hasta el PLU indicado.  De 1 a 5 digitos.  Enter=hasta el último. ";
constexpr std::size_t kRangeLength = 5;

// The fields are filled from left to right, so the values must come as supercategories,
// categories, subcategories and items.
constexpr std::string_view kTotalsMask =
    " SUPERCATEGORIAS: # de 10   CATEGORIAS: ## de 85   SUBCATEGORIAS: ### de 120   PLUS: #### ";
constexpr std::string_view kDuplicatesMask = "  *DUP:####";

// The help row follows the kit's message line, so the same prompts serve both screen layouts.
void showHelp(Program& p, ScreenKit& kit, std::string_view text) {
  kit.helpText = dosText(text);
  if (kit.messageLine == MessageLine::row24) {
    showHelpLine24(p, kit);
  } else {
    showHelpLine(p, kit);
  }
}

// The field as typed, with the bound's padding; empty when nothing but blanks was typed.
std::string paddedRange(std::string_view typed, char pad) {
  // The padding goes on the right, so a short answer stands for the beginning of a code: 12
  // becomes 12000 as the first bound and 12999 as the last, which spans the codes that begin with
  // 12.
  std::string text = trimRight(typed);
  if (text.size() < kRangeLength) text.append(kRangeLength - text.size(), pad);
  return text;
}

int editRange(Program& p, ScreenKit& kit, int row, int column, const std::string& shown,
              std::string& text) {
  // Five blanks mean a bound not typed yet; the editor is then given an empty text instead of the
  // blanks.
  text = trimBlanks(shown).empty() ? std::string() : shown;
  setColor(p, 15, 1);
  kit.field.fieldType = FieldType::freeText;
  return kit.editor(p, kit.field, column, row, static_cast<int>(kRangeLength), text);
}

void showRange(Program& p, int row, int column, std::string_view text, TextColour shown) {
  setColor(p, shown.foreground, shown.background);
  // Padded to the whole field, so that a shorter text leaves nothing of the edited one beside it.
  printAt(p, row, column, padRight(text, kRangeLength));
}

// A character field of one to four characters, as many as the field holds.
std::string characters(const PosItem& item, int field, std::size_t count) {
  return leftText(item.field(field), count);
}

}  // namespace

void printPluPageHeader(Program& p, const TitleInfo& title, int pageNumber,
                        const PluPageHeader& header) {
  printHeaderTop(p, title, pageNumber, kPluHeaderWidth, kPluPageColumn);
  printKindLine(p, header.kindWord, header.kindColumn);
  printCompanyLine(p, title.companyName, kPluHeaderWidth);
  PrintedLine line;
  addAt(line, 2, title.systemTitle);
  if (!header.label.empty()) addAt(line, 54, header.label);
  // The mode change closes the title's line, so the column heading printed next comes out
  // condensed.
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(p, line.bytes);
  for (std::string_view heading : header.heading) lprintLine(p, dosText(heading));
}

namespace {

constexpr std::string_view kItemCatalogueKindWord = "CATALOGO DE PLUS";
constexpr int kItemCatalogueKindColumn = 13;
// The widths must stay in step with the print positions of the items: MOD fills columns 104 to 106
// here, and addPosCounters prints it at 105.
constexpr std::array<std::string_view, 3> kItemCatalogueHeading = {
    "╒═════╤════════════════════════╤════════╤════════╤════════╤════════╤════════╤═══╤════╤═══╤"
    "═══╤═══╤════╤═══╤═══╤═══╤═══╤═══╤═══╕",
    "│ PLU │    NOMBRE COMPLETO     │N. CORTO│PRECIO 1│PRECIO 2│PRECIO 3│PRECIO 4│IVA│DEPT│CAT│"
    "CLA│ESP│REF │MOD│RET│IGN│IND│TIP│RES│",
    "└─────┴────────────────────────┴────────┴────────┴────────┴────────┴────────┴───┴────┴───┴"
    "───┴───┴────┴───┴───┴───┴───┴───┴───┘"};

}  // namespace

void printItemCataloguePageHeader(Program& p, const TitleInfo& title, int pageNumber) {
  printPluPageHeader(p, title, pageNumber,
                     {kItemCatalogueKindWord, kItemCatalogueKindColumn, {}, kItemCatalogueHeading});
}

// The upper bound is not looked at here, so after a new first bound the last one must be taken
// again for the two to agree.
void takeRangeFrom(PluRange& range, std::string_view typed) {
  const bool empty = trimBlanks(typed).empty();
  range.fromText = empty ? std::string("00000") : paddedRange(typed, '0');
  range.lower = empty ? 0 : pluRangeFrom(range.fromText);
}

bool takeRangeTo(PluRange& range, std::string_view typed) {
  const bool empty = trimBlanks(typed).empty();
  const std::string toText = empty ? std::string("99999") : paddedRange(typed, '9');
  const long upper = empty ? 99999 : pluRangeFrom(toText);
  // Equal bounds pass. With 20 as the first answer and 1 as the last, 19999 lies below 20000 and
  // is refused before the range is touched.
  if (upper < range.lower) return false;
  range.toText = toText;
  range.upper = upper;
  return true;
}

bool askRangeFrom(Program& p, ScreenKit& kit, PluRange& range, int row, int column,
                  TextColour shown) {
  showHelp(p, kit, kFromHelp);
  std::string text;
  // On Esc or Up the range keeps its earlier bound, and the field is not painted again as
  // askRangeTo does.
  if (isEscOrUp(editRange(p, kit, row, column, range.fromText, text))) return false;
  takeRangeFrom(range, text);
  showRange(p, row, column, range.fromText, shown);
  return true;
}

bool askRangeTo(Program& p, ScreenKit& kit, PluRange& range, int row, int column,
                TextColour shown) {
  // Each pass starts from the range's own text, so a refused answer is not offered again for
  // correction.
  for (;;) {
    showHelp(p, kit, kToHelp);
    std::string text;
    if (isEscOrUp(editRange(p, kit, row, column, range.toText, text))) {
      showRange(p, row, column, range.toText, shown);
      return false;
    }
    if (!takeRangeTo(range, text)) {
      msgInvalid(p, kit);
      continue;
    }
    showRange(p, row, column, range.toText, shown);
    return true;
  }
}

void addItemAttributes(PrintedLine& line, const PosItem& item, const ItemColumns& columns) {
  for (int table = 1; table <= 4; ++table)
    addAt(line, columns.prices[static_cast<std::size_t>(table - 1)],
          printUsing("#####.##", {item.price(table)}));
  addAt(line, columns.iva, characters(item, 9, 1));
  // As a number the department is right-aligned in four places; as text it keeps its stored
  // characters, leading zeros included.
  addAt(line, columns.dept,
        columns.deptAsText ? characters(item, 6, 4)
                           : printUsing("####", {posNumericValue(characters(item, 6, 4))}));
  addAt(line, columns.cat, characters(item, 5, 2));
  addAt(line, columns.cla, characters(item, 7, 1));
  addAt(line, columns.esp, characters(item, 10, 1));
  addAt(line, columns.ref, characters(item, 8, 4));
}

void addPosCounters(PrintedLine& line, const PosItem& item) {
  addAt(line, 105, printUsing("##", {posNumericValue(characters(item, 19, 2))}));
  // Field 22, for example, lands at 110 + 4 * 2 = 118.
  for (int field = 20; field <= 24; ++field)
    addAt(line, 110 + 4 * (field - 20), characters(item, field, 2));
}

void printCatalogueTotals(Program& p, ReportPages& pages, const HeadingCounts& headings, long items,
                          long duplicates) {
  PrintedLine mode;
  addMode(mode, PrintMode::condensed);
  addText(mode, " ");
  lprintLine(p, mode.bytes);
  std::string totals = printUsing(kTotalsMask, {headings[1], headings[2], headings[3], items});
  if (duplicates > 0) totals += printUsing(kDuplicatesMask, {duplicates});
  lprintLine(p, totals);
  // One line for the mode and one for the totals; the duplicates are joined to the totals and add
  // no third. The count must be right before padToPageEnd fills the sheet from it.
  pages.lineCount += 2;
  padToPageEnd(p, pages);
}

// A value outside the enumeration also gets the label of the full listing.
std::string_view pluListingLabel(PluListing listing) {
  switch (listing) {
    case PluListing::linked:
      return "Con concepto asignado";
    case PluListing::unlinked:
      return "Sin concepto asignado";
    default:
      return "Todos los plus";
  }
}

// More than a test: for a heading near the foot it changes pages.lineCount, so call it once per
// item and in printing order. The exclusions come first, so an item they leave out does not move
// the page.
bool pluCatalogueKeeps(const PosItem& item, const PluRange& range, PluListing listing,
                       ReportPages& pages) {
  const std::string code = item.code();
  const long value = pluRangeValue(code);
  if (value < range.lower || value > range.upper) return false;
  if (isModifierPlu(code) || code.starts_with('9')) return false;
  const double cat = posNumericValue(characters(item, 5, 2));
  if (cat == 5 || cat == 4) return false;
  if (isHiddenShortName(item)) return false;
  // From level 4 on the item is a PLU, not a heading; it needs no room check here, and
  // listingKeeps settles it later.
  if (pluLevel(code) >= 4) return true;
  // A count of kReportPageLines - 3 still passes, since the sum only equals the limit; one line
  // more does not.
  if (pages.lineCount + 3 > kReportPageLines) pages.lineCount = kReportPageLines + 1;
  return listing != PluListing::unlinked;
}

bool listingKeeps(PluListing listing, bool hasRecipe) {
  if (listing == PluListing::unlinked) return !hasRecipe;
  if (listing == PluListing::linked) return hasRecipe;
  return true;
}

void printPluHeading(Program& p, ReportPages& pages, HeadingCounts& headings, const PosItem& item,
                     const std::function<void()>& printPageHeader) {
  const std::string code = item.code();
  const int level = pluLevel(code);
  // The page check comes before the heading is printed, so that a new page's header stands above
  // it.
  nextReportLine(p, pages, printPageHeader);
  // The level indexes an array of four, so PLUs of level 4 or more must not be passed to this
  // method.
  ++headings[static_cast<std::size_t>(level)];
  PrintedLine line;
  addMode(line, PrintMode::doubleStrikeCondensed);
  // The level is also the number of code characters shown: a level 2 heading with code 12000
  // prints 12.
  addAt(line, 3, leftText(code, static_cast<std::size_t>(level)));
  addAt(line, 9, item.name());
  lprintLine(p, line.bytes);
}

}  // namespace costos
