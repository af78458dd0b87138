/*
 * Builds PLU indexes from small recipe and link files on the fixture's drive and checks the bytes
 * written, the progress messages and what the searches find. Company opens both source files, and
 * its build() notes the messages in the order they arrive. Recipes must be written before build(),
 * since the index holds what the files said at that moment. Other tests cover the file name and
 * sort parameters, the largest record number an entry can hold, and the end of the program after a
 * failed sort.
 */
#include "pos/plu_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "basic/text.h"
#include "common/screen_checks_test.h"
#include "datafiles/data_file_names.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"
#include "platform/output.h"
#include "tests/support/pos_company.h"

namespace costos {
namespace {

using testing::linkWithPlu;
using testing::patternedRecipe;
using testing::ProgramFixture;

// The 001 carries over to the index's name, which is why indexBytes reads PLC001.KEV.
constexpr std::string_view kRecipeFile = "C:CON001.CST";
constexpr std::string_view kLinkFile = "C:LCC001.CST";

// Uses the record's own setters, so a comparison shows which entries are in the file and in what
// order, not whether the layout of an entry is right.
std::string entryBytes(std::string_view plu, std::string_view number, int record) {
  PluIndexRecord e;
  e.setPlu(plu);
  e.setRecipeNumber(number);
  e.setRecipeRecordNumber(record);
  return e.bytes();
}

// A company's recipe and link files open under their numbers, records written by the test.
struct Company : ProgramFixture {
  CapacityTable capacities;
  std::vector<std::string> messages;
  // The capacities set how many records a build reads: 2 categories of 5 make 10, however many the
  // test writes.
  explicit Company(int categories = 2, int items = 5) {
    capacities.set(item_kind::kRecipe, categories, items);
    openRandom(p, kRecipeFileNumber, kRecipeFile, 673);
    openRandom(p, kRecipeLinkFileNumber, kLinkFile, 941);
  }
  // Both records go under the same number, because the build pairs the two files by position.
  void recipe(long r, std::string_view number, bool free, std::string_view plu) {
    putRecord(p, kRecipeFileNumber, r, patternedRecipe(number, free, 1.5, static_cast<int>(r)));
    putRecord(p, kRecipeLinkFileNumber, r, linkWithPlu(plu, static_cast<int>(r)));
  }
  // The cancelled callback stays unset, so these builds run to their end.
  PluIndex build() {
    PluIndexMessages m;
    m.creating = [this](Program&) { messages.push_back("creating"); };
    m.recipeRead = [this](Program&, float percent) {
      messages.push_back("read " + std::to_string(percent));
    };
    m.entryWritten = [this](Program&, long n) { messages.push_back("entry " + std::to_string(n)); };
    m.sorting = [this](Program&) { messages.push_back("sorting"); };
    return buildPluIndex(p, capacities, kRecipeFile, m);
  }
  // Reads the file itself, not the open index, so leftovers beyond the counted entries would show
  // as well.
  std::string indexBytes() const { return m.readFile("C:\\POS\\PLC001.KEV"); }
};

TEST(PluIndex, TheFileIsNamedAfterTheRecipeFile) {
  EXPECT_EQ(pluIndexFileName("C:CON001.CST"), "C:PLC001.KEV");
  EXPECT_EQ(pluIndexFileName("D:CON07A.CST"), "D:PLC07A.KEV");
  EXPECT_EQ(
      pluIndexSortParameters("C:PLC001.KEV"),
      "2\\1\\0\\0\\C:PLC001.KEV\\C:PLC001.KEV\\0\\14\\N\\N\\0\\1\\5\\A\\H\\0\\Y\\D\\13\\2\\I\\E"
      "\\0\\0");
}

TEST(PluIndex, RecipesInUseWithAPluSortedByPluInRecipeOrder) {
  Company c;
  // These 100 bytes are longer than the 70 of the five new entries, so a file merely written over
  // would fail the comparison.
  c.m.writeFile("C:\\POS\\PLC001.KEV", std::string(100, 'X'));  // an old index goes
  c.recipe(1, "6010001", false, "30000");  // a category title with a PLU is indexed
  c.recipe(2, "6010002", false, "20000");
  c.recipe(3, "6010003", true, "10000");   // free: not indexed, whatever its link holds
  c.recipe(4, "6010004", false, "     ");  // no PLU
  c.recipe(5, "6010005", false, "20000");  // the same PLU again, after record 2
  // The literal is split because the digits after \xA5 would otherwise be read as part of the
  // hexadecimal escape.
  c.recipe(6, "6020001", false,
           "\xA5"
           "1234");  // a byte above 127 sorts after the digits
  c.recipe(7, "6020002", false, "05000");
  // Records 8 to 10 lie past the end of both files: blank, so not indexed.
  const PluIndex index = c.build();
  EXPECT_EQ(index.fileName, "C:PLC001.KEV");
  EXPECT_EQ(index.count, 5);
  // Record 7 comes first although it was written last, and the two entries for 20000 stay in the
  // order of records 2 and 5.
  EXPECT_EQ(c.indexBytes(), entryBytes("05000", "6020002", 7) + entryBytes("20000", "6010002", 2) +
                                entryBytes("20000", "6010005", 5) +
                                entryBytes("30000", "6010001", 1) +
                                entryBytes("\xA5"
                                           "1234",
                                           "6020001", 6));
  // A percentage for every record read, a count for every entry written.
  EXPECT_EQ(c.messages.front(), "creating");
  // Record 1 of 10 gives 1 * 100 / 10 = 10 percent, and its entry is reported before record 2 is
  // read.
  EXPECT_EQ(c.messages[1], "read " + std::to_string(10.0f));
  EXPECT_EQ(c.messages[2], "entry 1");
  EXPECT_EQ(c.messages.back(), "sorting");
  // Records 8 to 10 add no entry, so the reading at 100 percent stands directly before the sort.
  EXPECT_EQ(c.messages[c.messages.size() - 2], "read " + std::to_string(100.0f));
  EXPECT_EQ(c.messages.size(), 1u + 10 + 5 + 1);
  EXPECT_NE(c.p.files.find(kPluIndexFileNumber), nullptr);  // open again for the search

  struct Search {
    std::string code;
    long position;  // 0: not found
  };
  // 10000 belongs to the free record 3, and 0500 and 050000 differ from 05000 in length. The code
  // with \xA5 is found only if bytes compare as unsigned: the first probe meets 20000, and a
  // signed comparison would turn left, away from position 5.
  const Search searches[] = {
      {"05000", 1},
      {"30000", 4},
      {"\xA5"
       "1234",
       5},
      {"10000", 0},
      {"0500", 0},
      {"050000", 0},
      {"", 0},
      {"99999", 0},
      {"     ", 0},
      {"\x80", 0},
  };
  for (const Search& s : searches) {
    std::optional<PluHit> hit = findPluInIndex(c.p, index, s.code);
    EXPECT_EQ(hit.has_value(), s.position != 0) << s.code;
    if (hit) {
      EXPECT_EQ(hit->position, s.position) << s.code;
      EXPECT_EQ(hit->record.plu(), s.code);
    }
  }
  std::optional<PluHit> twice = findPluInIndex(c.p, index, "20000");
  ASSERT_TRUE(twice);
  // Either equal entry is a correct answer. With five entries the first probe, (1 + 5) / 2 = 3,
  // already meets one.
  EXPECT_TRUE(twice->position == 2 || twice->position == 3);
  const std::vector<PluHit> run = pluRun(c.p, index, *twice);
  ASSERT_EQ(run.size(), 2u);
  EXPECT_EQ(run[0].record.recipeNumber(), "6010002");
  EXPECT_EQ(run[1].record.recipeNumber(), "6010005");
  const std::vector<PluHit> others = pluDuplicateWindow(c.p, index, *twice);
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others[0].position, twice->position == 2 ? 3 : 2);
}

TEST(PluIndex, ANewBuildForgetsTheEntriesOfTheLastOne) {
  Company c;
  c.recipe(1, "6010001", false, "12345");
  c.recipe(2, "6010002", false, "23456");
  EXPECT_EQ(c.build().count, 2);
  // The link record keeps its PLU; marking the recipe free is enough to drop it.
  c.recipe(1, "6010001", true, "12345");
  // The index of the first build is still open here, so this also exercises the closing and
  // deleting of the old file.
  const PluIndex index = c.build();
  EXPECT_EQ(index.count, 1);
  EXPECT_EQ(c.indexBytes(), entryBytes("23456", "6010002", 2));
  EXPECT_FALSE(findPluInIndex(c.p, index, "12345"));
}

TEST(PluIndex, NoRecipeCapacityGivesAnEmptyIndex) {
  Company c(0, 0);
  // A usable recipe is on file, so the empty result comes from the capacity of 0 and not from
  // missing data.
  c.recipe(1, "6010001", false, "12345");
  const PluIndex index = c.build();
  EXPECT_EQ(index.count, 0);
  EXPECT_EQ(c.indexBytes(), "");
  EXPECT_TRUE(std::filesystem::exists(c.m.host("C:\\POS\\PLC001.KEV")));  // left on disk
  EXPECT_FALSE(findPluInIndex(c.p, index, "12345"));
  // The sort is still announced for an empty file, but there are no readings or entries to report.
  EXPECT_EQ(c.messages, (std::vector<std::string>{"creating", "sorting"}));
}

// Twenty-five recipes carry one PLU: the window sees ten on each side of the hit, the run all.
TEST(PluIndex, TheWindowStopsAtTenOnEachSideAndTheRunDoesNot) {
  Company c(1, 40);
  for (long r = 1; r <= 25; ++r) {
    // The added zero keeps the recipe number at seven characters: 6010009, then 6010010.
    c.recipe(r, "60100" + std::string(r < 10 ? "0" : "") + std::to_string(r), false, "12345");
  }
  // A neighbour with another PLU gives the run an end to stop at before the end of the index.
  c.recipe(26, "6010026", false, "12346");
  const PluIndex index = c.build();
  std::optional<PluHit> hit = findPluInIndex(c.p, index, "12345");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->position, 13);  // (1 + 26) / 2
  const std::vector<PluHit> window = pluDuplicateWindow(c.p, index, *hit);
  // Positions 3 to 23 are 21 entries, less the hit itself.
  ASSERT_EQ(window.size(), 20u);
  EXPECT_EQ(window.front().position, 3);
  EXPECT_EQ(window.back().position, 23);
  const std::vector<PluHit> run = pluRun(c.p, index, *hit);
  ASSERT_EQ(run.size(), 25u);
  for (long i = 0; i < 25; ++i) EXPECT_EQ(run[static_cast<std::size_t>(i)].position, i + 1);

