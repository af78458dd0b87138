#include "pos/posprice.h"

#include <source_location>
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "common/plu_codes.h"
#include "common/pos_files.h"
#include "common/pos_item_reader.h"
#include "common/program_frame.h"
#include "datafiles/company_config.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_link_record.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"
#include "platform/runner.h"
#include "pos/plu_index.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Actualiza precios";

constexpr int kNoticeTop = 6;
constexpr int kNoticeLeft = 16;
constexpr std::string_view kNoticeLines[] = {"┌─────────────────────────────────────────────┐",
                                             "│ Esta opción actualiza los precios de venta. │",
                                             "│ El sistema lee el archivo de Plus POS-B     │",
                                             "│ y crea un archivo interfase ASC-B.          │",
                                             "│ Para tener un catálogo actualizado de Plus  │",
                                             "│ presione el icono 05insvta con el mouse     │",
                                             "│ para que se instale el archivo POS-B.       │",
                                             "└─────────────────────────────────────────────┘"};
constexpr std::string_view kIconName = "05insvta";
constexpr std::string_view kNoticeShadowBottom = "─────────────────────────────────────────────┘";

constexpr std::string_view kTableLabel = "Tabla de precios";
constexpr int kTableRow = 16;
constexpr int kTableColumn = 21;

constexpr std::string_view kTableHelp =
    " Tabla de precios a actualizar. 1 a 4. Enter=1.  ESC=terminar. ";
constexpr std::string_view kCreatingIndex = "Creando indice PLU-CONCEPTO, favor de esperar...";
constexpr std::string_view kSortingIndex = "Ordenando indice PLU-CONCEPTO, favor de esperar...";
constexpr std::string_view kUpdating = " Actualizando precios.  Archivo POS-B --> Costos. ";
constexpr std::string_view kDone = "Fin de proceso...";

constexpr int kDivisionByZero = 11;

// What the program keeps from its start to its end.
struct PosPrice {
  CostingFrame frame;
  ScreenKit kit;
  std::string answer = " ";  // the table answer, shown again at the next prompt
  int table = 0;
  float vatPct = 0;  // the IVA the point-of-sale prices include, from the configuration
  long itemCounter = 0;
};

void clearRow23(Program& p, int foreground, int background) {
  setColor(p, foreground, background);
  printAt(p, 23, 1, std::string(80, ' '));
}

void showOnRow23(Program& p, std::string_view text) {
  clearRow23(p, 16, 15);
  printAt(p, 23, 2, text);
}

void drawNotice(Program& p) {
  setColor(p, 15, 7);
  int row = kNoticeTop;
  for (std::string_view line : kNoticeLines) printAt(p, row++, kNoticeLeft, dosText(line));
  setColor(p, 4, 7);
  printAt(p, 11, 36, kIconName);
  setColor(p, 0, 7);
  for (int r = 7; r <= 12; ++r) printAt(p, r, 62, dosText("│"));
  printAt(p, 13, 17, dosText(kNoticeShadowBottom));
}

void drawTableBox(Program& p) {
  setColor(p, 0, 7);
  printAt(p, kTableRow, 2, kTableLabel);
  setColor(p, 15, 7);
  printAt(p, 15, 19, dosText("┌───┐"));
  printAt(p, 16, 19, dosText("│ 9 │"));
  printAt(p, 17, 19, dosText("└───┘"));
  setColor(p, 0, 7);
  printAt(p, 16, 23, dosText("│"));
  printAt(p, 17, 20, dosText("───┘"));
}

void drawMainScreen(Program& p, PosPrice& c) {
  c.kit.title.programTitle = std::string(kProgramTitle);
  drawTitle(p, c.kit);
  drawNotice(p);
  drawTableBox(p);
}

// False when the user leaves the program.
bool askPriceTable(Program& p, PosPrice& c) {
  for (;;) {
    c.kit.helpText = std::string(kTableHelp);
    showHelpLine(p, c.kit);
    c.kit.field.fieldType = FieldType::digitsOnly;
    setColor(p, 15, 1);
    const int exit = c.kit.editor(p, c.kit.field, kTableColumn, kTableRow, 1, c.answer);
    if (exit == exit_key::kEsc || exit == exit_key::kUp) return false;
    if (trimBlanks(c.answer).empty()) c.answer = "1";
    if (std::optional<int> table = priceTableOfAnswer(c.answer)) {
      c.table = *table;
      setColor(p, 16, 15);
      printAt(p, kTableRow, kTableColumn, printUsingCell("#", {c.table}));
      return true;
    }
    msgInvalid(p, c.kit);
  }
}

