/*
 * Prints the point-of-sale items with the recipe each PLU is assigned to, and an extra marked line
 * for each further recipe that carries the same PLU. runPluConcept opens the recipe link file and
 * leaves the rest to runMainScreen, whose prompts fill one PluConcept and whose last step is
 * printReport. That builds a PLU index first, then reads the items and passes each to listPosItem,
 * which prints a heading or calls listItem. listItem finds the PLU in the index and reads the
 * recipe by the number found there. Counters and page position are held in a Report that lasts for
 * one run.
 */
#include "pos/plucncpt.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/editor_help.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/plu_codes.h"
#include "common/pos_files.h"
#include "common/pos_item_reader.h"
#include "common/program_frame.h"
#include "common/recipe_header.h"
#include "common/report_frame.h"
#include "common/report_pages.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_link_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "pos/plu_catalogue.h"
#include "pos/plu_index.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Catálogo Plu-concepto";

constexpr std::string_view kExplanation[] = {
    "Esta opción imprime un catálogo de Plus.",    "El sistema lee el archivo de Plus POS-B",
    "y crea un archivo interfase ASC-B.",          "Es importante revisar que no haya plus",
    "duplicados (asignado a mas de un concepto).", "Un PLU debe asignarse a solo un concepto."};
constexpr int kExplanationWidth = 43;

constexpr int kAnswerRow = 7;
constexpr int kTypeColumn = 24;
constexpr int kFromColumn = 40;
constexpr int kToColumn = 58;

constexpr std::string_view kTypeHelp =
    " Tipo: 1=Con concepto asignado, 2=Sin concepto asignado, 3=Todos. ESC=terminar";

constexpr std::string_view kCreatingIndex = " Creando indice PLU-CONCEPTO, favor de esperar...";
constexpr std::string_view kSortingIndex = " Ordenando indice PLU-CONCEPTO, favor de esperar...";

constexpr std::string_view kKindWord = "CATALOGO PLUS-CONCEPTO";
constexpr std::array<std::string_view, 3> kColumnHeading = {
    "╒═════╤════════════════════════╤═══════╤════════════════════════╤════════╤════════╤════════╤"
    "════════╤═══╤════╤═══╤═══╤═══╤════╕",
    "│ PLU │     NOMBRE DEL PLU     │CONCEPT│  NOMBRE DEL CONCEPTO   │PRECIO 1│PRECIO 2│PRECIO 3│"
    "PRECIO 4│IVA│DEPT│CAT│CLA│ESP│REF │",
    "└─────┴────────────────────────┴───────┴────────────────────────┴────────┴────────┴────────┴"
    "────────┴───┴────┴───┴───┴───┴────┘"};

// The last label padded to the others' 21 characters.
std::string listingLabel(PluListing listing) {
  return padRight(pluListingLabel(listing), 21);
}

struct PluConcept {
  CostingFrame frame;
  ScreenKit kit = recipeEditorKit();
  PluListing listing = PluListing::all;
  PluRange range;
};

// The screen

void drawMainScreen(Program& p, PluConcept& c) {
  drawEditorFrame(p);
  c.kit.title.programTitle = dosText(kProgramTitle);
  drawTitle(p, c.kit);
  setColor(p, 7, 0);
  for (const BoxGeometry& box : {BoxGeometry{6, 23, 1, 1}, BoxGeometry{6, 39, 1, 5},
                                 BoxGeometry{6, 57, 1, 5}, BoxGeometry{9, 18, 6, 44}})
    drawSunkenBox(p, box);
  setColor(p, 0, 7);
  printAt(p, kAnswerRow, 19, "Tipo");
  printAt(p, kAnswerRow, 28, "Plu inicial");
  printAt(p, kAnswerRow, 48, "Plu final");
  setColor(p, 15, 7);
  int row = 10;
  // Padded after dosText, so that the width is counted in the characters that go to the screen.
  for (std::string_view line : kExplanation)
    printAt(p, row++, 20, padRight(dosText(line), kExplanationWidth));
  setColor(p, 4, 7);
  // These overprint words of the explanation in another colour. The text starts at row 10, column
  // 20, and "POS-B" follows 34 characters of its second line, hence row 11, column 54; "ASC-B"
  // follows 28 characters of the third, hence row 12, column 48. The sixth line, on row 15, is
  // repeated whole. A change in the wording moves these places.
  printAt(p, 11, 54, "POS-B");
  printAt(p, 12, 48, "ASC-B");
  printAt(p, 15, 20, dosText(kExplanation[5]));
}

void blankCell(Program& p, int column, int width) {
  setColor(p, 15, 7);
  printAt(p, kAnswerRow, column, std::string(static_cast<std::size_t>(width), ' '));
}

// The prompts

