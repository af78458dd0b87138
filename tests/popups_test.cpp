// IVAPOP and SUBPOP over a caller's screen, and RCPLINES, the description box on its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/programs.h"
#include "basic/text.h"
#include "common/handover.h"
#include "common/screen_checks_test.h"
#include "datafiles/inventory_config_record.h"
#include "datafiles/selection_group_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "tests/support/small_catalogue.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;
using testing::SmallCatalogue;

// Runs three programs by name on a scripted machine and checks the screen cells, bells and files
// they leave. A test first writes what the program reads, such as the rates and the box position,
// then calls run with the keys to type. In its result, keysExhausted is false when the program
// ended by itself and true when it still wanted a key. IVAPOP and SUBPOP get no keys, so false
// also shows that they draw and return without waiting.
struct Inventory : SmallCatalogue {
  Inventory() : SmallCatalogue(systemPrograms()) {}

  // Writes the three rates as record 1 of a 535-byte random file, so it has to come before the
  // run.
  void rates(float one, float two, float three) {
    InventoryConfigRecord config;
    config.setIvaRate(1, one);
    config.setIvaRate(2, two);
    config.setIvaRate(3, three);
    openRandom(p, 40, "C:TEM001.STK", 535);
    putRecord(p, 40, 1, config.bytes());
    closeFile(p, 40);
  }
  void at(int row, int column) {
    writePickRequest(p, 41, pickExchangeFileName("C:INS001.CST"), row, column);
  }
  const Screen& screen() const { return m.machine.screen; }
};

TEST(IvaPop, TheThreeRatesStandInABoxAtTheCallersPosition) {
  Inventory k;
  k.rates(15, 0, 12345.678f);
  k.at(15, 50);
  const std::string exchange = k.m.readFile("C:\\POS\\055001.CST");
  EXPECT_FALSE(k.run("IVAPOP").keysExhausted);
  // 12345.678 is wider than its field: %12345 takes the six columns that a blank and 15.00 take
  // for rate 1, so the box keeps its width.
  const std::vector<std::string> rows = {"┌───────────┐", "│ #   Iva   │", "│┌─────────┐│",
                                         "││1  15.00%││", "││2   0.00%││", "││3 %12345%││",
                                         "│└─────────┘│", "└───────────┘"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cellText(k.screen(), 15 + i, 50, 62), rows[i]) << i;
  EXPECT_EQ(cellColours(k.screen(), 18, 50, 62), "HDHHHHHHHHHHD");
  EXPECT_EQ(cellColours(k.screen(), 16, 50, 62), "HHHHHHHHHHHHD");
  // Nothing else is drawn, and the hand-over stays as the caller wrote it.
  EXPECT_EQ(cellText(k.screen(), 14, 50, 62), std::string(13, ' '));
  EXPECT_EQ(cellText(k.screen(), 15, 49, 49), " ");
  EXPECT_EQ(k.m.readFile("C:\\POS\\055001.CST"), exchange);
}

TEST(IvaPop, AnyPositionDrawsOnlyWhatFallsOnTheScreen) {
  // Corners cut by an edge, wholly outside, and at both ends of a 16-bit integer, where adding a
  // row to 32767 leaves that range.
  for (const auto& [row, column] : std::vector<std::pair<int, int>>{
           {0, 0}, {-5, -5}, {20, 75}, {25, 80}, {32767, 32767}, {-32768, 3}}) {
    Inventory k;
    k.rates(15, 16, 17);
    k.at(row, column);
    EXPECT_FALSE(k.run("IVAPOP").keysExhausted) << row << "," << column;
  }
  Inventory k;
  k.rates(1, 2, 3);
  k.at(20, 75);
  k.run("IVAPOP");
  EXPECT_EQ(cellText(k.screen(), 20, 75, 80), "┌─────");
  // Row 25 is five below the top, the box's line for rate 3; columns 75 to 80 hold its first six
  // cells.
  EXPECT_EQ(cellText(k.screen(), 25, 75, 80), "││3   ");
}

