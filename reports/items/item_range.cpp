#include "reports/items/item_range.h"

#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "datafiles/name_index.h"
#include "platform/files.h"
#include "platform/output.h"

namespace costos {

namespace {

constexpr std::string_view kFirstName = "PRIMERO";
constexpr std::string_view kLastName = "ULTIMO";
constexpr int kFromRow = 7;
constexpr int kToRow = 9;
constexpr int kNumberColumn = 11;
constexpr int kNameColumn = 20;
constexpr int kF8 = 66;
const std::string kNoNumber(7, ' ');

template <int Kind>
std::string lastSlotOf(const CapacityTable& c) {
  return std::to_string(Kind) + padNumber(c.categories(Kind), 2) +
         padNumber(c.itemsPerCategory(Kind), 4);
}

template <int Kind>
long recordsOf(const CapacityTable& c) {
  return c.records(Kind);
}

RangeLimit basicLimit(Program& p, const CapacityTable& c, std::string_view number) {
  const FoundItem<BasicRecord> found = getBasicByNumber(p, c, number);
  return {found.record.descriptionField(), found.recordNumber};
}

RangeLimit superbasicLimit(Program& p, const CapacityTable& c, std::string_view number) {
  const FoundItem<BasicRecord> found = getSuperbasicByNumber(p, c, number);
  return {found.record.descriptionField(), found.recordNumber};
}

RangeLimit ingredientLimit(Program& p, const CapacityTable& c, std::string_view number) {
  const FoundItem<IngredientRecord> found = getIngredientByNumber(p, c, number);
  return {found.record.description(), found.recordNumber};
}

long ingredientRecords(const CapacityTable& c) {
  return c.records(item_kind::kRawMaterial) + c.records(item_kind::kLabour) +
         c.records(item_kind::kEquipment);
}

const RangeKind kBasicRange{
    .defaultFromNumber = "4010001",
    .fromHelp = " Número de básico desde donde se quiere el reporte. F8 para consulta. ",
    .toHelp = " Número de básico hasta donde se quiere el reporte. F8=consulta. F10=mismo.",
    .lookUpKind = NameLookUpKind::basic,
    .nameIndexFileNumber = kBasicNameIndex.fileNumber,
    .checkNumber = checkBasicNumber,
    .readLimit = basicLimit,
    .lastNumber = lastSlotOf<item_kind::kBasic>,
    .lastRecord = recordsOf<item_kind::kBasic>,
};

const RangeKind kSuperbasicRange{
    .defaultFromNumber = "5010001",
    .fromHelp = " Número de superbásico desde donde se quiere la impresión. F8 para consulta. ",
    .toHelp = "Número de superbásico hasta donde se quiere la impresión. F8=consulta F10=mismo",
    .lookUpKind = NameLookUpKind::superbasic,
    .nameIndexFileNumber = kSuperbasicNameIndex.fileNumber,
    .checkNumber = checkSuperbasicNumber,
    .readLimit = superbasicLimit,
    .lastNumber = lastSlotOf<item_kind::kSuperBasic>,
    .lastRecord = recordsOf<item_kind::kSuperBasic>,
};

const RangeKind kIngredientRange{
    .defaultFromNumber = "1010001",
    .fromHelp = " Número de insumo desde donde se quiere el reporte. F8 para consulta. ",
    .toHelp = " Número de insumo hasta donde se quiere el reporte. F8=consulta. F10=mismo.",
    .lookUpKind = NameLookUpKind::ingredient,
    .nameIndexFileNumber = kIngredientNameIndex.fileNumber,
    .checkNumber = checkIngredientNumber,
    .readLimit = ingredientLimit,
    .lastNumber = lastSlotOf<item_kind::kEquipment>,
    .lastRecord = ingredientRecords,
};

enum class Limit { from, to };

// The name look-up of F8 in the row's name cell; the chosen number, or none.
bool lookUpNumber(const RangeRequest& r, int row, std::string& typed) {
  r.lookUp.lookupRow = row;
  r.lookUp.lookupColumn = kNameColumn;
  const bool chosen = lookUpByName(r.p, r.kit, r.lookUp, r.kind.lookUpKind, r.frame);
  closeFile(r.p, r.kind.nameIndexFileNumber);
  if (chosen) typed = r.lookUp.lookupNumber;
  return chosen;
}

// A typed limit: the kind's number check, then its record, free or not. False after
// "Invalido...".
bool acceptLimit(const RangeRequest& r, Limit limit, const std::string& typed) {
  if (r.kind.checkNumber(r.p, r.frame.capacities, typed) != 0) {
    msgInvalid(r.p, r.kit);
    return false;
  }
  const RangeLimit found = r.kind.readLimit(r.p, r.frame.capacities, typed);
  ItemRange& range = r.range;
  if (limit == Limit::from) {
    range.fromNumber = typed;
    range.fromName = found.name;
    range.fromRecord = found.recordNumber;
    showFromField(r.p, typed, found.name);
    return true;
  }
  if (found.recordNumber < range.fromRecord) {
    msgInvalid(r.p, r.kit);
    return false;
  }
  range.toNumber = typed;
  range.toName = found.name;
  range.toRecord = found.recordNumber;
  showToField(r.p, typed, found.name);
  return true;
}

int editNumberCell(const RangeRequest& r, std::string_view help, int row, std::string& typed) {
  r.kit.helpText = dosText(help);
  showHelpLine(r.p, r.kit);
  setColor(r.p, 15, 1);
  r.kit.field.fieldType = FieldType::freeText;
  return r.kit.editor(r.p, r.kit.field, kNumberColumn, row, 7, typed);
}

}  // namespace

std::string padNumber(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0, '0') +
         text;
}

