// PLUTWIN: one screen gives a recipe its PLU and its alternate recipe. Nothing is written before
// "1" at the confirmation; then the alternate-recipe record and the link record of the recipe's
// own record number, whatever other recipe was read to show the alternate.
#include "pos/plutwin.h"

#include <optional>
#include <string>
#include <string_view>

#include "basic/text.h"
#include "common/field_editor.h"
#include "common/item_numbers.h"
#include "common/messages2.h"
#include "common/plu_name.h"
#include "common/pos_files.h"
#include "datafiles/alt_recipe.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_link_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "platform/program.h"
#include "pos/alt_recipe_start.h"
#include "pos/plu_index.h"
#include "pos/plutwin_windows.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Alta concepto alterno";
constexpr int kF8 = 66;
constexpr std::string_view kTitleItem = "0001";
// Typed to remove the link: editPlu turns it into five blanks, and the zeros themselves are not
// stored.
constexpr std::string_view kNoPlu = "00000";

constexpr std::string_view kNumberHelp =
    " Indique el concepto o receta.  F8 para consulta.  ESC=terminar. ";
constexpr std::string_view kPluHelp =
    "Cada PLU de venta (5), debe asociarse a una receta. 00000=baja. F8=consulta.";
constexpr std::string_view kAlternateHelp = " Indique el concepto alterno.  F8 para consulta. ";

// The cells: row, column, width.
struct Cell {
  int row;
  int column;
  int width;
};
constexpr Cell kPluNameCell{5, 15, 24};
constexpr Cell kNumberCell{6, 15, 7};
constexpr Cell kPluCell{6, 29, 5};
constexpr Cell kUnitCell{6, 55, 4};
constexpr Cell kTypeCell{8, 7, 1};
// Columns 9 to 13 of row 8, between the type cell and the second description line, which starts at
// column 15.
constexpr Cell kTypeGapCell{8, 9, 5};
constexpr Cell kAlternateCell{10, 15, 7};
constexpr int kDescriptionColumn = 15;
constexpr int kDescriptionWidth = 64;
constexpr int kDescriptionRow = 7;            // rows 7 to 9
constexpr int kAlternateDescriptionRow = 11;  // rows 11 to 13

// Where each pick window asks for its name part.
constexpr int kRecipePickRow = 7;
// Both windows ask for the name over the first description line of the recipe being chosen; the
// pick routines put the screen back when they leave.
constexpr int kAlternatePickRow = 11;

// The state of one edit, carried between the steps. showRecipe fills record, plu and alternate
// from the files, the edit steps change plu and alternate in memory, and save writes them. The
// windows member outlives a single recipe, so an index built for one pick can serve the next.
struct PluTwin : AltRecipeProgram {
  TwinWindows windows;
  std::string number;
  long record = 0;  // the recipe's record number, kept until the save
  std::string plu = std::string(5, ' ');
  std::string pluName = std::string(kPluNameLength, ' ');
  std::string alternate = std::string(7, ' ');
};

std::string shade(int width) {
  std::string out;
  for (int i = 0; i < width; ++i) out += dosText("░");
  return out;
}

// Padding to the cell's width wipes what is left of a longer earlier text. The colours are those
// in force, so the caller sets the pair first.
void writeCell(Program& p, PluTwin& t, const Cell& c, std::string_view text) {
  writeAt(p, t.kit, c.row, c.column, padRight(text, static_cast<std::size_t>(c.width)));
}

// Leaves 15 on 0 in force; a caller that goes on writing has to set its own pair again.
void shadeCell(Program& p, PluTwin& t, const Cell& c) {
  setColor(p, 15, 0);
  writeAt(p, t.kit, c.row, c.column, shade(c.width));
}

void blankCell(Program& p, PluTwin& t, const Cell& c, void (*pair)(Program&, const ScreenKit2&)) {
  pair(p, t.kit);
  writeCell(p, t, c, "");
}

void drawRule(Program& p, PluTwin& t) {
  std::string rule;
  for (int i = 0; i < 78; ++i) rule += dosText("─");
  setColor(p, 14, 0);
  writeAt(p, t.kit, 22, 2, rule);
}

