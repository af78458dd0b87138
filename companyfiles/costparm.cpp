/*
 * Lets the user edit seven costing parameters of one company, four percentages and three switches,
 * on a single form. The values come from the company's configuration record into a working copy,
 * and each accepted field changes that copy alone. After the last field a confirmation either
 * writes the copy to both the record and the session parameters, drops it, or goes back to the
 * last field. The field table drives drawing, editing and checking alike, so its order is the
 * order in which the user walks the form.
 */
#include "companyfiles/costparm.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "basic/number_format.h"
#include "basic/text.h"
#include "common/boxes.h"
#include "common/messages.h"
#include "common/program_frame.h"
#include "common/roundings.h"
#include "datafiles/data_file_names.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/output.h"

namespace costos {

namespace {

constexpr std::string_view kProgramTitle = "Parámetros";

constexpr int kLabelColumn = 2;
// A percentage fills columns 21 to 26 with its sign at 27, and a switch fills 25 and 26, so both
// kinds end at the same column. The mask must stay as wide as kPercentWidth.
constexpr int kPercentColumn = 21;
constexpr int kPercentWidth = 6;
constexpr int kPercentSignColumn = 27;
constexpr int kSwitchColumn = 25;
constexpr int kSwitchWidth = 2;
constexpr std::string_view kPercentMask = "###.##";

// A field is a percentage when it names one; otherwise it is a switch.
struct ParameterField {
  std::string_view label;
  int row;
  std::string_view help;
  // Exactly one of the two member pointers is set in each entry; the code tests just the
  // percentage and otherwise uses the switch without a check.
  float CostParameters::*percentage;
  std::string CostParameters::*switchValue;
};

// Labels are 19 characters wide from column 2, which ends them at column 20, right before the
// percentage cells.
constexpr std::array<ParameterField, 7> kFields = {{
    {"Uso de herramienta ", 7, " Porcentaje de uso de herramienta sobre mano de obra utilizada.",
     &CostParameters::toolUsePct, nullptr},
    {"Indirectos         ", 9, " Porcentaje de indirectos sobre el costo directo total.",
     &CostParameters::indirectPct, nullptr},
    {"Iva en insumos     ", 11, " Porcentaje de impuesto sobre la materia prima utilizada.",
     &CostParameters::ingredientVatPct, nullptr},
    {"Brinco de hoja     ", 13, " Brinco de hoja por tipo de insumo o concepto.  SI o NO.", nullptr,
     &CostParameters::pageBreak},
    {"Descripción 1 linea", 15, " Imprime solo la 1er linea de descripción del concepto.  SI o NO.",
     nullptr, &CostParameters::oneLineDescription},
    {"Calcular costo     ", 17, " Recalcular costo unitario?.  SI o NO.  Indicar SI.", nullptr,
     &CostParameters::calculateCost},
    {"Iva en plus        ", 19, " Porcentaje de iva incluido en el precio del PLU. ",
     &CostParameters::pluVatPct, nullptr},
}};

constexpr std::size_t kFieldCount = kFields.size();

// Negative zero compares equal to 0, so it is replaced by plain 0.0f and its sign bit never
// reaches a record.
float storedZeroIsPositive(float value) {
  return value == 0 ? 0.0f : value;
}

// What the screen holds while the dialogue runs: the values accepted so far, the text each field
// starts with, and whether that text was typed and refused (so it is read again, not passed).
struct Dialogue {
  CostParameters values;
  std::array<std::string, kFieldCount> texts;
  std::array<bool, kFieldCount> refused{};
};

// Both limits are allowed values. A NaN fails both comparisons and is refused.
bool withinLimits(float value) {
  return value >= kLowestPercentage && value <= kHighestPercentage;
}

// A switch stored as blanks starts as empty text, so the editor does not open on blanks.
std::string startingText(const ParameterField& f, const CostParameters& values) {
  if (f.percentage) return formatCents(values.*f.percentage);
  const std::string& text = values.*f.switchValue;
  return trimBlanks(text).empty() ? std::string() : text;
}

// Draws the accepted value and not the typed text: a typed 5 shows as "  5.00".
void drawValue(Program& p, const ParameterField& f, const CostParameters& values) {
  setColor(p, 16, 15);
  if (f.percentage) {
    printAt(p, f.row, kPercentColumn, printUsingCell(kPercentMask, {values.*f.percentage}));
  } else {
    printAt(p, f.row, kSwitchColumn, padRight(values.*f.switchValue, kSwitchWidth));
  }
}

// Leaves the value cells blank, so it has to run before showCostParameters fills them.
void drawScreen(Program& p, ScreenKit& kit) {
  kit.title.programTitle = dosText(kProgramTitle);
  drawTitle(p, kit);
  setColor(p, 7, 0);
  for (const ParameterField& f : kFields) {
    setColor(p, 0, 7);
    printAt(p, f.row, kLabelColumn, dosText(f.label));
    setColor(p, 16, 15);
    if (f.percentage) {
      printAt(p, f.row, kPercentColumn, std::string(kPercentWidth, ' '));
      setColor(p, 15, 7);
      printAt(p, f.row, kPercentSignColumn, "%");
    } else {
      printAt(p, f.row, kSwitchColumn, std::string(kSwitchWidth, ' '));
    }
  }
}

// Reads the record again each time, which discards whatever was accepted but not saved.
void showCostParameters(Program& p, int companyRecord, Dialogue& d) {
  CompanyConfig config(getRecord(p, kCompanyConfigFileNumber, companyRecord));
  d.values = readCostParameters(config);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    d.texts[i] = startingText(kFields[i], d.values);
    d.refused[i] = false;
    drawValue(p, kFields[i], d.values);
  }
}

// The record is read afresh and only these seven values are changed, so its other contents
// survive. The session gets the same values, so that both hold the same parameters after a save.
void saveCostParameters(Program& p, int companyRecord, const CostParameters& values) {
  CompanyConfig config(getRecord(p, kCompanyConfigFileNumber, companyRecord));
  applyCostParameters(config, values);
  putRecord(p, kCompanyConfigFileNumber, companyRecord, config.bytes());

  SessionParams session = readSessionParams(p);
  applyCostParameters(session, values);
  saveSessionParams(p, session);
}

// Takes the field's text into its value. A percentage field left without typing keeps the value
// it had, so walking past a field never changes a stored percentage.
bool acceptField(const ParameterField& f, bool typed, std::string& text, CostParameters& values) {
  if (f.percentage) {
    // A stored percentage outside the limits cannot be walked past: it is refused until a valid
    // one is typed.
    if (!typed) return withinLimits(values.*f.percentage);
    std::optional<float> value = typedPercentage(text);
    if (!value) return false;
    if (trimBlanks(text).empty()) text.clear();
    values.*f.percentage = *value;
    return true;
  }
  // Neither empty text nor blanks pass the check below, so an unset switch must be answered before
  // the user can go on.
  std::string value = text.empty() ? std::string(kSwitchWidth, ' ') : text;
  if (!isSwitchValue(value)) return false;
  values.*f.switchValue = value;
  return true;
}

}  // namespace

