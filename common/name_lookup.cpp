/*
 * Lets the user find a catalogue item by part of its name and pick it from a scrolling list.
 * lookUpByName reads a fragment, builds an index file of the matching records, has it sorted, and
 * then reads the list lines from that file as the bar moves. The table in kindOf holds what
 * differs between the four catalogues. NameLookUp carries the fragment, the list position and the
 * choice between steps, with a flag for each kind telling whether its index holds the full
 * catalogue and can be reused. The index must be built, sorted and reopened before the list is
 * drawn.
 */
#include "common/name_lookup.h"

#include <algorithm>
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/list_pages.h"
#include "common/messages.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/data_file_names.h"
#include "datafiles/record.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "platform/screen.h"
#include "platform/sortkit.h"

namespace costos {

namespace {

constexpr int kFragmentCells = 32;
constexpr int kListFirstRow = kPickListFirstRow;
constexpr int kListLastRow = kPickListLastRow;
constexpr long kListLines = kPickListLines;
// One column right of the window's left side, which is drawn in column 37.
constexpr int kListColumn = 38;
// Position in the recipe record, counted from 1 like the other positions given to text().
constexpr int kRecipeRecordGroup = 579;

constexpr std::string_view kCreating = " Creando Indice, Favor de Esperar...  ";
constexpr std::string_view kSorting = " Ordenando Indice, Favor de Esperar...";
constexpr std::string_view kListKeys =
    " PgDn PgUp> desplazarse   <Enter> seleccionar   <END o C> cancelar ";
constexpr std::string_view kSortError =
    "*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";

// What differs between the four look-ups.
struct Kind {
  // A reference, so the form must live as long as the table that points to it.
  const NameIndexForm& form;
  int catalogueFile;
  int catalogueRecordLength;
  std::string_view helpText;
  std::string_view notFound;
  int messageBlanks;  // after the creating and sorting messages
  std::string_view progressMask;
  bool waitsAfterSortError;
  bool showsCountInSortError;
};

// The kind's value is used as the index, so the rows must stay in the order of the enumeration:
// recipe, ingredient, basic, superbasic. The table is static, so references to its rows stay valid
// after the call.
const Kind& kindOf(NameLookUpKind kind) {
  static constexpr int kIngredientLength = 123, kBasicLength = 270, kRecipeLength = 673;
  static const Kind kinds[] = {
      {kConceptNameIndex, kRecipeFileNumber, kRecipeLength,
       " Nombre del concepto a insertar.  Enter es todos.", " No encontró el concepto...", 42,
       "###.##%", true, false},
      {kIngredientNameIndex, kIngredientFileNumber, kIngredientLength,
       " Nombre del insumo a buscar.  Enter es todos.", " No encontró el insumo...", 42, "###.#%",
       false, false},
      {kBasicNameIndex, kBasicFileNumber, kBasicLength,
       " Nombre del básico a insertar.  Enter es todos.", " No encontró el básico...", 41,
       "###.##%", true, true},
      {kSuperbasicNameIndex, kSuperBasicFileNumber, kBasicLength,
       " Nombre del superbásico a insertar.  Enter es todos.", " No encontró el superbásico...", 41,
       "###.##%", true, false},
  };
  return kinds[static_cast<int>(kind)];
}

// The records of the kind's catalogue file: all three ingredient blocks for the ingredients.
long catalogueRecords(NameLookUpKind kind, const CapacityTable& capacities) {
  switch (kind) {
    case NameLookUpKind::recipe:
      return capacities.records(item_kind::kRecipe);
    case NameLookUpKind::ingredient:
      return capacities.records(item_kind::kRawMaterial) + capacities.records(item_kind::kLabour) +
             capacities.records(item_kind::kEquipment);
    case NameLookUpKind::basic:
      return capacities.records(item_kind::kBasic);
    case NameLookUpKind::superbasic:
      return capacities.records(item_kind::kSuperBasic);
  }
  // Reached only by a value outside the enumeration; a total of 0 makes the build loop do nothing.
  return 0;
}

// Draws a frame over rows 6-21 and columns 37-78, leaving 40 cells inside for the list lines.
void drawWindow(Program& p) {
  const std::string line = repeated(dosText("─"), 40);
  const std::string side = dosText("│");
  setColor(p, 15, 7);
  printAt(p, 6, 37, dosText("┌") + line + dosText("┐"));
  for (int row = kListFirstRow; row <= kListLastRow; ++row) {
    printAt(p, row, 37, side + std::string(40, ' ') + side);
  }
  printAt(p, 21, 37, dosText("└") + line + dosText("┘"));
  // The right side and the bottom edge are drawn a second time in 0 on 7 to give the box a shaded
  // look, so this pass must come after the first.
  setColor(p, 0, 7);
  for (int row = kListFirstRow; row <= kListLastRow; ++row) printAt(p, row, 78, side);
  printAt(p, 21, 38, line + dosText("┘"));
}

void showListKeys(Program& p) {
  blankRow23(p, 16, 15);
  // The two control codes are the up and down arrows of the DOS character set, printed ahead of
  // the key names.
  printAt(p, 23, 2, "  <\x18 \x19" + std::string(kListKeys));
  setColor(p, 7, 0);
}

}  // namespace

namespace {

[[noreturn]] void endWithSortErrorText(Program& p, const std::string& after, bool waitsForKey) {
  // Begins on a new line, then shows the text, waits if asked to, and closes the files before
  // ending. The wait comes first so that the message can be read while the program is still
  // running.
  printLine(p);
  printLineWrapped(p, std::string(kSortError) + after);
  if (waitsForKey) readKey(p);
  closeAllFiles(p);
  endProgram(p);
}

}  // namespace

// The kit's count is the true number kept; it is never cut to 16 bits.
void endWithNameIndexSortError(Program& p, NameLookUpKind lookUpKind, int returnCode, long count) {
  const Kind& kind = kindOf(lookUpKind);
  std::string after = basicStr(returnCode) + " ";
  // Only the basics' row of the table asks for the count, which follows the return code after a
  // dash.
  if (kind.showsCountInSortError) after += "-" + basicStr(count) + " ";
  endWithSortErrorText(p, after, kind.waitsAfterSortError);
}

// For sorts outside the name look-ups: it gives the return code only and ends without waiting for
// a key.
void endWithSortError(Program& p, int returnCode) {
  endWithSortErrorText(p, basicStr(returnCode) + " ", false);
}

namespace {

NameIndexRecord readIndexRecord(Program& p, const Kind& kind, long record) {
  return NameIndexRecord(kind.form, getRecord(p, kind.form.fileNumber, record));
}

// With a number of 7 characters and a group of 1, both layouts fill the 40 cells of the window: 7
// + 1 + 30 + 1 + 1, or 7 + 1 + 32. Full lines matter because the list is redrawn without clearing
// it first.
std::string listLine(NameLookUpKind kind, const NameIndexRecord& record) {
  if (kind == NameLookUpKind::recipe) {
    return record.itemNumber() + " " + padRight(record.name(), 30) + " " + record.group();
  }
  return record.itemNumber() + " " + padRight(record.name(), 32);
}

// The moving keys of the list; false for a key that does nothing.
bool moveList(NameLookUp& l, const Key& key) {
  // The move works on a copy, and the three values are written back together only if the key moved
  // something.
  ListPage page{l.listTop, l.listBottom, l.barRow};
  if (!movePickList(page, l.indexCount, keys::scanOf(key))) return false;
  l.listTop = page.listTop;
  l.listBottom = page.listBottom;
  l.barRow = page.barRow;
  return true;
}

bool isCancelKey(const Key& key) {
  // These are the keys named in the list's key line. Esc is not one of them, although it does
  // leave the fragment field.
  return keys::scanOf(key) == keys::kEnd || key == "C" || key == "c";
}

}  // namespace

const NameIndexForm& nameIndexFormOf(NameLookUpKind kind) {
  return kindOf(kind).form;
}

bool nameFragmentMatches(std::string_view description, std::string_view fragment, int width) {
  // A fragment longer than the searched width can't be found in it.
  if (fragment.size() > static_cast<std::size_t>(width)) return false;
  // Padding lets a fragment with trailing blanks match a short name: with width 5, "SAL  " is
  // found in "SAL" because the name is searched as "SAL  ". Upper and lower case are treated as
  // different.
  const std::string head = padRight(description, static_cast<std::size_t>(width));
  return std::string_view(head).find(fragment) != std::string_view::npos;
}

void openNameIndex(Program& p, NameLookUpKind kind, std::string_view ingredientFileName) {
  const NameIndexForm& form = nameIndexFormOf(kind);
  // The callers here close this file number first, so it is free to be opened again.
  openRandom(p, form.fileNumber, nameIndexFileName(form, ingredientFileName), form.recordLength);
}

long buildNameIndex(Program& p, NameLookUpKind kind, const std::string& nameFragment,
                    const CapacityTable& capacities, std::string_view ingredientFileName) {
  const Kind& k = kindOf(kind);
  // The lambda may keep a reference to k because the table row is static.
  return buildNameIndexAs(p, kind, k.form, nameIndexFileName(k.form, ingredientFileName),
                          nameFragment, capacities, [&k](Program& p, long r, long total) {
                            setColor(p, 16, 15);
                            // Worked out in double so that r * 100 can't overflow a long: record
                            // 250 of 2000 gives 12.5. The total is at least 1 whenever this runs,
                            // since the loop only enters for r <= total.
                            const float percent =
                                static_cast<float>(static_cast<double>(r) * 100 / total);
                            printAt(p, 23, 70, printUsing(k.progressMask, {percent}));
                          });
}

long buildNameIndexAs(Program& p, NameLookUpKind kind, const NameIndexForm& form,
                      std::string_view indexFile, const std::string& nameFragment,
                      const CapacityTable& capacities, const NameIndexProgress& progress) {
  const Kind& k = kindOf(kind);
  // The file must be closed before it is deleted. Deleting it matters because a shorter new index
  // would otherwise keep old records behind its last entry, and they would be sorted and counted
  // too.
  closeFile(p, form.fileNumber);
  if (fileExists(p, indexFile)) deleteFile(p, indexFile);
  openRandom(p, form.fileNumber, indexFile, form.recordLength);

  // A fragment of blanks only means no filter, so every listed item of the catalogue is taken.
  const bool filtered = !trimBlanks(nameFragment).empty();
  const long total = catalogueRecords(kind, capacities);
  long written = 0;
  for (long r = 1; r <= total; ++r) {
    // Called for skipped records as well, so the progress follows the catalogue and not the number
    // of matches.
    progress(p, r, total);
    const RecordBytes item(getRecord(p, k.catalogueFile, r),
                           static_cast<std::size_t>(k.catalogueRecordLength));
    const std::string number = item.text(1, 7);
    // A record past the end of a short file reads as zero bytes: no item, so nothing to list.
    if (item.byte(8) == kStatusFree || trimBlanks(number).empty()) continue;
    // Tests characters 4-7 of the number: "1230001" is left out and "1230002" is listed.
    if (midText(number, 4, 4) == "0001") continue;
    const std::string name = item.text(9, form.nameLength);
    if (filtered && !nameFragmentMatches(name, nameFragment)) continue;
    NameIndexRecord entry(form);
    entry.setName(name);
    entry.setItemNumber(number);
    if (kind == NameLookUpKind::recipe) entry.setGroup(item.text(kRecipeRecordGroup, 1));
    // Entries are numbered from 1 without gaps, so the file's record count equals the number
    // written. The reuse of a full index in lookUpByName depends on this.
    putRecord(p, form.fileNumber, ++written, entry.bytes());
  }
  return written;
}

void sortNameIndex(Program& p, NameLookUpKind kind, NameLookUp& lookUp,
                   std::string_view ingredientFileName) {
  const Kind& k = kindOf(kind);
  const std::string indexFile = nameIndexFileName(k.form, ingredientFileName);
  // The sort works on the file by its name, so the program lets go of it first and opens it again
  // only after success.
  closeFile(p, k.form.fileNumber);
  int returnCode = 0;
  long count = 0;
  sortKit(p, nameIndexSortParameters(k.form, indexFile), returnCode, count);
  lookUp.indexCount = count;
  // Doesn't return: any code other than kSorted ends the program here, so the index is never
  // opened unsorted.
  if (returnCode != sortkit_code::kSorted) endWithNameIndexSortError(p, kind, returnCode, count);
  openNameIndex(p, kind, ingredientFileName);
}

void drawNameLookUpList(Program& p, NameLookUpKind kind, const NameLookUp& lookUp) {
  const Kind& k = kindOf(kind);
  setColor(p, 15, 7);
  int row = kListFirstRow;
  // Records listTop to listBottom go on consecutive rows, so the range must not be longer than the
  // window has lines.
  for (long i = lookUp.listTop; i <= lookUp.listBottom; ++i, ++row) {
    printAt(p, row, kListColumn, listLine(kind, readIndexRecord(p, k, i)));
  }
  setColor(p, 15, 1);
  // Turns the bar's row back into a record number: with listTop 21 and the bar 4 rows below the
  // first, it is record 25. That line is then printed again in the bar's colour.
  const long highlighted = lookUp.listTop + lookUp.barRow - kListFirstRow;
  printAt(p, lookUp.barRow, kListColumn, listLine(kind, readIndexRecord(p, k, highlighted)));
}

bool lookUpByName(Program& p, ScreenKit& kit, NameLookUp& lookUp, NameLookUpKind kind,
                  const CostingFrame& frame) {
  const Kind& k = kindOf(kind);
  const CapacityTable& capacities = frame.capacities;
  const std::string_view ingredientFileName = frame.ingredientFile;
  // A reference into the flags, so the changes below are kept for the next look-up of this kind.
  int& indexValid = lookUp.indexValid[static_cast<std::size_t>(kind)];
  ScreenBuffer saved;
  saveScreen(p, saved);
  lookUp.lookupChosen = 0;
  // Each return goes through here, so the caller's screen is put back whether or not something was
  // chosen.
  auto leave = [&] {
    restoreScreen(p, saved);
    return lookUp.lookupChosen == 1;
  };

  kit.helpText = dosText(k.helpText);
  showHelpLine(p, kit);
  setColor(p, 16, 15);
  printAt(p, lookUp.lookupRow, lookUp.lookupColumn, std::string(kFragmentCells, ' '));
  setColor(p, 15, 1);
  kit.field.fieldType = FieldType::freeText;
  std::string typed;
  // The editor takes the column before the row, the reverse of printAt.
  const int exit =
      kit.editor(p, kit.field, lookUp.lookupColumn, lookUp.lookupRow, kFragmentCells, typed);
  // Leaves before the fragment or the index is touched, so an index that was valid stays valid.
  if (exit == exit_key::kEsc || exit == exit_key::kUp) return leave();

  if (typed.empty()) {
    // Blanks stand for the full catalogue, and the flag is left alone, so a complete index from
    // before can be used again.
    lookUp.nameFragment = std::string(kFragmentCells, ' ');
  } else {
    lookUp.nameFragment = typed;
    setColor(p, 16, 15);
    printAt(p, lookUp.lookupRow, lookUp.lookupColumn, typed);
    // The file is about to be replaced by a filtered index, so the old one no longer counts as
    // complete.
    indexValid = 0;
  }

  if (indexValid == 1) {
    // The index of an earlier empty-fragment look-up: its records are the count it kept.
    closeFile(p, k.form.fileNumber);
    openNameIndex(p, kind, ingredientFileName);
    // No sort runs on this path to supply the count, so it is taken from the file.
    lookUp.indexCount = recordCount(p, k.form.fileNumber);
  } else {
    const std::string blanks(static_cast<std::size_t>(k.messageBlanks), ' ');
    setColor(p, 16, 15);
    printAt(p, 23, 1, std::string(kCreating) + blanks);
    buildNameIndex(p, kind, lookUp.nameFragment, capacities, ingredientFileName);
    setColor(p, 16, 15);
    printAt(p, 23, 1, std::string(kSorting) + blanks);
    sortNameIndex(p, kind, lookUp, ingredientFileName);
    blankRow23(p, 15, 7);
    // Only an unfiltered index may be reused. After "SAL" the flag is 0, so a following empty
    // fragment rebuilds everything and sets it to 1, and the next empty one skips the build.
    indexValid = trimBlanks(lookUp.nameFragment).empty() ? 1 : 0;
  }

  drawWindow(p);
  showListKeys(p);
  // Must be handled before the list is drawn, because drawing reads the highlighted record even
  // when there is none. The message takes the place of the key line on row 23.
  if (lookUp.indexCount == 0) {
    blankRow23(p, 16, 15);
    printAt(p, 23, 2, dosText(k.notFound));
    bell(p);
    readKey(p);
    blankRow23(p, 15, 7);
    return leave();
  }

  lookUp.listTop = 1;
  lookUp.listBottom = std::min(kListLines, lookUp.indexCount);
  // The bar starts on the last line shown: with 5 entries it is 4 rows below the first row, and
  // with more than a page it is on the window's last row.
  lookUp.barRow = lookUp.indexCount > kListLines
                      ? kListLastRow
                      : static_cast<int>(lookUp.listBottom) + kListFirstRow - 1;
  drawNameLookUpList(p, kind, lookUp);
  for (;;) {
    const Key key = inkey(p);
    // inkey doesn't wait and gives an empty key when nothing was typed, so the loop keeps asking.
    if (key.empty()) continue;
    if (key[0] == keys::kEnter) {
      const long highlighted = lookUp.listTop + lookUp.barRow - kListFirstRow;
      lookUp.lookupChosen = 1;
      // Read from the index file, which therefore has to stay open while the list is up. It is
      // left open on return and closed by the next look-up of this kind.
      lookUp.lookupNumber = readIndexRecord(p, k, highlighted).itemNumber();
      return leave();
    }
    if (isCancelKey(key)) return leave();
    // Redraws only after a real move; other keys leave the list as it is.
    if (moveList(lookUp, key)) drawNameLookUpList(p, kind, lookUp);
  }
}

// The concepts are the recipe records. Like the three functions below, it returns true only after
// Enter on a line, and lookupNumber is then the item's number; on false, lookupNumber keeps its
// earlier value.
bool lookUpConceptByName(Program& p, ScreenKit& kit, NameLookUp& lookUp,
                         const CostingFrame& frame) {
  return lookUpByName(p, kit, lookUp, NameLookUpKind::recipe, frame);
}

bool lookUpIngredientByName(Program& p, ScreenKit& kit, NameLookUp& lookUp,
                            const CostingFrame& frame) {
  return lookUpByName(p, kit, lookUp, NameLookUpKind::ingredient, frame);
}

bool lookUpBasicByName(Program& p, ScreenKit& kit, NameLookUp& lookUp, const CostingFrame& frame) {
  return lookUpByName(p, kit, lookUp, NameLookUpKind::basic, frame);
}

bool lookUpSuperbasicByName(Program& p, ScreenKit& kit, NameLookUp& lookUp,
                            const CostingFrame& frame) {
  return lookUpByName(p, kit, lookUp, NameLookUpKind::superbasic, frame);
}

}  // namespace costos
