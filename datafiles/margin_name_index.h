#pragma once
// The work index of the margin analysis in name order: a file on drive C: ("C:101" + characters
// 6-12 of the ingredient file name), 57-byte records, one per recipe record in use of the range,
// category titles included, rebuilt from scratch for every printout and sorted by the sort kit.
//
//   1  3 indexCategory     kind and category: characters 1-3 of the recipe's itemNumber
//   4 45 indexName         the first 45 characters of the description; blanks for a category
//                          title, so that the title sorts first in its category
//  49  7 indexItemNumber   the recipe's itemNumber
//  56  2 indexKeep         int16, always 1: the kit's selection field, so no record is dropped
#include <cstdint>
#include <string>
#include <string_view>

#include "datafiles/record.h"

namespace costos {

constexpr std::string_view kMarginNameIndexCode = "101";
constexpr int kMarginNameIndexFileNumber = 15;

struct MarginNameIndexRecord : FixedRecord<57> {
  using FixedRecord::FixedRecord;

  std::string indexCategory() const { return raw.text(1, 3); }
  void setIndexCategory(std::string_view v) { raw.setText(1, 3, v); }
  std::string indexName() const { return raw.text(4, 45); }
  void setIndexName(std::string_view v) { raw.setText(4, 45, v); }
  std::string indexItemNumber() const { return raw.text(49, 7); }
  void setIndexItemNumber(std::string_view v) { raw.setText(49, 7, v); }
  std::int16_t indexKeep() const { return raw.int16(56); }
  void setIndexKeep(std::int16_t v) { raw.setInt16(56, v); }
};

// "C:101" + characters 6-12 of the ingredient file name.
std::string marginNameIndexFileName(std::string_view ingredientFileName);

// The kit's parameters for the index sorted onto itself: by kind and category (bytes 1-3), then
// by the name (bytes 4-48), both ascending by character code, dropping records whose keep value
// is 0. The first key's length is written "03", as the program always wrote it.
std::string marginNameIndexSortParameters(std::string_view indexFileName);

}  // namespace costos
