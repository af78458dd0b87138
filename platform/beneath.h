#pragma once
// Files of the machine folder opened, created, renamed and deleted without ever following a
// symbolic link: a link inside the folder (one that points outside, or nowhere yet) must not
// let a program read or write a file elsewhere. The kernel walks the path in one call where it
// can (openat2 with RESOLVE_BENEATH and RESOLVE_NO_SYMLINKS); elsewhere each component is
// opened in turn with O_NOFOLLOW. A link met on the way or at the end fails with ELOOP, as does a
// path that is not inside the folder; every other failure keeps the errno of the call.
#include <sys/types.h>

#include <filesystem>

namespace costos {

// How the path is walked: the best the kernel offers, or component by component (the fallback
// of kernels without openat2, chosen by tests).
enum class BeneathWalk { best, byComponent };

// open(2) of `path`, a host path inside `root`: a descriptor, or -1 with errno set.
int openBeneath(const std::filesystem::path& root, const std::filesystem::path& path, int flags,
                mode_t mode = 0, BeneathWalk walk = BeneathWalk::best);
// unlink(2): 0, or -1 with errno set. A link itself is refused too, not removed.
int unlinkBeneath(const std::filesystem::path& root, const std::filesystem::path& path,
                  BeneathWalk walk = BeneathWalk::best);
// rename(2) of one file over another name: 0, or -1 with errno set. A link as the source or
// standing at the target is refused.
int renameBeneath(const std::filesystem::path& root, const std::filesystem::path& from,
                  const std::filesystem::path& to, BeneathWalk walk = BeneathWalk::best);
// mkdir -p of a folder inside `root`: 0, or -1 with errno set.
int makeDirectoriesBeneath(const std::filesystem::path& root, const std::filesystem::path& folder,
                           BeneathWalk walk = BeneathWalk::best);

}  // namespace costos