PromptOutcome askListing(Program& p, PluConcept& c) {
  // Each new request starts with the full default range; the listing needs no reset, as an
  // accepted answer sets it before the next prompt.
  c.range = PluRange{};
  if (!testPosItemText(p, c.frame.fileMissingFlag)) {
    showMissingPluFileBox(p);
    closeAllFiles(p);
    endProgram(p);
  }
  for (;;) {
    showEditorHelp(p, c.kit, kTypeHelp);
    std::string answer;
    setColor(p, 15, 1);
    c.kit.field.fieldType = FieldType::freeText;
    const int key = c.kit.editor(p, c.kit.field, kTypeColumn, kAnswerRow, 1, answer);
    if (isEscOrUp(key)) return PromptOutcome::leave;
    // Enter on an empty cell means all items, as the help line's type 3.
    if (trimBlanks(answer).empty()) answer = "3";
    if (answer == "1" || answer == "2" || answer == "3") {
      // The digit is the enumerator's value, "2" giving 2, so the PluListing values have to keep
      // the numbering shown in kTypeHelp.
      c.listing = static_cast<PluListing>(answer[0] - '0');
      setColor(p, 15, 7);
      printAt(p, kAnswerRow, kTypeColumn, answer);
      return PromptOutcome::next;
    }
    msgInvalid(p, c.kit);
  }
}

PromptOutcome askFrom(Program& p, PluConcept& c) {
  if (!askRangeFrom(p, c.kit, c.range, kAnswerRow, kFromColumn, {15, 7}))
    return PromptOutcome::restart;
  return PromptOutcome::next;
}

PromptOutcome askTo(Program& p, PluConcept& c) {
  if (!askRangeTo(p, c.kit, c.range, kAnswerRow, kToColumn, {15, 7})) return PromptOutcome::back;
  return PromptOutcome::next;
}

PromptOutcome askPrinter(Program& p, PluConcept& c) {
  setColor(p, 15, 7);
  // Clears all 80 columns of the row, so that no earlier message shows beside the printer
  // question.
  printAt(p, 24, 1, std::string(80, ' '));
  return printerAnswerLoop(p, c.kit);
}

// The report

struct Report {
  ReportPages pages;
  HeadingCounts headings{};
  long pluLines = 0;
  // Counted apart from pluLines: an item with two further usable recipes adds 1 there and 2 here.
  long duplicateLines = 0;
  bool printed = false;
  long itemCounter = 1;
};

void printPageHeader(Program& p, const PluConcept& c, const Report& r) {
  printPluPageHeader(p, c.kit.title, r.pages.pageNumber,
                     {kKindWord, 10, listingLabel(c.listing), kColumnHeading});
}

void nextLine(Program& p, const PluConcept& c, Report& r) {
  nextReportLine(p, r.pages, [&] { printPageHeader(p, c, r); });
}

// The defaults are what an item without a recipe prints: underscores filling the number and name
// columns, 7 and 24 wide.
struct LinkedRecipe {
  std::string number = std::string(7, '_');
  std::string name = std::string(24, '_');
};

void printPluLine(Program& p, const PosItem& item, const LinkedRecipe& recipe, bool duplicate) {
  PrintedLine line;
  addMode(line, PrintMode::condensed);
  addAt(line, 3, item.code());
  // A five-character code takes columns 3 to 7 and the name starts at 9, so the star fits between
  // them. The same line gets "DUP" at its right end.
  if (duplicate) addAt(line, 8, "*");
  addAt(line, 9, item.name());
  addAt(line, 34, recipe.number);
  addAt(line, 42, recipe.name);
  addItemAttributes(line, item, kPluConceptColumns);
  if (duplicate) addAt(line, 129, "DUP");
  lprintLine(p, line.bytes);
}

// The recipe an index entry names, by its number: a record free or no longer the number's is
// none, as if the entry were not there.
std::optional<LinkedRecipe> recipeOfEntry(Program& p, const PluConcept& c,
                                          const PluIndexRecord& entry) {
  // The index supplies only the number to look up; the number and name printed come from the
  // recipe record itself, the name cut to its column's 24 characters.
  const FoundItem<RecipeRecord> found =
      getConceptByNumber(p, c.frame.capacities, entry.recipeNumber());
  if (found.itemErrorFlag != 0) return std::nullopt;
  return LinkedRecipe{found.record.itemNumber(), leftText(found.record.description(), 24)};
}

void listItem(Program& p, const PluConcept& c, Report& r, const PluIndex& index,
              const PosItem& item) {
  const std::string code = item.code();
  LinkedRecipe recipe{std::string(7, ' '), std::string(24, ' ')};
  std::optional<PluHit> hit = findPluInIndex(p, index, code);
  if (hit) {
    std::optional<LinkedRecipe> linked = recipeOfEntry(p, c, hit->record);
    if (!linked) return;
    recipe = *linked;
  }
  const bool unlinked = !hit;
  // Decided before nextLine, so an item the listing leaves out uses no line and cannot start a
  // page.
  if (!listingKeeps(c.listing, !unlinked)) return;
  nextLine(p, c, r);
  printPluLine(p, item, unlinked ? LinkedRecipe{} : recipe, false);
  r.printed = true;
  ++r.pluLines;
  // Without a hit there is no place in the index from which to look for duplicates.
  if (!hit) return;
  // The listing is not asked again, since the item has already been kept. An entry whose recipe
  // cannot be read is passed over before nextLine, so it takes no line and is not counted.
  for (const PluHit& other : pluDuplicateWindow(p, index, *hit)) {
    std::optional<LinkedRecipe> linked = recipeOfEntry(p, c, other.record);
    if (!linked) continue;
    nextLine(p, c, r);
    printPluLine(p, item, *linked, true);
    ++r.duplicateLines;
  }
}

