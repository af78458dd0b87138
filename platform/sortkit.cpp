#include "platform/sortkit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/dos_paths.h"
#include "platform/machine.h"
#include "platform/program.h"

namespace costos {

namespace fs = std::filesystem;

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && upperAscii(a) == upperAscii(b);
}

bool readWhole(int fd, std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::read(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // the file shrank under us: not a whole file
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool writeWhole(int fd, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Puts `data` in the place of `target` so that a crash at any moment leaves either the old file
// or the whole new one: write a new copy beside it, flush it, rename it over the old, flush the
// directory so the rename itself survives.
bool replaceAtomically(const fs::path& target, std::string_view data, mode_t mode) {
  std::string temp = (target.parent_path() / ".~sortkit-XXXXXX").string();
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, mode & 07777) == 0 && writeWhole(fd, data) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

int sortFile(const Machine& m, const SortParameters& parameters, long& count) {
  int error = 0;
  auto input = resolveDosPath(m.dos, parameters.input, error);
  if (!input) return sortkit_code::kFileNotFound;
  std::error_code ec;
  // A link inside the machine folder: the file it names is the one sorted and replaced.
  fs::path target = fs::canonical(*input, ec);
  if (ec) return sortkit_code::kFileNotFound;

  int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? sortkit_code::kFileNotFound : sortkit_code::kReadFailed;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return sortkit_code::kFileNotFound;
  }
  auto size = static_cast<std::size_t>(st.st_size);
  if (size % static_cast<std::size_t>(parameters.recordLength) != 0) {
    ::close(fd);
    return sortkit_code::kBadFileLength;
  }
  std::string data, sorted;
  try {
    data.resize(size);
    if (!readWhole(fd, data)) {
      ::close(fd);
      return sortkit_code::kReadFailed;
    }
    ::close(fd);
    fd = -1;
    sorted = sortRecords(data, parameters);
  } catch (const std::bad_alloc&) {
    if (fd >= 0) ::close(fd);
    return sortkit_code::kReadFailed;  // a file larger than memory
  }
  // Already in order with nothing dropped: the file is what it would become.
  if (sorted != data && !replaceAtomically(target, sorted, st.st_mode)) {
    return sortkit_code::kWriteFailed;
  }
  count = static_cast<long>(sorted.size() / static_cast<std::size_t>(parameters.recordLength));
  return sortkit_code::kSorted;
}

}  // namespace

void sortKit(Program& p, std::string_view parameters, int& returnCode, long& count) {
  ++p.machine.work;
  count = 0;
  auto parsed = parseSortParameters(parameters);
  if (!parsed) {
    returnCode = sortkit_code::kBadParameters;
    return;
  }
  // The kit sorts a file onto itself; another output file is not a form the programs use.
  if (!sameNameIgnoringCase(parsed->input, parsed->output)) {
    returnCode = sortkit_code::kBadParameters;
    return;
  }
  // The kit puts a new file in the place of the old: nothing cached of the old one may stay.
  int error = 0;
  if (auto host = resolveDosPath(p.machine.dos, parsed->input, error)) {
    p.machine.records.forgetPath(*host);
  }
  returnCode = sortFile(p.machine, *parsed, count);
}

}  // namespace costos
