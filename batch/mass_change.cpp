#include "batch/mass_change.h"

#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "datafiles/data_file_names.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/output.h"

namespace costos {

namespace {

constexpr int kF8 = 66;

constexpr std::string_view kFromHelp =
    " Número del concepto desde donde se quiere sustituir. F8=consulta ESC=terminar";
constexpr std::string_view kToHelp =
    " Número del concepto hasta donde se quiere sustituir. F8=consulta  F10=mismo";
constexpr std::string_view kGroupHelp = " Grupo para consulta.  Enter=todos. ";

constexpr std::string_view kFirstRecipe = "6010001";
constexpr std::string_view kFirstName = "PRIMERO";
constexpr std::string_view kLastName = "ULTIMO";

constexpr int kWarningColumn = 21;
constexpr std::string_view kWarningLine3 =
    "│ Se recomienda obtener un respaldo, como seguridad !!!   │";
constexpr std::string_view kWarningLine6 =
    "│ Indique correctamente el rango o selección de conceptos.│";
constexpr std::string_view kCaution = "CUIDADO!!!... ESTE PROCESO ES MUY DELICADO.";

constexpr std::string_view kClosingBox[] = {"┌─────────┐", "│ Cambios │", "│         │",
                                            "│ 99999   │", "└─────────┘"};

// Where the component lists of each record lie.
constexpr int kRecipeLists[] = {205, 315, 425};
constexpr int kRecipeListSlots = 10;
constexpr int kBasicSlotsAt = 51;
constexpr int kBasicSlots = 20;
constexpr int kGroupByte = 579;

void printDos(Program& p, int row, int column, std::string_view utf8) {
  printAt(p, row, column, dosText(utf8));
}

void blanks(Program& p, int row, int column, int count) {
  printAt(p, row, column, std::string(static_cast<std::size_t>(count), ' '));
}

std::string zeroPadded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

bool isBlank(std::string_view text) {
  return trimBlanks(text).empty();
}

// A number cell in 16 on 15 and, when given, the first 30 characters of its name in 15 on 7.
void showNumberAndName(Program& p, int row, int column, std::string_view number, int nameColumn,
                       std::string_view name) {
  setColor(p, 16, 15);
  printAt(p, row, column, padRight(number, 7));
  if (nameColumn == 0) return;
  setColor(p, 15, 7);
  printAt(p, row, nameColumn, padRight(leftText(name, 30), 30));
}

void clearNumberAndName(Program& p, int row, int column, int length, int nameColumn,
                        int nameLength) {
  setColor(p, 16, 15);
  blanks(p, row, column, length);
  setColor(p, 15, 7);
  blanks(p, row, nameColumn, nameLength);
}

// The look-up of `kind` typed at (row, column); the index file is closed again at once.
bool lookUp(Program& p, MassChange& c, NameLookUpKind kind, int row, int column,
            std::optional<NameLookUpKind> stale) {
  c.lookUp.lookupRow = row;
  c.lookUp.lookupColumn = column;
  bool chosen = lookUpByName(p, c.kit, c.lookUp, kind, c.frame);
  closeFile(p, nameIndexFormOf(kind).fileNumber);
  if (stale) c.lookUp.indexValid[static_cast<std::size_t>(*stale)] = 0;
  return chosen;
}

void drawMainScreen(Program& p, MassChange& c) {
  const MassChangeForm& form = c.form;
  c.kit.title.programTitle = dosText(form.programTitle);
  drawTitle(p, c.kit);
  setColor(p, 7, 0);
  drawRangeLabels(p);
  setColor(p, 0, 7);
  printDos(p, form.boxTitle.row, form.boxTitle.column, form.boxTitle.text);
  printDos(p, 15, 2, form.fourthLabel);
  printDos(p, 17, 2, form.fifthLabel);
  setColor(p, 15, 7);
  for (int i = 0; i < 5; ++i) printDos(p, 14 + i, form.boxLeft, form.box[i]);
  setColor(p, 0, 7);
  for (int row = 15; row <= 17; ++row) printDos(p, row, 21, "│");
  printDos(p, form.boxBottomEdge.row, form.boxBottomEdge.column, form.boxBottomEdge.text);
}

// A recipe number typed as a range limit: its record (a free one is a limit too) and name.
bool acceptRecipeLimit(Program& p, MassChange& c, const std::string& text, std::string& number,
                       std::string& name, long& record) {
  if (checkConceptNumber(p, c.frame.capacities, text) != 0) return false;
  FoundItem<RecipeRecord> found = getConceptByNumber(p, c.frame.capacities, text);
  number = text;
  name = found.record.description();
  record = found.recordNumber;
  return true;
}

PromptOutcome promptFrom(Program& p, MassChange& c) {
  MassChangeValues& v = c.values;
  for (;;) {
    showMassChangeHelp(p, c.kit, kFromHelp);
    showWarningBox(p, c);
    std::string text = v.fromNumber;
    int key = editMassChangeField(p, c, 7, 13, 7, FieldType::digitsOnly, text);
    restoreScreen(p, c.kit.buffers[0]);
    if (key == kF8) {
      if (!lookUp(p, c, NameLookUpKind::recipe, 7, 23, c.form.staleAfterRecipeLookUp)) continue;
      text = c.lookUp.lookupNumber;
    } else if (key == exit_key::kEsc || key == exit_key::kUp) {
      return PromptOutcome::leave;
    }
    if (isBlank(text)) {
      v.fromNumber = std::string(kFirstRecipe);
      v.fromName = padRight(kFirstName, 30);
      v.fromRecord = 1;
    } else if (!acceptRecipeLimit(p, c, text, v.fromNumber, v.fromName, v.fromRecord)) {
      msgInvalid(p, c.kit);
      continue;
    }
    showNumberAndName(p, 7, 13, v.fromNumber, 23, v.fromName);
    return PromptOutcome::next;
  }
}

PromptOutcome promptTo(Program& p, MassChange& c) {
  MassChangeValues& v = c.values;
  const CapacityTable& capacities = c.frame.capacities;
  for (;;) {
    showMassChangeHelp(p, c.kit, kToHelp);
    std::string text = v.toNumber;
    int key = editMassChangeField(p, c, 9, 13, 7, FieldType::digitsOnly, text);
    if (key == kF8) {
      if (!lookUp(p, c, NameLookUpKind::recipe, 9, 23, c.form.staleAfterRecipeLookUp)) continue;
      text = c.lookUp.lookupNumber;
    } else if (key == exit_key::kF10) {
      text = v.fromNumber;
    } else if (key == exit_key::kEsc || key == exit_key::kUp) {
      return PromptOutcome::restart;
    }
    if (isBlank(text)) {
      int categories = capacities.categories(item_kind::kRecipe);
      int items = capacities.itemsPerCategory(item_kind::kRecipe);
      v.toNumber = "6" + zeroPadded(categories, 2) + zeroPadded(items, 4);
      v.toName = padRight(kLastName, 30);
      v.toRecord = capacities.records(item_kind::kRecipe);
    } else {
      std::string number;
      std::string name;
      long record = 0;
      if (!acceptRecipeLimit(p, c, text, number, name, record) || record < v.fromRecord) {
        msgInvalid(p, c.kit);
        continue;
      }
      v.toNumber = number;
      v.toName = name;
      v.toRecord = record;
    }
    showNumberAndName(p, 9, 13, v.toNumber, 23, v.toName);
    return PromptOutcome::next;
  }
}

void showGroup(Program& p, const MassChangeValues& v) {
  setColor(p, 16, 15);
  printAt(p, 11, 19, padRight(v.group, 1));
}

PromptOutcome promptRecipeGroup(Program& p, MassChange& c) {
  showMassChangeHelp(p, c.kit, kGroupHelp);
  std::string text = c.values.group;
  int key = editMassChangeField(p, c, 11, 19, 1, FieldType::freeText, text);
  if (key == exit_key::kEsc || key == exit_key::kUp) {
    showGroup(p, c.values);
    return PromptOutcome::back;
  }
  c.values.group = text.empty() ? std::string(" ") : text.substr(0, 1);
  showGroup(p, c.values);
  return PromptOutcome::next;
}

// The fourth and fifth fields of the substitutions: an item number at (row, 13) with its name
// at (row, 23). The fifth refuses the fourth's item and edits with the warning box over the
// screen.
struct ItemFieldPrompt {
  int row;
  std::string_view help;
  bool withWarningBox;
  const std::string* refusedNumber;  // none for the fourth field
  std::string* number;
  std::string* name;
};

PromptOutcome promptItemField(Program& p, MassChange& c, const ItemFieldPrompt& field) {
  const MassChangeForm& form = c.form;
  for (;;) {
    showMassChangeHelp(p, c.kit, field.help);
    if (field.withWarningBox) showWarningBox(p, c);
    std::string text = *field.number;
    int key = editMassChangeField(p, c, field.row, 13, 7, FieldType::digitsOnly, text);
    if (field.withWarningBox) restoreScreen(p, c.kit.buffers[0]);
    if (key == kF8) {
      if (!lookUp(p, c, form.itemLookUp, field.row, 23, form.staleAfterItemLookUp)) continue;
      text = c.lookUp.lookupNumber;
    } else if (key == exit_key::kEsc || key == exit_key::kUp) {
      showNumberAndName(p, field.row, 13, *field.number, 23, *field.name);
      return PromptOutcome::back;
    }
    if (form.checkNumber(p, c.frame.capacities, text) != 0) {
      msgInvalid(p, c.kit);
      continue;
    }
    ItemName item = form.readItem(p, c.frame.capacities, text);
    if (item.itemErrorFlag != 0) {
      msgNotFound(p, c.kit);
      continue;
    }
    if (field.refusedNumber && text == *field.refusedNumber) {
      msgInvalid(p, c.kit);
      continue;
    }
    *field.number = text;
    *field.name = item.description;
    showNumberAndName(p, field.row, 13, *field.number, 23, *field.name);
    return PromptOutcome::next;
  }
}

PromptOutcome promptOldItem(Program& p, MassChange& c) {
  MassChangeValues& v = c.values;
  return promptItemField(p, c, {15, c.form.fourthHelp, false, nullptr, &v.oldNumber, &v.oldName});
}

PromptOutcome confirm(Program& p, MassChange& c) {
  return confirmSavePrompt(p, c.kit);
}

void showClosingBox(Program& p, MassChange& c, long changes) {
  saveScreen(p, c.kit.buffers[0]);
  setColor(p, 15, 7);
  for (int i = 0; i < 5; ++i) printDos(p, 10 + i, 35, kClosingBox[i]);
  setColor(p, 0, 7);
  for (int row = 11; row <= 13; ++row) printDos(p, row, 45, "│");
  printDos(p, 14, 36, "─────────┘");
  setColor(p, 15, 7);
  printAt(p, 13, 37, printUsingCell("#####", {changes}));
  c.kit.answerText = waitRunEnd(p);
  restoreScreen(p, c.kit.buffers[0]);
  setColor(p, 15, 7);
  blanks(p, 23, 1, 80);
}

PromptOutcome runChange(Program& p, MassChange& c) {
  const MassChangeForm& form = c.form;
  const MassChangeValues& v = c.values;
  setColor(p, 16, 15);
  blanks(p, 23, 1, 80);
  std::string message = dosText(form.runPrefix) + v.oldNumber;
  if (!form.runMiddle.empty()) message += dosText(form.runMiddle) + v.newNumber;
  message += dosText(form.runSuffix);
  setColor(p, form.runColour.foreground, form.runColour.background);
  printAt(p, 23, 2, message);

  MassChangeRun run;
  run.fromRecord = v.fromRecord;
  run.toRecord = v.toRecord;
  run.group = v.group.empty() ? ' ' : v.group[0];
  run.oldNumber = v.oldNumber;
  run.newNumber = v.newNumber;
  run.quantity = v.quantity;
  run.action = form.action;
  run.progressMask = form.progressMask;
  long changes = walkRecipes(p, c.frame.capacities, run);
  showClosingBox(p, c, changes);
  return PromptOutcome::restart;
}

// The walk over the recipes: the records are changed in memory, slot by slot as the lists are
// read, and each one is written once, whole, when its scan is over and its bytes differ.
class Walk {
 public:
  Walk(Program& p, const CapacityTable& capacities, const MassChangeRun& run)
      : p_(p), capacities_(capacities), run_(run) {}

