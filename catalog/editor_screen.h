#pragma once
// The screen pieces the four catalogue editors share: their kit, their colours and the help line
// of row 24 with its key names.
#include <functional>
#include <string>
#include <string_view>

#include "common/editor_help.h"
#include "common/screen_kit.h"

namespace costos {

struct Program;

// The editors edit with the filtering field editor and show their messages on row 24.
ScreenKit catalogueEditorKit();

// Values 15 on 7, labels and line numbers 0 on 7, the field being edited 15 on 1, key names
// inside a help text 16 on 15, key names inside a box 1 on 7.
struct Colour {
  int foreground;
  int background;
};
inline constexpr Colour kValueColour{15, 7};
inline constexpr Colour kLabelColour{0, 7};
inline constexpr Colour kEditingColour{15, 1};
inline constexpr Colour kHelpKeyColour{16, 15};
inline constexpr Colour kBoxKeyColour{1, 7};
void useColour(Program& p, Colour c);

// showEditorHelp and HelpKey, the row-24 help line with its key names: common/editor_help.h.

// The keys of the editors' own boxes and prompts, beside the field editor's exit keys.
inline constexpr int kF2 = 60;
inline constexpr int kF8 = 66;

inline constexpr std::string_view kChoiceHelp = " Seleccione la opción.";
inline constexpr std::string_view kDeletionHelp = " Confirma la baja.";

struct Cell {
  int row;
  int column;
  int width;
};

// Columns 2-79 of a row in blanks of the value colour (the help line, the rule row).
void blankEditorRow(Program& p, int row);

// Edits one cell in the editing colour with the kit's field editor; the exit key.
int editEditorCell(Program& p, ScreenKit& kit, const Cell& cell, FieldType type, std::string& text);
// A one-cell field that starts empty: the exit key, the character typed in `answer`.
int readOneCharacter(Program& p, ScreenKit& kit, int row, int column, std::string& answer);

// The box of an existing record, "F1=baja / F2=modificar / ↑ =regresar", over the screen: Esc or
// Up go back, F1 or "1" delete, anything else changes. The screen is put back, then `afterClose`
// runs (an editor that has more to put back), then the colour is 7 on 0.
enum class EditorChoice { back, deletion, change };
EditorChoice askDeleteOrChange(Program& p, ScreenKit& kit,
                               const std::function<void()>& afterClose = {});

// "Confirmar baja" with F1=Si and F2=No, asked until the answer is one or the other: true for F1
// or "1"; Esc, Up, F2 and Enter on an empty answer keep the record. Row 24 is blanked and the bell
// rung before the first question, or before every question when `bellEachAsk`.
bool confirmDeletion(Program& p, ScreenKit& kit, bool bellEachAsk);

}  // namespace costos
