// PLUALTRP: the point-of-sale item list on paper, every PLU with the recipe linked to it, that
// recipe's alternate and three of its prices, the hierarchy's levels above the PLUs as headings,
// and the alternate-recipe switch in the page header. It writes no file.
#include "pos/plualtrp.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/field_editor.h"
#include "common/item_numbers.h"
#include "common/messages2.h"
#include "common/plu_codes.h"
#include "common/pos_files.h"
#include "common/pos_item_reader.h"
#include "common/report_pages.h"
#include "datafiles/alt_recipe.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_link_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "pos/alt_recipe_start.h"
#include "pos/plu_catalogue.h"
#include "pos/plu_index.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Rep PLU-Concepto-Alterno";

// The answer cells: row, column, width.
struct Cell {
  int row;
  int column;
  int width;
};
constexpr Cell kTypeCell{6, 24, 1};
constexpr Cell kFromCell{6, 41, 5};
constexpr Cell kToCell{6, 59, 5};

constexpr int kInfoBoxTop = 8;
constexpr int kInfoBoxColumn = 16;
constexpr std::array<std::string_view, 7> kInfoBox = {
    "┌─────────────────────────────────────────┐", "│ Esta opción imprime un catálogo de Plus │",
    "│ que muestra la receta asociada y el     │", "│ concepto alterno.                       │",
    "│ El sistema lee el archivo de Plus POS-B │", "│ y crea un archivo interfase ASC-B.      │",
    "└─────────────────────────────────────────┘"};
// Where the printer instructions stood, shaded again when the user goes back from them.
constexpr ShadeArea kInstructionArea{7, 18, 10, 62};

constexpr std::string_view kTypeHelp =
    " Tipo: 1=Con concepto asignado, 2=Sin concepto asignado, 3=Todos. ESC=terminar";
constexpr std::string_view kFromHelp =
    " Imprime desde el PLU indicado.  De 1 a 5 digitos.  Enter=desde el primero. ";
constexpr std::string_view kToHelp =
    " Imprime hasta el PLU indicado.  De 1 a 5 digitos.  Enter=hasta el último. ";

constexpr MissingFileBoxPlace kMissingFileBox{17, 27, 15};

// The paper.
constexpr int kHeaderWidth = 78;
constexpr int kPageColumn = 71;
constexpr std::string_view kKindWord = "PLUS-CONCEPTO-ALTERNO";
constexpr int kKindColumn = 13;
constexpr std::array<std::string_view, 3> kColumnHeading = {
    "╒═════╤════════════════════════╤═══════╤════════════════════════╤═══════╤══════════════════"
    "══════╤════════╤════════╤════════╤═══╤════╕",
    "│ PLU │     NOMBRE DEL PLU     │CONCEPT│  NOMBRE DEL CONCEPTO   │ALTERNO│  NOMBRE DEL CONCEP"
    "TO   │PRECIO 1│PRECIO 2│PRECIO 3│IVA│DEPT│",
    "└─────┴────────────────────────┴───────┴────────────────────────┴───────┴──────────────────"
    "──────┴────────┴────────┴────────┴───┴────┘"};
constexpr std::array<int, 3> kPriceColumns = {100, 109, 118};

constexpr std::size_t kNumberLength = 7;
constexpr std::size_t kNameLength = 24;

struct PluAltReport : AltRecipeProgram {
  AltRecipeSwitch altSwitch{std::string()};
  PluListing listing = PluListing::all;
  PluRange range;
};

// The screen

void drawInfoBox(Program& p, PluAltReport& a) {
  color14on4(p);
  int row = kInfoBoxTop;
  for (std::string_view line : kInfoBox) writeAt(p, a.kit, row++, kInfoBoxColumn, dosText(line));
}

void drawMainScreen(Program& p, PluAltReport& a) {
  drawAltRecipeScreen(p, a, kProgramTitle, TitleYear::withCentury);
  colorPair2(p, a.kit);
  writeAt(p, a.kit, 6, 19, "TIPO");
  writeAt(p, a.kit, 6, 29, "PLU INICIAL");
  writeAt(p, a.kit, 6, 49, "PLU FINAL");
}

