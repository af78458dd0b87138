#include "platform/dos_paths.h"

#include <system_error>
#include <vector>

#include "platform/beneath.h"
#include "platform/errors.h"

namespace costos {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> splitComponents(std::string_view path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

std::string joinDirectory(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& part : parts) out += "\\" + part;
  return out.empty() ? "\\" : out;
}

std::string trimTrailingBlanks(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

// Finds an entry of the folder whatever its case; if there is none, the upper-case name.
fs::path matchComponent(const fs::path& folder, const std::string& upperName) {
  std::error_code ec;
  fs::path exact = folder / upperName;
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (upperAscii(it->path().filename().string()) == upperName) return it->path();
  }
  return exact;
}

// A link anywhere inside the machine folder, even one that points nowhere yet, could take a
// create or a rename outside it: no DOS path goes through one.
bool isLink(const fs::path& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(path, ec));
}

bool isInside(const fs::path& root, const fs::path& candidate) {
  std::error_code ec;
  fs::path base = fs::weakly_canonical(root, ec);
  fs::path full = fs::weakly_canonical(candidate, ec);
  if (ec) return false;
  auto b = base.begin();
  auto f = full.begin();
  for (; b != base.end(); ++b, ++f) {
    if (f == full.end() || *b != *f) return false;
  }
  return true;
}

}  // namespace

std::string upperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool validDosName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) return false;
    switch (c) {
      case ' ':
      case '*':
      case '?':
      case '"':
      case '<':
      case '>':
      case '|':
      case ':':
      case '+':
      case '=':
      case ';':
      case ',':
      case '[':
      case ']':
        return false;
      default:
        break;
    }
  }
  return true;
}

std::optional<DosPath> parseDosPath(const DosState& dos, std::string_view rawPath, int& error) {
  error = 0;
  std::string path = trimTrailingBlanks(rawPath);
  DosPath out;
  out.drive = dos.currentDrive;
  std::string_view rest = path;
  if (rest.size() >= 2 && rest[1] == ':') {
    char d = upperAscii(rest.substr(0, 1))[0];
    if (d < 'A' || d > 'Z') {
      error = dos_error::kBadFileName;
      return std::nullopt;
    }
    out.drive = d;
    rest.remove_prefix(2);
  }
  bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  bool endsWithSeparator = !rest.empty() && (rest.back() == '\\' || rest.back() == '/');
  std::vector<std::string> parts;
  if (!absolute) parts = splitComponents(dos.currentDir[out.drive - 'A']);
  for (const std::string& component : splitComponents(rest)) {
    if (component == ".") continue;
    if (component == "..") {
      if (parts.empty()) {
        error = dos_error::kPathNotFound;
        return std::nullopt;
      }
      parts.pop_back();
      continue;
    }
    if (!validDosName(component)) {
      error = dos_error::kBadFileName;
      return std::nullopt;
    }
    parts.push_back(upperAscii(component));
  }
  if (!endsWithSeparator && !parts.empty() && !rest.empty()) {
    out.name = parts.back();
    parts.pop_back();
  }
  out.directory = joinDirectory(parts);
  return out;
}

fs::path driveFolder(const DosState& dos, char drive) {
  fs::path folder = matchComponent(dos.root, std::string(1, drive));
  std::error_code ec;
  fs::create_directories(dos.root, ec);
  makeDirectoriesBeneath(dos.root, folder);
  return folder;
}

std::optional<fs::path> resolveDosPath(const DosState& dos, std::string_view path, int& error) {
  auto parsed = parseDosPath(dos, path, error);
  if (!parsed) return std::nullopt;
  fs::path host = driveFolder(dos, parsed->drive);
  std::vector<std::string> parts = splitComponents(parsed->directory);
  if (!parsed->name.empty()) parts.push_back(parsed->name);
  bool throughLink = isLink(host);
  for (const std::string& part : parts) {
    host = matchComponent(host, part);
    throughLink = throughLink || isLink(host);
  }
  if (throughLink || !isInside(dos.root, host)) {
    error = dos_error::kPathNotFound;
    return std::nullopt;
  }
  return host;
}

int changeDirectory(DosState& dos, std::string_view path) {
  int error = 0;
  auto parsed = parseDosPath(dos, path, error);
  if (!parsed) return error;
  std::string full = parsed->directory;
  if (!parsed->name.empty()) full = (full == "\\" ? "" : full) + "\\" + parsed->name;
  std::string hostPath = std::string(1, parsed->drive) + ":" + full;
  auto host = resolveDosPath(dos, hostPath, error);
  std::error_code ec;
  if (!host || !fs::is_directory(*host, ec)) return dos_error::kPathNotFound;
  dos.currentDir[parsed->drive - 'A'] = full;
  return 0;
}

int makeDirectory(DosState& dos, std::string_view path) {
  int error = 0;
  auto host = resolveDosPath(dos, path, error);
  if (!host) return error;
  return makeDirectoriesBeneath(dos.root, *host) == 0 ? 0 : dos_error::kPathFileAccess;
}

}  // namespace costos
