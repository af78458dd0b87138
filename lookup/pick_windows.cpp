#include "lookup/pick_windows.h"

#include <algorithm>
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/handover.h"
#include "common/list_pages.h"
#include "common/messages.h"
#include "common/name_lookup.h"
#include "common/pos_item_reader.h"
#include "common/program_frame.h"
#include "common/sale_item_scan.h"
#include "common/screen_kit.h"
#include "datafiles/capacity_table.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/data_file_names.h"
#include "datafiles/record.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "platform/sortkit.h"

namespace costos {

namespace {

constexpr int kExchangeFileNumber = 8;
constexpr int kNameWidth = 32;
constexpr int kPluNameWidth = 24;
constexpr int kPluCodeCells = 5;
constexpr std::string_view kNoPluMessagePath = "\\COSTSYS2\\NOPLUMSG";
constexpr int kRowCells = 78;
constexpr int kCatalogueNamePosition = 9;
constexpr int kRecipeRecordLength = 673;
constexpr int kBasicRecordLength = 270;
constexpr int kIngredientRecordLength = 123;
constexpr std::size_t kIndexBlockBytes = 64 * 1024;

constexpr std::string_view kCreating = "Creando Indice, Favor de Esperar...";
constexpr std::string_view kSorting = "Ordenando Indice, Favor de Esperar...";
constexpr std::string_view kSortError =
    "*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";

// What differs between the five windows.
struct Window {
  const NameIndexForm& form;
  int catalogueFile;
  int catalogueRecordLength;
  std::string_view helpText;
  std::string_view heading;  // empty: the tall list has no sunken box and no heading
  std::string_view notFound;
  std::string_view listKeys;
  int fieldCells;
  std::string_view progressMask;
  bool sortErrorWaits;
  bool sortErrorShowsCount;
  bool wholeRowAfterSort;  // 80 blanks from column 1, not 78 from column 2
  bool tall;
  bool plu;  // the point-of-sale item text instead of a catalogue
};

constexpr std::string_view kKeys12 =
    " \x18 \x19 PgDn PgUp=desplazarse    Enter=insertar    END C=cancelar";
constexpr std::string_view kKeys15 =
    " \x18 \x19 PgDn PgUp=desplazarse,   Enter=insertar,   End C=cancelar";

const Window& windowOf(PickWindowKind kind) {
  static const Window windows[] = {
      {kPickRecipeNameIndex, kRecipeFileNumber, kRecipeRecordLength,
       " Nombre del concepto a insertar.  Enter es todos.", " Clave     Descripción de la receta",
       " No encontró el concepto...", kKeys12, kNameWidth - 3, "###.##%", true, false, false, false,
       false},
      {kBasicNameIndex, kBasicFileNumber, kBasicRecordLength,
       " Nombre del básico a insertar.  Enter es todos.", " Clave      Descripción del básico",
       " No encontró el básico...", kKeys12, kNameWidth, "###.##%", true, true, true, false, false},
      {kSuperbasicNameIndex, kSuperBasicFileNumber, kBasicRecordLength,
       " Nombre del superbásico a insertar.  Enter es todos.",
       " Clave   Descripción del superbásico", " No encontró el superbásico...", kKeys12,
       kNameWidth, "###.##%", true, false, true, false, false},
      {kIngredientNameIndex, kIngredientFileNumber, kIngredientRecordLength,
       " Nombre del insumo a buscar.  Enter es todos.", " Clave      Descripción del insumo",
       " No encontró el insumo...", kKeys12, kNameWidth, "###.#%", false, false, true, false,
       false},
      {kIngredientNameIndex, kIngredientFileNumber, kIngredientRecordLength,
       " Nombre del insumo a buscar.  Enter es todos.", "", " No encontró el insumo...", kKeys15,
       kNameWidth, "###.#%", false, false, true, true, false},
      {kPluNameIndex, 0, 0, " Nombre del PLU a buscar.  Enter es todos.",
       "Clave   Descripción del plu", " No encontró el plu...", kKeys12, kPluNameWidth, "#####",
       false, false, true, false, true},
  };
  return windows[static_cast<int>(kind)];
}

long catalogueRecords(PickWindowKind kind, const CapacityTable& c) {
  switch (kind) {
    case PickWindowKind::recipe:
      return c.records(item_kind::kRecipe);
    case PickWindowKind::basic:
      return c.records(item_kind::kBasic);
    case PickWindowKind::superbasic:
      return c.records(item_kind::kSuperBasic);
    case PickWindowKind::plu:
      return 0;
    case PickWindowKind::ingredient:
    case PickWindowKind::ingredientTall:
      break;
  }
  return c.records(item_kind::kRawMaterial) + c.records(item_kind::kLabour) +
         c.records(item_kind::kEquipment);
}

// The rows of the list.
PickListRows listRowsOf(const Window& w) {
  return w.tall ? PickListRows{7, 15} : PickListRows{9, 12};
}

// The colours of the messages on row 24 while building and sorting.
void messageColour(Program& p, const Window& w) {
  if (w.tall) {
    setColor(p, 16, 15);
  } else {
    setColor(p, 15, 7);
  }
}

void blankRow24(Program& p, bool wholeRow) {
  if (wholeRow) {
    printAt(p, 24, 1, std::string(80, ' '));
  } else {
    printAt(p, 24, 2, std::string(kRowCells, ' '));
  }
}

struct WindowRun {
  Program& p;
  const Window& w;
  PickWindowKind kind;
  CostingFrame frame;
  ScreenKit kit;
  std::string exchangeFile;
  std::string indexFile;
  PickExchange asRead;
  PluPickExchange pluAsRead;
  ScreenBuffer saved;
  int row = 1;
  int column = 1;
  long count = 0;
  ListPage page;
};

// Rows and columns that keep the field and its text inside the 80 × 25 cells.
void placeField(WindowRun& r) {
  const int row = r.w.plu ? r.pluAsRead.row() : r.asRead.row();
  const int column = r.w.plu ? r.pluAsRead.column() : r.asRead.column();
  r.row = std::clamp(row, 1, 25);
  r.column = std::clamp(column, 1, 81 - r.w.fieldCells);
}

// The PLU window's record carries the name too, and blanks whenever nothing was chosen.
void leave(WindowRun& r, int status, std::string_view key, std::string_view name = {}) {
  restoreScreen(r.p, r.saved);
  if (r.w.plu) {
    writePluPickResult(r.p, kExchangeFileNumber, r.exchangeFile, r.pluAsRead, status,
                       leftText(key, kPluCodeCells), name);
  } else {
    writePickResult(r.p, kExchangeFileNumber, r.exchangeFile, r.asRead, status, key);
  }
  closeAllFiles(r.p);
}

// The search text, or nothing when the user left the field with Esc or Up.
bool askFragment(WindowRun& r, std::string& fragment) {
  Program& p = r.p;
  r.kit.helpText = dosText(r.w.helpText);
  if (r.w.tall) {
    showHelpLine(p, r.kit);
    setColor(p, 16, 15);
  } else {
    showHelpLine24(p, r.kit);
    setColor(p, r.w.plu ? 16 : 15, r.w.plu ? 15 : 7);
  }
  printAt(p, r.row, r.column, std::string(static_cast<std::size_t>(r.w.fieldCells), ' '));
  setColor(p, 15, 1);
  r.kit.field.fieldType = FieldType::freeText;
  std::string typed;
  const int exit = r.kit.editor(p, r.kit.field, r.column, r.row, r.w.fieldCells, typed);
  if (exit == exit_key::kEsc || exit == exit_key::kUp) return false;
  const auto width = static_cast<std::size_t>(r.w.plu ? kPluNameWidth : kNameWidth);
  if (typed.empty() || typed == std::string(width, ' ')) {
    fragment = std::string(width, ' ');
    return true;
  }
  fragment = typed.substr(0, static_cast<std::size_t>(r.w.fieldCells));
  setColor(p, 16, 15);
  if (r.kind == PickWindowKind::recipe || r.w.plu) {
    printAt(p, r.row, r.column, std::string(static_cast<std::size_t>(r.w.fieldCells), ' '));
  }
  if (r.kind == PickWindowKind::ingredient || r.kind == PickWindowKind::ingredientTall) {
    setCursorShown(p, true);
  }
  printAt(p, r.row, r.column, fragment);
  return true;
}

void buildIndex(WindowRun& r, const std::string& fragment) {
  Program& p = r.p;
  const NameIndexForm& form = r.w.form;
  messageColour(p, r.w);
  printAt(p, 24, 2, padRight(kCreating, kRowCells));
  locate(p, 23, 2);
  closeFile(p, form.fileNumber);
  if (fileExists(p, r.indexFile)) deleteFile(p, r.indexFile);
  // Written in order from record 1, so as one stream in blocks rather than a write per record.
  openOutput(p, form.fileNumber, r.indexFile);
  std::string block;
  auto flush = [&] {
    writeText(p, form.fileNumber, block, false);
    block.clear();
  };

  const bool all = fragment == std::string(kNameWidth, ' ');
  const long total = catalogueRecords(r.kind, r.frame.capacities);
  for (long i = 1; i <= total; ++i) {
    messageColour(p, r.w);
    const auto percent = static_cast<float>(static_cast<double>(i) * 100 / total);
    printAt(p, 24, 70, printUsing(r.w.progressMask, {percent}));
    const RecordBytes item(getRecord(p, r.w.catalogueFile, i),
                           static_cast<std::size_t>(r.w.catalogueRecordLength));
    const std::string number = item.text(1, 7);
    // A record past the end of a short file reads as zero bytes: it is no item.
    if (item.byte(8) == kStatusFree || trimBlanks(number).empty()) continue;
    if (midText(number, 4, 4) == "0001") continue;
    const std::string name = item.text(kCatalogueNamePosition, form.nameLength);
    if (!all && !nameFragmentMatches(name, fragment)) continue;
    NameIndexRecord entry(form);
    entry.setName(name);
    entry.setItemNumber(number);
    block += entry.bytes();
    if (block.size() >= kIndexBlockBytes) flush();
  }
  flush();
}

// The sale items of "ASC-B" whose name (as read) holds the fragment; a blank name is listed and
// sorted under the short name. Without the file the missing-file box is shown and nothing is
// listed: false.
bool buildPluIndex(WindowRun& r, const std::string& fragment) {
  Program& p = r.p;
  const NameIndexForm& form = r.w.form;
  setColor(p, 15, 7);
  printAt(p, 24, 2, padRight(kCreating, kRowCells));
  locate(p, 23, 2);
  closeFile(p, form.fileNumber);
  if (fileExists(p, r.indexFile)) deleteFile(p, r.indexFile);
  openOutput(p, form.fileNumber, r.indexFile);
  if (!fileExists(p, kPosItemTextFile)) {
    shell(p, kNoPluMessagePath);
    return false;
  }
  std::string block;
  long accepted = 0;
  openPosItemText(p);
  scanSaleItemsByName(p, fragment, kPluNameWidth,
                      [&](const std::string& code, const std::string& name) {
                        NameIndexRecord entry(form);
                        entry.setName(name);
                        entry.setItemNumber(code);
                        block += entry.bytes();
                        setColor(p, 15, 7);
                        printAt(p, 24, 70, printUsing(r.w.progressMask, {++accepted}));
                        locate(p, 23, 2);
                        if (block.size() >= kIndexBlockBytes) {
                          writeText(p, form.fileNumber, block, false);
                          block.clear();
                        }
                      });
  closeFile(p, kPosItemTextFileNumber);
  writeText(p, form.fileNumber, block, false);
  return true;
}

// A failed sort ends the window there, without the screen or the hand-over.
void sortIndex(WindowRun& r, SortKitRoutine sort) {
  Program& p = r.p;
  const NameIndexForm& form = r.w.form;
  messageColour(p, r.w);
  printAt(p, 24, 2, padRight(kSorting, kRowCells));
  locate(p, 23, 2);
  closeFile(p, form.fileNumber);
  int returnCode = 0;
  long count = 0;
  sort(p, nameIndexSortParameters(form, r.indexFile), returnCode, count);
  if (returnCode != sortkit_code::kSorted) {
    printLine(p);
    std::string text = std::string(kSortError) + basicStr(returnCode) + " ";
    if (r.w.sortErrorShowsCount) text += "-" + basicStr(count) + " ";
    printLineWrapped(p, text);
    if (r.w.sortErrorWaits) readKey(p);
    closeAllFiles(p);
    endProgram(p);
  }
  // The kit's count is the number of records kept, beyond 65,535 too.
  r.count = count;
  openRandom(p, form.fileNumber, r.indexFile, form.recordLength);
  blankRow24(p, r.w.wholeRowAfterSort);
  locate(p, 23, 2);
}

void drawListScreen(WindowRun& r) {
  Program& p = r.p;
  setColor(p, 15, 7);
  if (r.w.plu) {
    drawRaisedBox(p, {6, 44, 15, 33});
    setColor(p, 15, 7);
    drawSunkenBox(p, {8, 45, 12, 31});
    setColor(p, 0, 7);
    printAt(p, 7, 46, padRight(dosText(r.w.heading), 30));
  } else {
    drawRaisedBox(p, {6, 37, 15, 40});
  }
  if (!r.w.tall && !r.w.plu) {
    setColor(p, 15, 7);
    drawSunkenBox(p, {8, 38, 12, 38});
    setColor(p, 0, 7);
    printAt(p, 7, 39, padRight(dosText(r.w.heading), 38));
  }
  const int keyForeground = r.w.tall ? 15 : 16;
  const int keyBackground = r.w.tall ? 1 : 15;
  if (r.w.tall) {
    setColor(p, 16, 15);
  } else {
    setColor(p, 15, 7);
  }
  printAt(p, 24, 2, std::string(kRowCells, ' '));
  printAt(p, 24, 2, std::string(r.w.listKeys));
  setColor(p, keyForeground, keyBackground);
  printAt(p, 24, 3, "\x18");
  printAt(p, 24, 5, "\x19");
  printAt(p, 24, 7, "PgDn");
  printAt(p, 24, 12, "PgUp");
  printAt(p, 24, 32, "Enter");
  printAt(p, 24, 50, r.w.tall ? "End" : "END");
  printAt(p, 24, 54, "C");
  locate(p, 23, 2);
  setColor(p, 7, 0);
}

std::string entryLine(const WindowRun& r, long entry) {
  const NameIndexRecord record(r.w.form, getRecord(r.p, r.w.form.fileNumber, entry));
  if (r.w.plu) return leftText(record.itemNumber(), kPluCodeCells) + " " + record.name();
  const int nameShown = r.w.tall ? kNameWidth : kNameWidth - 2;
  return record.itemNumber() + " " + padRight(record.name(), static_cast<std::size_t>(nameShown));
}

long entryUnderBar(const WindowRun& r) {
  return r.page.listTop + r.page.barRow - listRowsOf(r.w).firstRow;
}

void drawList(WindowRun& r) {
  Program& p = r.p;
  const PickListRows rows = listRowsOf(r.w);
  const int listColumn = r.w.plu ? 47 : (r.w.tall ? 38 : 39);
  setColor(p, 15, 7);
  for (long e = r.page.listTop; e <= r.page.listBottom; ++e) {
    printAt(p, rows.firstRow + static_cast<int>(e - r.page.listTop), listColumn, entryLine(r, e));
  }
  setColor(p, 15, 1);
  printAt(p, r.page.barRow, listColumn, entryLine(r, entryUnderBar(r)));
  if (r.w.tall) setCursorShown(p, true);
}

void nothingFound(WindowRun& r) {
  Program& p = r.p;
  setColor(p, 16, 15);
  printAt(p, 24, 2, std::string(kRowCells, ' '));
  printAt(p, 24, 2, dosText(r.w.notFound));
  locate(p, 23, 2);
  bell(p);
  readKey(p);
  switch (r.kind) {
    case PickWindowKind::plu:
    case PickWindowKind::ingredient:
      blankRow24(p, false);
      break;
    case PickWindowKind::ingredientTall:
      blankRow24(p, true);
      break;
    default:
      setColor(p, 15, 7);
      blankRow24(p, false);
  }
  locate(p, 23, 2);
}

}  // namespace

const NameIndexForm& pickWindowIndexForm(PickWindowKind kind) {
  return windowOf(kind).form;
}

void runPickWindow(Program& p, PickWindowKind kind, SortKitRoutine sort) {
  WindowRun r{p, windowOf(kind), kind, {}, {}, {}, {}, {}, {}, {}, 1, 1, 0, {}};
  if (kind == PickWindowKind::ingredient || kind == PickWindowKind::ingredientTall) {
    r.kit.editor = editFieldFiltered;
  }
  r.kit.messageLine = MessageLine::row24;
  p.onError = handleRuntimeError24(r.kit);
  openDataFiles(p, r.frame, r.kit);
  r.indexFile = nameIndexFileName(r.w.form, r.frame.ingredientFile);
  if (r.w.plu) {
    r.exchangeFile = pluPickExchangeFileName(r.frame.ingredientFile);
    r.pluAsRead = readPluPickExchange(p, kExchangeFileNumber, r.exchangeFile);
  } else {
    r.exchangeFile = pickExchangeFileName(r.frame.ingredientFile);
    r.asRead = readPickExchange(p, kExchangeFileNumber, r.exchangeFile);
  }
  placeField(r);
  saveScreen(p, r.saved);

  std::string fragment;
  if (!askFragment(r, fragment)) return leave(r, 0, "");
  if (r.w.plu) {
    if (!buildPluIndex(r, fragment)) return leave(r, 0, "");
  } else {
    buildIndex(r, fragment);
  }
  sortIndex(r, sort);
  drawListScreen(r);
  if (r.count == 0) {
    nothingFound(r);
    return leave(r, 0, "");
  }

  const PickListRows rows = listRowsOf(r.w);
  r.page.listTop = 1;
  r.page.listBottom = std::min(rows.lines, r.count);
  r.page.barRow = rows.firstRow + static_cast<int>(r.page.listBottom) - 1;
  drawList(r);
  for (;;) {
    const Key key = readKey(p);
    if (key.size() == 1 && key[0] == keys::kEnter) {
      const NameIndexRecord chosen(r.w.form, getRecord(p, r.w.form.fileNumber, entryUnderBar(r)));
      return leave(r, kPickChosen, chosen.itemNumber(), chosen.name());
    }
    if (keys::scanOf(key) == keys::kEnd || key == "C" || key == "c") {
      const NameIndexRecord shown(r.w.form, getRecord(p, r.w.form.fileNumber, entryUnderBar(r)));
      return leave(r, 0, shown.itemNumber());
    }
    if (movePickList(r.page, r.count, keys::scanOf(key), rows)) drawList(r);
  }
}

void runPickRec(Program& p) {
  runPickWindow(p, PickWindowKind::recipe, sortKit);
}
void runPickBas(Program& p) {
  runPickWindow(p, PickWindowKind::basic, sortKit);
}
void runPickSup(Program& p) {
  runPickWindow(p, PickWindowKind::superbasic, sortKit);
}
void runPickIns(Program& p) {
  runPickWindow(p, PickWindowKind::ingredient, sortKit);
}
void runPickIns2(Program& p) {
  runPickWindow(p, PickWindowKind::ingredientTall, sortKit);
}
void runPickPlu(Program& p) {
  runPickWindow(p, PickWindowKind::plu, sortKit);
}

}  // namespace costos