  long changes() const { return changes_; }

  void recipe(long record) {
    RecipeRecord recipe(getRecord(p_, kRecipeFileNumber, record));
    showProgress(recipe.bytes(), record);
    if (skipped(recipe, record)) return;
    const std::string before = recipe.bytes();
    for (int list : kRecipeLists) {
      for (int slot = 0; slot < kRecipeListSlots; ++slot) {
        int at = list + kComponentSlotLength * slot;
        if (recipe.raw.byte(at) == ' ') break;
        recipeLine(recipe.raw, at);
      }
    }
    if (recipe.bytes() != before) putRecord(p_, kRecipeFileNumber, record, recipe.bytes());
  }

 private:
  void showProgress(const std::string& bytes, long record) {
    setColor(p_, 16, 15);
    printAt(p_, 23, 62, bytes.substr(0, 7));
    float share = run_.toRecord > 0
                      ? static_cast<float>(record) * 100.0f / static_cast<float>(run_.toRecord)
                      : 0.0f;
    printAt(p_, 23, 70, printUsingCell(run_.progressMask, {share}));
  }

  // Free records, other groups and category titles; and a record that does not carry its own
  // number (one past the end of the file reads as zero bytes), which is no recipe to change.
  bool skipped(const RecipeRecord& recipe, long record) const {
    if (recipe.isFree()) return true;
    if (run_.group != ' ' &&
        recipe.raw.byte(kGroupByte) != static_cast<unsigned char>(run_.group)) {
      return true;
    }
    const std::string& bytes = recipe.bytes();
    if (bytes.compare(3, 4, "0001") == 0) return true;
    std::optional<ItemNumber> own = itemNumberOfRecord(capacities_, DataFile::Recipe, record);
    return !own || bytes.compare(0, 7, own->text()) != 0;
  }

