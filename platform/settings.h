#pragma once
// The installation's settings that are kept outside the data files: one file at the top of the
// machine folder, outside every drive, so that no program's file operations reach it. Each
// setting is a name and a value of printable characters; a write replaces the whole file
// atomically and durably, so a crash leaves either the old settings or the new ones.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace costos {

struct Machine;
struct Program;

// The settings file of the machine folder.
std::filesystem::path settingsPath(const Machine& m);

// The value of `name`, or none when it was never written. A settings file that cannot be read
// is reported to the program's error handler (its answer "continue" reads as none); one whose
// reading stays refused past a few quiet retries ends the program with the standard error
// report. Lines may end with LF or CR LF.
std::optional<std::string> readSetting(Program& p, std::string_view name);

// Sets `name` to `value`, keeping every other setting. Names are letters, digits and "_"; values
// hold no line end. A failed write is reported to the program's error handler and leaves the
// file as it was.
void writeSetting(Program& p, std::string_view name, std::string_view value);

}  // namespace costos
