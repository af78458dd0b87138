/*
 * Lets the user pick a recipe or a PLU by part of its name from a scrolling list over the current
 * screen. Both pick routines save the screen, ask for the name part, fill an index file with the
 * matching entries, have it sorted and show it through chooseFromList, then restore the screen on
 * whichever way they return. The recipe index of all entries is kept for later picks through the
 * flag and count in TwinWindows, whereas the PLU index is built anew each time. The index has to
 * be closed for the sort and opened again before the list reads it.
 */
#include "pos/plutwin_windows.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/list_pages.h"
#include "common/messages2.h"
#include "common/name_lookup.h"
#include "common/pos_files.h"
#include "common/pos_item_reader.h"
#include "common/sale_item_scan.h"
#include "datafiles/data_file_names.h"
#include "datafiles/name_index.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/sortkit.h"

namespace costos {

namespace {

// The PLU index of this editor: 1 24 name, 25 5 code, 30 2 flag.
constexpr NameIndexForm kTwinPluNameIndex{"105", 26, 31, 24, 25, 0, 30};
// An index record's item number is cut to this length, both in the list and in the code handed
// back.
constexpr int kPluCodeLength = 5;

constexpr std::string_view kCreating = "Creando Indice, Favor de Esperar...  ";
constexpr std::string_view kSorting = "Ordenando Indice, Favor de Esperar...";
// Both messages are 37 characters long; with 41 blanks they fill the 78 columns from 2 to 79 and
// wipe the earlier text of the row.
constexpr int kMessageBlanks = 41;
constexpr std::string_view kListKeys =
    " PgDn PgUp> desplazarse   <Enter> seleccionar   <END o C> cancelar ";

// What differs between the two windows.
struct TwinWindow {
  std::string_view help;
  int nameWidth;
  std::string_view notFound;
  int boxColumn;  // the list runs from the next column
  int boxWidth;
};

// The width is that of a list line: 7 for the number, a blank and 32 for the name make 40. The
// right border falls on column 11 + 40 + 1 = 52.
constexpr TwinWindow kRecipeWindow{" Nombre del concepto a insertar.  Enter es todos.", 32,
                                   " No encontró el concepto...", 11, 40};
// Here 5 for the code, a blank and 24 for the name make 30, with the right border on column 67.
constexpr TwinWindow kPluWindow{" Nombre del PLU a buscar.  Enter es todos.", 24,
                                " No encontró el plu...", 36, 30};

void blankRow23(Program& p, ScreenKit2& kit) {
  setColor(p, 7, 0);
  writeAt(p, kit, 23, 2, std::string(78, ' '));
}

void showOnRow23(Program& p, ScreenKit2& kit, std::string_view text) {
  setColor(p, 14, 4);
  writeAt(p, kit, 23, 2, text);
}

// The name part: none on Esc or Up; the typed text, or `width` blanks for every entry.
std::optional<std::string> askNamePart(Program& p, AltRecipeProgram& a, const TwinWindow& w,
                                       int row, int column) {
  showAltHelp(p, a.kit, w.help);
  const auto width = static_cast<std::size_t>(w.nameWidth);
  colorPair3(p, a.kit);
  writeAt(p, a.kit, row, column, std::string(width, ' '));
  a.kit.field.fieldType = FieldType::freeText;
  std::string typed;
  if (isEscOrUp(a.kit.editor(p, a.kit.field, column, row, w.nameWidth, typed))) {
    return std::nullopt;
  }
  // Blanks rather than an empty text stand for every entry; no value at all is kept for leaving
  // the window.
  if (typed.empty()) return std::string(width, ' ');
  colorPair3(p, a.kit);
  writeAt(p, a.kit, row, column, typed);
  return typed;
}

void showProgress(Program& p, ScreenKit2& kit, std::string_view mask, BasicNumber value) {
  colorPair3(p, kit);
  writeAt(p, kit, 23, 70, printUsing(mask, {value}));
}

// The form's code is part of the name, so forms with different codes get index files of their own
// beside the ingredient file.
std::string indexFileOf(const NameIndexForm& form, const AltRecipeProgram& a) {
  return companionName(a.frame.ingredientFile, form.code);
}

// Closes and sorts the index; the kit's count, or the end of the program on its error.
long sortTwinIndex(Program& p, SortKitRoutine sort, const NameIndexForm& form,
                   const std::string& indexFile,
                   const std::function<void(int returnCode, long count)>& onError) {
  closeFile(p, form.fileNumber);
  int returnCode = 0;
  long count = 0;
  sort(p, nameIndexSortParameters(form, indexFile), returnCode, count);
  // A negative count is a 16-bit number read as signed: -25536 stands for 40000 entries.
  if (count < 0) count += 65536;
  // Expected not to come back: both callers hand in a routine that ends the program, so the index
  // is not opened and listed after a failed sort.
  if (returnCode != sortkit_code::kSorted) onError(returnCode, count);
  openRandom(p, form.fileNumber, indexFile, form.recordLength);
  return count;
}

void drawWindowBox(Program& p, ScreenKit2& kit, const TwinWindow& w) {
  const auto width = static_cast<std::size_t>(w.boxWidth);
  std::string line;
  for (std::size_t i = 0; i < width; ++i) line += dosText("─");
  setColor(p, 14, 0);
  writeAt(p, kit, 6, w.boxColumn, dosText("┌") + line + dosText("┐"));
  for (int row = kPickListFirstRow; row <= kPickListLastRow; ++row) {
    writeAt(p, kit, row, w.boxColumn, dosText("│") + std::string(width, ' ') + dosText("│"));
  }
  writeAt(p, kit, 21, w.boxColumn, dosText("└") + line + dosText("┘"));
  blankRow23(p, kit);
  // Characters 18 and 19 hexadecimal are the up and down arrows of the DOS character set.
  showOnRow23(p, kit, "  <\x18 \x19" + std::string(kListKeys));
}

using ListLine = std::function<std::string(const NameIndexRecord&)>;

void drawList(Program& p, ScreenKit2& kit, const TwinWindow& w, const NameIndexForm& form,
              const ListPage& page, const ListLine& lineOf) {
  const int column = w.boxColumn + 1;
  setColor(p, 4, 4);
  // Wiping the rows first keeps remains of longer lines, or of a fuller page, from showing beside
  // the new entries.
  for (int row = kPickListFirstRow; row <= kPickListLastRow; ++row) {
    writeAt(p, kit, row, column, std::string(static_cast<std::size_t>(w.boxWidth), ' '));
  }
  auto entry = [&](long i) {
    return lineOf(NameIndexRecord(form, getRecord(p, form.fileNumber, i)));
  };
  setColor(p, 14, 4);
  int row = kPickListFirstRow;
  for (long i = page.listTop; i <= page.listBottom; ++i) writeAt(p, kit, row++, column, entry(i));
  setColor(p, 0, 7);
  // Writes the highlighted entry a second time in the bar's colours, so barRow and
  // highlightedRecord must speak of the same line.
  writeAt(p, kit, page.barRow, column, entry(highlightedRecord(page)));
  color7on0(p);
  color15(p);
}

// The list of the sorted index; the highlighted entry on Enter, none on End or "C".
std::optional<NameIndexRecord> chooseFromList(Program& p, ScreenKit2& kit, const TwinWindow& w,
                                              const NameIndexForm& form, long count,
                                              const ListLine& lineOf) {
  drawWindowBox(p, kit, w);
  // Handled before the list is drawn, because an empty index has no record to read or highlight.
  // The message stays until a key is pressed.
  if (count == 0) {
    blankRow23(p, kit);
    showOnRow23(p, kit, dosText(w.notFound));
    ringBell(p, kit);
    readKey(p);
    blankRow23(p, kit);
    return std::nullopt;
  }
  ListPage page;
  page.listTop = 1;
  page.listBottom = std::min(kPickListLines, count);
  // The bar starts on the last line shown: with 5 entries it stands four rows below the first and
  // Enter takes record 5.
  page.barRow = count > kPickListLines ? kPickListLastRow
                                       : static_cast<int>(page.listBottom) + kPickListFirstRow - 1;
  drawList(p, kit, w, form, page, lineOf);
  for (;;) {
    const Key key = readKey(p);
    if (key.empty()) continue;
    if (key[0] == keys::kEnter) {
      return NameIndexRecord(form, getRecord(p, form.fileNumber, highlightedRecord(page)));
    }
    if (keys::scanOf(key) == keys::kEnd || key == "C" || key == "c") return std::nullopt;
    // The page is drawn again, and its records read again, just when the key has moved something.
    if (movePickList(page, count, keys::scanOf(key))) drawList(p, kit, w, form, page, lineOf);
  }
}

}  // namespace

std::optional<std::string> pickTwinRecipe(Program& p, AltRecipeProgram& a, TwinWindows& w, int row,
                                          int column) {
  ScreenBuffer saved;
  saveScreen(p, saved);
  auto leave = [&](std::optional<std::string> choice) {
    restoreScreen(p, saved);
    return choice;
  };
  const NameIndexForm& form = kPickRecipeNameIndex;
  const std::string indexFile = indexFileOf(form, a);
  std::optional<std::string> part = askNamePart(p, a, kRecipeWindow, row, column);
  if (!part) return leave(std::nullopt);
  const bool all = trimBlanks(*part).empty();
  // A name part overwrites the index with a selection, so the full one no longer counts as built.
  // After Enter for all, a second Enter reuses the index and its count; a pick by name in between
  // makes the next Enter build it again.
  if (!all) w.recipeIndexBuilt = 0;
  if (w.recipeIndexBuilt == 1) {
    closeFile(p, form.fileNumber);
    openRandom(p, form.fileNumber, indexFile, form.recordLength);
  } else {
    const std::string blanks(kMessageBlanks, ' ');
    showOnRow23(p, a.kit, std::string(kCreating) + blanks);
    buildNameIndexAs(p, NameLookUpKind::recipe, form, indexFile, *part, a.frame.capacities,
                     [&a](Program& p, long r, long total) {
                       // Going through double keeps the fraction that whole-number division would
                       // drop: 1 of 8 shows as 12.5%.
                       showProgress(p, a.kit, "###.#%",
                                    static_cast<float>(static_cast<double>(r) * 100 / total));
                     });
    showOnRow23(p, a.kit, std::string(kSorting) + blanks);
    w.recipeCount = sortTwinIndex(p, w.sort, form, indexFile, [&p](int returnCode, long count) {
      endWithNameIndexSortError(p, NameLookUpKind::recipe, returnCode, count);
    });
    blankRow23(p, a.kit);
    // Set after the sort has succeeded, so the flag stands for a sorted index whose count is in
    // recipeCount.
    w.recipeIndexBuilt = all ? 1 : 0;
  }
  const std::optional<NameIndexRecord> chosen = chooseFromList(
      p, a.kit, kRecipeWindow, form, w.recipeCount,
      [](const NameIndexRecord& r) { return r.itemNumber() + " " + leftText(r.name(), 32); });
  return leave(chosen ? std::optional<std::string>(chosen->itemNumber()) : std::nullopt);
}

std::optional<PickedPlu> pickTwinPlu(Program& p, AltRecipeProgram& a, const TwinWindows& w, int row,
                                     int column) {
  ScreenBuffer saved;
  saveScreen(p, saved);
  auto leave = [&](std::optional<PickedPlu> choice) {
    restoreScreen(p, saved);
    return choice;
  };
  const NameIndexForm& form = kTwinPluNameIndex;
  const std::string indexFile = indexFileOf(form, a);
  std::optional<std::string> part = askNamePart(p, a, kPluWindow, row, column);
  if (!part) return leave(std::nullopt);

  // Cleared before the item file is opened and tested right after, so that the test speaks of this
  // open alone.
  a.frame.fileMissingFlag = 0;
  const std::string blanks(kMessageBlanks, ' ');
  showOnRow23(p, a.kit, std::string(kCreating) + blanks);
  closeFile(p, form.fileNumber);
  // Records are written from 1 upwards, so an old index has to go first: 3 new entries over 10 old
  // ones would leave 7 stale ones to be sorted in.
  if (fileExists(p, indexFile)) deleteFile(p, indexFile);
  openRandom(p, form.fileNumber, indexFile, form.recordLength);
  openPosItemText(p);
  if (a.frame.fileMissingFlag == 1) {
    closeFile(p, kPosItemTextFileNumber);
    showMissingFileBoxAt(p, a.kit, {7, 28, 14});
    return leave(std::nullopt);
  }
  long written = 0;
  scanSaleItemsByName(p, *part, kPluWindow.nameWidth,
                      [&](const std::string& code, const std::string& name) {
                        NameIndexRecord entry(form);
                        entry.setName(name);
                        entry.setItemNumber(code);
                        entry.setFlag(1);
                        // The number goes up before the write, so the first match becomes record 1
                        // and written doubles as the progress figure.
                        putRecord(p, form.fileNumber, ++written, entry.bytes());
                        showProgress(p, a.kit, "#####", written);
                      });
  closeFile(p, kPosItemTextFileNumber);
  showOnRow23(p, a.kit, std::string(kSorting) + blanks);
  const long count = sortTwinIndex(p, w.sort, form, indexFile,
                                   [&p](int returnCode, long) { endWithSortError(p, returnCode); });
  blankRow23(p, a.kit);
  const std::optional<NameIndexRecord> chosen =
      chooseFromList(p, a.kit, kPluWindow, form, count, [](const NameIndexRecord& r) {
        return leftText(r.itemNumber(), kPluCodeLength) + " " + r.name();
      });
  if (!chosen) return leave(std::nullopt);
  return leave(PickedPlu{leftText(chosen->itemNumber(), kPluCodeLength), chosen->name()});
}

}  // namespace costos