  static std::string numberAt(const RecordBytes& raw, int at) {
    return raw.bytes().substr(static_cast<std::size_t>(at - 1), 7);
  }

  void apply(RecordBytes& raw, int at) {
    if (run_.action == MassChangeAction::setQuantity) {
      raw.setSingle(at + 7, run_.quantity);
    } else {
      raw.setText(at, 7, run_.newNumber);
    }
    ++changes_;
  }

  // A slot compared as an ingredient line.
  void ingredientLine(RecordBytes& raw, int at) {
    if (raw.bytes().compare(static_cast<std::size_t>(at - 1), 7, run_.oldNumber) == 0) {
      apply(raw, at);
    }
  }

  // A básico line compared with the old básico, the básico read for whether it is in use.
  void basicLine(RecordBytes& raw, int at) {
    std::string number = numberAt(raw, at);
    if (getBasicByNumber(p_, capacities_, number).itemErrorFlag != 0) return;
    if (number == run_.oldNumber) apply(raw, at);
  }

  bool changesIngredients() const { return run_.action != MassChangeAction::replaceBasic; }

  void recipeLine(RecordBytes& raw, int at) {
    char kind = static_cast<char>(raw.byte(at));
    if (kind == '4') {
      if (changesIngredients()) {
        basic(numberAt(raw, at));
      } else {
        basicLine(raw, at);
      }
    } else if (kind == '5') {
      superbasic(numberAt(raw, at));
    } else if (kind >= '1' && kind <= '3' && changesIngredients()) {
      ingredientLine(raw, at);
    }
  }

