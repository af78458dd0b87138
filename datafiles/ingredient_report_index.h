#pragma once
// The work index of the analytic ingredient listing in name order: "C:" + "100" + characters
// 6-12 of the ingredient file name, 57-byte records, rebuilt for every printout and sorted by
// kind and category, then by name, so that each category's ingredients follow in the order of
// their descriptions.
//
//    1  3 kindAndCategory  text   characters 1-3 of the item number; the first key
//    4 45 nameKey          text   the description; blank for a category's title record, which so
//                                 sorts first in its category; the second key
//   49  7 itemNumber       text
//   56  2 keep             int16  always 1: the sort kit drops records holding 0
#include <cstdint>
#include <string>
#include <string_view>

#include "datafiles/record.h"

namespace costos {

inline constexpr std::string_view kIngredientReportIndexCode = "100";
inline constexpr int kIngredientReportIndexFileNumber = 15;

struct IngredientReportIndexRecord : FixedRecord<57> {
  using FixedRecord::FixedRecord;

  std::string kindAndCategory() const { return raw.text(1, 3); }
  void setKindAndCategory(std::string_view v) { raw.setText(1, 3, v); }
  std::string nameKey() const { return raw.text(4, 45); }
  void setNameKey(std::string_view v) { raw.setText(4, 45, v); }
  std::string itemNumber() const { return raw.text(49, 7); }
  void setItemNumber(std::string_view v) { raw.setText(49, 7, v); }
  std::int16_t keep() const { return raw.int16(56); }
  void setKeep(std::int16_t v) { raw.setInt16(56, v); }
};

// The sort kit's parameters for the index file: in place, kind and category then name, both
// ascending as text, records whose keep is 0 dropped.
inline std::string ingredientReportSortParameters(std::string_view indexFileName) {
  const std::string name(indexFileName);
  return "2\\1\\0\\0\\" + name + "\\" + name +
         "\\0\\57\\N\\N\\0\\01\\03\\A\\H\\4\\45\\A\\H\\0\\Y\\D\\56\\2\\I\\E\\0\\0";
}

}  // namespace costos
