/*
 * Asks for the two ends of an item range and stores each as number, name and record number in the
 * request's ItemRange. A RangeKind supplies what depends on the kind of item, and a RangePlacement
 * says where the cells stand and how help, look-up and result are shown. promptRangeFrom has to
 * run before promptRangeTo, because it clears both numbers and sets the record that the upper
 * limit is checked against. Typed, looked-up and repeated numbers all pass through acceptLimit,
 * while an empty answer takes the kind's first or last slot directly.
 */
#include "reports/items/item_range.h"

#include "basic/text.h"
#include "common/item_numbers.h"
#include "common/messages.h"
#include "datafiles/name_index.h"
#include "platform/files.h"
#include "platform/output.h"

namespace costos {

namespace {

constexpr int kFromRow = 7;
constexpr int kToRow = 9;
constexpr int kNumberColumn = 11;
constexpr int kNameColumn = 20;
constexpr int kF8 = 66;
// Marks a limit not yet given. It is as wide as an item number, and promptRangeTo compares against
// it to start with an empty cell.
const std::string kNoNumber(7, ' ');

// The number of the kind's last slot: one digit of kind, two of category, four of item. Kind 4
// with 12 categories of 250 items gives 4120250.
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

// The last record when raw material, labour and equipment share one file: capacities of 100, 50
// and 30 give 180.
long ingredientRecords(const CapacityTable& c) {
  return c.records(item_kind::kRawMaterial) + c.records(item_kind::kLabour) +
         c.records(item_kind::kEquipment);
}

// In each of these tables defaultFromNumber has to be the number of record 1, and lastNumber that
// of the record lastRecord returns, because an empty answer stores the pair without looking it up.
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

// Starts at the first raw material and ends at the last equipment slot, so two empty answers cover
// all three kinds.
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

// The printed reports' placement: rows 7 and 9, the number at 11 and the name at 20, the help
// on row 23 and the kind's name look-up.
RangePlacement reportPlacement(const RangeRequest& r) {
  RangePlacement place;
  place.rows = {kFromRow, kToRow};
  place.numberColumn = kNumberColumn;
  place.fieldType = FieldType::freeText;
  // The callbacks hold a reference to the request, so the placement must not outlive it. The
  // prompts build a new one on each call.
  place.showHelp = [&r](RangeEnd end) {
    r.kit.helpText = dosText(end == RangeEnd::from ? r.kind.fromHelp : r.kind.toHelp);
    showHelpLine(r.p, r.kit);
  };
  place.pick = [&r](RangeEnd end) -> std::optional<std::string> {
    r.lookUp.lookupRow = end == RangeEnd::from ? kFromRow : kToRow;
    r.lookUp.lookupColumn = kNameColumn;
    const bool chosen = lookUpByName(r.p, r.kit, r.lookUp, r.kind.lookUpKind, r.frame);
    // Closed whether or not a name was chosen, so it has to stay ahead of the early return.
    closeFile(r.p, r.kind.nameIndexFileNumber);
    if (!chosen) return std::nullopt;
    return r.lookUp.lookupNumber;
  };
  place.showLimit = [&r](RangeEnd end, const std::string& number, const std::string& name) {
    if (end == RangeEnd::from) {
      showFromField(r.p, number, name);
    } else {
      showToField(r.p, number, name);
    }
  };
  return place;
}

// A typed limit: the kind's number check, then its record, free or not. False after
// "Invalido...".
bool acceptLimit(const RangeRequest& r, const RangePlacement& place, RangeEnd end,
                 const std::string& typed) {
  // 0 means the number is acceptable. The check comes first because readLimit goes on to fetch the
  // number's record.
  if (r.kind.checkNumber(r.p, r.frame.capacities, typed) != 0) {
    msgInvalid(r.p, r.kit);
    return false;
  }
  const RangeLimit found = r.kind.readLimit(r.p, r.frame.capacities, typed);
  ItemRange& range = r.range;
  if (end == RangeEnd::from) {
    range.fromNumber = typed;
    range.fromName = found.name;
    range.fromRecord = found.recordNumber;
    place.showLimit(end, typed, found.name);
    return true;
  }
  // Order is judged by record number, and equal limits pass: with a lower limit at record 40,
  // record 39 is refused and 40 gives a range of one item. A refusal leaves the stored upper limit
  // as it was.
  if (found.recordNumber < range.fromRecord) {
    msgInvalid(r.p, r.kit);
    return false;
  }
  range.toNumber = typed;
  range.toName = found.name;
  range.toRecord = found.recordNumber;
  place.showLimit(end, typed, found.name);
  return true;
}

int editNumberCell(const RangeRequest& r, const RangePlacement& place, RangeEnd end,
                   std::string& typed) {
  // Help, colour and field type are set again on each pass, since both limits use the same kit and
  // a look-up may have come in between.
  place.showHelp(end);
  setColor(r.p, 15, 1);
  r.kit.field.fieldType = place.fieldType;
  // The comparison picks the row: false is index 0, the lower limit, and true is index 1, the
  // upper.
  return r.kit.editor(r.p, r.kit.field, place.numberColumn, place.rows[end == RangeEnd::to], 7,
                      typed);
}

}  // namespace

std::string padNumber(int value, int width) {
  std::string text = std::to_string(value);
  // Text already wide enough is returned uncut: 7 in width 2 gives "07", 123 gives "123". The size
  // test also keeps the unsigned subtraction from wrapping.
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
  const RangePlacement place = r.placement ? *r.placement : reportPlacement(r);
  ItemRange& range = r.range;
  // Both numbers are cleared, so coming back here after a restart also drops an upper limit
  // entered earlier.
  range.fromNumber = kNoNumber;
  range.toNumber = kNoNumber;
  range.group = " ";
  std::string typed;
  for (;;) {
    const int exit = editNumberCell(r, place, RangeEnd::from, typed);
    // The exit key is tested before the empty text, because F8, Esc and Up can also end an empty
    // cell, which must not then count as the default.
    if (exit == kF8) {
      std::optional<std::string> chosen = place.pick(RangeEnd::from);
      if (!chosen) {
        typed.clear();
        continue;
      }
      typed = *chosen;
    } else if (isEscOrUp(exit)) {
      return PromptOutcome::leave;
    } else if (typed.empty()) {
      range.fromNumber = std::string(r.kind.defaultFromNumber);
      range.fromName = std::string(kFirstLimitName);
      range.fromRecord = 1;
      place.showLimit(RangeEnd::from, range.fromNumber, range.fromName);
      return PromptOutcome::next;
    }
    // After a refusal the loop asks again with the refused text still in the cell.
    if (acceptLimit(r, place, RangeEnd::from, typed)) return PromptOutcome::next;
  }
}

PromptOutcome promptRangeTo(const RangeRequest& r) {
  const RangePlacement place = r.placement ? *r.placement : reportPlacement(r);
  ItemRange& range = r.range;
  // Blanks become an empty string, so that leaving the cell untouched counts as an empty answer. A
  // limit already stored is offered again, also after a cancelled look-up.
  auto shownTo = [&] { return range.toNumber == kNoNumber ? std::string() : range.toNumber; };
  std::string typed = shownTo();
  for (;;) {
    const int exit = editNumberCell(r, place, RangeEnd::to, typed);
    if (exit == kF8) {
      std::optional<std::string> chosen = place.pick(RangeEnd::to);
      if (!chosen) {
        typed = shownTo();
        continue;
      }
      typed = *chosen;
    } else if (exit == exit_key::kF10) {
      // Repeats the lower limit for a range of one item. It still goes through acceptLimit, which
      // fills in the name and record.
      typed = range.fromNumber;
    } else if (isEscOrUp(exit)) {
      // Returns restart where the first prompt returns leave, so the caller can tell going back to
      // the lower limit from giving up.
      return PromptOutcome::restart;
    } else if (typed.empty()) {
      // The last slot comes from the capacities, not from the items in use, so the range reaches
      // past the last filled record.
      range.toNumber = r.kind.lastNumber(r.frame.capacities);
      range.toName = std::string(kLastLimitName);
      range.toRecord = r.kind.lastRecord(r.frame.capacities);
      place.showLimit(RangeEnd::to, range.toNumber, range.toName);
      return PromptOutcome::next;
    }
    if (acceptLimit(r, place, RangeEnd::to, typed)) return PromptOutcome::next;
  }
}

}  // namespace costos