TEST(SubPop, TheTwentyGroupsInTwoColumnsFromRecord11) {
  Inventory k;
  openRandom(k.p, 40, "C:SUB001.STK", 114);
  // The records run past both ends of 11 to 30, so a shifted start would show: number 1 is record
  // 11, number 20 is record 30.
  for (int record = 1; record <= 31; ++record) {
    SelectionGroupRecord g = SelectionGroupRecord::newSlot();
    g.setGroupName("GRUPO " + std::to_string(record));
    putRecord(k.p, 40, record, g.bytes());
  }
  closeFile(k.p, 40);
  // Twice in a row: the same box over itself.
  for (int run = 0; run < 2; ++run) {
    EXPECT_FALSE(k.run("SUBPOP").keysExhausted);
    EXPECT_EQ(cellText(k.screen(), 7, 39, 79), "│ No  Descripción    No  Descripción    │");
    EXPECT_EQ(cellText(k.screen(), 9, 39, 79), "││ 1 GRUPO 11        11 GRUPO 21       ││");
    EXPECT_EQ(cellText(k.screen(), 18, 39, 79), "││10 GRUPO 20        20 GRUPO 30       ││");
    EXPECT_EQ(cellText(k.screen(), 20, 39, 79), "└───────────────────────────────────────┘");
  }
  EXPECT_EQ(cellColours(k.screen(), 7, 41, 44), "DDDD");
  EXPECT_EQ(cellColours(k.screen(), 9, 41, 44), "HHHH");
}

TEST(SubPop, WithoutTheFileTheNamesAreBlank) {
  Inventory k;
  EXPECT_FALSE(k.run("SUBPOP").keysExhausted);
  EXPECT_EQ(cellText(k.screen(), 9, 41, 59), " 1" + std::string(17, ' '));
}

// With rows empty no text is compared, even if the box stays open. ended is the reverse of
// keysExhausted.
struct LinesCase {
  const char* keys;
  std::vector<std::string> rows;  // 11-13 inside the box, when it is still open
  int bells;
  bool ended;
};

TEST(RcpLines, ThreeLinesInTheBoxAndNothingKept) {
  const LinesCase cases[] = {
      {"{Esc}", {}, 0, true},
      {"{Up}", {}, 0, true},
      {"{Enter}", {}, 1, false},  // an empty first line asks for a description
      {"{Enter}x", {}, 1, false},
      {"SOPA{Enter}{Enter}{Enter}", {}, 0, true},
      {"SOPA{Enter}DE{Enter}{Up}", {"SOPA", "DE", ""}, 0, false},
      {"SOPA{Enter}{Up}{Up}", {}, 0, true},
  };
  for (const LinesCase& c : cases) {
    SmallCatalogue k(systemPrograms());
    closeAllFiles(k.p);
    setColor(k.p, 7, 0);
    // Row 12 lies under the box, so a box not taken away again changes these cells.
    printAt(k.p, 12, 1, std::string(80, '#'));
    const std::string before = k.m.screen();
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(k.m.folder.path())) {
      // Path and size in one string: a file added, removed or resized makes the lists differ.
      files.push_back(e.path().string() + std::to_string(e.is_regular_file() ? e.file_size() : 0));
    }
    const testing::RunOutcome out = k.m.run("RCPLINES", c.keys);
    EXPECT_EQ(out.keysExhausted, !c.ended) << c.keys;
    if (c.ended) {
      EXPECT_EQ(k.m.screen(), before) << c.keys;
    }
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(trimRight(k.cells(11 + static_cast<int>(i), 13, 64)), c.rows[i]) << c.keys;
    }
    if (std::string(c.keys) == "{Enter}") {
      EXPECT_EQ(k.cells(24, 2, 31), dosText("Debe indicar una descripción..."));
    }
    EXPECT_EQ(k.m.bells(), static_cast<std::uint64_t>(c.bells)) << c.keys;
    std::vector<std::string> after;
    for (const auto& e : std::filesystem::recursive_directory_iterator(k.m.folder.path())) {
      after.push_back(e.path().string() + std::to_string(e.is_regular_file() ? e.file_size() : 0));
    }
    EXPECT_EQ(after, files) << c.keys;
  }
}

}  // namespace
}  // namespace costos
