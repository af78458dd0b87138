#pragma once
// Small string routines the programs use everywhere, on CP437 byte strings.
#include <string>
#include <string_view>

namespace costos {

// The system's own texts are written in the sources in UTF-8; this gives their CP437 bytes.
std::string dosText(std::string_view utf8);
// `piece` `count` times over; nothing for a count of 0 or less.
std::string repeated(std::string_view piece, int count);

// Cuts or pads with blanks to exactly `width` bytes (LSET of a field).
std::string padRight(std::string_view text, std::size_t width);
// Right-aligned in `width` bytes (RSET); longer text keeps its first `width` bytes.
std::string padLeft(std::string_view text, std::size_t width);
// LTRIM$ / RTRIM$ of blanks.
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);
std::string trimBlanks(std::string_view text);
// LEFT$, RIGHT$, MID$ (1-based start), clipped to the text as BASIC does.
std::string leftText(std::string_view text, std::size_t count);
std::string rightText(std::string_view text, std::size_t count);
std::string midText(std::string_view text, std::size_t start,
                    std::size_t count = std::string::npos);
// UCASE$ of ASCII letters.
std::string upperText(std::string_view text);

}  // namespace costos
