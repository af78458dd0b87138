#pragma once
// The field editor: every value a user types into a form goes through it. It edits one text field
// in place on the screen and returns the key that ended the edit; the caller decides what that key
// means.
//
// There are several variants of the editor (plain, filtering, reverse, reverse untyped, and the
// PLU list's own). They differ only in a few policy values, so all of them are one routine,
// `editFieldWith`, driven by a `FieldEditorVariant`. Each variant is also a plain function of the
// `FieldEditor` type; a program picks one of them once, in its `ScreenKit` (common/screen_kit.h),
// and the shared routines edit through that choice. A new variant is one more table and, if its
// callers want the common signature, a three-line function.
#include <optional>
#include <string>

namespace costos {

struct Program;

enum class FieldType { digitsOnly = 1, decimalNumber = 2, freeText = 3 };

// Codes that end an edit; the routine's result and `exitKey`.
namespace exit_key {
constexpr int kEnter = 13;  // also the cursor reaching the end of the field
constexpr int kEsc = 27;
constexpr int kUp = 72;
constexpr int kDown = 80;
constexpr int kF1 = 59;  // F1-F10 are 59-68
constexpr int kF10 = 68;
}  // namespace exit_key

// Esc and Up both go back one field (on the first field they leave the screen).
inline bool isEscOrUp(int key) {
  return key == exit_key::kEsc || key == exit_key::kUp;
}

// The editor's block: the caller fills it before each edit and reads it afterwards.
struct EditFieldState {
  int column = 1;  // screen column of the field's first cell, 1-80
  int row = 1;     // also the second generation's cursorRow / cursorColumn
  int length = 0;  // the field's width; typing never makes the text longer
  std::string text;
  FieldType fieldType = FieldType::freeText;
  int exitKey = 0;       // 0 while editing, then the exit code
  int firstKeyFlag = 0;  // 0 until the first key that edits or moves; 1; 2 after Enter
  // Whether a key typed in the field went into its text (a character, or a Backspace or Del that
  // removed one), even if the text came out as it was. A number field left without this keeps
  // its stored value exactly rather than the value read back from the shown text.
  bool typed = false;
};

struct TextColour {
  int foreground;
  int background;
};

// Which key a field of the type takes, for printable keys (codes 32 and above).
using KeyFilter = bool (*)(FieldType type, unsigned char key);
// Digits only in digitsOnly fields, digits, "." and "-" in decimalNumber fields, anything else in
// every other field.
bool acceptsKeyOfType(FieldType type, unsigned char key);

enum class LeadingBlank {
  ofFreeText,    // numbers come with a sign position, which a number field keeps
  ofEveryField,  // the untyped variant drops it whatever the field holds
  never          // the PLU list's: only trailing blanks go
};

struct FieldEditorVariant {
  KeyFilter keyFilter = nullptr;  // none: every printable key is taken
  LeadingBlank leadingBlank = LeadingBlank::ofFreeText;
  std::optional<TextColour> editingColour;  // none: the caller's colour
  TextColour acceptedColour{16, 15};        // the value is redrawn in it, and it stays set
  char mask = 0;               // not 0: each character typed shows as this mark (a new password)
  bool cursorAtEnd = false;    // the edit starts after the text, not on its first cell
  bool firstKeyClears = true;  // the first key typed replaces the shown value
  int lowestFunctionExit = exit_key::kF1;  // function keys below it are ignored
};

inline constexpr FieldEditorVariant kPlainEditor{};
inline constexpr FieldEditorVariant kFilteringEditor{acceptsKeyOfType, LeadingBlank::ofFreeText,
                                                     std::nullopt, TextColour{16, 15}};
inline constexpr FieldEditorVariant kReverseEditor{nullptr, LeadingBlank::ofFreeText,
                                                   TextColour{0, 15}, TextColour{15, 0}};
// The reverse editor for a new password: what is typed never shows, one mark per character.
inline constexpr FieldEditorVariant kMaskedReverseEditor{nullptr, LeadingBlank::ofFreeText,
                                                         TextColour{0, 15}, TextColour{15, 0}, '*'};
inline constexpr FieldEditorVariant kUntypedEditor{nullptr, LeadingBlank::ofEveryField,
                                                   TextColour{0, 15}, TextColour{15, 0}};
// The PLU list's: the text as it stands with the cursor after it, no clearing on the first key,
// and of the function keys only F8 to F10 leave the field.
inline constexpr FieldEditorVariant kInsertEditor{
    nullptr, LeadingBlank::never, TextColour{0, 15}, TextColour{15, 0}, 0, true, false, 66};

// Edits `field.text` at (`field.row`, `field.column`) in `field.length` cells and returns the exit
// code, also left in `field.exitKey`. The text is kept as edited whatever key ended the edit.
int editFieldWith(Program& p, const FieldEditorVariant& variant, EditFieldState& field);

// The variants in the form every caller uses: the position, length and text go into the block
// (the field type is the block's own), the edited text comes back into `text`, and the exit code
// is the result. `text` may be the block's own `text`.
using FieldEditor = int (*)(Program& p, EditFieldState& field, int column, int row, int length,
                            std::string& text);
int editField(Program& p, EditFieldState& field, int column, int row, int length,
              std::string& text);
int editFieldFiltered(Program& p, EditFieldState& field, int column, int row, int length,
                      std::string& text);
int editFieldReverse(Program& p, EditFieldState& field, int column, int row, int length,
                     std::string& text);
int editFieldNoType(Program& p, EditFieldState& field, int column, int row, int length,
                    std::string& text);
int editFieldReverseMasked(Program& p, EditFieldState& field, int column, int row, int length,
                           std::string& text);
int editFieldInsert(Program& p, EditFieldState& field, int column, int row, int length,
                    std::string& text);
// The same for any variant, for a program that brings its own.
int editFieldAs(Program& p, const FieldEditorVariant& variant, EditFieldState& field, int column,
                int row, int length, std::string& text);

}  // namespace costos