// Lines 1 and 2 in pair 4, line 3 too unless it is blank, which shows shaded.
void showDescription(Program& p, PluTwin& t, int firstRow, const RecipeRecord& r) {
  colorPair4(p, t.kit);
  writeAt(p, t.kit, firstRow, kDescriptionColumn, r.descriptionLine(1));
  writeAt(p, t.kit, firstRow + 1, kDescriptionColumn, r.descriptionLine(2));
  const std::string third = r.descriptionLine(3);
  if (trimBlanks(third).empty()) {
    shadeCell(p, t, {firstRow + 2, kDescriptionColumn, kDescriptionWidth});
  } else {
    writeAt(p, t.kit, firstRow + 2, kDescriptionColumn, third);
  }
}

void clearDescription(Program& p, PluTwin& t, int firstRow) {
  blankCell(p, t, {firstRow, kDescriptionColumn, kDescriptionWidth}, colorPair4);
  blankCell(p, t, {firstRow + 1, kDescriptionColumn, kDescriptionWidth}, colorPair4);
  shadeCell(p, t, {firstRow + 2, kDescriptionColumn, kDescriptionWidth});
}

// Touches the screen alone: the values in t stay until showRecipe loads another recipe.
void clearAllCells(Program& p, PluTwin& t) {
  shadeCell(p, t, kPluNameCell);
  blankCell(p, t, kNumberCell, colorPair3);
  blankCell(p, t, kPluCell, colorPair3);
  blankCell(p, t, kUnitCell, colorPair4);
  clearDescription(p, t, kDescriptionRow);
  blankCell(p, t, kTypeCell, colorPair4);
  shadeCell(p, t, kTypeGapCell);
  blankCell(p, t, kAlternateCell, colorPair3);
  clearDescription(p, t, kAlternateDescriptionRow);
  drawRule(p, t);
}

void drawMainScreen(Program& p, PluTwin& t) {
  drawAltRecipeScreen(p, t, kProgramTitle, TitleYear::asHanded);
  colorPair6(p, t.kit);
  writeAt(p, t.kit, 6, 2, "CONCEPTO    ");
  writeAt(p, t.kit, 6, 25, "PLU");
  writeAt(p, t.kit, 6, 38, "UNIDAD_ANALISIS ");
  writeAt(p, t.kit, 7, 2, "DESCRIPCION ");
  writeAt(p, t.kit, 8, 2, "TIPO");
  writeAt(p, t.kit, 10, 2, "CONC ALTERNO");
  clearAllCells(p, t);
}

// Edits a field of the screen in pair 3; the exit key, Esc and Up kept, F8 kept, any other
// acting as Enter.
int editCell(Program& p, PluTwin& t, const Cell& c, std::string& text) {
  colorPair3(p, t.kit);
  t.kit.field.fieldType = FieldType::freeText;
  const int key = t.kit.editor(p, t.kit.field, c.column, c.row, c.width, text);
  if (isEscOrUp(key) || key == kF8) return key;
  return exit_key::kEnter;
}

// The steps of the main loop. Esc or Up goes back one step, Esc alone at the confirmation, and
// from the number step it ends the program; no other step returns end.
enum class Step { number, plu, alternate, confirmation, end };

bool isTitle(std::string_view number) {
  // Characters 4 to 7 of the seven-character number, counted from 1: 1020001 is a title, 1020002
  // is not.
  return midText(number, 4, 4) == kTitleItem;
}

void showAlternate(Program& p, PluTwin& t) {
  colorPair3(p, t.kit);
  writeCell(p, t, kAlternateCell, t.alternate);
}

// The recipe, its PLU and its alternate shown; false for a title.
bool showRecipe(Program& p, PluTwin& t) {
  const FoundItem<RecipeRecord> recipe = getConceptByNumber(p, t.frame.capacities, t.number);
  // A title is refused before t.record is set, and the return to the number step means that
  // nothing uses the earlier recipe's values still in t.
  if (isTitle(t.number)) {
    msgInvalidV2(p, t.kit);
    clearAllCells(p, t);
    return false;
  }
  // The link file and the alternate-recipe file run parallel to the recipe file, so this one
  // number finds all three records and is the one save writes to.
  t.record = recipe.recordNumber;
  t.plu = RecipeLinkRecord(getRecord(p, kRecipeLinkFileNumber, t.record)).plu();
  t.alternate = AltRecipeRecord(getRecord(p, kAltRecipeFileNumber, t.record)).alternate();
  showDescription(p, t, kDescriptionRow, recipe.record);
  // Set again because showDescription ends in the shade colours when the third line is blank.
  colorPair4(p, t.kit);
  writeCell(p, t, kUnitCell, recipe.record.saleUnit());
  writeCell(p, t, kTypeCell, leftText(recipe.record.recipeType(), 1));
  colorPair3(p, t.kit);
  writeCell(p, t, kPluCell, t.plu);
  showAlternate(p, t);
  // The stored alternate may not be a valid number, so it is checked before its recipe is read;
  // otherwise its description stays cleared.
  if (checkConceptNumber(p, t.frame.capacities, t.alternate) == 0) {
    showDescription(p, t, kAlternateDescriptionRow,
                    getConceptByNumber(p, t.frame.capacities, t.alternate).record);
  } else {
    clearDescription(p, t, kAlternateDescriptionRow);
  }
  drawRule(p, t);
  return true;
}