void showCell(Program& p, PluAltReport& a, const Cell& c, std::string_view text) {
  colorPair4(p, a.kit);
  writeAt(p, a.kit, c.row, c.column, padRight(text, static_cast<std::size_t>(c.width)));
}

void startPrompts(Program& p, PluAltReport& a) {
  for (const Cell& c : {kTypeCell, kFromCell, kToCell}) showCell(p, a, c, "");
  drawInfoBox(p, a);
}

// Edits a cell; Esc and Up are kept, any other exit key is Enter. The text comes back without
// its trailing blanks.
int editCell(Program& p, PluAltReport& a, const Cell& c, std::string_view help, std::string& text) {
  showAltHelp(p, a.kit, help);
  a.kit.field.fieldType = FieldType::freeText;
  const int key = a.kit.editor(p, a.kit.field, c.column, c.row, c.width, text);
  text = trimRight(text);
  return isEscOrUp(key) ? key : exit_key::kEnter;
}

std::string shownBound(const std::string& text) {
  return trimBlanks(text).empty() ? std::string() : text;
}

enum class Prompt { from, to, printer, screenAgain, promptsAgain, end };

Prompt askType(Program& p, PluAltReport& a) {
  std::string answer;
  if (isEscOrUp(editCell(p, a, kTypeCell, kTypeHelp, answer))) return Prompt::end;
  if (answer.empty()) answer = "3";
  if (answer < "1" || answer > "3") {
    msgInvalidV2(p, a.kit);
    return Prompt::promptsAgain;
  }
  a.listing = static_cast<PluListing>(answer[0] - '0');
  showCell(p, a, kTypeCell, answer);
  return Prompt::from;
}

Prompt askFrom(Program& p, PluAltReport& a) {
  std::string answer = shownBound(a.range.fromText);
  if (isEscOrUp(editCell(p, a, kFromCell, kFromHelp, answer))) {
    showCell(p, a, kFromCell, a.range.fromText);
    return Prompt::screenAgain;
  }
  takeRangeFrom(a.range, answer);
  showCell(p, a, kFromCell, a.range.fromText);
  return Prompt::to;
}

Prompt askTo(Program& p, PluAltReport& a) {
  for (;;) {
    std::string answer = shownBound(a.range.toText);
    if (isEscOrUp(editCell(p, a, kToCell, kToHelp, answer))) {
      showCell(p, a, kToCell, a.range.toText);
      return Prompt::from;
    }
    if (takeRangeTo(a.range, answer)) break;
    msgInvalidV2(p, a.kit);
  }
  showCell(p, a, kToCell, a.range.toText);
  return Prompt::printer;
}

// The report

// A PLU's recipe: the first recipe record in use whose link record carries the PLU. The table is
// made once per report from one pass over the recipe and link records, so that a PLU costs one
// look-up instead of a walk through the recipes; a code finds only the entry of its exact text.
struct LinkedRecipe {
  long record = 0;
  std::string number;
  std::string name;
};
// By the five characters of the link's PLU, packed into one number.
using PluRecipeTable = std::unordered_map<std::uint64_t, LinkedRecipe>;
constexpr std::size_t kPluLength = 5;

std::uint64_t pluKey(std::string_view plu) {
  std::uint64_t key = 0;
  for (char c : plu) key = key << 8 | static_cast<unsigned char>(c);
  return key;
}

PluRecipeTable buildPluRecipeTable(Program& p, const CapacityTable& capacities) {
  PluRecipeTable table;
  const long records = capacities.records(item_kind::kRecipe);
  if (records > 0) table.reserve(static_cast<std::size_t>(records));
  for (long r = 1; r <= records; ++r) {
    const RecipeRecord recipe(getRecord(p, kRecipeFileNumber, r));
    if (recipe.isFree()) continue;
    const std::string plu = RecipeLinkRecord(getRecord(p, kRecipeLinkFileNumber, r)).plu();
    const auto [entry, added] = table.try_emplace(pluKey(plu));
    if (added)
      entry->second = {r, recipe.itemNumber(), leftText(recipe.description(), kNameLength)};
  }
  return table;
}