  void basic(const std::string& number) {
    FoundItem<BasicRecord> found = getBasicByNumber(p_, capacities_, number);
    if (found.itemErrorFlag != 0) return;
    RecordBytes& raw = found.record.raw;
    const std::string before = raw.bytes();
    forEachSlot(raw, [&](int at) { ingredientLine(raw, at); });
    if (raw.bytes() != before) putRecord(p_, kBasicFileNumber, found.recordNumber, raw.bytes());
  }

  void superbasic(const std::string& number) {
    FoundItem<BasicRecord> found = getSuperbasicByNumber(p_, capacities_, number);
    if (found.itemErrorFlag != 0) return;
    RecordBytes& raw = found.record.raw;
    const std::string before = raw.bytes();
    forEachSlot(raw, [&](int at) {
      bool basicLineHere = raw.byte(at) == '4';
      if (!changesIngredients()) {
        if (basicLineHere) basicLine(raw, at);
      } else if (basicLineHere) {
        basic(numberAt(raw, at));
      } else {
        ingredientLine(raw, at);
      }
    });
    if (raw.bytes() != before) {
      putRecord(p_, kSuperBasicFileNumber, found.recordNumber, raw.bytes());
    }
  }

  template <class Visit>
  static void forEachSlot(const RecordBytes& raw, Visit visit) {
    for (int slot = 0; slot < kBasicSlots; ++slot) {
      int at = kBasicSlotsAt + kComponentSlotLength * slot;
      if (raw.byte(at) == ' ') break;
      visit(at);
    }
  }

