#pragma once
// What every program reading the point-of-sale item text does before it reads it: bring it up to
// date with the point-of-sale side's batch file, and test that it is there.
#include <array>
#include <string_view>

namespace costos {

struct Program;

constexpr std::string_view kPosBatchCommand = "POSBATCH.BAT";

// The point-of-sale side's batch file through the command processor, in the current directory,
// waited for; afterwards "ASC-B" holds the current item list or does not exist.
void runPosBatch(Program& p);

// Sets the flag to 0, then opens "ASC-B" and closes it again; the program's file-missing handler
// sets the flag to 1 when the file is not there. True when it is there.
bool testPosItemText(Program& p, int& fileMissingFlag);

// The box that tells the user the point-of-sale item file is missing. It names "POS-B", the file
// the user knows, although "ASC-B" is the one tested. The other programs that tell it draw the
// same four lines in their own colours and places.
inline constexpr std::array<std::string_view, 4> kMissingPluFileBoxLines = {
    "┌──────────────────────┐", "│ No existe el archivo │", "│ de PLUs   POS-B.     │",
    "└──────────────────────┘"};

// The box from (17, 27) over the screen, one key on row 23, and the screen as it was.
void showMissingPluFileBox(Program& p);

}  // namespace costos
