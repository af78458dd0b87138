#include "datafiles/record.h"

#include <algorithm>
#include <bit>

namespace costos {

// The stored numbers are little-endian, and are copied as they lie in memory.
static_assert(std::endian::native == std::endian::little);

namespace {
template <class T>
void store(std::string& bytes, int position, T value) {
  if (position < 1 || position - 1 + sizeof(T) > bytes.size()) return;
  std::memcpy(bytes.data() + position - 1, &value, sizeof(T));
}
}  // namespace

// A field that reaches past the record reads as blanks there and is written only where it
// lies inside the record: a wrong position never grows or breaks a record.
std::string RecordBytes::text(int position, int length) const {
  if (position >= 1 && length >= 0 &&
      static_cast<std::size_t>(position - 1) + static_cast<std::size_t>(length) <= bytes_.size()) {
    std::string out(bytes_, static_cast<std::size_t>(position - 1),
                    static_cast<std::size_t>(length));
    // A zero byte is rare (a record past the end of its file): looked for at once (a search the
    // C library makes fast), and the bytes gone through one by one only when there is one.
    if (out.find('\0') != std::string::npos) std::replace(out.begin(), out.end(), '\0', ' ');
    return out;
  }
  std::string out(length > 0 ? length : 0, ' ');
  for (int i = 0; i < length; ++i) {
    std::size_t at = static_cast<std::size_t>(position - 1 + i);
    if (position - 1 + i >= 0 && at < bytes_.size() && bytes_[at] != '\0') out[i] = bytes_[at];
  }
  return out;
}

void RecordBytes::setText(int position, int length, std::string_view value) {
  for (int i = 0; i < length; ++i) {
    std::size_t at = static_cast<std::size_t>(position - 1 + i);
    if (position - 1 + i < 0 || at >= bytes_.size()) continue;
    bytes_[at] = i < static_cast<int>(value.size()) ? value[i] : ' ';
  }
}

void RecordBytes::setInt16(int position, std::int16_t v) {
  store(bytes_, position, v);
}
// A zero is stored as zero bytes, never as -0.
void RecordBytes::setSingle(int position, float v) {
  store(bytes_, position, v == 0.0f ? 0.0f : v);
}
void RecordBytes::setReal(int position, double v) {
  store(bytes_, position, v == 0.0 ? 0.0 : v);
}

}  // namespace costos
