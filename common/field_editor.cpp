#include "common/field_editor.h"

#include <algorithm>
#include <cstddef>

#include "basic/text.h"
#include "platform/keyboard.h"
#include "platform/output.h"
#include "platform/program.h"

namespace costos {

namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kEsc = 27;
constexpr unsigned char kFirstPrintable = 32;

// Where the editing stands inside one call; nothing of it outlives the call.
struct Edit {
  std::size_t pos = 0;  // 0 = on the first cell; never past the text
  bool insert = true;
};

std::size_t widthOf(const EditFieldState& field) {
  return field.length > 0 ? static_cast<std::size_t>(field.length) : 0;
}

void drawField(Program& p, const FieldEditorVariant& variant, const EditFieldState& field) {
  std::string shown = variant.mask ? std::string(field.text.size(), variant.mask) : field.text;
  printAt(p, field.row, field.column, padRight(shown, widthOf(field)));
}

void prepareText(const FieldEditorVariant& variant, EditFieldState& field) {
  bool drops =
      variant.leadingBlank == LeadingBlank::ofEveryField ||
      (variant.leadingBlank == LeadingBlank::ofFreeText && field.fieldType == FieldType::freeText);
  if (drops && !field.text.empty() && field.text.front() == ' ') field.text.erase(0, 1);
  field.text = trimRight(field.text);
}

void actOnExtendedKey(const FieldEditorVariant& variant, int scan, EditFieldState& field,
                      Edit& edit) {
  field.firstKeyFlag = 1;
  std::string& text = field.text;
  switch (scan) {
    case keys::kHome:
      edit.pos = 0;
      break;
    case keys::kLeft:
      if (edit.pos > 0) --edit.pos;
      break;
    case keys::kRight:
      if (edit.pos < text.size()) ++edit.pos;
      break;
    case keys::kEnd:
      edit.pos = text.size();
      break;
    case keys::kDel:
      if (edit.pos < text.size()) {
        text.erase(edit.pos, 1);
        field.typed = true;
      }
      break;
    case keys::kIns:
      edit.insert = !edit.insert;
      break;
    case keys::kUp:
    case keys::kDown:
      field.exitKey = scan;
      break;
    default:
      if (scan >= variant.lowestFunctionExit && scan <= exit_key::kF10) field.exitKey = scan;
      break;
  }
}

// Returns false when the variant's filter refuses the key: then nothing else happens, not even
// the end-of-field test, and the key does not count as the first one.
bool actOnPrintableKey(Program& p, const FieldEditorVariant& variant, unsigned char key,
                       EditFieldState& field, Edit& edit) {
  if (variant.keyFilter && !variant.keyFilter(field.fieldType, key)) {
    bell(p);
    return false;
  }
  std::string& text = field.text;
  if (field.firstKeyFlag == 0 && variant.firstKeyClears) {
    // The first key typed before any editing or cursor key replaces the shown value.
    text.clear();
    field.firstKeyFlag = 1;
    field.typed = true;
  }
  drawField(p, variant, field);
  std::size_t width = widthOf(field);
  char c = static_cast<char>(key);
  if (edit.insert) {
    if (text.size() < width) {
      text.insert(edit.pos, 1, c);
      ++edit.pos;
      field.typed = true;
    }
  } else if (edit.pos < width) {
    if (edit.pos < text.size()) {
      text[edit.pos] = c;
    } else {
      text.push_back(c);
    }
    ++edit.pos;
    field.typed = true;
  }
  return true;
}

}  // namespace

bool acceptsKeyOfType(FieldType type, unsigned char key) {
  bool digit = key >= '0' && key <= '9';
  switch (type) {
    case FieldType::digitsOnly:
      return digit;
    case FieldType::decimalNumber:
      return digit || key == '.' || key == '-';
    default:
      return true;
  }
}

int editFieldWith(Program& p, const FieldEditorVariant& variant, EditFieldState& field) {
  field.firstKeyFlag = 0;
  field.typed = false;
  prepareText(variant, field);
  field.exitKey = 0;
  Edit edit;
  if (variant.cursorAtEnd) edit.pos = std::min(field.text.size(), widthOf(field));
  if (variant.editingColour) {
    setColor(p, variant.editingColour->foreground, variant.editingColour->background);
  }

  while (field.exitKey == 0) {
    setCursorShown(p, false);
    drawField(p, variant, field);
    locate(p, field.row, field.column + static_cast<int>(edit.pos));
    setCursorBlock(p, !edit.insert);
    setCursorShown(p, true);

    Key key = readKey(p);
    if (int scan = keys::scanOf(key)) {
      actOnExtendedKey(variant, scan, field, edit);
    } else if (key.size() == 1) {
      auto code = static_cast<unsigned char>(key[0]);
      if (code == kEsc) {
        field.firstKeyFlag = 1;
        field.exitKey = exit_key::kEsc;
      } else if (code == kEnter) {
        field.firstKeyFlag = 2;
        field.exitKey = exit_key::kEnter;
      } else if (code == kBackspace) {
        field.firstKeyFlag = 1;
        if (edit.pos > 0) {
          field.text.erase(edit.pos - 1, 1);
          --edit.pos;
          field.typed = true;
        }
      } else if (code >= kFirstPrintable) {
        if (!actOnPrintableKey(p, variant, code, field, edit)) continue;
      }
    }
    // Typing the last cell ends the edit as Enter does.
    if (field.exitKey == 0 && edit.pos == widthOf(field)) field.exitKey = exit_key::kEnter;
  }

  setCursorShown(p, false);
  setColor(p, variant.acceptedColour.foreground, variant.acceptedColour.background);
  drawField(p, variant, field);
  return field.exitKey;
}

int editFieldAs(Program& p, const FieldEditorVariant& variant, EditFieldState& field, int column,
                int row, int length, std::string& text) {
  field.column = column;
  field.row = row;
  field.length = length;
  if (&text != &field.text) field.text = text;
  int exit = editFieldWith(p, variant, field);
  if (&text != &field.text) text = field.text;
  return exit;
}

int editField(Program& p, EditFieldState& field, int column, int row, int length,
              std::string& text) {
  return editFieldAs(p, kPlainEditor, field, column, row, length, text);
}

int editFieldFiltered(Program& p, EditFieldState& field, int column, int row, int length,
                      std::string& text) {
  return editFieldAs(p, kFilteringEditor, field, column, row, length, text);
}

int editFieldReverse(Program& p, EditFieldState& field, int column, int row, int length,
                     std::string& text) {
  return editFieldAs(p, kReverseEditor, field, column, row, length, text);
}

int editFieldNoType(Program& p, EditFieldState& field, int column, int row, int length,
                    std::string& text) {
  return editFieldAs(p, kUntypedEditor, field, column, row, length, text);
}

int editFieldReverseMasked(Program& p, EditFieldState& field, int column, int row, int length,
                           std::string& text) {
  return editFieldAs(p, kMaskedReverseEditor, field, column, row, length, text);
}

int editFieldInsert(Program& p, EditFieldState& field, int column, int row, int length,
                    std::string& text) {
  return editFieldAs(p, kInsertEditor, field, column, row, length, text);
}

}  // namespace costos
