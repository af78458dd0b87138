#pragma once
// Item numbers and the record of an item. An item number is seven digits K CC IIII: the kind
// (1 raw material, 2 labour, 3 equipment, 4 básico, 5 superbásico, 6 recipe), the category from
// 01 and the item from 0001 (item 0001 is the category's title). Its record is found by
// arithmetic from the capacities: (CC - 1) × S + IIII, with the three ingredient kinds stacked
// in one file in the order 1, 2, 3.
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/basic_record.h"
#include "datafiles/capacity_table.h"
#include "datafiles/data_file_names.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"

namespace costos {

struct Program;

struct ItemNumber {
  int kind = 0;
  int category = 0;
  int item = 0;

  // "KCCIIII" with leading zeros.
  std::string text() const;
  // Whether `text` is that text. The walks over a file ask it of every record's own number, so
  // a number of seven digits is written on the stack rather than into a string.
  bool isText(std::string_view text) const;
  friend bool operator==(const ItemNumber&, const ItemNumber&) = default;
};

// The parts of a text of exactly seven digits; anything else is no item number.
std::optional<ItemNumber> parseItemNumber(std::string_view text);
// "K-CC-IIII" of a stored or typed number, as screens and paper show it.
std::string displayItemNumber(std::string_view number);

// The record number of an item in its file; the number must be valid for the capacities.
long recordNumberOf(const CapacityTable& capacities, const ItemNumber& number);
// The item number that record `record` of a catalogue file carries; none past the file's
// capacity or for a file that is not a catalogue.
std::optional<ItemNumber> itemNumberOfRecord(const CapacityTable& capacities, DataFile file,
                                             long record);

// Whether a record read at `record` carries the item number of its own position in bytes 1-7.
// A record past the end of a short file reads as zero bytes and carries none; a walk through a
// file shows or writes only records that do.
bool carriesOwnNumber(const CapacityTable& capacities, DataFile file, long record,
                      std::string_view storedNumber);

// Where each kind's items lie, worked out from the capacities once for a reader that checks
// many numbers against the same capacities: a kind's counts, the records of the stacked blocks
// below it, and whether those blocks are laid out with no negative count.
struct ItemNumberLayout {
  struct Kind {
    int categories = 0;
    int items = 0;
    long base = 0;
    bool addressable = true;
  };
  std::array<Kind, 10> kinds{};  // by the number's first digit
};

inline ItemNumberLayout itemNumberLayout(const CapacityTable& capacities) {
  ItemNumberLayout layout;
  for (int kind = 0; kind < static_cast<int>(layout.kinds.size()); ++kind) {
    ItemNumberLayout::Kind& k = layout.kinds[static_cast<std::size_t>(kind)];
    k.categories = capacities.categories(kind);
    k.items = capacities.itemsPerCategory(kind);
    if (kind < item_kind::kRawMaterial || kind > item_kind::kEquipment) continue;
    for (int below = item_kind::kRawMaterial; below < kind; ++below) {
      if (capacities.categories(below) < 0 || capacities.itemsPerCategory(below) < 0) {
        k.addressable = false;
      }
      k.base += capacities.records(below);
    }
  }
  return layout;
}

// The record of a number of the kinds firstKind..lastKind whose category and item lie within the
// capacities (the look-ups' first step); 0 for any other text: a number of one of the kinds whose
// category and item lie within its kind's capacities; and, for a stacked kind, whose blocks below
// are laid out with no negative count, so that the record it gives lies inside its own block.
// Inline, as every look-up of a catalogue begins here and reads the seven digits once, in place.
inline long recordOfValidNumber(const ItemNumberLayout& layout, std::string_view number,
                                int firstKind, int lastKind) {
  if (number.size() != 7) return 0;
  // The seven characters and an eighth "0" as one word, tested for digits all at once:
  // a byte below "0" borrows into its high bit, one above "9" carries into it. The lowest
  // byte that is no digit gets neither from the bytes below it, so none is missed.
  const std::uint64_t word = sevenCharactersAnd(number.data(), '0');
  if ((((word + 0x4646464646464646u) | (word - 0x3030303030303030u)) & 0x8080808080808080u) != 0) {
    return 0;
  }
  // The digits' values, one to a byte; times ten plus the next byte's puts the value of each two
  // digits in the byte of the first (at most 99: nothing carries into the next byte).
  const std::uint64_t digits = word - 0x3030303030303030u;
  const std::uint64_t pairs = digits * 10 + (digits >> 8);
  const auto byteOf = [](std::uint64_t w, int at) { return static_cast<int>(w >> 8 * at & 0xFF); };
  const int kind = byteOf(digits, 0);
  if (kind < firstKind || kind > lastKind) return 0;
  const int category = byteOf(pairs, 1);
  const int item = byteOf(pairs, 3) * 100 + byteOf(pairs, 5);
  const ItemNumberLayout::Kind& k = layout.kinds[static_cast<std::size_t>(kind)];
  if (category < 1 || category > k.categories) return 0;
  if (item < 1 || item > k.items) return 0;
  if (!k.addressable) return 0;
  return long{category - 1} * k.items + item + k.base;
}

inline long recordOfValidNumber(const CapacityTable& capacities, std::string_view number,
                                int firstKind, int lastKind) {
  return recordOfValidNumber(itemNumberLayout(capacities), number, firstKind, lastKind);
}

// The checks of a number typed in a form: the item error flag, 0 when the number is seven
// digits of the routine's kind with its category and item within the kind's capacities, else
// 1 with the bell.
int checkIngredientNumber(Program& p, const CapacityTable& capacities, std::string_view number);
int checkBasicNumber(Program& p, const CapacityTable& capacities, std::string_view number);
int checkSuperbasicNumber(Program& p, const CapacityTable& capacities, std::string_view number);
int checkConceptNumber(Program& p, const CapacityTable& capacities, std::string_view number);

// What a look-up found. The record holds the bytes as read (zero bytes when nothing was read, so
// nothing of an earlier look-up is carried over).
template <class Record>
struct FoundItem {
  Record record{std::string()};
  long recordNumber = 0;  // 0 when the number names no record
  int itemErrorFlag = 1;  // 0 the item is in use; 1 it is free or missing
};

// Reads the record of an item number into a FoundItem. A number that is not valid for the
// look-up's kind and the capacities (a component number from a stored record can be anything)
// reads nothing and is missing; so is a record whose bytes 1-7 are not the number (a record
// past the end of the file reads as zero bytes) or whose status byte is 255.
FoundItem<IngredientRecord> getIngredientByNumber(Program& p, const CapacityTable& capacities,
                                                  std::string_view number,
                                                  int file = kIngredientFileNumber);
FoundItem<BasicRecord> getBasicByNumber(Program& p, const CapacityTable& capacities,
                                        std::string_view number, int file = kBasicFileNumber);
FoundItem<BasicRecord> getSuperbasicByNumber(Program& p, const CapacityTable& capacities,
                                             std::string_view number,
                                             int file = kSuperBasicFileNumber);
FoundItem<RecipeRecord> getConceptByNumber(Program& p, const CapacityTable& capacities,
                                           std::string_view number, int file = kRecipeFileNumber);

}  // namespace costos
