#pragma once
// The hand-over record of the query forms, record 1 of a file on drive C: that the form writes
// just before it starts its list program and the list program reads at its start. Two forms:
//
//   básicos, C:066ccc.CST, 23 bytes        ingredients, C:065ccc.CST, 39 bytes
//    1  7 fromNumber   as shown             1  7 fromNumber
//    8  7 toNumber                          8  7 toNumber
//   15  4 fromRecord   single              15  4 fromRecord     single, the kinds stacked
//   19  4 toRecord     single              19  4 toRecord       single
//   23  1 group        a blank: all        23  2 selection      int16, 0 all, else 1-18
//                                          25 15 selectionName  "Todos" for 0
//
// The numbers travel for information only; the lists walk the records between the two record
// numbers. A file that holds no record reads as zero bytes: a toRecord of 0, an empty list.
#include <cstdint>
#include <string>
#include <string_view>

#include "datafiles/record.h"

namespace costos {

constexpr std::string_view kBasicQueryExchangeCode = "066";
constexpr std::string_view kIngredientQueryExchangeCode = "065";
constexpr int kQueryExchangeFileNumber = 55;

// What both forms carry first.
template <std::size_t Length>
struct QueryRangeRecord : FixedRecord<Length> {
  using FixedRecord<Length>::FixedRecord;
  using FixedRecord<Length>::raw;

  std::string fromNumber() const { return raw.text(1, 7); }
  void setFromNumber(std::string_view v) { raw.setText(1, 7, v); }
  std::string toNumber() const { return raw.text(8, 7); }
  void setToNumber(std::string_view v) { raw.setText(8, 7, v); }
  float fromRecord() const { return raw.single(15); }
  void setFromRecord(float v) { raw.setSingle(15, v); }
  float toRecord() const { return raw.single(19); }
  void setToRecord(float v) { raw.setSingle(19, v); }
};

struct BasicQueryExchange : QueryRangeRecord<23> {
  using QueryRangeRecord::QueryRangeRecord;

  std::string group() const { return raw.text(23, 1); }
  void setGroup(std::string_view v) { raw.setText(23, 1, v); }
};

struct IngredientQueryExchange : QueryRangeRecord<39> {
  using QueryRangeRecord::QueryRangeRecord;

  std::int16_t selection() const { return raw.int16(23); }
  void setSelection(std::int16_t v) { raw.setInt16(23, v); }
  std::string selectionName() const { return raw.text(25, 15); }
  void setSelectionName(std::string_view v) { raw.setText(25, 15, v); }
};

}  // namespace costos
