#pragma once
// The range of item numbers the printed reports of this folder ask for: "Desde" on row 7 and
// "Hasta" on row 9, each with its number cell at column 11 and the item's name at column 20, F8
// for the name look-up of the kind, F10 in "Hasta" for the "Desde" number, and an empty field for
// the first or the last slot of the catalogue.
//
//   ItemRange range;
//   RangeRequest r{p, kit, frame, lookUp, range, ingredientRange()};
//   request.prompts = {[&] { return promptRangeFrom(r); },  // Esc there: leave
//                      [&] { return promptRangeTo(r); },    // Esc there: restart
//                      ...};
//
// A typed number passes the kind's check and is read whatever its record's status: a free slot
// is a valid limit, shown with its blank name. The query forms ask the same range in cells of
// their own, with their own help line and pick window: they hand in a RangePlacement.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/field_editor.h"
#include "common/name_lookup.h"
#include "common/program_frame.h"
#include "common/report_frame.h"
#include "common/screen_kit.h"
#include "datafiles/capacity_table.h"

namespace costos {

struct Program;

// A limit's record: its name (an ingredient's description, a básico's 38-character field) and
// its record number in the kind's file.
struct RangeLimit {
  std::string name;
  long recordNumber = 0;
};

// What differs between the ranges of básicos, superbásicos and ingredients. Texts are UTF-8.
struct RangeKind {
  std::string_view defaultFromNumber;
  std::string_view fromHelp;
  std::string_view toHelp;
  NameLookUpKind lookUpKind = NameLookUpKind::basic;
  int nameIndexFileNumber = 0;  // closed after every look-up
  int (*checkNumber)(Program&, const CapacityTable&, std::string_view) = nullptr;
  RangeLimit (*readLimit)(Program&, const CapacityTable&, std::string_view) = nullptr;
  // The catalogue's last slot, an empty "Hasta".
  std::string (*lastNumber)(const CapacityTable&) = nullptr;
  long (*lastRecord)(const CapacityTable&) = nullptr;
};
const RangeKind& basicRange();
const RangeKind& superbasicRange();
// The three ingredient kinds, stacked in one file: raw material's first slot to equipment's last.
const RangeKind& ingredientRange();

// The answers of one request.
struct ItemRange {
  std::string fromNumber = std::string(7, ' ');
  std::string fromName;
  long fromRecord = 0;
  std::string toNumber = std::string(7, ' ');
  std::string toName;
  long toRecord = 0;
  std::string group = " ";  // a blank: all groups
};

enum class RangeEnd { from, to };

// Where and how a program other than the printed reports asks the range (the query forms): its
// cells, the field's type, its help line, what F8 opens and how an accepted limit is shown. The
// rules of the limits stay the kind's.
struct RangePlacement {
  std::array<int, 2> rows{7, 9};  // the number cells of "Desde" and "Hasta"
  int numberColumn = 11;
  FieldType fieldType = FieldType::freeText;
  std::function<void(RangeEnd)> showHelp;
  // F8: the number chosen, or none.
  std::function<std::optional<std::string>(RangeEnd)> pick;
  // The accepted limit: its number and name.
  std::function<void(RangeEnd, const std::string& number, const std::string& name)> showLimit;
};

// Everything the two prompts work on.
struct RangeRequest {
  Program& p;
  ScreenKit& kit;
  const CostingFrame& frame;
  NameLookUp& lookUp;
  ItemRange& range;
  const RangeKind& kind;
  // None: the printed reports' cells, help on row 23 and the kind's name look-up.
  const RangePlacement* placement = nullptr;
};

// An empty "Desde" and "Hasta" are named so.
inline constexpr std::string_view kFirstLimitName = "PRIMERO";
inline constexpr std::string_view kLastLimitName = "ULTIMO";

// "Desde": empties the range's answers first. Esc or Up leave; otherwise next.
PromptOutcome promptRangeFrom(const RangeRequest& r);
// "Hasta": Esc or Up restart; a record before the "Desde" record is "Invalido...".
PromptOutcome promptRangeTo(const RangeRequest& r);

// Digits of a number, zeros in front: padNumber(7, 2) is "07".
std::string padNumber(int value, int width);

}  // namespace costos
