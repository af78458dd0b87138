#include "session/option_lookup.h"

#include <algorithm>
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/field_editor.h"
#include "common/messages2.h"
#include "common/name_lookup.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/option_index.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/sortkit.h"

namespace costos {

namespace {

constexpr int kAccessKeyLimit = 1000;
constexpr int kSearchCells = 30;
constexpr int kListFirstRow = kPickListFirstRow;
constexpr int kListLastRow = kPickListLastRow;
constexpr long kListLines = kPickListLines;
constexpr int kListColumn = 21;
constexpr int kPageLines = 50;
constexpr int kSheetLinesOnePage = 57;
constexpr int kSheetLinesMorePages = 56;
constexpr int kHeaderWidth = 59;

constexpr std::string_view kSearchHelp = " Nombre de la opción a buscar. Enter es todos";
constexpr std::string_view kCreating = "Creando Indice, Favor de Esperar...  ";
constexpr std::string_view kSorting = "Ordenando Indice, Favor de Esperar...";
constexpr std::string_view kListKeys =
    " PgDn PgUp> desplazarse   <Enter> seleccionar   <END o C> cancelar ";
constexpr std::string_view kNotFound = " No encontró la opción...";

// The printer's mode codes, ESC ! n: they take no column on the line.
constexpr int kEmphasized = 8;
constexpr int kDoubleWidth = 40;
constexpr int kNormal = 0;
std::string escBang(int mode) {
  return std::string{'\x1b', '!', static_cast<char>(mode)};
}

void blankRow23(Program& p, ScreenKit2& kit) {
  color7on0(p);
  writeAt(p, kit, 23, 2, std::string(78, ' '));
}

std::string programOf(Program& p, int recordNumber) {
  return MenuProgram(getRecord(p, kMenuProgramFileNumber, recordNumber)).optionProgram();
}

OptionIndexRecord readIndexRecord(Program& p, long record) {
  return OptionIndexRecord(getRecord(p, kOptionIndexFileNumber, record));
}

// The search text as typed, or nothing on Esc or Up; an empty text is 30 blanks.
std::optional<std::string> askSearchText(Program& p, ScreenKit2& kit, const OptionSearch& s) {
  kit.helpText = dosText(kSearchHelp);
  showHelpLineV2(p, kit);
  colorPair3(p, kit);
  writeAt(p, kit, s.row, s.column, std::string(kSearchCells, ' '));
  kit.field.fieldType = FieldType::freeText;
  std::string typed;
  const int exit = kit.editor(p, kit.field, s.column, s.row, kSearchCells, typed);
  if (exit == exit_key::kEsc || exit == exit_key::kUp) return std::nullopt;
  if (typed.empty()) return std::string(kSearchCells, ' ');
  colorPair3(p, kit);
  writeAt(p, kit, s.row, s.column, typed);
  return typed;
}

// Builds and sorts the index for the search; the records kept.
long prepareOptionIndex(Program& p, ScreenKit2& kit, std::string_view searchText,
                        std::string_view indexFile) {
  const std::string blanks(41, ' ');
  color14on4(p);
  writeAt(p, kit, 23, 2, std::string(kCreating) + blanks);
  buildOptionIndex(p, kit, searchText, indexFile);
  color14on4(p);
  writeAt(p, kit, 23, 2, std::string(kSorting) + blanks);
  const long count = sortOptionIndex(p, indexFile);
  blankRow23(p, kit);
  return count;
}

void drawListBox(Program& p, ScreenKit2& kit) {
  const std::string line = repeated(dosText("─"), 56);
  color14on0(p);
  writeAt(p, kit, 6, 20, dosText("┌") + line + dosText("┐"));
  const std::string side = dosText("│");
  for (int row = kListFirstRow; row <= kListLastRow; ++row) {
    writeAt(p, kit, row, 20, side + std::string(56, ' ') + side);
  }
  writeAt(p, kit, 21, 20, dosText("└") + line + dosText("┘"));
  blankRow23(p, kit);
  color14on4(p);
  writeAt(p, kit, 23, 2, "  <\x18 \x19" + std::string(kListKeys));
}

std::string listLine(Program& p, const OptionIndexRecord& r) {
  const int number = r.indexRecordNumber();
  return printUsing("#### ", {number}) + r.indexDescription() + " " + r.indexMenuOption() + " " +
         r.indexAccessKey() + " " + programOf(p, number);
}

// The pick list over `count` index records; the chosen record number or nothing.
std::optional<int> pickFromList(Program& p, long count) {
  ListPage page;
  page.listTop = 1;
  page.listBottom = std::min(kListLines, count);
  page.barRow = static_cast<int>(page.listBottom) + kListFirstRow - 1;
  showOptionPage(p, page);
  for (;;) {
    const Key key = inkey(p);
    if (key.empty()) continue;
    if (key[0] == keys::kEnter)
      return readIndexRecord(p, highlightedRecord(page)).indexRecordNumber();
    if (keys::scanOf(key) == keys::kEnd || key == "C" || key == "c") return std::nullopt;
    if (movePickList(page, count, keys::scanOf(key))) showOptionPage(p, page);
  }
}

// The printed list's state: the page under way and its list lines, and the lines printed.
struct ListPrint {
  int page = 0;
  int linesOnPage = 0;
  long printed = 0;
};

// `text` from 1-based `column` of the printed line (TAB): the line is padded up to there.
void tab(std::string& line, int column, std::string_view text) {
  line = padRight(line, static_cast<std::size_t>(column - 1)) + std::string(text);
}

void printOptionListHeader(Program& p, ScreenKit2& kit, int page) {
  lprintLine(p, escBang(kEmphasized) + " ");
  lprintLine(p, repeated(dosText("═"), kHeaderWidth) + escBang(kNormal) + " ");
  std::string dateLine;
  tab(dateLine, 2, "FECHA: " + kit.title.day + "-" + kit.title.month + "-" + kit.title.year);
  tab(dateLine, 51, printUsing("HOJA: ###", {page}));
  lprintLine(p, dateLine);
  std::string menus;
  tab(menus, 16, "MENUS");
  lprintLine(p, escBang(kDoubleWidth) + menus);
  const std::string& company = kit.title.companyName;
  std::string companyLine;
  const int width = static_cast<int>(company.size());
  tab(companyLine, std::max(1, (kHeaderWidth - width) / 2 + 1), company);
  lprintLine(p, escBang(kNormal) + companyLine);
  lprintLine(p, " CLAVES DE MENUS" + escBang(kNormal) + " ");
  lprintLine(p, dosText("╒════╤═══════════════════════════════╤═══════╤═════╤══════╕"));
  lprintLine(p, dosText("│ NUM│     D E S C R I P C I O N     │ MENU  │CLAVE│PROGRM│"));
  lprintLine(p, dosText("└────┴───────────────────────────────┴───────┴─────┴──────┘"));
}

// The header before the first line, and a new page after 50.
void checkPage(Program& p, ScreenKit2& kit, ListPrint& l) {
  if (l.page == 0) {
    l.page = 1;
    printOptionListHeader(p, kit, l.page);
    l.linesOnPage = 1;
  } else if (l.linesOnPage < kPageLines) {
    ++l.linesOnPage;
  } else {
    printerFormFeed(p);
    ++l.page;
    printOptionListHeader(p, kit, l.page);
    l.linesOnPage = 1;
  }
}

void printOptionLine(Program& p, const OptionIndexRecord& r, std::string_view program) {
  std::string line;
  tab(line, 3, printUsing("####", {static_cast<int>(r.indexRecordNumber())}));
  tab(line, 8, r.indexDescription());
  tab(line, 40, r.indexMenuOption());
  tab(line, 48, r.indexAccessKey());
  tab(line, 54, program);
  lprintLine(p, escBang(kNormal) + line);
}

void printOptions(Program& p, ScreenKit2& kit, long count) {
  ListPrint l;
  for (long i = 1; i <= count; ++i) {
    const OptionIndexRecord r = readIndexRecord(p, i);
    const std::string program = programOf(p, r.indexRecordNumber());
    pausePrintV2(p, kit);
    if (kit.pauseState == PauseState::cancelled) break;
    const float percent = static_cast<float>(static_cast<double>(i) * 100 / count);
    writeAtAndStay(p, kit, 23, 70, printUsing("###.#%", {percent}));
    checkPage(p, kit, l);
    printOptionLine(p, r, program);
    ++l.printed;
  }
  if (l.printed == 0) return;
  lprintLine(p, "");
  lprintLine(p, printUsing("TOTAL: ####", {l.printed}));
  const int sheet = l.page == 1 ? kSheetLinesOnePage : kSheetLinesMorePages;
  for (int k = sheet - l.linesOnPage - 2; k > 0; --k) lprintLine(p, "");
  endPrintout(p);
  msgPrintDoneV2(p, kit);
}

}  // namespace

void openOptionIndex(Program& p, std::string_view indexFileName) {
  openRandom(p, kOptionIndexFileNumber, indexFileName,
             static_cast<int>(OptionIndexRecord::kLength));
}

long buildOptionIndex(Program& p, ScreenKit2& kit, std::string_view searchText,
                      std::string_view indexFileName) {
  closeFile(p, kOptionIndexFileNumber);
  openOptionIndex(p, indexFileName);  // so that there is a file to delete
  closeFile(p, kOptionIndexFileNumber);
  deleteFile(p, indexFileName);
  openOptionIndex(p, indexFileName);
  // A record past the end of a short key file reads as NUL bytes, a blank option "in use": it
  // holds no option, so the index leaves it out.
  const long stored = recordCount(p, kMenuAccessKeyFileNumber);
  long written = 0;
  for (int r = 1; r <= kAccessKeyLimit; ++r) {
    const float percent = static_cast<float>(static_cast<double>(r) * 100 / kAccessKeyLimit);
    writeAtAndStay(p, kit, 23, 70, printUsing("###.#%", {percent}));
    if (r > stored) continue;
    const MenuAccessKey option(getRecord(p, kMenuAccessKeyFileNumber, r));
    if (option.isFree() || !optionMatches(option.optionDescription(), searchText)) continue;
    OptionIndexRecord entry;
    entry.setIndexDescription(option.optionDescription());
    entry.setIndexMenuOption(option.menuOption());
    entry.setIndexAccessKey(option.accessKey());
    entry.setIndexRecordNumber(static_cast<std::int16_t>(r));
    entry.setIndexKeepValue(static_cast<std::int16_t>(r));
    putRecord(p, kOptionIndexFileNumber, ++written, entry.bytes());
  }
  return written;
}

long sortOptionIndex(Program& p, std::string_view indexFileName) {
  closeFile(p, kOptionIndexFileNumber);
  int returnCode = 0;
  long count = 0;
  sortKit(p, optionIndexSortParameters(indexFileName), returnCode, count);
  // The same failure as the ingredient look-up's index: the code, and no key awaited.
  if (returnCode != sortkit_code::kSorted) {
    endWithNameIndexSortError(p, NameLookUpKind::ingredient, returnCode, count);
  }
  openOptionIndex(p, indexFileName);
  return count;
}

void showOptionPage(Program& p, const ListPage& page) {
  color14on4(p);
  int row = kListFirstRow;
  for (long i = page.listTop; i <= page.listBottom; ++i, ++row) {
    printAt(p, row, kListColumn, listLine(p, readIndexRecord(p, i)));
  }
  color0on7(p);
  printAt(p, page.barRow, kListColumn, listLine(p, readIndexRecord(p, highlightedRecord(page))));
}

std::optional<int> pickOptionByName(Program& p, ScreenKit2& kit, const OptionSearch& search) {
  ScreenBuffer saved;
  saveScreen(p, saved);
  std::optional<int> chosen;
  if (const std::optional<std::string> text = askSearchText(p, kit, search)) {
    const std::string indexFile = optionIndexFileName(search.ingredientFileName);
    const long count = prepareOptionIndex(p, kit, *text, indexFile);
    drawListBox(p, kit);
    if (count == 0) {
      blankRow23(p, kit);
      color14on4(p);
      writeAtAndStay(p, kit, 23, 2, dosText(kNotFound));
      ringBell(p, kit);
      readKey(p);
      blankRow23(p, kit);
    } else {
      chosen = pickFromList(p, count);
    }
    closeFile(p, kOptionIndexFileNumber);
  }
  restoreScreen(p, saved);
  return chosen;
}

void printOptionKeyList(Program& p, ScreenKit2& kit, const OptionSearch& search) {
  ScreenBuffer saved;
  saveScreen(p, saved);
  if (const std::optional<std::string> text = askSearchText(p, kit, search)) {
    const std::string indexFile = optionIndexFileName(search.ingredientFileName);
    const long count = prepareOptionIndex(p, kit, *text, indexFile);
    showPrintInstructionsV2(p, kit);
    if (kit.answerText == "1") {
      msgPrintingV2(p, kit);
      printOptions(p, kit, count);
    }
    closeFile(p, kOptionIndexFileNumber);
  }
  restoreScreen(p, saved);
}

}  // namespace costos