const RangeKind& basicRange() {
  return kBasicRange;
}

const RangeKind& superbasicRange() {
  return kSuperbasicRange;
}

const RangeKind& ingredientRange() {
  return kIngredientRange;
}

PromptOutcome promptRangeFrom(const RangeRequest& r) {
  ItemRange& range = r.range;
  range.fromNumber = kNoNumber;
  range.toNumber = kNoNumber;
  range.group = " ";
  std::string typed;
  for (;;) {
    const int exit = editNumberCell(r, r.kind.fromHelp, kFromRow, typed);
    if (exit == kF8) {
      if (!lookUpNumber(r, kFromRow, typed)) {
        typed.clear();
        continue;
      }
    } else if (isEscOrUp(exit)) {
      return PromptOutcome::leave;
    } else if (typed.empty()) {
      range.fromNumber = std::string(r.kind.defaultFromNumber);
      range.fromName = std::string(kFirstName);
      range.fromRecord = 1;
      showFromField(r.p, range.fromNumber, range.fromName);
      return PromptOutcome::next;
    }
    if (acceptLimit(r, Limit::from, typed)) return PromptOutcome::next;
  }
}

PromptOutcome promptRangeTo(const RangeRequest& r) {
  ItemRange& range = r.range;
  auto shownTo = [&] { return range.toNumber == kNoNumber ? std::string() : range.toNumber; };
  std::string typed = shownTo();
  for (;;) {
    const int exit = editNumberCell(r, r.kind.toHelp, kToRow, typed);
    if (exit == kF8) {
      if (!lookUpNumber(r, kToRow, typed)) {
        typed = shownTo();
        continue;
      }
    } else if (exit == exit_key::kF10) {
      typed = range.fromNumber;
    } else if (isEscOrUp(exit)) {
      return PromptOutcome::restart;
    } else if (typed.empty()) {
      range.toNumber = r.kind.lastNumber(r.frame.capacities);
      range.toName = std::string(kLastName);
      range.toRecord = r.kind.lastRecord(r.frame.capacities);
      showToField(r.p, range.toNumber, range.toName);
      return PromptOutcome::next;
    }
    if (acceptLimit(r, Limit::to, typed)) return PromptOutcome::next;
  }
}

}  // namespace costos
