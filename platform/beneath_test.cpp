#include "platform/beneath.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/scripted_run.h"

namespace costos {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A machine folder with one file of its own, and beside it a folder the links point into.
struct Folders {
  TempFolder root;
  TempFolder outside;
  fs::path pos = root.path() / "C" / "POS";
  Folders() {
    fs::create_directories(pos);
    std::ofstream(pos / "OWN.CST") << "own";
    std::ofstream(outside.path() / "SECRET") << "secret";
    // One link to a file outside, one that points at a file not made yet, one to a folder.
    fs::create_symlink(outside.path() / "SECRET", pos / "TOFILE.CST");
    fs::create_symlink(outside.path() / "MADE", pos / "DANGLING.CST");
    fs::create_directory_symlink(outside.path(), root.path() / "C" / "OUT");
  }
  // Nothing outside the folder was made or changed.
  void expectOutsideUntouched() const {
    EXPECT_FALSE(fs::exists(outside.path() / "MADE"));
    EXPECT_FALSE(fs::exists(outside.path() / "NEW"));
    EXPECT_EQ(contents(outside.path() / "SECRET"), "secret");
  }
};

class Beneath : public ::testing::TestWithParam<BeneathWalk> {};

TEST_P(Beneath, OpensNothingThroughALink) {
  Folders f;
  struct Case {
    const char* what;
    fs::path path;
    int flags;
  };
  const Case cases[] = {
      {"a read of a link to a file outside", f.pos / "TOFILE.CST", O_RDONLY},
      {"a write of a link to a file outside", f.pos / "TOFILE.CST", O_RDWR | O_CREAT},
      {"a create through a link that points nowhere", f.pos / "DANGLING.CST", O_RDWR | O_CREAT},
      {"a create inside a linked folder", f.root.path() / "C" / "OUT" / "NEW", O_RDWR | O_CREAT},
      {"a read inside a linked folder", f.root.path() / "C" / "OUT" / "SECRET", O_RDONLY},
      {"a path that leaves the folder", f.root.path() / ".." / "NEW", O_RDWR | O_CREAT},
  };
  for (const Case& c : cases) {
    errno = 0;
    int fd = openBeneath(f.root.path(), c.path, c.flags, 0644, GetParam());
    EXPECT_EQ(fd, -1) << c.what;
    EXPECT_EQ(errno, ELOOP) << c.what;
    if (fd >= 0) ::close(fd);
  }
  f.expectOutsideUntouched();
  // What lies inside opens and is created as ever.
  int own = openBeneath(f.root.path(), f.pos / "OWN.CST", O_RDONLY, 0, GetParam());
  EXPECT_GE(own, 0);
  ::close(own);
  int made = openBeneath(f.root.path(), f.pos / "MADE.CST", O_RDWR | O_CREAT, 0644, GetParam());
  EXPECT_GE(made, 0);
  ::close(made);
  EXPECT_TRUE(fs::is_regular_file(f.pos / "MADE.CST"));
}

TEST_P(Beneath, RenamesAndDeletesNoLink) {
  Folders f;
  const fs::path& root = f.root.path();
  errno = 0;
  EXPECT_EQ(renameBeneath(root, f.pos / "OWN.CST", f.pos / "DANGLING.CST", GetParam()), -1);
  EXPECT_EQ(errno, ELOOP);
  EXPECT_EQ(renameBeneath(root, f.pos / "OWN.CST", f.pos / "TOFILE.CST", GetParam()), -1);
  EXPECT_EQ(renameBeneath(root, f.pos / "TOFILE.CST", f.pos / "MOVED.CST", GetParam()), -1);
  EXPECT_EQ(renameBeneath(root, f.pos / "OWN.CST", root / "C" / "OUT" / "NEW", GetParam()), -1);
  EXPECT_EQ(unlinkBeneath(root, f.pos / "TOFILE.CST", GetParam()), -1);
  EXPECT_EQ(errno, ELOOP);
  EXPECT_EQ(makeDirectoriesBeneath(root, root / "C" / "OUT" / "SUB", GetParam()), -1);
  EXPECT_TRUE(fs::is_symlink(f.pos / "TOFILE.CST"));
  EXPECT_TRUE(fs::is_symlink(f.pos / "DANGLING.CST"));
  EXPECT_EQ(contents(f.pos / "OWN.CST"), "own");
  EXPECT_FALSE(fs::exists(f.outside.path() / "SUB"));
  f.expectOutsideUntouched();

  EXPECT_EQ(renameBeneath(root, f.pos / "OWN.CST", f.pos / "MOVED.CST", GetParam()), 0);
  EXPECT_EQ(contents(f.pos / "MOVED.CST"), "own");
  EXPECT_EQ(unlinkBeneath(root, f.pos / "MOVED.CST", GetParam()), 0);
  EXPECT_FALSE(fs::exists(f.pos / "MOVED.CST"));
  EXPECT_EQ(makeDirectoriesBeneath(root, root / "D" / "DATOS" / "SUB", GetParam()), 0);
  EXPECT_TRUE(fs::is_directory(root / "D" / "DATOS" / "SUB"));
}

INSTANTIATE_TEST_SUITE_P(BothWalks, Beneath,
                         ::testing::Values(BeneathWalk::best, BeneathWalk::byComponent),
                         [](const auto& info) {
                           return info.param == BeneathWalk::best ? "Kernel" : "ByComponent";
                         });

}  // namespace
}  // namespace costos