void listPosItem(Program& p, const PluConcept& c, Report& r, const PluIndex& index,
                 const PosItem& item) {
  setColor(p, 15, 7);
  printAt(p, 19, 70, printUsing("#######", {r.itemCounter}));
  ++r.itemCounter;
  // Range and listing are checked for headings too, after the counter has moved, so the number on
  // the screen is that of records read.
  if (!pluCatalogueKeeps(item, c.range, c.listing, r.pages)) return;
  if (pluLevel(item.code()) >= 4) {
    listItem(p, c, r, index, item);
    return;
  }
  r.printed = true;
  printPluHeading(p, r.pages, r.headings, item, [&] { printPageHeader(p, c, r); });
}

// The cancelled callback keeps a reference to the kit, so the result must not outlive it;
// printReport uses it only within the buildPluIndex call. onRow24 is copied into its callbacks
// because the local lambda is gone once this returns.
PluIndexMessages indexMessages(ScreenKit& kit) {
  auto onRow24 = [](Program& p, std::string_view text) {
    setColor(p, 15, 7);
    printAt(p, 24, 1, std::string(80, ' '));
    printAt(p, 24, 1, text);
  };
  PluIndexMessages m;
  m.creating = [onRow24](Program& p) { onRow24(p, kCreatingIndex); };
  // The progress figures share row 24 with the text: the creating message ends at column 49, the
  // entry count takes 59 to 63 and the percentage 70 to 76, so none overwrites another.
  m.recipeRead = [](Program& p, float percent) {
    setColor(p, 15, 7);
    printAt(p, 24, 70, printUsingCell("###.##%", {percent}));
  };
  m.entryWritten = [](Program& p, long count) {
    setColor(p, 15, 7);
    printAt(p, 24, 59, printUsingCell("#####", {count}));
  };
  m.sorting = [onRow24](Program& p) { onRow24(p, kSortingIndex); };
  // Asked while the index is being built, so that the user can stop before any item is read.
  m.cancelled = [&kit](Program& p) { return pausePrint(p, kit) == PauseState::cancelled; };
  return m;
}

void printReport(Program& p, PluConcept& c) {
  Report r;
  // The index has to be complete before the first item, as listItem looks up each PLU in it. It is
  // built again for each report.
  const PluIndex index =
      buildPluIndex(p, c.frame.capacities, c.frame.recipeFile, indexMessages(c.kit));
  // After a cancelled index the item file is never opened, so there is nothing to total or close
  // and only the progress box is erased.
  if (!index.cancelled) {
    openPosItemText(p);
    setProgressPosition(p);
    while (std::optional<PosItem> item = readPosItem(p)) {
      // Stopping here ends the reading but not the report: lines already printed still get their
      // totals.
      if (pausePrint(p, c.kit) == PauseState::cancelled) break;
      listPosItem(p, c, r, index, *item);
    }
    if (r.printed) {
      printCatalogueTotals(p, r.pages, r.headings, r.pluLines, r.duplicateLines);
      endPrintout(p);
      msgPrintDone(p, c.kit);
    }
    closeFile(p, kPosItemTextFileNumber);
  }
  eraseProgressBox(p);
}

void runMainScreen(Program& p, PluConcept& c) {
  drawMainScreen(p, c);
  ReportRequest request;
  // Three clearing steps for the three answer cells; the printer question and the report, the last
  // two prompt steps, have no cell of their own. The widths match those the prompts edit.
  request.clearingSteps = {[&] { blankCell(p, kTypeColumn, 1); },
                           [&] { blankCell(p, kFromColumn, 5); },
                           [&] { blankCell(p, kToColumn, 5); }};
  request.prompts = {[&] { return askListing(p, c); }, [&] { return askFrom(p, c); },
                     [&] { return askTo(p, c); }, [&] { return askPrinter(p, c); },
                     [&] {
                       printReport(p, c);
                       return PromptOutcome::restart;
                     }};
  restartPrompts(request);
  runReportRequest(request);
}

}  // namespace

void runPluConcept(Program& p) {
  PluConcept c;
  startCostingProgram(p, c.frame, c.kit,
                      handleRuntimeErrorFileMissing24(c.kit, c.frame.fileMissingFlag),
                      kPluConceptAccessRecord, AccessKeyBox::boxRoutines);
  runPosBatch(p);
  // The name is derived from the recipe file's, so this has to come after startCostingProgram has
  // been given the frame. The file stays open across requests, ready for each index build.
  openRandom(p, kRecipeLinkFileNumber,
             companionName(c.frame.recipeFile, companion_kind::kRecipeLink),
             static_cast<int>(RecipeLinkRecord::kLength));
  runMainScreen(p, c);
  closeAllFiles(p);
}

}  // namespace costos