// True for "1", false for Esc, "C" or "c".
bool confirmUpdate(Program& p, PosPrice& c) {
  for (;;) {
    askSaveCancelBack(p, c.kit);
    const std::string& key = c.kit.answerText;
    if (key == std::string(1, keys::kEsc) || key == "C" || key == "c") return false;
    if (key == "1") return true;
    msgInvalid(p, c.kit);
  }
}

}  // namespace

PluIndexMessages posPriceIndexMessages() {
  PluIndexMessages m;
  m.creating = [](Program& p) { showOnRow23(p, kCreatingIndex); };
  m.recipeRead = [](Program& p, float percent) {
    setColor(p, 16, 15);
    printAt(p, 23, 70, printUsingCell("###.##%  ", {percent}));
  };
  m.entryWritten = [](Program& p, long count) {
    setColor(p, 16, 15);
    printAt(p, 23, 63, printUsingCell("#####", {count}));
  };
  m.sorting = [](Program& p) { showOnRow23(p, kSortingIndex); };
  return m;
}

namespace {

// The new price into the recipe an index entry names, found by its number, when it is in use;
// the record goes back whole at once, only its sale price changed.
void storeSalePrice(Program& p, const PosPrice& c, const PluIndexRecord& entry, double posPrice) {
  FoundItem<RecipeRecord> recipe = getConceptByNumber(p, c.frame.capacities, entry.recipeNumber());
  if (recipe.itemErrorFlag != 0) return;
  if (static_cast<double>(c.vatPct) / 100 + 1 == 0) {
    reportError(p, kDivisionByZero, std::source_location::current());
    return;
  }
  recipe.record.setSalePrice(salePriceWithoutVat(posPrice, c.vatPct));
  putRecord(p, kRecipeFileNumber, recipe.recordNumber, recipe.record.bytes());
}

void updateItem(Program& p, PosPrice& c, const PluIndex& index, const PosItem& item) {
  setColor(p, 16, 15);
  printAt(p, 23, 70, printUsingCell("####", {c.itemCounter}));
  ++c.itemCounter;
  const std::string code = item.code();
  if (!isSaleItemPlu(code)) return;
  std::optional<PluHit> hit = findPluInIndex(p, index, code);
  if (!hit) return;
  std::optional<double> price = posSalePrice(item, c.table);
  if (!price) return;
  // Every recipe carrying the PLU, not only the entry the search happened to meet.
  for (const PluHit& entry : pluRun(p, index, *hit)) storeSalePrice(p, c, entry.record, *price);
}

void updatePrices(Program& p, PosPrice& c) {
  openPosItemText(p);
  c.itemCounter = 1;
  const PluIndex index =
      buildPluIndex(p, c.frame.capacities, c.frame.recipeFile, posPriceIndexMessages());
  showOnRow23(p, kUpdating);
  while (std::optional<PosItem> item = readPosItem(p)) updateItem(p, c, index, *item);
  closeFile(p, kPosItemTextFileNumber);
  bell(p);
  showOnRow23(p, kDone);
  locate(p, 23, 19);
  setCursorShown(p, true);
  readKey(p);
  clearRow23(p, 15, 7);
}

void runMainScreen(Program& p, PosPrice& c) {
  runStockAux(p);
  drawMainScreen(p, c);
  const CompanyConfig config(getRecord(p, kCompanyConfigFileNumber, 1));
  c.vatPct = config.pluVatPct();
  if (!testPosItemText(p, c.frame.fileMissingFlag)) {
    showMissingPluFileBox(p);
    return;
  }
  while (askPriceTable(p, c)) {
    if (confirmUpdate(p, c)) updatePrices(p, c);
  }
}

}  // namespace

std::optional<int> priceTableOfAnswer(std::string_view answer) {
  const std::string text = trimBlanks(answer);
  if (text.empty()) return 1;
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '4') return text[0] - '0';
  return std::nullopt;
}

std::optional<double> posSalePrice(const PosItem& item, int table) {
  std::string text;
  for (char ch : leftText(item.field(24 + table), 6)) {
    if (ch != ' ') text += ch;
  }
  std::size_t i = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  if (i < text.size() && text[i] == '.') ++i;
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  return item.price(table);
}

double salePriceWithoutVat(double posPrice, float vatPct) {
  const double price = posPrice / (static_cast<double>(vatPct) / 100 + 1);
  return price == 0 ? 0.0 : price;
}

void runPosPrice(Program& p) {
  PosPrice c;
  startCostingProgram(p, c.frame, c.kit,
                      handleRuntimeErrorFileMissing(c.kit, c.frame.fileMissingFlag),
                      kPosPriceAccessRecord);
  runPosBatch(p);
  openRandom(p, kRecipeLinkFileNumber,
             companionName(c.frame.recipeFile, companion_kind::kRecipeLink),
             static_cast<int>(RecipeLinkRecord::kLength));
  runMainScreen(p, c);
  closeAllFiles(p);
}

}  // namespace costos
