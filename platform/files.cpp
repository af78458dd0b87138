/*
 * Carries out DOS file statements on host files, addressed by file number. Operations that can
 * report an error run as a lambda inside withHandler, which repeats the whole lambda while the
 * handler answers retry and returns an empty value when it answers continue. The lambda therefore
 * looks up its file number and host path afresh on each try. Input files are read whole into
 * memory at open and then only a position moves; random and output files work on the descriptor.
 * The machine's record cache is shared between handles, so writes, renames, deletes and closes
 * must tell it what changed.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "platform/beneath.h"
#include "platform/dos_paths.h"
#include "platform/errors.h"
#include "platform/program.h"

namespace costos {

namespace fs = std::filesystem;

namespace {

// Marks the end of a DOS text file; openWith drops it and whatever follows.
constexpr char kCtrlZ = '\x1A';
// Another process holding a file (error 70) usually lets go soon: retry quietly for about three
// seconds before the handler hears of it.
constexpr long kBusyRetrySteps = 200;
// Counted for one withHandler call: 60 waits of 200 steps, 12000 steps together, and the 61st such
// failure goes to the handler.
constexpr int kBusyRetries = 60;

// Carries the DOS error number out of the lambda, whose own return value only says that it failed.
struct Failure {
  int error = 0;
};

// Runs `op` until it succeeds or the handler gives up on it. `op` returns std::nullopt and sets
// the error on failure. On "continue" the result is `empty`.
template <class T, class Op>
T withHandler(Program& p, Here where, T empty, Op op) {
  // Separate from attempt, which counts every failure. Once the quiet retries are used up they do
  // not start again, so each later error 70 in this call goes straight to the handler.
  int busy = 0;
  for (long attempt = 0;; ++attempt) {
    ++p.machine.work;
    Failure failure;
    std::optional<T> result = op(failure);
    if (result) return std::move(*result);
    if (failure.error == dos_error::kPermissionDenied && busy++ < kBusyRetries) {
      p.machine.console.delay(kBusyRetrySteps);
      continue;
    }
    // True loops round for another try. An answer of End does not come back here: it leaves as an
    // exception through this function and its caller.
    if (!reportError(p, failure.error, where, attempt)) return empty;
  }
}

std::optional<fs::path> hostPathOf(Program& p, std::string_view name, Failure& failure) {
  // The resolver puts its error number straight into failure, so a caller that gets no path can
  // return std::nullopt at once.
  auto host = resolveDosPath(p.machine.dos, name, failure.error);
  return host;
}

// Returns null with the error already set: 52 for a number that is not open, 54 for a text file
// where a random one is needed. The file stays owned by the table.
OpenFile* openFileOf(Program& p, int number, Failure& failure, bool randomOnly = false) {
  OpenFile* f = p.files.find(number);
  if (!f) {
    failure.error = dos_error::kBadFileNumber;
  } else if (randomOnly && f->mode != OpenFile::Mode::Random) {
    failure.error = dos_error::kBadFileMode;
    f = nullptr;
  }
  return f;
}

// Random files read and write through the machine's cache; a text output only tells it that its
// file changed.
void attachToRecordCache(Program& p, OpenFile& file) {
  // Input files keep a null cache pointer; they are served from their own buffer.
  if (file.mode == OpenFile::Mode::Input) return;
  file.cache = p.machine.records.attach(file.fd, file.mode != OpenFile::Mode::Random);
}

// A name about to be deleted, renamed or replaced names no cached file any more.
void forgetCachedFile(Program& p, const fs::path& host) {
  p.machine.records.forgetPath(host);
}

// The four public open functions differ only in the mode, flags and record length they pass here.
void openWith(Program& p, int number, std::string_view name, OpenFile::Mode mode, int flags,
              int recordLength, Here where) {
  withHandler<bool>(p, where, false, [&](Failure& failure) -> std::optional<bool> {
    // Tested before the file is touched, so OPEN FOR OUTPUT on a number in use fails with 55
    // without emptying the named file.
    if (p.files.find(number)) {
      failure.error = dos_error::kFileAlreadyOpen;
      return std::nullopt;
    }
    auto host = hostPathOf(p, name, failure);
    if (!host) return std::nullopt;
    std::error_code ec;
    const fs::path& root = p.machine.dos.root;
    // The modes that create a file also create its missing folders. Input does not, so a missing
    // folder still shows up as an error below.
    if ((flags & O_CREAT) != 0) makeDirectoriesBeneath(root, host->parent_path());
    int fd = openBeneath(root, *host, flags, 0644);
    if (fd < 0) {
      // ENOENT covers two DOS errors: with the folder absent it is 76, with only the file absent
      // it is 53.
      failure.error = errno == ENOENT && !fs::exists(host->parent_path(), ec)
                          ? dos_error::kPathNotFound
                          : dosErrorOfErrno(errno);
      return std::nullopt;
    }
    auto file = std::make_unique<OpenFile>();
    file->mode = mode;
    // From here the OpenFile owns the descriptor, and its destructor closes it if a later step
    // throws before the file reaches the table.
    file->fd = fd;
    file->hostPath = *host;
    file->dosName = std::string(name);
    file->recordLength = recordLength;
    attachToRecordCache(p, *file);
    if (mode == OpenFile::Mode::Input) {
      char buffer[8192];
      // The whole file is taken in now, so what is written to it after the open is not seen
      // through this number.
      for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) file->buffer.append(buffer, n);
      // Cuts at the first Ctrl-Z: the bytes "ab", Ctrl-Z, "cd" leave "ab".
      if (std::size_t z = file->buffer.find(kCtrlZ); z != std::string::npos) file->buffer.resize(z);
    }
    p.files.add(number, std::move(file));
    return true;
  });
}

// True at once for an empty file, and the guard that must come before any indexing of buffer at
// bufferPos.
bool inputExhausted(const OpenFile& f) {
  return f.bufferPos >= f.buffer.size();
}

bool atLineEnd(const OpenFile& f) {
  return !inputExhausted(f) && (f.buffer[f.bufferPos] == '\r' || f.buffer[f.bufferPos] == '\n');
}

// Takes one line end at most, be it CR LF, CR or LF. Of two LFs in a row the second stays, so an
// empty line is still read as a line.
void skipLineEnd(OpenFile& f) {
  if (!inputExhausted(f) && f.buffer[f.bufferPos] == '\r') ++f.bufferPos;
  if (!inputExhausted(f) && f.buffer[f.bufferPos] == '\n') ++f.bufferPos;
}

// A write may take only part of the bytes or be interrupted by a signal, so it goes on with the
// rest until none is left. On false, errno holds the reason and some bytes may already be in the
// file.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Compares device and inode, not text, so two spellings of one path count as the same file. A path
// that cannot be examined matches nothing.
bool sameFile(const fs::path& a, const fs::path& b) {
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A rename is a change to the folder, so the folder itself must be synced for the new name to last
// through a power loss. This is best effort and reports nothing.
void syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// DOS wildcards: * matches the rest of the name or extension part, ? one character.
bool matchesPattern(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    // Tries the star against no character, then one, and so on up to the whole rest. For "*.STK"
    // and "A.STK" the split at i = 1 leaves ".STK" against ".STK", which matches. The star can
    // also run across dots.
    for (std::size_t i = 0; i <= name.size(); ++i) {
      if (matchesPattern(pattern.substr(1), name.substr(i))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  // Letters are compared exactly, so callers must bring both sides to the same case first.
  if (pattern[0] != '?' && pattern[0] != name[0]) return false;
  return matchesPattern(pattern.substr(1), name.substr(1));
}

}  // namespace

// Taking a file out of the table is what closes it; a descriptor of -1 means there is nothing to
// close.
OpenFile::~OpenFile() {
  if (fd >= 0) ::close(fd);
}

// The pointer is borrowed: it is good until that number is removed, replaced or the table is
// cleared.
OpenFile* FileTable::find(int number) {
  auto it = open_.find(number);
  return it == open_.end() ? nullptr : it->second.get();
}

void openRandom(Program& p, int number, std::string_view name, int recordLength, Here where) {
  // No O_TRUNC: opening an existing file keeps its records.
  openWith(p, number, name, OpenFile::Mode::Random, O_RDWR | O_CREAT, recordLength, where);
}

void openInput(Program& p, int number, std::string_view name, Here where) {
  openWith(p, number, name, OpenFile::Mode::Input, O_RDONLY, 0, where);
}

void openOutput(Program& p, int number, std::string_view name, Here where) {
  // O_TRUNC empties an existing file at the open, before any text is written.
  openWith(p, number, name, OpenFile::Mode::Output, O_WRONLY | O_CREAT | O_TRUNC, 0, where);
}

void openAppend(Program& p, int number, std::string_view name, Here where) {
  // With O_APPEND the system places each write at the file's current end, even if another handle
  // has made it longer.
  openWith(p, number, name, OpenFile::Mode::Append, O_WRONLY | O_CREAT | O_APPEND, 0, where);
}

void getRecordInto(Program& p, int number, long record, std::string& bytes, Here where) {
  OpenFile* known = p.files.find(number);
  // Taken before the read, because the handler may close the file before it answers continue. A
  // number that is not open has no length and gives an empty string.
  const std::size_t emptyLength = known ? static_cast<std::size_t>(known->recordLength) : 0;
  const bool read =
      withHandler<bool>(p, where, false, [&](Failure& failure) -> std::optional<bool> {
        OpenFile* f = openFileOf(p, number, failure, true);
        if (!f) return std::nullopt;
        // Records count from 1; 0 or less would give an offset before the file's start.
        if (record < 1) {
          failure.error = dos_error::kBadRecordNumber;
          return std::nullopt;
        }
        // Every byte is read or set to zero: nothing the string held before shows.
        bytes.resize(static_cast<std::size_t>(f->recordLength));
        // Record 3 of length 10 starts at (3 - 1) * 10 = 20. The cast comes first so that the
        // product is computed as off_t.
        off_t offset = static_cast<off_t>(record - 1) * f->recordLength;
        // Past the end of the file the bytes are zero.
        if (!p.machine.records.read(f->cache.get(), f->fd, offset, bytes.data(), bytes.size())) {
          failure.error = dosErrorOfErrno(errno);
          return std::nullopt;
        }
        return true;
      });
  // A handler's "go on": the zero record of the length the file was open with.
  if (!read) bytes.assign(emptyLength, '\0');
}

std::string getRecord(Program& p, int number, long record, Here where) {
  std::string bytes;
  getRecordInto(p, number, record, bytes, where);
  return bytes;
}

void putRecord(Program& p, int number, long record, std::string_view data, Here where) {
  withHandler<bool>(p, where, false, [&](Failure& failure) -> std::optional<bool> {
    OpenFile* f = openFileOf(p, number, failure, true);
    if (!f) return std::nullopt;
    if (record < 1) {
      failure.error = dos_error::kBadRecordNumber;
      return std::nullopt;
    }
    // A record of the whole length is written from the caller's bytes; a short one is padded
    // with zero bytes.
    const auto length = static_cast<std::size_t>(f->recordLength);
    // Declared outside the if because bytes may view it until the write is done.
    std::string padded;
    // Data longer than a record is cut here, so it cannot run into the next record.
    std::string_view bytes = data.substr(0, length);
    if (bytes.size() < length) {
      padded = std::string(bytes);
      padded.resize(length, '\0');
      bytes = padded;
    }
    off_t offset = static_cast<off_t>(record - 1) * f->recordLength;
    // One write of the bytes that differ from the file's (none when the record is unchanged).
    const auto [first, last] = p.machine.records.changedPart(f->cache.get(), offset, bytes);
    // first and last are positions inside the record, last excluded. If record 3 of length 10
    // differs in bytes 2 to 4, they are 2 and 5, and three bytes go to file offset 22.
    std::size_t done = first;
    while (done < last) {
      ssize_t n = ::pwrite(f->fd, bytes.data() + done, last - done, offset + done);
      if (n < 0 && errno == EINTR) continue;
      // A write that makes no progress without an errno is reported as disk full, which also keeps
      // the loop from spinning.
      if (n <= 0) {
        failure.error = n < 0 ? dosErrorOfErrno(errno) : dos_error::kDiskFull;
        // Part of the range may already be in the file, so the cache is told that its picture of
        // the file no longer holds.
        p.machine.records.changed(f->cache.get());
        return std::nullopt;
      }
      done += static_cast<std::size_t>(n);
    }
    // The cache gets the new bytes only after the whole range has been written.
    p.machine.records.wrote(f->cache.get(), offset + static_cast<off_t>(first),
                            bytes.substr(first, last - first));
    // The hook is given the whole record's offset and length, even when few or no bytes differed.
    if (p.machine.afterRecordWrite) p.machine.afterRecordWrite(offset, bytes.size());
    return true;
  });
}

long recordCount(Program& p, int number, Here where) {
  return withHandler<long>(p, where, 0, [&](Failure& failure) -> std::optional<long> {
    OpenFile* f = openFileOf(p, number, failure, true);
    if (!f) return std::nullopt;
    struct stat st {};
    if (::fstat(f->fd, &st) != 0) {
      failure.error = dosErrorOfErrno(errno);
      return std::nullopt;
    }
    // Guards the division against a zero length. Adding length - 1 rounds up: 7 bytes in records
    // of 5 give (7 + 4) / 5 = 2.
    long length = f->recordLength > 0 ? f->recordLength : 1;
    return static_cast<long>((st.st_size + length - 1) / length);
  });
}

void writeText(Program& p, int number, std::string_view text, bool lineEnd, Here where) {
  withHandler<bool>(p, where, false, [&](Failure& failure) -> std::optional<bool> {
    OpenFile* f = openFileOf(p, number, failure);
    if (!f) return std::nullopt;
    if (f->mode != OpenFile::Mode::Output && f->mode != OpenFile::Mode::Append) {
      failure.error = dos_error::kBadFileMode;
      return std::nullopt;
    }
    // Text and line end are joined first so that they normally go out in a single write.
    std::string bytes(text);
    if (lineEnd) bytes += "\r\n";
    // Told before the write, so that a write that fails halfway still counts as a change.
    p.machine.records.changed(f->cache.get());
    if (!writeAll(f->fd, bytes)) {
      failure.error = dosErrorOfErrno(errno);
      return std::nullopt;
    }
    return true;
  });
}

namespace {
// The order decides which error is heard: 52 for a closed number, then 54 for a wrong mode, then
// 62 for nothing left to read.
OpenFile* inputFileOf(Program& p, int number, Failure& failure) {
  OpenFile* f = openFileOf(p, number, failure);
  if (!f) return nullptr;
  if (f->mode != OpenFile::Mode::Input) {
    failure.error = dos_error::kBadFileMode;
    return nullptr;
  }
  if (inputExhausted(*f)) {
    failure.error = dos_error::kInputPastEnd;
    return nullptr;
  }
  return f;
}
}  // namespace

std::string lineInput(Program& p, int number, Here where) {
  return withHandler<std::string>(p, where, {},
                                  [&](Failure& failure) -> std::optional<std::string> {
                                    OpenFile* f = inputFileOf(p, number, failure);
                                    if (!f) return std::nullopt;
                                    std::string line;
                                    // Stops at the end of the data as well, so a last line without
                                    // a line end is returned like the others.
                                    while (!inputExhausted(*f) && !atLineEnd(*f))
                                      line += f->buffer[f->bufferPos++];
                                    skipLineEnd(*f);
                                    return line;
                                  });
}

// Leaves the position just behind the comma or line end that closed the field, where the next call
// starts. Fields therefore run on from one line to the next, and a comma right before a line end
// yields one more, empty, field.
std::string inputField(Program& p, int number, Here where) {
  return withHandler<std::string>(
      p, where, {}, [&](Failure& failure) -> std::optional<std::string> {
        OpenFile* f = inputFileOf(p, number, failure);
        if (!f) return std::nullopt;
        const std::string& b = f->buffer;
        while (!inputExhausted(*f) && b[f->bufferPos] == ' ') ++f->bufferPos;
        std::string field;
        if (!inputExhausted(*f) && b[f->bufferPos] == '"') {
          ++f->bufferPos;
          // Inside quotes a comma is plain text, but a line end still closes the field, so a
          // missing quote cannot swallow the next line.
          while (!inputExhausted(*f) && b[f->bufferPos] != '"' && !atLineEnd(*f)) {
            field += b[f->bufferPos++];
          }
          // Steps over the closing quote; whatever stands between it and the next comma or line
          // end is then dropped.
          if (!inputExhausted(*f) && b[f->bufferPos] == '"') ++f->bufferPos;
          while (!inputExhausted(*f) && b[f->bufferPos] != ',' && !atLineEnd(*f)) ++f->bufferPos;
        } else {
          // Blanks inside an unquoted field stay; those before it were skipped above and those
          // after it are removed below.
          while (!inputExhausted(*f) && b[f->bufferPos] != ',' && !atLineEnd(*f)) {
            field += b[f->bufferPos++];
          }
          while (!field.empty() && field.back() == ' ') field.pop_back();
        }
        if (!inputExhausted(*f) && b[f->bufferPos] == ',') {
          ++f->bufferPos;
        } else {
          skipLineEnd(*f);
        }
        return field;
      });
}

bool endOfFile(Program& p, int number, Here where) {
  // The value for continue is true, so a loop that reads until end of file stops when the number
  // is not open.
  return withHandler<bool>(p, where, true, [&](Failure& failure) -> std::optional<bool> {
    OpenFile* f = openFileOf(p, number, failure);
    if (!f) return std::nullopt;
    if (f->mode == OpenFile::Mode::Input) return inputExhausted(*f);
    return false;
  });
}

void closeFile(Program& p, int number) {
  ++p.machine.work;
  // Removing a number that is not open does nothing and raises no error. The cache is told
  // afterwards, when the table already shows the change.
  p.files.remove(number);
  p.machine.records.fileTableChanged();
}

void closeAllFiles(Program& p) {
  ++p.machine.work;
  p.files.clear();
  p.machine.records.fileTableChanged();
}

void flushFile(Program& p, int number, Here where) {
  withHandler<bool>(p, where, false, [&](Failure& failure) -> std::optional<bool> {
    OpenFile* f = openFileOf(p, number, failure);
    if (!f) return std::nullopt;
    if (::fsync(f->fd) != 0) {
      failure.error = dosErrorOfErrno(errno);
      return std::nullopt;
    }
    return true;
  });
}

// Does not involve the error handler: a name that cannot be resolved is simply false.
bool fileExists(Program& p, std::string_view name) {
  ++p.machine.work;
  int error = 0;
  auto host = resolveDosPath(p.machine.dos, name, error);
  std::error_code ec;
  return host && fs::is_regular_file(*host, ec);
}

void deleteFile(Program& p, std::string_view name, Here where) {
  withHandler<bool>(p, where, false, [&](Failure& failure) -> std::optional<bool> {
    auto host = hostPathOf(p, name, failure);
    if (!host) return std::nullopt;
    // Done before the unlink, while the path still names the file the cache knows.
    forgetCachedFile(p, *host);
    if (unlinkBeneath(p.machine.dos.root, *host) != 0) {
      failure.error = dosErrorOfErrno(errno);
      return std::nullopt;
    }
    return true;
  });
}

void renameFile(Program& p, std::string_view from, std::string_view to, Here where) {
  withHandler<bool>(p, where, false, [&](Failure& failure) -> std::optional<bool> {
    auto source = hostPathOf(p, from, failure);
    if (!source) return std::nullopt;
    auto target = hostPathOf(p, to, failure);
    if (!target) return std::nullopt;
    std::error_code ec;
    if (!fs::exists(*source, ec)) {
      failure.error = dos_error::kFileNotFound;
      return std::nullopt;
    }
    // The POSIX rename replaces an existing target silently, so error 58 has to come from a test
    // made beforehand.
    if (fs::exists(*target, ec)) {
      failure.error = dos_error::kFileAlreadyExists;
      return std::nullopt;
    }
    forgetCachedFile(p, *source);
    if (renameBeneath(p.machine.dos.root, *source, *target) != 0) {
      failure.error = dosErrorOfErrno(errno);
      return std::nullopt;
    }
    return true;
  });
}

// The order matters: note the handles on the old file, sync the new content, rename, sync the
// folder, then move the handles over.
void replaceFile(Program& p, std::string_view from, std::string_view over, Here where) {
  withHandler<bool>(p, where, false, [&](Failure& failure) -> std::optional<bool> {
    auto source = hostPathOf(p, from, failure);
    if (!source) return std::nullopt;
    auto target = hostPathOf(p, over, failure);
    if (!target) return std::nullopt;
    std::error_code ec;
    if (!fs::exists(*source, ec)) {
      failure.error = dos_error::kFileNotFound;
      return std::nullopt;
    }
    // The program's own handles on the old file must follow the name to the new file.
    std::vector<int> reopen;
    // With no file at the target nothing matches, the list stays empty, and the rest acts as a
    // plain rename.
    for (auto& [number, file] : p.files.all()) {
      if (sameFile(file->hostPath, *target)) reopen.push_back(number);
    }
    // Syncs the new content before the rename, so that the name does not pass to a file whose
    // bytes have yet to reach the disk.
    int fd = openBeneath(p.machine.dos.root, *source, O_RDONLY);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
    forgetCachedFile(p, *source);
    forgetCachedFile(p, *target);
    if (renameBeneath(p.machine.dos.root, *source, *target) != 0) {
      failure.error = dosErrorOfErrno(errno);
      return std::nullopt;
    }
    syncDirectory(target->parent_path());
    // An open descriptor keeps following the old file after a rename, so each noted number gets a
    // new descriptor on the target.
    for (int number : reopen) {
      OpenFile* file = p.files.find(number);
      int flags = file->mode == OpenFile::Mode::Random ? O_RDWR : O_RDONLY;
      int newFd = openBeneath(p.machine.dos.root, *target, flags);
      // The old descriptor is given up only once the new one is open.
      if (newFd >= 0) {
        ::close(file->fd);
        file->fd = newFd;
        file->hostPath = *target;
        // Attaches again because the cache entry was made for the old descriptor.
        attachToRecordCache(p, *file);
      }
    }
    return true;
  });
}

// Works without the error handler: what cannot be resolved or deleted is just not counted.
int deleteMatching(Program& p, std::string_view pattern) {
  ++p.machine.work;
  int error = 0;
  auto parsed = parseDosPath(p.machine.dos, pattern, error);
  if (!parsed) {
    // A pattern with wildcards is not a valid name: split it off and resolve the folder alone.
    std::string text(pattern);
    // "\WINDOWS\DESKTOP\*.STK" splits into the folder "\WINDOWS\DESKTOP\" and the pattern "*.STK".
    // Without a separator the current folder is searched.
    std::size_t cut = text.find_last_of("\\:");
    std::string folder = cut == std::string::npos ? "" : text.substr(0, cut + 1);
    std::string namePattern = upperAscii(cut == std::string::npos ? text : text.substr(cut + 1));
    auto host = resolveDosPath(p.machine.dos, folder.empty() ? "." : folder, error);
    if (!host) return 0;
    int deleted = 0;
    std::error_code ec;
    // With the error-code forms a folder that cannot be read ends the loop instead of throwing.
    for (fs::directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      if (matchesPattern(namePattern, upperAscii(it->path().filename().string()))) {
        forgetCachedFile(p, it->path());
        if (unlinkBeneath(p.machine.dos.root, it->path()) == 0) ++deleted;
      }
    }
    return deleted;
  }
  auto host = resolveDosPath(p.machine.dos, pattern, error);
  if (host) forgetCachedFile(p, *host);
  // A name without wildcards deletes at most one file, so the result is 1 or 0.
  return host && unlinkBeneath(p.machine.dos.root, *host) == 0 ? 1 : 0;
}

}  // namespace costos
