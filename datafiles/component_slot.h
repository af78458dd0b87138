#pragma once
// One line of a composition, 11 bytes: the component's item number (7 characters, blanks for an
// empty slot) and its quantity as a single.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/record.h"

namespace costos {

constexpr int kComponentSlotLength = 11;

struct ComponentSlot {
  std::string number;  // 7 characters as stored
  float quantity = 0;

  // A slot whose number starts with a blank (or a zero byte) ends the list.
  bool empty() const { return number.empty() || number[0] == ' '; }
};

ComponentSlot componentAt(const RecordBytes& record, int position);

// Seven characters and an eighth as one word, the first character lowest: two overlapping loads
// of four, so that no byte is stored on its own and read back as part of a wider load, which
// would make the processor wait for the stores to reach memory.
inline std::uint64_t sevenCharactersAnd(const char* seven, char eighth) {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  std::memcpy(&low, seven, sizeof low);
  std::memcpy(&high, seven + 3, sizeof high);  // the fourth character is in both, alike
  return std::uint64_t{low} | std::uint64_t{high} << 24 |
         std::uint64_t{static_cast<unsigned char>(eighth)} << 56;
}

// Whether any of the seven characters is a zero byte: the seven and an eighth blank as one word,
// tested all at once (the lowest zero byte always sets its high bit; no other byte starts it).
inline bool hasZeroByte(const char* seven) {
  const std::uint64_t word = sevenCharactersAnd(seven, ' ');
  return ((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) != 0;
}

// A slot read where it lies: its number is the record's own seven bytes, or, when they hold a
// zero byte, the copy with blanks for them that `blanked` keeps; the same text a
// ComponentSlot holds.
struct SlotInPlace {
  std::string_view number;
  float quantity = 0;
  bool empty() const { return number[0] == ' '; }
};

// Slots one after another in a record's bytes, all of them inside it: the walks that read every
// line of every recipe read them where they lie, copying nothing.
struct SlotRun {
  const char* first = nullptr;  // the first slot's first byte
  int slots = 0;

  // Slot 1 to `slots`.
  SlotInPlace slot(int slot, std::array<char, 7>& blanked) const {
    const char* at = first + kComponentSlotLength * (slot - 1);
    SlotInPlace read{std::string_view(at, 7)};
    if (hasZeroByte(at)) {
      for (std::size_t i = 0; i < blanked.size(); ++i) blanked[i] = at[i] == '\0' ? ' ' : at[i];
      read.number = std::string_view(blanked.data(), blanked.size());
    }
    std::memcpy(&read.quantity, at + 7, sizeof read.quantity);
    return read;
  }
};

// The run of `slots` slots from `position`; none when the record is too short to hold them all.
inline SlotRun slotRunAt(const RecordBytes& record, int position, int slots) {
  const std::string& bytes = record.bytes();
  const auto end = static_cast<std::size_t>(position - 1 + kComponentSlotLength * slots);
  if (position < 1 || end > bytes.size()) return {};
  return {bytes.data() + (position - 1), slots};
}
void setComponentAt(RecordBytes& record, int position, const ComponentSlot& slot);
// The slots from `position` up to, not including, the first empty one; the rest is not read.
std::vector<ComponentSlot> componentList(const RecordBytes& record, int position, int slots);

}  // namespace costos