  Program& p_;
  const CapacityTable& capacities_;
  const MassChangeRun& run_;
  long changes_ = 0;
};

}  // namespace

ItemName readIngredientName(Program& p, const CapacityTable& capacities, std::string_view number) {
  FoundItem<IngredientRecord> found = getIngredientByNumber(p, capacities, number);
  return {found.itemErrorFlag, found.record.description()};
}

ItemName readBasicName(Program& p, const CapacityTable& capacities, std::string_view number) {
  FoundItem<BasicRecord> found = getBasicByNumber(p, capacities, number);
  return {found.itemErrorFlag, found.record.descriptionField()};
}

void showMassChangeHelp(Program& p, ScreenKit& kit, std::string_view utf8) {
  kit.helpText = dosText(utf8);
  showHelpLine(p, kit);
}

void showWarningBox(Program& p, MassChange& c) {
  saveScreen(p, c.kit.buffers[0]);
  setColor(p, 15, 7);
  printDos(p, 6, kWarningColumn, "┌" + repeated("─", 57) + "┐");
  printDos(p, 7, kWarningColumn, "│" + std::string(57, ' ') + "│");
  printDos(p, 8, kWarningColumn, kWarningLine3);
  printDos(p, 9, kWarningColumn, c.form.warningLines[0]);
  printDos(p, 10, kWarningColumn, c.form.warningLines[1]);
  printDos(p, 11, kWarningColumn, kWarningLine6);
  printDos(p, 12, kWarningColumn, "└" + repeated("─", 57) + "┘");
  setColor(p, 16, 15);
  printAt(p, 7, 23, kCaution);
  setColor(p, 0, 7);
  for (int row = 7; row <= 11; ++row) printDos(p, row, 79, "│");
  printDos(p, 12, 22, repeated("─", 57) + "┘");
}

int editMassChangeField(Program& p, MassChange& c, int row, int column, int length, FieldType type,
                        std::string& text) {
  if (isBlank(text)) text.clear();
  setColor(p, 15, 1);
  c.kit.field.fieldType = type;
  return c.kit.editor(p, c.kit.field, column, row, length, text);
}

long walkRecipes(Program& p, const CapacityTable& capacities, const MassChangeRun& run) {
  Walk walk(p, capacities, run);
  for (long record = run.fromRecord; record <= run.toRecord; ++record) walk.recipe(record);
  return walk.changes();
}

void runMassChange(Program& p, const MassChangeForm& form, FifthField fifth) {
  MassChange c{form, {}, {}, {}, {}};
  startCostingProgram(p, c.frame, c.kit, handleRuntimeError(c.kit), form.accessRecord);
  runStockAux(p);
  drawMainScreen(p, c);

  ReportRequest request;
  request.clearingSteps = {[&] {
                             clearNumberAndName(p, 7, 13, 7, 23, 30);
                             c.values.fromNumber = std::string(7, ' ');
                             c.values.fromName.clear();
                             c.values.fromRecord = 0;
                           },
                           [&] {
                             clearNumberAndName(p, 9, 13, 7, 23, 30);
                             c.values.toNumber = std::string(7, ' ');
                             c.values.toName.clear();
                             c.values.toRecord = 0;
                           },
                           [&] {
                             clearNumberAndName(p, 11, 19, 1, 23, 10);
                             c.values.group = " ";
                           },
                           [&] {
                             clearNumberAndName(p, 15, 13, 7, 23, 30);
                             c.values.oldNumber = std::string(7, ' ');
                             c.values.oldName.clear();
                           },
                           [&] { fifth.clear(p, c); }};
  request.prompts = {[&] { return promptFrom(p, c); },        [&] { return promptTo(p, c); },
                     [&] { return promptRecipeGroup(p, c); }, [&] { return promptOldItem(p, c); },
                     [&] { return fifth.prompt(p, c); },      [&] { return confirm(p, c); },
                     [&] { return runChange(p, c); }};
  restartPrompts(request);
  runReportRequest(request);
  closeAllFiles(p);
}

void clearNewItem(Program& p, MassChange& c) {
  clearNumberAndName(p, 17, 13, 7, 23, 30);
  c.values.newNumber = std::string(7, ' ');
  c.values.newName.clear();
}

PromptOutcome promptNewItem(Program& p, MassChange& c) {
  MassChangeValues& v = c.values;
  return promptItemField(p, c,
                         {17, c.form.fifthHelp, true, &v.oldNumber, &v.newNumber, &v.newName});
}

}  // namespace costos