  std::optional<PluHit> last = findPluInIndex(c.p, index, "12346");
  ASSERT_TRUE(last);
  EXPECT_EQ(pluRun(c.p, index, *last).size(), 1u);
  // The window is cut at 26 and reaches back to 16, but those neighbours all carry 12345.
  EXPECT_TRUE(pluDuplicateWindow(c.p, index, *last).empty());
}

// The record number has two bytes, so larger values are held at the limit instead of wrapping.
// 65536 would wrap to 0, and the sort drops entries that hold 0 there.
TEST(PluIndex, RecordNumbersAbove32767AreWrittenAs32767) {
  EXPECT_EQ(PluIndexRecord(entryBytes("12345", "6010001", 1)).recipeRecordNumber(), 1);
  struct Case {
    long record;
    int stored;
  };
  const Case cases[] = {{32767, 32767}, {32768, 32767}, {65536, 32767}, {989901, 32767}};
  for (const Case& k : cases) {
    PluIndexRecord e;
    e.setRecipeRecordNumber(k.record);
    EXPECT_EQ(e.recipeRecordNumber(), k.stored) << k.record;
  }
}

TEST(PluIndex, AFailedSortShowsItsCodeAndEndsWithoutAKey) {
  ProgramFixture f;
  // An open file gives the check on p.files something to prove: the error path must close it.
  openRandom(f.p, kPluIndexFileNumber, "C:PLC001.KEV", 14);
  printAt(f.p, 23, 2, "Ordenando indice PLU-CONCEPTO, favor de esperar...");
  bool ended = false;
  // No keys are supplied, so a wait for one would show in the result.
  const bool waited = f.typing("", [&] {
    try {
      endWithPluIndexSortError(f.p, 5);
    } catch (const ProgramEnd&) {
      // endProgram leaves by throwing ProgramEnd, which is caught here so that the screen can
      // still be examined.
      ended = true;
    }
  });
  EXPECT_FALSE(waited);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(f.p.files.empty());
  const std::string text =
      "*** ERROR AL ORDENAR ARCHIVO INDICE PLU/CONCEPTO...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE "
      "5 ";
  // The empty PRINT ends the message's row, the text takes two rows and the screen scrolls up.
  EXPECT_EQ(f.m.row(22), padRight(" Ordenando indice PLU-CONCEPTO, favor de esperar...", 80));
  // The text first fills rows 24 and 25; the line end after it scrolls everything up by one, which
  // also takes the sorting message from row 23 to 22.
  EXPECT_EQ(f.m.row(23) + f.m.row(24), padRight(text, 160));
  EXPECT_EQ(f.m.row(25), std::string(80, ' '));
}

}  // namespace
}  // namespace costos