Step editNumber(Program& p, PluTwin& t) {
  showAltHelp(p, t.kit, kNumberHelp);
  std::string typed;
  const int key = editCell(p, t, kNumberCell, typed);
  if (isEscOrUp(key)) return Step::end;
  if (key == kF8) {
    std::optional<std::string> chosen =
        pickTwinRecipe(p, t, t.windows, kRecipePickRow, kNumberCell.column);
    // A cancelled pick repeats this step. A chosen number goes through the same check as a typed
    // one.
    if (!chosen) return Step::number;
    typed = *chosen;
  }
  t.number = typed;
  colorPair3(p, t.kit);
  writeCell(p, t, kNumberCell, t.number);
  if (checkConceptNumber(p, t.frame.capacities, t.number) != 0) {
    msgInvalidV2(p, t.kit);
    blankCell(p, t, kNumberCell, colorPair3);
    return Step::number;
  }
  // The number has passed checkConceptNumber here, which showRecipe relies on when it reads the
  // recipe.
  return showRecipe(p, t) ? Step::plu : Step::number;
}

// The shape of a typed PLU before it is looked up: five characters, the first 1 to 8, the
// second and third not below 1.
bool pluShapeAccepted(std::string_view plu) {
  // 11203 passes and 10203 fails on its second character. The last two characters are not tested
  // here; the name look-up decides on them. The size test comes first, so shorter text is never
  // indexed past its end.
  return plu.size() == 5 && plu[0] >= '1' && plu[0] <= '8' && plu[1] >= '1' && plu[2] >= '1';
}

Step editPlu(Program& p, PluTwin& t) {
  showAltHelp(p, t.kit, kPluHelp);
  // Cleared on each entry, so that a missing file noted earlier does not carry over into this
  // look-up.
  t.frame.fileMissingFlag = 0;
  t.pluName = lookUpPluName(p, t.plu, t.frame.fileMissingFlag);
  colorPair3(p, t.kit);
  writeCell(p, t, kPluNameCell, t.pluName);
  // A stored PLU is offered for editing, while five blanks would fill the field, so they are
  // replaced by an empty text.
  std::string typed = trimBlanks(t.plu).empty() ? std::string() : t.plu;
  const int key = editCell(p, t, kPluCell, typed);
  if (isEscOrUp(key)) {
    // PLU and alternate changes not yet saved are dropped: choosing a recipe again reads both from
    // the files.
    clearAllCells(p, t);
    return Step::number;
  }
  if (key == kF8) {
    std::optional<PickedPlu> chosen =
        pickTwinPlu(p, t, t.windows, kPluNameCell.row, kPluNameCell.column);
    if (!chosen) return Step::plu;
    t.plu = chosen->code;
    t.pluName = chosen->name;
  } else if (typed.empty()) {
    // An empty field keeps t.plu as it is; taking the link away needs 00000.
    return Step::alternate;
  } else if (typed == kNoPlu) {
    t.plu = std::string(5, ' ');
    return Step::alternate;
  } else if (!pluShapeAccepted(typed)) {
    msgInvalidV2(p, t.kit);
    return Step::plu;
  } else {
    const std::string name = lookUpPluName(p, typed, t.frame.fileMissingFlag);
    // A blank name means the code was not found. t.plu is assigned after this test, so a refused
    // code leaves the earlier one in place.
    if (trimBlanks(name).empty()) {
      msgNotFoundV2(p, t.kit);
      return Step::plu;
    }
    t.plu = typed;
    t.pluName = name;
  }
  colorPair3(p, t.kit);
  writeCell(p, t, kPluCell, t.plu);
  writeCell(p, t, kPluNameCell, t.pluName);
  return Step::alternate;
}

