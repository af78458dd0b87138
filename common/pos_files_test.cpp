#include "common/pos_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/pos_item_reader.h"
#include "common/program_frame.h"
#include "common/screen_checks_test.h"
#include "platform/files.h"
#include "platform/output.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::ProgramFixture;

// The programs that test "ASC-B" run the file-missing handler.
struct Fixture : ProgramFixture {
  ScreenKit kit;
  int fileMissingFlag = 0;
  Fixture() { p.onError = handleRuntimeErrorFileMissing(kit, fileMissingFlag); }
};

TEST(PosFiles, TheTestSetsTheFlagFromTheFileAndLeavesItClosed) {
  for (bool present : {false, true}) {
    for (int flagBefore : {0, 1}) {
      Fixture f;
      if (present) f.m.writeFile("C:\\POS\\ASC-B", "1,P12345");
      locate(f.p, 1, 1);
      const std::string screen = f.m.screen();
      f.fileMissingFlag = flagBefore;
      EXPECT_EQ(testPosItemText(f.p, f.fileMissingFlag), present);
      EXPECT_EQ(f.fileMissingFlag, present ? 0 : 1);
      EXPECT_TRUE(f.p.files.empty());
      EXPECT_EQ(f.m.screen(), screen);  // closing after a failed open is no error to show
    }
  }
}

void noteBatchRun(Program& p) {
  openOutput(p, 20, "BATCH.RAN");
  closeFile(p, 20);
}

TEST(PosFiles, TheBatchFileRunsInTheCurrentDirectory) {
  ProgramTable table;
  table.add("POSBATCH", noteBatchRun, {"\\POS"});
  testing::ScriptedMachine m(std::move(table));
  Program p(m.machine, "TEST", StartedBy::User);
  runPosBatch(p);
  EXPECT_EQ(m.readFile("C:\\POS\\BATCH.RAN"), "");
  EXPECT_TRUE(std::filesystem::exists(m.host("C:\\POS\\BATCH.RAN")));

  // Without the batch file the caller goes on.
  testing::ScriptedMachine bare{ProgramTable{}};
  Program q(bare.machine, "TEST", StartedBy::User);
  runPosBatch(q);
  EXPECT_FALSE(std::filesystem::exists(bare.host("C:\\POS\\BATCH.RAN")));
}

// A screen of letters in 14 on 1, one letter a row.
void fillScreen(Fixture& f) {
  setColor(f.p, 14, 1);
  for (int row = 1; row <= 25; ++row) {
    printAt(f.p, row, 1, std::string(80, static_cast<char>('a' + row % 26)));
  }
}

std::vector<std::uint8_t> attributes(const Fixture& f) {
  std::vector<std::uint8_t> attrs;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) attrs.push_back(f.m.attr(row, col));
  }
  return attrs;
}

TEST(PosFiles, TheMissingFileBoxNamesPosBAndWaitsForAKeyOnRow23) {
  Fixture f;
  fillScreen(f);
  ASSERT_TRUE(f.typing("", [&] { showMissingPluFileBox(f.p); }));
  const Screen& s = f.screen();
  EXPECT_EQ(cellText(s, 17, 27, 50), "┌──────────────────────┐");
  EXPECT_EQ(cellText(s, 18, 27, 50), "│ No existe el archivo │");
  EXPECT_EQ(cellText(s, 19, 27, 50), "│ de PLUs   POS-B.     │");
  EXPECT_EQ(cellText(s, 20, 27, 50), "└──────────────────────┘");
  for (int row = 17; row <= 20; ++row) {
    const std::string colours = row == 19 ? "HHHHHHHHHHHH?????HHHHHHH" : std::string(24, 'H');
    EXPECT_EQ(cellColours(s, row, 27, 50), colours) << row;
  }
  for (int col = 39; col <= 43; ++col) EXPECT_EQ(f.m.attr(19, col), 0x74) << col;  // 4 on 7
  EXPECT_EQ(cellText(s, 16, 27, 50), std::string(24, 'q'));                        // the rest stays
  EXPECT_EQ(cellText(s, 21, 27, 50), std::string(24, 'v'));
  EXPECT_EQ(cellText(s, 19, 1, 26), std::string(26, 't'));
  EXPECT_EQ(cellText(s, 23, 1, 80), padRight("  Enter para continuar ", 80));
  EXPECT_EQ(cellColours(s, 23, 1, 80), std::string(80, 'M'));
  EXPECT_EQ(s.cursor.row, 23);
  EXPECT_EQ(s.cursor.col, 24);
}

TEST(PosFiles, AnyKeyPutsTheScreenBack) {
  Fixture f;
  fillScreen(f);
  const std::string before = f.m.screen();
  const std::vector<std::uint8_t> colours = attributes(f);
  ASSERT_FALSE(f.typing("x", [&] { showMissingPluFileBox(f.p); }));
  EXPECT_EQ(f.m.screen(), before);
  EXPECT_EQ(attributes(f), colours);
  EXPECT_TRUE(f.p.files.empty());
}

}  // namespace
}  // namespace costos
