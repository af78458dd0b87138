#include "common/description_lines.h"

#include "basic/text.h"
#include "common/boxes.h"
#include "common/field_editor.h"
#include "common/messages.h"
#include "platform/keyboard.h"
#include "platform/output.h"

namespace costos {

namespace {

constexpr int kLineWidth = 64;
constexpr int kLines = 3;
constexpr int kFirstRow = 11;
constexpr int kColumn = 13;

std::string line(const std::string& description, int n) {
  return padRight(
      midText(description, static_cast<std::size_t>(kLineWidth * (n - 1) + 1), kLineWidth),
      kLineWidth);
}

void setLine(std::string& description, int n, std::string_view text) {
  description = padRight(description, kLineWidth * kLines);
  description.replace(static_cast<std::size_t>(kLineWidth * (n - 1)), kLineWidth,
                      padRight(text, kLineWidth));
}

void showLine(Program& p, const std::string& description, int n) {
  setColor(p, 15, 7);
  printAt(p, kFirstRow + n - 1, kColumn, line(description, n));
}

void askForFirstLine(Program& p, ScreenKit& kit) {
  bell(p);
  setColor(p, 16, 15);
  printAt(p, 24, 2, dosText("Debe indicar una descripción...") + std::string(47, ' '));
  setColor(p, 15, 1);
  printAt(p, 24, 34, " ");
  locate(p, 24, 34);
  setCursorShown(p, true);
  kit.answerText = readKey(p);
}

}  // namespace

DescriptionExit editDescriptionLines(Program& p, ScreenKit& kit, std::string& description) {
  description = padRight(description, kLineWidth * kLines);
  ScreenBuffer& saved = kit.buffers[0];
  saveScreen(p, saved);
  drawRaisedBox(p, BoxGeometry{10, 12, 3, kLineWidth});
  for (int n = 1; n <= kLines; ++n) showLine(p, description, n);
  int n = 1;
  while (n <= kLines) {
    kit.helpText =
        dosText(" Descripción linea " + std::to_string(n) + "/3 de la receta.  Son 64 caracteres.");
    showHelpLine24(p, kit);
    setColor(p, 15, 1);
    kit.field.fieldType = FieldType::freeText;
    std::string current = line(description, n);
    std::string typed = trimBlanks(current).empty() ? std::string() : current;
    const int key = kit.editor(p, kit.field, kColumn, kFirstRow + n - 1, kLineWidth, typed);
    if (key == exit_key::kEsc || key == exit_key::kUp) {
      if (n == 1) {
        restoreScreen(p, saved);
        return DescriptionExit::back;
      }
      showLine(p, description, n);
      --n;
      continue;
    }
    if (!typed.empty()) setLine(description, n, typed);
    showLine(p, description, n);
    if (n == 1 && trimBlanks(line(description, 1)).empty()) {
      askForFirstLine(p, kit);
      continue;
    }
    ++n;
  }
  restoreScreen(p, saved);
  return DescriptionExit::done;
}

}  // namespace costos
