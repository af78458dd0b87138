#include "platform/record_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/program.h"

namespace costos {

namespace {

std::int64_t nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileIdentity identityOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// Reads `length` bytes at `offset`; what lies past the end of the file is zero bytes.
bool readStraight(int fd, std::int64_t offset, char* out, std::size_t length) {
  std::size_t done = 0;
  while (done < length) {
    ssize_t n = ::pread(fd, out + done, length - done, static_cast<off_t>(offset) + done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  std::memset(out + done, 0, length - done);
  return true;
}

// The comparisons below read eight bytes as one little-endian word.
static_assert(std::endian::native == std::endian::little);
constexpr std::size_t kWordBytes = sizeof(std::uint64_t);

std::uint64_t wordAt(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Where two runs of n bytes first differ (n when they do not). A report writes back a few bytes
// near the end of every record of a file, so the equal part before them is passed over in steps
// of 64 bytes (a comparison of a fixed size the compiler makes a few word compares, with no
// call), then of a word; in the first word that differs, the lowest differing bit of the two
// words read little-endian lies in the first differing byte.
std::size_t firstDifference(const char* a, const char* b, std::size_t n) {
  constexpr std::size_t kStride = 64;
  std::size_t i = 0;
  while (i + kStride <= n && std::memcmp(a + i, b + i, kStride) == 0) i += kStride;
  for (; i + kWordBytes <= n; i += kWordBytes) {
    const std::uint64_t differing = wordAt(a + i) ^ wordAt(b + i);
    if (differing != 0) return i + static_cast<std::size_t>(std::countr_zero(differing)) / 8;
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// Where the last difference of two runs of n bytes ends (0 when they do not differ): a word at a
// time from the end, and in the word that differs the highest differing bit lies in the last
// differing byte.
std::size_t lastDifferenceEnd(const char* a, const char* b, std::size_t n) {
  std::size_t i = n;
  for (; i >= kWordBytes; i -= kWordBytes) {
    const std::uint64_t differing = wordAt(a + i - kWordBytes) ^ wordAt(b + i - kWordBytes);
    if (differing != 0) return i - static_cast<std::size_t>(std::countl_zero(differing)) / 8;
  }
  while (i > 0 && a[i - 1] == b[i - 1]) --i;
  return i;
}

}  // namespace

std::shared_ptr<CachedFile> RecordCache::attach(int fd, bool writes) {
  ++counter_;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return nullptr;
  const CachedFile::Stamp stamp{static_cast<std::int64_t>(st.st_size), nanoseconds(st.st_mtim),
                                nanoseconds(st.st_ctim)};
  std::shared_ptr<CachedFile>& entry = files_[identityOf(st)];
  if (!entry) {
    entry = std::make_shared<CachedFile>(identityOf(st));
    renew(*entry);
  } else if (writes || entry->stamp_ != stamp) {
    dropBlocks(*entry);
    renew(*entry);
  }
  entry->stamp_ = stamp;
  entry->size_ = stamp.size;
  if (writes) {
    entry->stamp_.reset();
    entry->size_ = -1;
  }
  return entry;
}

bool RecordCache::read(CachedFile* file, int fd, std::int64_t offset, char* out,
                       std::size_t length) {
  if (!file || file->detached_ || bypassed_ || offset < 0 ||
      offset + static_cast<std::int64_t>(length) > kCachedOffsetLimit) {
    return readStraight(fd, offset, out, length);
  }
  while (length > 0) {
    const auto index = static_cast<std::size_t>(offset) / kBlockSize;
    const auto within = static_cast<std::size_t>(offset) % kBlockSize;
    const std::size_t take = std::min(length, kBlockSize - within);
    const char* bytes = block(*file, fd, index);
    if (!bytes) return false;
    std::memcpy(out, bytes + within, take);
    out += take;
    offset += static_cast<std::int64_t>(take);
    length -= take;
  }
  return true;
}

std::pair<std::size_t, std::size_t> RecordCache::changedPart(const CachedFile* file,
                                                             std::int64_t offset,
                                                             std::string_view bytes) const {
  const std::pair<std::size_t, std::size_t> all{0, bytes.size()};
  const auto end = offset + static_cast<std::int64_t>(bytes.size());
  if (!file || file->detached_ || bypassed_ || offset < 0 || file->size_ < 0 || end > file->size_ ||
      end > kCachedOffsetLimit) {
    return all;
  }
  std::size_t first = bytes.size();
  std::size_t last = 0;
  for (std::size_t done = 0; done < bytes.size();) {
    const auto at = static_cast<std::size_t>(offset) + done;
    const std::size_t index = at / kBlockSize;
    const std::size_t within = at % kBlockSize;
    const std::size_t take = std::min(bytes.size() - done, kBlockSize - within);
    if (index >= file->blocks_.size() || !file->blocks_[index]) return all;
    const char* held = file->blocks_[index].get() + within;
    const char* wanted = bytes.data() + done;
    const std::size_t from = firstDifference(held, wanted, take);
    if (from < take) {
      first = std::min(first, done + from);
      last = done + lastDifferenceEnd(held, wanted, take);
    }
    done += take;
  }
  return first < last ? std::pair{first, last} : std::pair{last, last};
}

void RecordCache::wrote(CachedFile* file, std::int64_t offset, std::string_view bytes) {
  if (bytes.empty()) return;
  ++counter_;
  if (!file) return;
  renew(*file);
  file->stamp_.reset();
  if (file->size_ >= 0) {
    file->size_ = std::max(file->size_, offset + static_cast<std::int64_t>(bytes.size()));
  }
  while (!bytes.empty() && offset >= 0) {
    const auto index = static_cast<std::size_t>(offset) / kBlockSize;
    const auto within = static_cast<std::size_t>(offset) % kBlockSize;
    const std::size_t take = std::min(bytes.size(), kBlockSize - within);
    if (index < file->blocks_.size() && file->blocks_[index]) {
      std::memcpy(file->blocks_[index].get() + within, bytes.data(), take);
    }
    offset += static_cast<std::int64_t>(take);
    bytes.remove_prefix(take);
  }
}

void RecordCache::changed(CachedFile* file) {
  ++counter_;
  if (!file) return;
  dropBlocks(*file);
  renew(*file);
  file->stamp_.reset();
  file->size_ = -1;
}

void RecordCache::forgetPath(const std::filesystem::path& host) {
  ++counter_;
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return;
  auto it = files_.find(identityOf(st));
  if (it == files_.end()) return;
  CachedFile& file = *it->second;
  dropBlocks(file);
  renew(file);
  file.detached_ = true;
  file.size_ = -1;
  files_.erase(it);
}

void RecordCache::clear() {
  ++counter_;
  for (auto it = files_.begin(); it != files_.end();) {
    CachedFile& file = *it->second;
    dropBlocks(file);
    renew(file);
    file.stamp_.reset();
    file.size_ = -1;
    it = it->second.use_count() == 1 ? files_.erase(it) : std::next(it);
  }
  derived_.clear();
}

const char* RecordCache::block(CachedFile& file, int fd, std::size_t index) {
  if (index < file.blocks_.size() && file.blocks_[index]) return file.blocks_[index].get();
  if (cachedBytes_ + kBlockSize > kCachedBytesLimit) {
    for (auto& [identity, other] : files_) dropBlocks(*other);
    dropBlocks(file);
  }
  std::unique_ptr<char[]> bytes;
  if (spareBlocks_.empty()) {
    bytes = std::make_unique_for_overwrite<char[]>(kBlockSize);
  } else {
    bytes = std::move(spareBlocks_.back());
    spareBlocks_.pop_back();
  }
  // Every byte is read or set to zero: nothing a spare block held shows.
  if (!readStraight(fd, static_cast<std::int64_t>(index * kBlockSize), bytes.get(), kBlockSize)) {
    return nullptr;
  }
  if (index >= file.blocks_.size()) file.blocks_.resize(index + 1);
  file.blocks_[index] = std::move(bytes);
  cachedBytes_ += kBlockSize;
  return file.blocks_[index].get();
}

void RecordCache::dropBlocks(CachedFile& file) {
  for (auto& bytes : file.blocks_) {
    if (!bytes) continue;
    cachedBytes_ -= kBlockSize;
    if ((spareBlocks_.size() + 1) * kBlockSize <= kSpareBytesLimit) {
      spareBlocks_.push_back(std::move(bytes));
    }
  }
  file.blocks_.clear();
}

std::optional<FileVersion> openFileVersion(Program& p, int number) {
  const OpenFile* f = p.files.find(number);
  if (!f || f->mode != OpenFile::Mode::Random || !f->cache) return std::nullopt;
  return FileVersion{f->cache->identity(), f->cache->generation(), f->recordLength};
}

}  // namespace costos
