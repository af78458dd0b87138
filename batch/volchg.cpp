#include "batch/volchg.h"

#include <limits>
#include <string>

#include "basic/number_format.h"
#include "basic/text.h"
#include "batch/mass_change.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "platform/output.h"

namespace costos {

namespace {

// The quantity's cell is the frame's fifth field.
constexpr int kQuantityRow = 17;
constexpr int kQuantityColumn = kVolChgForm.fifthColumn;
constexpr int kQuantityLength = kVolChgForm.fifthLength;
constexpr float kMaxQuantity = 999999;

void showQuantity(Program& p, const MassChangeValues& v) {
  setColor(p, 16, 15);
  if (trimBlanks(v.fifthText).empty()) {
    printAt(p, kQuantityRow, kQuantityColumn, std::string(kQuantityLength, ' '));
    return;
  }
  printAt(p, kQuantityRow, kQuantityColumn, printUsingCell(quantityMask(v.quantity), {v.quantity}));
}

void clearQuantityField(Program& p, MassChange& c) {
  setColor(p, 16, 15);
  printAt(p, kQuantityRow, kQuantityColumn, std::string(kQuantityLength, ' '));
  c.values.fifthText = std::string(kQuantityLength, ' ');
  c.values.quantity = 0;
}

PromptOutcome promptQuantity(Program& p, MassChange& c) {
  MassChangeValues& v = c.values;
  for (;;) {
    showMassChangeHelp(p, c.kit, c.form.fifthHelp);
    showWarningBox(p, c);
    std::string text = v.fifthText;
    int key = editMassChangeField(p, c, kQuantityRow, kQuantityColumn, kQuantityLength,
                                  FieldType::digitsOnly, text);
    restoreScreen(p, c.kit.buffers[0]);
    if (key == exit_key::kEsc || key == exit_key::kUp) {
      showQuantity(p, v);
      return PromptOutcome::back;
    }
    // Passing over a value already held keeps it exactly, whatever its shown text reads back as.
    bool keepHeld = !c.kit.field.typed && !trimBlanks(v.fifthText).empty();
    if (!keepHeld) {
      if (trimBlanks(text).empty()) {
        v.quantity = 0;
        v.fifthText = std::string(kQuantityLength, ' ');
      } else {
        QuantityText read = readQuantityText(text);
        if (!read.valid) {
          msgInvalid(p, c.kit);
          continue;
        }
        v.quantity = read.quantity;
        v.fifthText = trimLeft(basicStr(v.quantity));
      }
    }
    setColor(p, 16, 15);
    printAt(p, kQuantityRow, kQuantityColumn,
            printUsingCell(quantityMask(v.quantity), {v.quantity}));
    return PromptOutcome::next;
  }
}

}  // namespace

QuantityText readQuantityText(std::string_view text) {
  double value = basicVal(text);
  // A value no single can hold is refused before it is narrowed.
  if (!(value >= -std::numeric_limits<float>::max() &&
        value <= std::numeric_limits<float>::max())) {
    return {};
  }
  float quantity = static_cast<float>(value);
  if (quantity > kMaxQuantity || quantity < 0) return {};
  // A typed "-0" is stored as the zero every other writer stores.
  if (quantity == 0) quantity = 0;
  return {true, quantity};
}

std::string_view quantityMask(float quantity) {
  if (quantity > 99999) return "######.#";
  if (quantity > 9999) return "#####.##";
  if (quantity > 999) return "####.###";
  return "###.####";
}

void runVolChg(Program& p) {
  runMassChange(p, kVolChgForm, {clearQuantityField, promptQuantity});
}

}  // namespace costos