// The values are matched by position, so this order must follow the members of CostParameters; two
// swapped percentages would still compile.
CostParameters readCostParameters(const CompanyConfig& config) {
  return CostParameters{config.toolUsePct(), config.indirectPct(),        config.ingredientVatPct(),
                        config.pageBreak(),  config.oneLineDescription(), config.calculateCost(),
                        config.pluVatPct()};
}

// This overload, the one for the session and readCostParameters list the same seven values; a new
// parameter has to go into all three.
void applyCostParameters(CompanyConfig& config, const CostParameters& v) {
  config.setToolUsePct(storedZeroIsPositive(v.toolUsePct));
  config.setIndirectPct(storedZeroIsPositive(v.indirectPct));
  config.setIngredientVatPct(storedZeroIsPositive(v.ingredientVatPct));
  config.setPageBreak(v.pageBreak);
  config.setOneLineDescription(v.oneLineDescription);
  config.setCalculateCost(v.calculateCost);
  config.setPluVatPct(storedZeroIsPositive(v.pluVatPct));
}

void applyCostParameters(SessionParams& session, const CostParameters& v) {
  session.setToolUsePct(storedZeroIsPositive(v.toolUsePct));
  session.setIndirectPct(storedZeroIsPositive(v.indirectPct));
  session.setIngredientVatPct(storedZeroIsPositive(v.ingredientVatPct));
  session.setPageBreak(v.pageBreak);
  session.setOneLineDescription(v.oneLineDescription);
  session.setCalculateCost(v.calculateCost);
  session.setPluVatPct(storedZeroIsPositive(v.pluVatPct));
}