// The recipe of a code: only a code of five characters can equal a link's PLU.
const LinkedRecipe* recipeOfCode(const PluRecipeTable& table, std::string_view code) {
  if (code.size() != kPluLength) return nullptr;
  const auto found = table.find(pluKey(code));
  return found == table.end() ? nullptr : &found->second;
}

struct PrintedRecipe {
  std::string number = std::string(kNumberLength, ' ');
  std::string name = std::string(kNameLength, ' ');
};

// What the alternate record of a recipe prints: nothing when it is the recipe itself; as stored
// with no name when it is not a recipe number (the bell rings) or names a free recipe; else the
// alternate recipe's number and name.
PrintedRecipe alternateOf(Program& p, const PluAltReport& a, const LinkedRecipe& recipe) {
  const std::string stored =
      AltRecipeRecord(getRecord(p, kAltRecipeFileNumber, recipe.record)).alternate();
  PrintedRecipe shown;
  if (stored == recipe.number) return shown;
  shown.number = stored;
  if (checkConceptNumber(p, a.frame.capacities, stored) != 0) return shown;
  const FoundItem<RecipeRecord> alternate = getConceptByNumber(p, a.frame.capacities, stored);
  if (alternate.itemErrorFlag != 0) return shown;
  shown.number = alternate.record.itemNumber();
  shown.name = leftText(alternate.record.description(), kNameLength);
  return shown;
}

struct Report {
  std::array<std::string, 3> heading = {dosText(kColumnHeading[0]), dosText(kColumnHeading[1]),
                                        dosText(kColumnHeading[2])};
  ReportPages pages;
  HeadingCounts headings{};
  long plus = 0;
  bool printed = false;
  long itemCounter = 1;
  std::optional<PluRecipeTable> recipes;  // made at the first PLU that reaches it
};

void printPageHeader(Program& p, const PluAltReport& a, const Report& r) {
  printHeaderTop(p, a.kit.title, r.pages.pageNumber, kHeaderWidth, kPageColumn);
  printKindLine(p, kKindWord, kKindColumn);
  printCompanyLine(p, a.kit.title.companyName, kHeaderWidth);
  PrintedLine line;
  addAt(line, 2, a.kit.title.systemTitle);
  addAt(line, 25, a.altSwitch.statusWord());
  addAt(line, 40, "LOC:" + a.altSwitch.location());
  addAt(line, 54, pluListingLabel(a.listing));
  addMode(line, PrintMode::condensed);
  addText(line, " ");
  lprintLine(p, line.bytes);
  for (const std::string& heading : r.heading) lprintLine(p, heading);
}

void printPluLine(Program& p, const PosItem& item, const PrintedRecipe& recipe,
                  const PrintedRecipe& alternate) {
  PrintedLine line;
  addMode(line, PrintMode::condensed);
  addAt(line, 3, item.code());
  addAt(line, 9, item.name());
  addAt(line, 34, recipe.number);
  addAt(line, 42, recipe.name);
  addAt(line, 67, alternate.number);
  addAt(line, 75, alternate.name);
  for (int table = 1; table <= 3; ++table)
    addAt(line, kPriceColumns[static_cast<std::size_t>(table - 1)],
          printUsing("#####.##", {item.price(table)}));
  addAt(line, 128, leftText(item.field(9), 1));
  addAt(line, 131, printUsing("####", {posNumericValue(leftText(item.field(6), 4))}));
  lprintLine(p, line.bytes);
}

