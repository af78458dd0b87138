#pragma once
// The machine's one write-through cache of the random files: the bytes read or written through
// the runtime, kept by the file's identity (its device and inode, never its name or a record
// number) and byte range, so that every handle of every program of the run shares them and a
// started program's writes are seen at once by its caller's handle.
//
// Every file has a generation, drawn from one counter of the machine, that moves with every
// write, rename, replace or delete reaching the file through the runtime: whatever a floor
// above derives from records (a decoded record, a básico's cost) keeps the generation it came
// from and is dropped when it moves, and no generation is ever given twice, even to a file that
// takes the inode of a deleted one.
//
// It is safe because no other process writes a machine folder while this one holds its lock: a
// write goes to the file first and into the cached bytes after, so nothing is lost if the
// process dies once a write has returned. What could still write behind the runtime (a test
// writing a fixture between two runs, say) is met by two checks: a file whose size or times
// differ, when a handle is opened on it, from what the cache last saw is read afresh; and the
// whole cache is dropped when the user starts a program.
//
//   caller                                  what the cache does
//   openRandom / openOutput / openAppend    attach(fd): joins or starts the file's entry
//   getRecord                               read(): from the cached blocks, loaded on need
//   putRecord                               the pwrite, then wrote(): the blocks, the generation
//   writeText, a failed write               changed(): the bytes forgotten, a new generation
//   deleteFile, renameFile, replaceFile     forgetPath(): the file at that name starts afresh
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace costos {

struct Program;

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// What a reader of records compares to know that nothing it derived from a handle is stale.
struct FileVersion {
  FileIdentity identity;
  std::uint64_t generation = 0;
  int recordLength = 0;
  friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

// One file as the cache holds it, shared by every handle open on it.
class CachedFile {
 public:
  explicit CachedFile(FileIdentity identity) : identity_(identity) {}
  FileIdentity identity() const { return identity_; }
  std::uint64_t generation() const { return generation_; }

 private:
  friend class RecordCache;
  // Size and times as the cache last saw them on disk; none once the runtime wrote the file
  // (the next handle opened on it reads it afresh).
  struct Stamp {
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  FileIdentity identity_;
  std::uint64_t generation_ = 0;
  std::optional<Stamp> stamp_;
  // The file's length as the cache knows it; -1 when it does not.
  std::int64_t size_ = -1;
  // Out of the table (its name was deleted, renamed or replaced): read and written straight.
  bool detached_ = false;
  std::vector<std::unique_ptr<char[]>> blocks_;  // by block number; empty where never read
};

class RecordCache {
 public:
  // Bytes are cached in blocks of this size, up to this offset of a file and this much in all;
  // anything past the offset is read and written straight, and a cache over its bound lets go
  // of every block (the generations stay: the bytes on disk did not change).
  static constexpr std::size_t kBlockSize = 64 * 1024;
  static constexpr std::int64_t kCachedOffsetLimit = std::int64_t{1} << 30;
  static constexpr std::size_t kCachedBytesLimit = std::size_t{512} << 20;
  // Blocks let go of are kept, up to this much, to hold other bytes later: the next program of
  // the run then reads into memory the process already has, instead of asking the system for
  // it again page by page.
  static constexpr std::size_t kSpareBytesLimit = std::size_t{64} << 20;

  // Something a floor above derives from the files and keeps for the run (decoded records,
  // computed costs). It keeps, with each thing, the versions of the files it came from.
  struct Derived {
    virtual ~Derived() = default;
  };

  // The entry of the file open as `fd`; a file whose stamp is not the one the cache last saw is
  // read afresh under a new generation. `writes` for a handle that truncates or appends.
  std::shared_ptr<CachedFile> attach(int fd, bool writes);
  // `length` bytes at `offset` into `out`, zero bytes past the end of the file. False with errno
  // set when the file cannot be read.
  // A handle with no entry (none could be made) reads straight from the file.
  bool read(CachedFile* file, int fd, std::int64_t offset, char* out, std::size_t length);
  // The part [first, last) of `bytes`, to be written at `offset`, that differs from what the file
  // holds there: only that part needs writing (none of it when nothing differs). All of it when
  // the cache does not hold those bytes, or they lie past the end of the file.
  std::pair<std::size_t, std::size_t> changedPart(const CachedFile* file, std::int64_t offset,
                                                  std::string_view bytes) const;
  // These bytes reached the file at `offset` (nothing for no bytes: the file is as it was).
  void wrote(CachedFile* file, std::int64_t offset, std::string_view bytes);
  // The file changed in a way the cache does not follow byte for byte.
  void changed(CachedFile* file);
  // The file at this host path is about to be deleted, renamed or replaced: its entry lets go of
  // its bytes under a new generation and leaves the table (a handle still open on it keeps
  // reading its own file, from the disk).
  void forgetPath(const std::filesystem::path& host);
  // A handle was opened or closed somewhere.
  void fileTableChanged() { ++counter_; }
  // Moves with every open, close, write, rename, replace and delete: while it stands still, no
  // handle of any program names another file or another generation.
  std::uint64_t changes() const { return counter_; }
  // Forgets every file and everything derived from them.
  void clear();
  // Tests: reads go straight to the file, as the reference path does; generations still move.
  void setBypassed(bool bypassed) { bypassed_ = bypassed; }

  template <class T>
  T& derived() {
    std::unique_ptr<Derived>& slot = derived_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }

 private:
  const char* block(CachedFile& file, int fd, std::size_t index);
  void dropBlocks(CachedFile& file);
  void renew(CachedFile& file) { file.generation_ = ++counter_; }

  std::map<FileIdentity, std::shared_ptr<CachedFile>> files_;
  std::map<std::type_index, std::unique_ptr<Derived>> derived_;
  std::uint64_t counter_ = 0;
  std::size_t cachedBytes_ = 0;
  std::vector<std::unique_ptr<char[]>> spareBlocks_;
  bool bypassed_ = false;
};

// The version of the random file open as #number in the program; none when it is not open.
std::optional<FileVersion> openFileVersion(Program& p, int number);

}  // namespace costos
