#pragma once
// The name indexes of the library's name look-ups: work files on drive C: ("C:" + code +
// characters 6-12 of the ingredient file name), rebuilt from scratch for a search and sorted by
// name with the sort kit. One form per catalogue:
//
//   097 recipes       74 bytes   1 64 name (the description's first 64 characters)
//                                65  7 itemNumber
//                                72  1 group
//                                73  2 flag        int16, always 1
//   102 ingredients   54 bytes   1 45 name, 46 7 itemNumber, 53 2 flag
//   103 básicos       47 bytes   1 38 name (description and group character), 39 7 itemNumber,
//   104 superbásicos                  46 2 flag
//   105 PLUs          47 bytes   1 24 name, 25 5 PLU code, 30-45 blank, 46 2 flag
//
// The flag is the kit's selection field: records whose flag is 0 are dropped, and every record
// is written with 1, so none is. The recipe picker writes its own 73-byte form of file 097; both
// delete and rebuild the file at each use, so neither reads the other's.
#include <cstdint>
#include <string>
#include <string_view>

#include "datafiles/record.h"

namespace costos {

struct NameIndexForm {
  std::string_view code;  // the three digits of the file name
  int fileNumber;
  int recordLength;
  int nameLength;      // the sort key, bytes 1 to nameLength
  int numberPosition;  // seven characters
  int groupPosition;   // 0: the form has no group cell
  int flagPosition;    // int16
};

inline constexpr NameIndexForm kConceptNameIndex{"097", 25, 74, 64, 65, 72, 73};
inline constexpr NameIndexForm kIngredientNameIndex{"102", 22, 54, 45, 46, 0, 53};
inline constexpr NameIndexForm kBasicNameIndex{"103", 23, 47, 38, 39, 0, 46};
inline constexpr NameIndexForm kSuperbasicNameIndex{"104", 24, 47, 38, 39, 0, 46};
// The recipe pickers' own form of file 097: no group cell, so 73 bytes.
inline constexpr NameIndexForm kPickRecipeNameIndex{"097", 25, 73, 64, 65, 0, 72};
// The PLU picker's: 1 24 name, 25 5 PLU code, 30-45 blank, 46 2 flag. Its number cell is
// seven characters from 25, of which the code takes five and the blanks after it the rest.
inline constexpr NameIndexForm kPluNameIndex{"105", 26, 47, 24, 25, 0, 46};

class NameIndexRecord {
 public:
  // A new record: blank texts and the flag 1.
  explicit NameIndexRecord(const NameIndexForm& form);
  // A record as read.
  NameIndexRecord(const NameIndexForm& form, std::string bytes);
  const std::string& bytes() const { return raw_.bytes(); }

  std::string name() const { return raw_.text(1, form_->nameLength); }
  void setName(std::string_view v) { raw_.setText(1, form_->nameLength, v); }
  std::string itemNumber() const { return raw_.text(form_->numberPosition, 7); }
  void setItemNumber(std::string_view v) { raw_.setText(form_->numberPosition, 7, v); }
  // Blank for a form without a group cell.
  std::string group() const;
  void setGroup(std::string_view v);
  std::int16_t flag() const { return raw_.int16(form_->flagPosition); }
  void setFlag(std::int16_t v) { raw_.setInt16(form_->flagPosition, v); }

 private:
  const NameIndexForm* form_;
  RecordBytes raw_;
};

// The index's file name: "C:" + code + characters 6-12 of the ingredient file name.
std::string nameIndexFileName(const NameIndexForm& form, std::string_view ingredientFileName);

// The sort kit's parameter string for the index file: sort it onto itself by the name,
// ascending, as text, dropping records whose flag is 0.
std::string nameIndexSortParameters(const NameIndexForm& form, std::string_view indexFileName);

}  // namespace costos