Step editAlternate(Program& p, PluTwin& t) {
  showAltHelp(p, t.kit, kAlternateHelp);
  std::string typed;
  const int key = editCell(p, t, kAlternateCell, typed);
  if (isEscOrUp(key)) {
    // Editing has overwritten the cell, so the alternate held in t is shown again.
    showAlternate(p, t);
    return Step::plu;
  }
  if (key == kF8) {
    std::optional<std::string> chosen =
        pickTwinRecipe(p, t, t.windows, kAlternatePickRow, kAlternateCell.column);
    if (!chosen) return Step::alternate;
    typed = *chosen;
  }
  // Enter on an empty field keeps the current alternate, which still has to pass the checks below.
  // As this is the one way to the confirmation, save gets an alternate that is a valid number and
  // not a title.
  if (!typed.empty()) t.alternate = typed;
  showAlternate(p, t);
  if (checkConceptNumber(p, t.frame.capacities, t.alternate) != 0) {
    msgInvalidV2(p, t.kit);
    blankCell(p, t, kAlternateCell, colorPair3);
    return Step::alternate;
  }
  const FoundItem<RecipeRecord> alternate = getConceptByNumber(p, t.frame.capacities, t.alternate);
  if (isTitle(t.alternate)) {
    msgInvalidV2(p, t.kit);
    blankCell(p, t, kAlternateCell, colorPair3);
    return Step::alternate;
  }
  showDescription(p, t, kAlternateDescriptionRow, alternate.record);
  return Step::confirmation;
}

// Each record is read again and changed in one field before it is written back, so its other
// fields keep what the files hold. A PLU removed with 00000 is written as five blanks. Both files
// must be open, and t.record must come from showRecipe.
void save(Program& p, PluTwin& t) {
  AltRecipeRecord alternate(getRecord(p, kAltRecipeFileNumber, t.record));
  alternate.setAlternate(t.alternate);
  putRecord(p, kAltRecipeFileNumber, t.record, alternate.bytes());
  RecipeLinkRecord link(getRecord(p, kRecipeLinkFileNumber, t.record));
  link.setPlu(t.plu);
  putRecord(p, kRecipeLinkFileNumber, t.record, link.bytes());
  ringBell(p, t.kit);
}

Step confirm(Program& p, PluTwin& t) {
  for (;;) {
    askSaveCancelBackV2(p, t.kit, PromptStart::callerColours);
    const std::string& answer = t.kit.answerText;
    // Going back keeps the PLU and the alternate in t for further editing. "C" and a finished save
    // both clear the cells and ask for the next recipe.
    if (answer == "\x1b") return Step::alternate;
    if (answer == "C" || answer == "c") break;
    if (answer == "1") {
      save(p, t);
      break;
    }
    msgInvalidV2(p, t.kit);
  }
  clearAllCells(p, t);
  return Step::number;
}

}  // namespace

void runPluTwin(Program& p) {
  runPluTwinSortingWith(p, sortKit);
}

void runPluTwinSortingWith(Program& p, SortKitRoutine sort) {
  PluTwin t;
  startAltRecipeProgram(p, t, true);
  runPosBatch(p);
  t.windows = TwinWindows{};
  // Set after the reset above, which would otherwise wipe the routine that was handed in.
  t.windows.sort = sort;
  // Both names are derived from t.frame.recipeFile, so the opens follow startAltRecipeProgram,
  // which is given t. The files stay open through all steps, since showRecipe reads them and save
  // writes them.
  openRandom(p, kRecipeLinkFileNumber,
             companionName(t.frame.recipeFile, companion_kind::kRecipeLink),
             static_cast<int>(RecipeLinkRecord::kLength));
  openRandom(p, kAltRecipeFileNumber, altRecipeFileName(t.frame.recipeFile),
             kAltRecipeRecordLength);
  drawMainScreen(p, t);
  Step step = Step::number;
  while (step != Step::end) {
    switch (step) {
      case Step::number:
        step = editNumber(p, t);
        break;
      case Step::plu:
        step = editPlu(p, t);
        break;
      case Step::alternate:
        step = editAlternate(p, t);
        break;
      case Step::confirmation:
        step = confirm(p, t);
        break;
      case Step::end:
        break;
    }
  }
  closeAllFiles(p);
}

}  // namespace costos
