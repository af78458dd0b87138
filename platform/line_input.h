#pragma once
// A line typed at the keyboard as INPUT read it: at the cursor, ended by Enter.
#include <optional>
#include <string>

namespace costos {

struct Program;

// Each character echoed at the cursor (or `mask` in its place), Backspace taking the last one
// back, extended and control keys ignored, at most 255 characters; after Enter the cursor goes to
// the start of the next line.
std::string inputLine(Program& p, std::optional<char> mask = std::nullopt);

}  // namespace costos
