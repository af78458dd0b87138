/*
 * Checks the capacity screen by building small catalogue files slot by slot, running the screen
 * over them and reading its cells back as text and colours. A test sets the six capacity pairs,
 * puts files under the numbers 1, 3, 4 and 7, some with slots and some empty, and runs the screen
 * last, since the counting happens while it runs. A slot's record number is its place in the list,
 * so a list has to follow the blocks that the capacities lay out.
 */
#include "companyfiles/capusage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen_checks_test.h"
#include "datafiles/basic_record.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "platform/files.h"

namespace costos {
namespace {

using testing::cellColours;
using testing::cellText;

// One slot of a fixture file: its item number and what it holds.
enum class Slot { title, item, free };
// The number reads as kind, category and item: "1020003" is kind 1, category 02, item 0003.
struct FixtureSlot {
  const char* number;
  Slot slot;
};

// The row as text, without its trailing blanks.
std::string shownRow(const Screen& s, int row) {
  std::string text = cellText(s, row, 1, 80);
  // On a row of blanks the search gives npos, and npos + 1 wraps round to 0, so the result is an
  // empty string and not an exception.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// An item starts as a free slot of the same number and then gets the in-use status and a text, so
// the two differ in nothing else. A title comes complete from its own maker.
template <class Record>
std::string slotBytes(const FixtureSlot& s) {
  if (s.slot == Slot::title) return makeCategoryHeader<Record>(s.number, "TITULO").bytes();
  Record r = makeFreeSlot<Record>(s.number);
  if (s.slot == Slot::item) {
    r.setStatus(kStatusInUse);
    r.raw.setText(9, 6, "ALGUNO");
  }
  return r.bytes();
}

// Each fixture has its own program, capacities and files, so no test or loop pass sees the records
// of another.
struct UsageFixture : testing::ProgramFixture {
  ScreenKit kit;
  CapacityTable capacities;

  // The record type fixes both the length the file is opened with and the layout of its slots, so
  // it must suit the file number. Records are numbered from 1 and the file ends at the last slot
  // listed.
  template <class Record>
  void writeFile(int number, const char* name, const std::vector<FixtureSlot>& slots) {
    openRandom(p, number, name, static_cast<int>(Record::kLength));
    long record = 0;
    for (const FixtureSlot& s : slots) putRecord(p, number, ++record, slotBytes<Record>(s));
  }
  // With no record type to take it from, the caller gives the record length.
  void openEmpty(int number, const char* name, int length) { openRandom(p, number, name, length); }
  // Shows the screen and stops at its closing prompt.
  bool show() {
    // No key is typed, so the run stops where the screen first waits for one. True means it is
    // waiting there; false means it has returned.
    return typing("", [&] { showCapacityUsage(p, kit, capacities); });
  }
};

// A company with items, titles and free slots in several categories. The equipment block ends
// inside the ingredient file, the superbásico file is empty, and a raw material of category 04 is
// no standard category.
void buildMixedCompany(UsageFixture& f) {
  // Kinds 1 to 3 share file 1: raw material has 4 x 3 places, records 1 to 12; labour 1 x 3,
  // records 13 to 15; equipment 2 x 2, records 16 to 19. The list below stops at record 17, so two
  // equipment places lie past the end.
  f.capacities.set(1, 4, 3);
  f.capacities.set(2, 1, 3);
  f.capacities.set(3, 2, 2);
  f.capacities.set(4, 2, 3);
  f.capacities.set(5, 1, 4);
  f.capacities.set(6, 3, 2);
  // Of the 6 raw materials in use, 101 has 1, 102 has 2 and 103 has 1. The 2 of category 104 count
  // in the whole but have no column, so the split adds up to 4 and not to 6.
  f.writeFile<IngredientRecord>(1, "C:INS001.CST",
                                {
                                    {"1010001", Slot::title},  // raw material: 6 in use
                                    {"1010002", Slot::item},
                                    {"1010003", Slot::free},
                                    {"1020001", Slot::title},
                                    {"1020002", Slot::item},
                                    {"1020003", Slot::item},
                                    {"1030001", Slot::title},
                                    {"1030002", Slot::free},
                                    {"1030003", Slot::item},
                                    {"1040001", Slot::free},
                                    {"1040002", Slot::item},
                                    {"1040003", Slot::item},
                                    {"2010001", Slot::title},  // labour: 2
                                    {"2010002", Slot::item},
                                    {"2010003", Slot::item},
                                    {"3010001", Slot::title},  // equipment: 1, then the end
                                    {"3010002", Slot::item},
                                });
  f.writeFile<BasicRecord>(3, "C:BAS001.CST",
                           {
                               {"4010001", Slot::title},
                               {"4010002", Slot::item},
                               {"4010003", Slot::free},
                               {"4020001", Slot::free},
                               {"4020002", Slot::item},
                               {"4020003", Slot::item},
                           });
  // 6030002 is in use but belongs to neither 601 nor 602: the count is 3 while the split shows 1
  // and 1.
  f.writeFile<RecipeRecord>(4, "C:CON001.CST",
                            {
                                {"6010001", Slot::title},
                                {"6010002", Slot::item},
                                {"6020001", Slot::title},
                                {"6020002", Slot::item},
                                {"6030001", Slot::free},
                                {"6030002", Slot::item},
                            });
  f.openEmpty(7, "C:SPB001.CST", 270);
}

// The totals row adds each column by itself: 4+1+2+2+1+3 = 13 categories, 3+3+2+3+4+2 = 17 items
// and 12+3+4+6+4+6 = 35 places. The 35 is a sum of products, not 13 x 17.
TEST(CapacityUsage, CountsItemsButNotTitlesFreeSlotsOrRecordsPastTheEnd) {
  UsageFixture f;
  buildMixedCompany(f);
  ASSERT_TRUE(f.show());

  const std::vector<std::string> expected = {
      "                             ┌───────────────────┬────────┐┌────────────────┐",
      "                             │ Cat  Cant   Total │ Actual ││  Ali  Beb  Sum │",
      "    Insumos de materia prima │  4      3      12 │     6  ││    1    2    1 │",
      "    Insumos de mano de obra  │  1      3       3 │     2  ││                │",
      "    Insumos de equipo        │  2      2       4 │     1  ││                │",
      "    Básicos                  │  2      3       6 │     3  ││                │",
      "    Superbásicos             │  1      4       4 │     0  ││                │",
      "    Conceptos                │  3      2       6 │     3  ││    1    1      │",
      "                             └────────────────────────────┘└────────────────┘",
      "                             ┌───────────────────┐",
      "                       Total │ 13     17      35 │",
      "                             └───────────────────┘",
  };
  for (int row = 7; row <= 18; ++row) {
    EXPECT_EQ(shownRow(f.screen(), row), expected[row - 7]) << "row " << row;
  }
}

TEST(CapacityUsage, BoxesLabelsAndValuesInTheirColours) {
  UsageFixture f;
  buildMixedCompany(f);
  ASSERT_TRUE(f.show());
  const Screen& s = f.screen();
  // Light boxes with their right and bottom edges dark; headings and labels dark, values light.
  EXPECT_EQ(cellColours(s, 7, 30, 77), std::string(48, 'H'));
  // One letter for each cell from column 30 to 77. Blanks between the headings keep the light
  // colour, and the single D at columns 59 and 77 is the right edge of each box.
  EXPECT_EQ(cellColours(s, 8, 30, 77), "HHDDDHHDDDDHHHDDDDDHHHDDDDDDHDHHHDDDHHDDDHHDDDHD");
  EXPECT_EQ(cellColours(s, 9, 5, 28), std::string(24, 'D'));
  EXPECT_EQ(cellColours(s, 9, 30, 77), std::string(29, 'H') + "DH" + std::string(16, 'H') + "D");
  // On a bottom edge just the left corner, columns 30 and 60, stays light.
  EXPECT_EQ(cellColours(s, 15, 30, 77), "H" + std::string(29, 'D') + "H" + std::string(17, 'D'));
  EXPECT_EQ(cellColours(s, 16, 30, 50), std::string(21, 'H'));
  EXPECT_EQ(cellColours(s, 17, 24, 28), "DDDDD");
  EXPECT_EQ(cellColours(s, 17, 30, 50), std::string(20, 'H') + "D");
  EXPECT_EQ(cellColours(s, 18, 30, 50), "H" + std::string(20, 'D'));
  // The closing prompt waits on row 23, its answer cell at column 53.
  EXPECT_EQ(shownRow(s, 23), "  <Enter> continuar   <C> cancelar   <ESC> regresar");
  EXPECT_EQ(s.attrAt(23, 2), 0xF0);
  // The answer cell is blank, so the trimmed row text above cannot show it; its colour, bright
  // white on blue, is the evidence of where it stands.
  EXPECT_EQ(s.attrAt(23, 53), 0x1F);
}

// The prompt names Enter, C and Esc, yet a letter it does not name and a function key must end the
// screen too.
TEST(CapacityUsage, AnyKeyEndsTheScreen) {
  for (const char* key : {"{Enter}", "C", "{Esc}", "x", "{F1}"}) {
    UsageFixture f;
    buildMixedCompany(f);
    // False means the screen returned after this one key and did not wait for another.
    EXPECT_FALSE(f.typing(key, [&] { showCapacityUsage(f.p, f.kit, f.capacities); })) << key;
  }
}

// The files are filled to capacity, 6 + 2 + 2 = 10 ingredient records for example, so the zeros
// come from skipping titles and free slots and not from a short file.
TEST(CapacityUsage, FreshDatabaseShowsNothingInUse) {
  UsageFixture f;
  f.capacities.set(1, 3, 2);
  f.capacities.set(2, 1, 2);
  f.capacities.set(3, 1, 2);
  f.capacities.set(4, 1, 2);
  f.capacities.set(5, 1, 2);
  f.capacities.set(6, 2, 2);
  // As the generators lay it out: the standard titles in use, every other slot free.
  f.writeFile<IngredientRecord>(1, "C:INS001.CST",
                                {{"1010001", Slot::title},
                                 {"1010002", Slot::free},
                                 {"1020001", Slot::title},
                                 {"1020002", Slot::free},
                                 {"1030001", Slot::title},
                                 {"1030002", Slot::free},
                                 {"2010001", Slot::free},
                                 {"2010002", Slot::free},
                                 {"3010001", Slot::free},
                                 {"3010002", Slot::free}});
  f.writeFile<BasicRecord>(3, "C:BAS001.CST", {{"4010001", Slot::title}, {"4010002", Slot::free}});
  f.writeFile<BasicRecord>(7, "C:SPB001.CST", {{"5010001", Slot::title}, {"5010002", Slot::free}});
  f.writeFile<RecipeRecord>(4, "C:CON001.CST",
                            {{"6010001", Slot::title},
                             {"6010002", Slot::free},
                             {"6020001", Slot::title},
                             {"6020002", Slot::free}});
  ASSERT_TRUE(f.show());
  for (int row = 9; row <= 14; ++row) {
    EXPECT_EQ(cellText(f.screen(), row, 51, 56), "     0") << "row " << row;
  }
  // An empty category shows a 0 in its column, where kinds without a split leave the box blank.
  EXPECT_EQ(cellText(f.screen(), 9, 62, 75), "   0    0    0");
  EXPECT_EQ(cellText(f.screen(), 14, 62, 70), "   0    0");
}

// Kinds 4 and 5 both take the case's pair, while the other four stay at 1 x 1 and add 4 to each
// total. So 0 x 3 gives 4 categories, 4 + 3 + 3 = 10 items and 4 places.
TEST(CapacityUsage, EmptyCapacityPairsAndOverflowingSums) {
  struct Case {
    int categories;
    int items;
    const char* shown;   // columns 31-49 of the básico and superbásico rows
    const char* totals;  // columns 31-49 of row 17
  };
  // In the last case 99 x 9999 = 989901 still fits its six digits, but the sums are 202, 20002 and
  // 1979806. Each gets a % in front and is then cut to its cell of 2, 4 or 6 characters: %2, %200
  // and %19798.
  const Case cases[] = {
      {0, 3, "  0      3       0 ", "  4     10       4 "},
      {2, 0, "  2      0       0 ", "  8      4       4 "},
      // Sums too wide for their cells show the overflow mark and stay inside them.
      {99, 9999, " 99   9999  989901 ", " %2   %200  %19798 "},
  };
  for (const Case& c : cases) {
    UsageFixture f;
    f.capacities.set(1, 1, 1);
    f.capacities.set(2, 1, 1);
    f.capacities.set(3, 1, 1);
    f.capacities.set(4, c.categories, c.items);
    f.capacities.set(5, c.categories, c.items);
    f.capacities.set(6, 1, 1);
    f.writeFile<IngredientRecord>(
        1, "C:INS001.CST",
        {{"1010001", Slot::item}, {"2010001", Slot::item}, {"3010001", Slot::item}});
    // These two files have no records, so the count in use must stay 0 however large the capacity
    // is.
    f.openEmpty(3, "C:BAS001.CST", 270);
    f.openEmpty(7, "C:SPB001.CST", 270);
    f.openEmpty(4, "C:CON001.CST", 673);
    ASSERT_TRUE(f.show());
    for (int row : {12, 13}) {
      EXPECT_EQ(cellText(f.screen(), row, 31, 49), c.shown) << c.categories << "x" << c.items;
      EXPECT_EQ(cellText(f.screen(), row, 51, 56), "     0");
    }
    EXPECT_EQ(cellText(f.screen(), 17, 31, 49), c.totals) << c.categories << "x" << c.items;
    // Column 50 is the right edge of the totals box; a sum running out of its cell would overwrite
    // it.
    EXPECT_EQ(cellText(f.screen(), 17, 50, 50), "│");
  }
}

}  // namespace
}  // namespace costos
