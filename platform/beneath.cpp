#include "platform/beneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace costos {

namespace fs = std::filesystem;

namespace {

// A descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) {
      int saved = errno;
      ::close(fd_);
      errno = saved;
    }
  }
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      Fd old(fd_);
      fd_ = other.release();
    }
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

int fail(int err) {
  errno = err;
  return -1;
}

// The components of `path` below `root`; none when it is not inside (or is the folder itself).
std::optional<std::vector<std::string>> componentsBelow(const fs::path& root,
                                                        const fs::path& path) {
  fs::path base = root.lexically_normal();
  if (!base.has_filename() && base.has_relative_path()) base = base.parent_path();
  fs::path relative = path.lexically_normal().lexically_relative(base);
  if (relative.empty() || relative == ".") return std::nullopt;
  std::vector<std::string> parts;
  for (const fs::path& part : relative) {
    std::string name = part.string();
    if (name.empty()) continue;
    if (name == ".." || name == ".") return std::nullopt;
    parts.push_back(name);
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

std::string joined(const std::vector<std::string>& parts, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    if (!out.empty()) out += '/';
    out += parts[i];
  }
  return out;
}

// openat2 beneath `dir`; ENOSYS where the kernel lacks it.
int openat2Beneath(int dir, const std::string& relative, int flags, mode_t mode) {
  open_how how{};
  how.flags = static_cast<__u64>(flags | O_CLOEXEC);
  how.mode = (flags & O_CREAT) != 0 ? mode : 0;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
  long fd = ::syscall(SYS_openat2, dir, relative.c_str(), &how, sizeof how);
  // Leaving the folder is refused as a link is.
  if (fd < 0 && errno == EXDEV) errno = ELOOP;
  return static_cast<int>(fd);
}

bool kernelLacksOpenat2(int err) {
  // ENOSYS: an older kernel; EPERM: a sandbox that filters the call it does not know.
  return err == ENOSYS || err == EPERM;
}

// One folder below `dir`, not a link.
int openFolderStep(int dir, const std::string& name) {
  struct stat st {};
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return -1;
  if (S_ISLNK(st.st_mode)) return fail(ELOOP);
  if (!S_ISDIR(st.st_mode)) return fail(ENOTDIR);
  return ::openat(dir, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The folder holding the path's last component, opened beneath the root; the last component
// in `last`.
Fd openParent(const fs::path& root, const fs::path& path, std::string& last, BeneathWalk walk) {
  auto parts = componentsBelow(root, path);
  if (!parts) {
    errno = ELOOP;
    return Fd();
  }
  last = parts->back();
  Fd top(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (top.get() < 0 || parts->size() == 1) return top;
  if (walk == BeneathWalk::best) {
    int fd = openat2Beneath(top.get(), joined(*parts, parts->size() - 1), O_PATH | O_DIRECTORY, 0);
    if (fd >= 0 || !kernelLacksOpenat2(errno)) return Fd(fd);
  }
  Fd dir = std::move(top);
  for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
    Fd next(openFolderStep(dir.get(), (*parts)[i]));
    if (next.get() < 0) return Fd();
    dir = std::move(next);
  }
  return dir;
}

// Whether the entry `name` of `dir` is a link (false when there is none).
bool isLink(int dir, const std::string& name) {
  struct stat st {};
  return ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

int openBeneath(const fs::path& root, const fs::path& path, int flags, mode_t mode,
                BeneathWalk walk) {
  if (walk == BeneathWalk::best) {
    auto parts = componentsBelow(root, path);
    if (!parts) return fail(ELOOP);
    Fd top(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (top.get() < 0) return -1;
    int fd = openat2Beneath(top.get(), joined(*parts, parts->size()), flags, mode);
    if (fd >= 0 || !kernelLacksOpenat2(errno)) return fd;
  }
  std::string last;
  Fd dir = openParent(root, path, last, BeneathWalk::byComponent);
  if (dir.get() < 0) return -1;
  // O_NOFOLLOW refuses a link at the end, even one that points nowhere and would be created.
  return ::openat(dir.get(), last.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

int unlinkBeneath(const fs::path& root, const fs::path& path, BeneathWalk walk) {
  std::string last;
  Fd dir = openParent(root, path, last, walk);
  if (dir.get() < 0) return -1;
  if (isLink(dir.get(), last)) return fail(ELOOP);
  return ::unlinkat(dir.get(), last.c_str(), 0);
}

int renameBeneath(const fs::path& root, const fs::path& from, const fs::path& to,
                  BeneathWalk walk) {
  std::string fromLast;
  std::string toLast;
  Fd fromDir = openParent(root, from, fromLast, walk);
  if (fromDir.get() < 0) return -1;
  Fd toDir = openParent(root, to, toLast, walk);
  if (toDir.get() < 0) return -1;
  if (isLink(fromDir.get(), fromLast) || isLink(toDir.get(), toLast)) return fail(ELOOP);
  return ::renameat(fromDir.get(), fromLast.c_str(), toDir.get(), toLast.c_str());
}

int makeDirectoriesBeneath(const fs::path& root, const fs::path& folder, BeneathWalk walk) {
  auto parts = componentsBelow(root, folder);
  if (!parts) return folder.lexically_normal() == root.lexically_normal() ? 0 : fail(ELOOP);
  (void)walk;  // made one folder at a time whatever the kernel offers
  Fd dir(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return -1;
  for (const std::string& name : *parts) {
    if (::mkdirat(dir.get(), name.c_str(), 0755) != 0 && errno != EEXIST) return -1;
    Fd next(openFolderStep(dir.get(), name));
    if (next.get() < 0) return -1;
    dir = std::move(next);
  }
  return 0;
}

}  // namespace costos
