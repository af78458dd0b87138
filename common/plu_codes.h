#pragma once
// The rules of the point-of-sale item codes: where a code stands in the hierarchy, which codes are
// modifiers, and how a code compares with a typed range. The sale-item rule is the reader's own
// (common/pos_item_reader.h), so every program that takes an item as a sale item uses one rule.
//
// Every rule works on the code as the item gives it (characters 2-6 of field 2, never padded) and
// on its numeric value; a code of any bytes or length is classified without error.
#include <string_view>

#include "common/pos_item_reader.h"

namespace costos {

// 5 above 9999, 4 above 999, 3 above 99, 2 above 9, else 1. Levels 1 to 3 are the headings
// (supercategory, category, subcategory), 4 and 5 items.
int pluLevel(std::string_view code);

// Its second or third character is "0".
bool isModifierPlu(std::string_view code);

// The value as a whole number without sign or leading zeros, followed by "0" up to five digits:
// "12" is 12000, "123" 12300, "12345" 12345.
long pluRangeValue(std::string_view code);

// The bounds of a range typed as 1 to 5 digits: "from" padded on the right with "0", "to" with
// "9", so "12" to "12" is the branch 12000 to 12999; empty bounds are 0 and 99999.
long pluRangeFrom(std::string_view typed);
long pluRangeTo(std::string_view typed);

// The short-name rule of the PLU listings: an item whose short name (field 4 from its second
// character) begins with "*" is left out, unless it begins with "*ID#".
bool isHiddenShortName(const PosItem& item);

}  // namespace costos
