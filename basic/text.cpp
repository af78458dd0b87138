/*
 * Byte-wise cutting, padding, trimming and case routines. Each one returns a new string, so a
 * result never points into the caller's buffer. Outside dosText, which takes UTF-8, one byte
 * counts as one character.
 */
#include "basic/text.h"

#include "platform/cp437.h"

namespace costos {

std::string dosText(std::string_view utf8) {
  return utf8ToCp437(utf8);
}

std::string repeated(std::string_view piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// substr cuts and resize pads: "ABC" gives "AB" at width 2 and "ABC  " at width 5.
std::string padRight(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string padLeft(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text.substr(0, width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string trimLeft(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string() : std::string(text.substr(begin));
}

std::string trimRight(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string trimBlanks(std::string_view text) {
  return trimLeft(trimRight(text));
}

std::string leftText(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, count));
}

std::string rightText(std::string_view text, std::size_t count) {
  return count >= text.size() ? std::string(text) : std::string(text.substr(text.size() - count));
}

std::string midText(std::string_view text, std::size_t start, std::size_t count) {
  // Tested first because start - 1 would wrap around at 0, and substr throws for a position past
  // the end of the text.
  if (start < 1 || start > text.size()) return {};
  return std::string(text.substr(start - 1, count));
}

std::string upperText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Bytes outside a to z, accented CP437 letters among them, pass through unchanged.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace costos
