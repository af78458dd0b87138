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

// The same slot read without a string: the walks that only compare and cost read tens of
// thousands of slots. The number is the text a ComponentSlot holds (zero bytes read as blanks).
struct ComponentSlotView {
  std::array<char, 7> digits{};
  float quantity = 0;

  std::string_view number() const { return {digits.data(), digits.size()}; }
  bool empty() const { return digits[0] == ' '; }
};

ComponentSlot componentAt(const RecordBytes& record, int position);

// Whether any of the seven characters is a zero byte: the seven and an eighth blank as one word,
// tested all at once (the lowest zero byte always sets its high bit; no other byte starts it).
inline bool hasZeroByte(const std::array<char, 7>& digits) {
  char eight[8] = {0, 0, 0, 0, 0, 0, 0, ' '};
  std::memcpy(eight, digits.data(), digits.size());
  std::uint64_t word = 0;
  std::memcpy(&word, eight, sizeof word);
  return ((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) != 0;
}
// Inline: the roll-up reads every line of every recipe through it.
inline ComponentSlotView componentViewAt(const RecordBytes& record, int position) {
  ComponentSlotView view;
  const std::string& bytes = record.bytes();
  if (position >= 1 &&
      static_cast<std::size_t>(position - 1 + kComponentSlotLength) <= bytes.size()) {
    const char* at = bytes.data() + (position - 1);
    std::memcpy(view.digits.data(), at, view.digits.size());
    if (hasZeroByte(view.digits)) {
      for (char& c : view.digits) {
        if (c == '\0') c = ' ';
      }
    }
    std::memcpy(&view.quantity, at + view.digits.size(), sizeof view.quantity);
    return view;
  }
  for (int i = 0; i < 7; ++i) {
    const auto c = static_cast<char>(record.byte(position + i));
    view.digits[static_cast<std::size_t>(i)] = c == '\0' ? ' ' : c;
  }
  view.quantity = record.single(position + 7);
  return view;
}

void setComponentAt(RecordBytes& record, int position, const ComponentSlot& slot);
// The slots from `position` up to, not including, the first empty one; the rest is not read.
std::vector<ComponentSlot> componentList(const RecordBytes& record, int position, int slots);

}  // namespace costos