// The limits are checked after narrowing to single precision, so the number compared is the one
// that gets stored. The size check comes first because converting a double too large for a float
// is undefined.
std::optional<float> typedPercentage(std::string_view text) {
  double value = basicVal(text);
  // Far outside the limits, and outside what a single can hold.
  if (!std::isfinite(value) || std::fabs(value) > 1e6) return std::nullopt;
  auto single = static_cast<float>(value);
  if (!withinLimits(single)) return std::nullopt;
  return storedZeroIsPositive(single);
}

// The comparison is exact: "si", "S" or "SI " with a trailing blank is refused.
bool isSwitchValue(std::string_view text) {
  return text == "SI" || text == "NO";
}

// The index runs from 0 to 7: 0 to 6 are fields, and 7 is the confirmation. The only way out is
// Esc or Up on the first field, which leaves without asking and drops accepted values not yet
// saved.
void editCostParameters(Program& p, ScreenKit& kit, int companyRecord) {
  drawScreen(p, kit);
  Dialogue d;
  showCostParameters(p, companyRecord, d);
  kit.field.fieldType = FieldType::decimalNumber;

  std::size_t i = 0;
  for (;;) {
    if (i == kFieldCount) {
      const SaveAnswer answer = confirmSave(p, kit);
      if (answer == SaveAnswer::back) {
        i = kFieldCount - 1;
        continue;
      }
      if (answer == SaveAnswer::save) {
        saveCostParameters(p, companyRecord, d.values);
        bell(p);
      }
      // Reached after a save and after a refusal to save alike. The form then shows what is stored
      // and starts again at the first field.
      showCostParameters(p, companyRecord, d);
      i = 0;
      continue;
    }

    const ParameterField& f = kFields[i];
    kit.helpText = dosText(f.help);
    showHelpLine(p, kit);
    std::string before = d.texts[i];
    setColor(p, 15, 1);
    int exit = f.percentage
                   ? kit.editor(p, kit.field, kPercentColumn, f.row, kPercentWidth, d.texts[i])
                   : kit.editor(p, kit.field, kSwitchColumn, f.row, kSwitchWidth, d.texts[i]);
    if (exit == exit_key::kEsc || exit == exit_key::kUp) {
      if (i == 0) return;
      d.texts[i] = before;
      d.refused[i] = false;
      drawValue(p, f, d.values);
      --i;
      continue;
    }
    // Refused text counts as typed on the next round. If 2000000 is refused and the user just
    // presses Enter, it is read and refused again; otherwise the old value would be accepted while
    // the screen showed the new text.
    bool typed = kit.field.typed || d.refused[i];
    if (!acceptField(f, typed, d.texts[i], d.values)) {
      // An untyped stored value that fails is not marked, since there is no typed text to read
      // again.
      d.refused[i] = typed;
      msgInvalid(p, kit);
      continue;
    }
    d.refused[i] = false;
    drawValue(p, f, d.values);
    ++i;
  }
}

// The session is read once the frame has started, and the files are closed only after the
// dialogue, which reads and writes the company's record until it ends.
void runCostParm(Program& p) {
  CostingFrame frame;
  ScreenKit kit;
  startCostingProgram(p, frame, kit, handleRuntimeError(kit), kCostParmAccessRecord);
  // The company's record in its configuration file, which the frame reads and does not keep.
  int companyRecord = readSessionParams(p).companyRecord();
  runStockAux(p);
  editCostParameters(p, kit, companyRecord);
  closeAllFiles(p);
}

}  // namespace costos
