#pragma once
// The fields of a fixed-length record at their 1-based byte positions: CP437 text blank-padded,
// int16, single and double, all little-endian, as the DOS programs stored them.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace costos {

class RecordBytes {
 public:
  explicit RecordBytes(std::size_t length) : bytes_(length, ' ') {}
  RecordBytes(std::string bytes, std::size_t length) : bytes_(std::move(bytes)) {
    bytes_.resize(length, '\0');
  }
  const std::string& bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }
  // The bytes made afresh in place, keeping their room, for a walk that reads every record of a
  // file into one: `read(bytes)` sets the string it is given to the bytes read, which then take
  // the record's length as the constructor gives it (zero bytes after a short read).
  template <class Read>
  void refill(Read&& read) {
    const std::size_t length = bytes_.size();
    read(bytes_);
    bytes_.resize(length, '\0');
  }

  // Text field; NUL bytes (a record past the end of its file) read as blanks.
  std::string text(int position, int length) const;
  void setText(int position, int length, std::string_view value);
  // Inline: the roll-up reads the numbers of every line of every recipe.
  std::int16_t int16(int position) const { return load<std::int16_t>(position); }
  void setInt16(int position, std::int16_t value);
  float single(int position) const { return load<float>(position); }
  void setSingle(int position, float value);
  double real(int position) const { return load<double>(position); }
  void setReal(int position, double value);
  std::uint8_t byte(int position) const {
    return inside(position) ? static_cast<std::uint8_t>(bytes_[position - 1]) : 0;
  }
  void setByte(int position, std::uint8_t value) {
    if (inside(position)) bytes_[position - 1] = static_cast<char>(value);
  }

 private:
  bool inside(int position) const {
    return position >= 1 && static_cast<std::size_t>(position) <= bytes_.size();
  }
  // A number as it lies in memory (the stored numbers are little-endian, as this machine's); 0
  // for one that reaches past the record.
  template <class T>
  T load(int position) const {
    T value{};
    if (position < 1 || position - 1 + sizeof(T) > bytes_.size()) return value;
    std::memcpy(&value, bytes_.data() + position - 1, sizeof(T));
    return value;
  }
  std::string bytes_;
};

// A record format of a fixed length: a new one is all blanks; one read from a file keeps the bytes
// as read (zero bytes past the end of the file).
template <std::size_t Length>
struct FixedRecord {
  static constexpr std::size_t kLength = Length;
  FixedRecord() : raw(Length) {}
  explicit FixedRecord(std::string bytes) : raw(std::move(bytes), Length) {}
  const std::string& bytes() const { return raw.bytes(); }

  RecordBytes raw;
};

}  // namespace costos
