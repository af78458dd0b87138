#include "lookup/optfind.h"

#include <algorithm>
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/field_editor.h"
#include "common/list_pages.h"
#include "common/messages.h"
#include "common/option_match.h"
#include "common/program_frame.h"
#include "common/screen_kit.h"
#include "datafiles/menu_access_key.h"
#include "datafiles/option_index.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "platform/sortkit.h"

namespace costos {

namespace {

constexpr int kRowCells = 78;
constexpr PickListRows kOptionListRows{7, 14};
constexpr int kListColumn = 28;
constexpr std::string_view kHelp = " Nombre de la opción a buscar. Enter es todos";
constexpr std::string_view kCreating = "Creando Indice, Favor de Esperar...";
constexpr std::string_view kSorting = "Ordenando Indice, Favor de Esperar...";
constexpr std::string_view kSortError =
    "*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";
constexpr std::string_view kListKeys =
    "  <\x18 \x19 PgDn PgUp> desplazarse   <Enter> seleccionar   <END o C> cancelar ";
constexpr std::string_view kNotFound = " No encontró la opción...";
constexpr int kHostRow = 4;
constexpr int kHostColumn = 27;

void openIndex(Program& p, const std::string& indexFile) {
  openRandom(p, kOptionIndexFileNumber, indexFile, static_cast<int>(OptionIndexRecord::kLength));
}

// The search text, or nothing when the field was left with Esc or Up.
bool askSearchText(Program& p, ScreenKit& kit, const MenuOptionSearch& s, std::string& text) {
  kit.helpText = dosText(kHelp);
  if (s.showHelp) s.showHelp(p, kit);
  setColor(p, 16, 15);
  printAt(p, s.row, s.column, std::string(kOptionSearchCells, ' '));
  setColor(p, 15, 1);
  std::string typed;
  kit.field.fieldType = FieldType::freeText;
  const int exit = editField(p, kit.field, s.column, s.row, kOptionSearchCells, typed);
  if (exit == exit_key::kEsc || exit == exit_key::kUp) return false;
  if (typed.empty()) {
    text = std::string(kOptionSearchCells, ' ');
    return true;
  }
  text = leftText(typed, kOptionSearchCells);
  printAt(p, s.row, s.column, std::string(kOptionSearchCells, ' '));
  printAt(p, s.row, s.column, text);
  return true;
}

void buildIndex(Program& p, const MenuOptionSearch& s, const std::string& text,
                const std::string& indexFile) {
  setColor(p, 16, 15);
  printAt(p, 23, 1, padRight(kCreating, kRowCells));
  setColor(p, 7, 0);
  openIndex(p, indexFile);
  closeFile(p, kOptionIndexFileNumber);
  if (fileExists(p, indexFile)) deleteFile(p, indexFile);
  openIndex(p, indexFile);
  long written = 0;
  for (long i = 1; i <= s.records; ++i) {
    const MenuAccessKey option(getRecord(p, kMenuAccessKeyFileNumber, i));
    setColor(p, 16, 15);
    const auto percent = static_cast<float>(static_cast<double>(i) * 100 / s.records);
    printAt(p, 23, 70, printUsingCell("###.##%", {percent}) + "   ");
    if (option.isFree() || !optionMatches(option.optionDescription(), text)) continue;
    OptionIndexRecord entry;
    entry.setIndexDescription(option.optionDescription());
    entry.setIndexMenuOption(option.menuOption());
    entry.setIndexAccessKey(option.accessKey());
    entry.setIndexRecordNumber(static_cast<std::int16_t>(i));
    entry.setIndexKeepValue(static_cast<std::int16_t>(i));
    putRecord(p, kOptionIndexFileNumber, ++written, entry.bytes());
  }
  setColor(p, 7, 0);
}

// The kit's count, beyond 65,535 too; a failed sort ends the host without waiting for a key.
long sortIndex(Program& p, const MenuOptionSearch& s, const std::string& indexFile) {
  setColor(p, 16, 15);
  printAt(p, 23, 1, padRight(kSorting, kRowCells));
  setColor(p, 7, 0);
  closeFile(p, kOptionIndexFileNumber);
  int returnCode = 0;
  long count = 0;
  (s.sort ? s.sort : sortKit)(p, optionIndexSortParameters(indexFile), returnCode, count);
  if (returnCode != sortkit_code::kSorted) {
    printLine(p);
    printLineWrapped(p, std::string(kSortError) + basicStr(returnCode) + " ");
    closeAllFiles(p);
    endProgram(p);
  }
  openIndex(p, indexFile);
  setColor(p, 15, 7);
  printAt(p, 23, 1, std::string(80, ' '));
  return count;
}

void drawListFrame(Program& p) {
  const std::string side = dosText("│");
  const std::string line(49, dosText("─")[0]);
  setColor(p, 15, 7);
  printAt(p, 6, 27, dosText("┌") + line + dosText("┐"));
  for (int row = 7; row <= 20; ++row) printAt(p, row, 27, side + std::string(49, ' ') + side);
  printAt(p, 21, 27, dosText("└") + line + dosText("┘"));
  setColor(p, 0, 7);
  for (int row = 7; row <= 20; ++row) printAt(p, row, 78, side);
  printAt(p, 21, 28, line + dosText("┘"));
  setColor(p, 16, 15);
  printAt(p, 23, 1, std::string(80, ' '));
  printAt(p, 23, 2, std::string(kListKeys));
}

std::string optionLine(Program& p, long entry) {
  const OptionIndexRecord r(getRecord(p, kOptionIndexFileNumber, entry));
  return printUsingCell("####", {static_cast<int>(r.indexRecordNumber())}) + " " +
         r.indexDescription() + " " + r.indexMenuOption() + " " + r.indexAccessKey();
}

void drawList(Program& p, const ListPage& page) {
  setColor(p, 15, 7);
  for (long e = page.listTop; e <= page.listBottom; ++e) {
    printAt(p, kOptionListRows.firstRow + static_cast<int>(e - page.listTop), kListColumn,
            optionLine(p, e));
  }
  setColor(p, 15, 1);
  printAt(p, page.barRow, kListColumn, optionLine(p, highlightedRecord(page, kOptionListRows)));
}

void nothingFound(Program& p) {
  setColor(p, 16, 15);
  printAt(p, 23, 1, std::string(80, ' '));
  printAt(p, 23, 2, dosText(kNotFound));
  bell(p);
  readKey(p);
  printAt(p, 23, 1, std::string(80, ' '));
}

MenuOptionChoice chooseFromList(Program& p, long count) {
  if (count == 0) {
    nothingFound(p);
    return {};
  }
  ListPage page;
  page.listTop = 1;
  page.listBottom = std::min(kOptionListRows.lines, count);
  page.barRow = kOptionListRows.firstRow + static_cast<int>(page.listBottom) - 1;
  drawList(p, page);
  for (;;) {
    const Key key = readKey(p);
    if (key.size() == 1 && key[0] == keys::kEnter) {
      const OptionIndexRecord r(
          getRecord(p, kOptionIndexFileNumber, highlightedRecord(page, kOptionListRows)));
      return {1, r.indexRecordNumber()};
    }
    if (keys::scanOf(key) == keys::kEnd || key == "C" || key == "c") return {};
    if (movePickList(page, count, keys::scanOf(key), kOptionListRows)) drawList(p, page);
  }
}

}  // namespace

MenuOptionChoice findMenuOption(Program& p, ScreenKit& kit, const MenuOptionSearch& search) {
  ScreenBuffer saved;
  saveScreen(p, saved);
  MenuOptionChoice choice;
  std::string text;
  if (askSearchText(p, kit, search, text)) {
    const std::string indexFile = optionIndexFileName(search.ingredientFileName);
    buildIndex(p, search, text, indexFile);
    const long count = sortIndex(p, search, indexFile);
    drawListFrame(p);
    choice = chooseFromList(p, count);
  }
  restoreScreen(p, saved);
  return choice;
}

// Its own host: the session for the index's name, the access-key file as #41 and all its
// records; the choice is not handed on.
void runOptFind(Program& p) {
  ScreenKit kit;
  CostingFrame frame;
  p.onError = handleRuntimeError(kit);
  openDataFiles(p, frame, kit);
  openRandom(p, kMenuAccessKeyFileNumber, kMenuAccessKeyFile,
             static_cast<int>(MenuAccessKey::kLength));
  MenuOptionSearch search;
  search.records = recordCount(p, kMenuAccessKeyFileNumber);
  search.row = kHostRow;
  search.column = kHostColumn;
  search.ingredientFileName = frame.ingredientFile;
  search.showHelp = showHelpLine24;
  findMenuOption(p, kit, search);
  closeAllFiles(p);
}

}  // namespace costos
