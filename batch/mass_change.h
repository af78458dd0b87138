#pragma once
// The frame of the three mass changes of the recipe file (VOLCHG, INGSWAP, BASSWAP): the screen
// with its five fields, the range, group and item prompts, the warning box, the confirmation, the
// walk over the recipes of the range with its progress line, and the closing "Cambios" box.
//
// What differs between the programs is a row of kMassChangeForms; the fifth field is each
// program's own step, handed to runMassChange:
//
//   void runVolChg(Program& p) {
//     runMassChange(p, kVolChgForm, {clearQuantityField, promptQuantity});
//   }
//
// The walk writes each record it changes once, as a whole, after all its slots were set: a
// recipe after its three lists, a básico or superbásico after its twenty slots. A process that
// dies midway leaves every record either as it was or as the whole run leaves it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/field_editor.h"
#include "common/item_numbers.h"
#include "common/name_lookup.h"
#include "common/program_frame.h"
#include "common/report_frame.h"
#include "common/screen_kit.h"
#include "datafiles/capacity_table.h"

namespace costos {

struct Program;

// What a matching slot gets.
enum class MassChangeAction {
  setQuantity,        // bytes 8-11 := the new quantity, in ingredient lines
  replaceIngredient,  // bytes 1-7 := the new number, in ingredient lines
  replaceBasic        // bytes 1-7 := the new number, in básico lines only; no básico is written
};

struct ScreenText {
  int row;
  int column;
  std::string_view text;
};

// The description of an item for the fourth and fifth fields; itemErrorFlag 1 when it is free or
// missing.
struct ItemName {
  int itemErrorFlag = 1;
  std::string description;
};
ItemName readIngredientName(Program& p, const CapacityTable& capacities, std::string_view number);
ItemName readBasicName(Program& p, const CapacityTable& capacities, std::string_view number);

// One program of the frame. Texts are written in UTF-8 here and shown in CP437.
struct MassChangeForm {
  std::string_view program;
  int accessRecord;
  std::string_view programTitle;
  ScreenText boxTitle;
  std::string_view fourthLabel;  // at (15, 2)
  std::string_view fifthLabel;   // at (17, 2)
  int boxLeft;                   // rows 14-18
  std::array<std::string_view, 5> box;
  ScreenText boxBottomEdge;  // the dark edge of row 18; the right one is column 21, rows 15-17
  std::array<std::string_view, 2> warningLines;  // lines 4 and 5 of the warning box
  std::string_view fourthHelp;
  // The fifth field's cell, length and name cell (0: none); its help.
  int fifthColumn;
  int fifthLength;
  int fifthNameColumn;
  std::string_view fifthHelp;
  // F8 on the item fields, and the check and read of what is typed there.
  NameLookUpKind itemLookUp;
  int (*checkNumber)(Program&, const CapacityTable&, std::string_view);
  ItemName (*readItem)(Program&, const CapacityTable&, std::string_view);
  // The reusable all-names index of another kind that a look-up makes stale.
  std::optional<NameLookUpKind> staleAfterRecipeLookUp;
  std::optional<NameLookUpKind> staleAfterItemLookUp;
  // Row 23 during the run: prefix + old number [+ middle + new number] + suffix, from column 2.
  std::string_view runPrefix;
  std::string_view runMiddle;  // empty: the new number is not shown
  std::string_view runSuffix;
  TextColour runColour;
  std::string_view progressMask;  // at (23, 70)
  MassChangeAction action;
};

inline constexpr MassChangeForm kVolChgForm{
    "VOLCHG",
    54,
    "Modificar volúmen",
    {13, 12, "Modificar"},
    "Insumo  ",
    "Volúmen ",
    10,
    {"┌──────────┐", "│  9999999 │", "│          │", "│ 99999999 │", "└──────────┘"},
    {18, 11, "──────────┘"},
    {"│ El sistema modificará el volúmen indicado, en todos los │",
     "│ conceptos en que se encuentre el insumo.                │"},
    " Insumo al que se le modificará el volúmen. F8 para consulta.",
    12,
    8,
    0,
    " Nuevo volumen que sustituirá al del insumo indicado.",
    NameLookUpKind::ingredient,
    checkIngredientNumber,
    readIngredientName,
    NameLookUpKind::ingredient,
    NameLookUpKind::recipe,
    "Modificando volúmen en insumo ",
    "",
    ".  Favor de esperar...",
    {16, 15},
    "###.##%  ",
    MassChangeAction::setQuantity};

inline constexpr MassChangeForm kIngSwapForm{
    "INGSWAP",
    52,
    "Sustituir insumo",
    {13, 14, "Insumo"},
    "Anterior",
    "Nuevo   ",
    11,
    {"┌─────────┐", "│ 9999999 │", "│         │", "│ 9999999 │", "└─────────┘"},
    {18, 12, "─────────┘"},
    {"│ El sistema sustituirá el nuevo insumo indicado, en cada │",
     "│ uno de los conceptos donde se encuentre el anterior.    │"},
    " Insumo actual que va a ser sustituido. F8 para consulta.",
    13,
    7,
    23,
    " Nuevo insumo que va a sustituir al actual. F8 para consulta.",
    NameLookUpKind::ingredient,
    checkIngredientNumber,
    readIngredientName,
    NameLookUpKind::ingredient,
    NameLookUpKind::recipe,
    "Sustituyendo insumo ",
    " por ",
    "",
    {16, 15},
    "###.##%   ",
    MassChangeAction::replaceIngredient};

inline constexpr MassChangeForm kBasSwapForm{
    "BASSWAP",
    53,
    "Sustituir básico",
    {13, 14, "Básico"},
    "Anterior",
    "Nuevo   ",
    11,
    {"┌─────────┐", "│ 9999999 │", "│         │", "│ 9999999 │", "└─────────┘"},
    {18, 12, "─────────┘"},
    {"│ El sistema sustituirá el nuevo básico indicado, en cada │",
     "│ uno de los conceptos donde se encuentre el anterior.    │"},
    " Básico actual que va a ser sustituido. F8 para consulta.",
    13,
    7,
    23,
    " Nuevo básico que va a sustituir al actual. F8 para consulta.",
    NameLookUpKind::basic,
    checkBasicNumber,
    readBasicName,
    NameLookUpKind::basic,
    std::nullopt,
    "Sustituyendo básico ",
    " por ",
    ". Favor de esperar...",
    {15, 7},
    "###.##%   ",
    MassChangeAction::replaceBasic};

inline constexpr std::array<const MassChangeForm*, 3> kMassChangeForms{&kVolChgForm, &kIngSwapForm,
                                                                       &kBasSwapForm};

// What the user chose, held while the program runs.
struct MassChangeValues {
  std::string fromNumber;  // 7 characters, or blank
  std::string fromName;
  long fromRecord = 0;
  std::string toNumber;
  std::string toName;
  long toRecord = 0;
  std::string group = " ";  // one blank: every group
  std::string oldNumber;    // the fourth field's item
  std::string oldName;
  std::string fifthText;  // the fifth field's text as shown when it is edited again
  float quantity = 0;
  std::string newNumber;
  std::string newName;
};

struct MassChange {
  const MassChangeForm& form;
  CostingFrame frame;
  ScreenKit kit;
  NameLookUp lookUp;
  MassChangeValues values;
};

// The fifth field: its clearing step (blank cells and value) and its prompt, which on "next"
// leads to the confirmation.
struct FifthField {
  void (*clear)(Program&, MassChange&);
  PromptOutcome (*prompt)(Program&, MassChange&);
};

// The whole program: start, access key, inventory program, screen, prompts and runs, until Esc
// on Desde ends it.
void runMassChange(Program& p, const MassChangeForm& form, FifthField fifth);

// The fifth field of the substitutions: the new item, refused when empty, failing the number
// check ("Invalido..."), free ("No existe...") or equal to the old one ("Invalido...").
void clearNewItem(Program& p, MassChange& c);
PromptOutcome promptNewItem(Program& p, MassChange& c);

// For the fifth field's prompt: the warning box (screen saved first) and the help line.
void showWarningBox(Program& p, MassChange& c);
void showMassChangeHelp(Program& p, ScreenKit& kit, std::string_view utf8);
// Edits a field as every field of the frame: in 15 on 1, starting with its value (empty when
// that is blank). Returns the exit key; the edited text is left in `text`.
int editMassChangeField(Program& p, MassChange& c, int row, int column, int length, FieldType type,
                        std::string& text);

// What one walk was asked to do.
struct MassChangeRun {
  long fromRecord = 1;
  long toRecord = 0;
  char group = ' ';
  std::string oldNumber;
  std::string newNumber;
  float quantity = 0;
  MassChangeAction action = MassChangeAction::setQuantity;
  std::string_view progressMask = "###.##%  ";
};

// The walk over recipe records fromRecord..toRecord with its progress on row 23; the result is
// Cambios, every matching slot counted, also one that already held the change and one of a
// shared básico reached again.
long walkRecipes(Program& p, const CapacityTable& capacities, const MassChangeRun& run);

}  // namespace costos
