#pragma once
// What the administration programs share: the colour set, the file-name table's six data files
// opened as every costing program opens them, the company name of the title and the editor of
// the new passwords.
#include <string>
#include <string_view>

#include "common/screen_kit2.h"
#include "datafiles/file_name_table.h"

namespace costos {

struct Program;

// Record 1 of the colour set into the kit.
void loadColorSet(Program& p, ScreenKit2& kit);

// The stored company name cut after its last non-blank character; a blank name stays as stored.
std::string cutCompanyName(std::string_view stored);

// "FIN DE PROCESO..." at (2, 2) in 14 on 4 on a cleared screen, then all files closed and the
// program ends.
[[noreturn]] void endAdminProgram(Program& p, ScreenKit2& kit);

// The one mark per character a new password shows instead of its letters, padded to `width`.
std::string maskedPassword(std::string_view typed, int width);

}  // namespace costos