void listPlu(Program& p, const PluAltReport& a, Report& r, const PosItem& item) {
  if (!r.recipes) r.recipes = buildPluRecipeTable(p, a.frame.capacities);
  const LinkedRecipe* found = recipeOfCode(*r.recipes, item.code());
  const bool hasRecipe = found != nullptr;
  PrintedRecipe recipe;
  PrintedRecipe alternate;
  if (hasRecipe) {
    recipe = {found->number, found->name};
    alternate = alternateOf(p, a, *found);
  }
  if (!listingKeeps(a.listing, hasRecipe)) return;
  nextReportLine(p, r.pages, [&] { printPageHeader(p, a, r); });
  if (!hasRecipe) recipe = {std::string(kNumberLength, '_'), std::string(kNameLength, '_')};
  printPluLine(p, item, recipe, alternate);
  r.printed = true;
  ++r.plus;
}

void listPosItem(Program& p, PluAltReport& a, Report& r, const PosItem& item) {
  writeAtAndStay(p, a.kit, 23, 70, printUsingCell("####", {r.itemCounter}));
  ++r.itemCounter;
  if (!pluCatalogueKeeps(item, a.range, a.listing, r.pages)) return;
  if (pluLevel(item.code()) >= 4) {
    listPlu(p, a, r, item);
    return;
  }
  r.printed = true;
  printPluHeading(p, r.pages, r.headings, item, [&] { printPageHeader(p, a, r); });
}

void printReport(Program& p, PluAltReport& a) {
  Report r;
  openPosItemText(p);
  while (std::optional<PosItem> item = readPosItem(p)) {
    pausePrintV2(p, a.kit);
    if (a.kit.pauseState == PauseState::cancelled) break;
    listPosItem(p, a, r, *item);
  }
  if (r.printed) {
    printCatalogueTotals(p, r.pages, r.headings, r.plus);
    endPrintout(p);
  }
  msgPrintDoneV2(p, a.kit);
  closeFile(p, kPosItemTextFileNumber);
}

// The printer instructions: "1" prints, Esc goes back to the last PLU, any other key starts the
// whole screen over.
Prompt askPrinter(Program& p, PluAltReport& a) {
  showPrintInstructionsV2(p, a.kit);
  if (a.kit.answerText == "\x1b") {
    color7on0(p);
    shadeRectangle(p, a.kit, kInstructionArea);
    drawInfoBox(p, a);
    return Prompt::to;
  }
  if (a.kit.answerText == "1") {
    msgPrintingV2(p, a.kit);
    printReport(p, a);
  }
  return Prompt::screenAgain;
}

// One request from the type prompt on, until it leads to the whole screen again or the end.
Prompt runPrompts(Program& p, PluAltReport& a) {
  startPrompts(p, a);
  a.range = PluRange{};
  if (!testPosItemText(p, a.frame.fileMissingFlag)) {
    showMissingFileBoxAt(p, a.kit, kMissingFileBox);
    return Prompt::end;
  }
  Prompt next = askType(p, a);
  for (;;) {
    switch (next) {
      case Prompt::from:
        next = askFrom(p, a);
        break;
      case Prompt::to:
        next = askTo(p, a);
        break;
      case Prompt::printer:
        next = askPrinter(p, a);
        break;
      default:
        return next;
    }
  }
}

void readSwitch(Program& p, PluAltReport& a) {
  openRandom(p, kAltRecipeSwitchFileNumber, kAltRecipeSwitchFile, kAltRecipeSwitchRecordLength);
  a.altSwitch = AltRecipeSwitch(getRecord(p, kAltRecipeSwitchFileNumber, 1));
  closeFile(p, kAltRecipeSwitchFileNumber);
}

}  // namespace

void runPluAltRecipes(Program& p) {
  PluAltReport a;
  startAltRecipeProgram(p, a, true);
  runPosBatch(p);
  openRandom(p, kRecipeLinkFileNumber,
             companionName(a.frame.recipeFile, companion_kind::kRecipeLink),
             static_cast<int>(RecipeLinkRecord::kLength));
  openRandom(p, kAltRecipeFileNumber, altRecipeFileName(a.frame.recipeFile),
             kAltRecipeRecordLength);
  readSwitch(p, a);
  Prompt next = Prompt::screenAgain;
  while (next != Prompt::end) {
    if (next == Prompt::screenAgain) drawMainScreen(p, a);
    next = runPrompts(p, a);
  }
  closeAllFiles(p);
}

}  // namespace costos
