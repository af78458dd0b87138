#pragma once
// The two files through which a point-of-sale item may be served by a second recipe: the
// alternate-recipe file d:XX2ccc.KEV (7-byte records, record for record beside the recipe file,
// like the link file), and the switch "INDICE2.QUE" (2-byte records, record 1, current directory),
// which says whether the alternates are in force and at which point-of-sale location. Both are
// opened RANDOM, so a missing one is created empty; the point-of-sale side reads them.
//
// AltRecipeRecord
//   1  7 alternate   text, the item number of the alternate recipe; anything that is not a valid
//                    recipe number (blanks, zero bytes of a record never written) is none
// AltRecipeSwitch
//   1  1 active      "1" active; any other byte inactive
//   2  1 location    the point-of-sale location of the alternates, "1" to "9"
#include <string>
#include <string_view>

#include "datafiles/record.h"

namespace costos {

constexpr std::string_view kAltRecipeKind = "XX2";
constexpr int kAltRecipeRecordLength = 7;
constexpr int kAltRecipeFileNumber = 10;

struct AltRecipeRecord : FixedRecord<kAltRecipeRecordLength> {
  using FixedRecord::FixedRecord;
  std::string alternate() const { return raw.text(1, 7); }
  void setAlternate(std::string_view v) { raw.setText(1, 7, v); }
};

// "C:CON001.CST" -> "C:XX2001.KEV".
std::string altRecipeFileName(std::string_view recipeFileName);

constexpr std::string_view kAltRecipeSwitchFile = "INDICE2.QUE";
constexpr int kAltRecipeSwitchRecordLength = 2;
constexpr int kAltRecipeSwitchFileNumber = 13;

struct AltRecipeSwitch : FixedRecord<kAltRecipeSwitchRecordLength> {
  using FixedRecord::FixedRecord;
  std::string active() const { return raw.text(1, 1); }
  void setActive(std::string_view v) { raw.setText(1, 1, v); }
  std::string location() const { return raw.text(2, 1); }
  void setLocation(std::string_view v) { raw.setText(2, 1, v); }
  bool isActive() const { return active() == "1"; }
  // "ACTIVADO   " or "DESACTIVADO", both 11 characters.
  std::string_view statusWord() const;
};

constexpr std::string_view kAltActiveWord = "ACTIVADO   ";
constexpr std::string_view kAltInactiveWord = "DESACTIVADO";

}  // namespace costos
