// The programmer utilities of the recipe and ingredient files, run by hand in the directory of
// the file-name table: the records they write and the lines they show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen_checks_test.h"
#include "datafiles/catalogue_slots.h"
#include "datafiles/company_config.h"
#include "datafiles/file_name_table.h"
#include "datafiles/fixture_bytes.h"
#include "datafiles/ingredient_record.h"
#include "datafiles/recipe_record.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using namespace fixture;
using testing::ScriptedMachine;

constexpr const char* kRecipeFile = "C:\\POS\\CON001.CST";
constexpr const char* kLinkFile = "C:\\POS\\LCC001.CST";
// Records are found by position alone: record r starts at byte (r - 1) × 673, so record 4 of the
// recipe file starts at byte 2019.
constexpr std::size_t kRecipeLength = 673;
constexpr std::size_t kLinkLength = 941;

// One category of five recipes, ingredients 1 × 2, 1 × 1 and 1 × 1. Record 1 the title 6010001,
// 2 the recipe PAN in use with two raw-material lines and PLU 11100, 3 free, 4 in use under the
// key of another record (6010009), 5 free with a stale PLU.
struct Company {
  ScriptedMachine m;
  long recipeRecords = 5;

  // The argument shortens only the recipe file. The capacities still promise five recipes and the
  // link file still gets all five records, so Company(3) has positions 4 and 5 that are valid to
  // ask for but lie past the end of the recipe file.
  explicit Company(long recipesWritten = 5) : recipeRecords(recipesWritten) {
    FileNameTable names;
    names.setName(DataFile::Ingredient, "C:INS001.CST");
    names.setName(DataFile::Basic, "C:BAS001.CST");
    names.setName(DataFile::Recipe, "C:CON001.CST");
    names.setName(DataFile::Par, "C:PRE001.CST");
    names.setName(DataFile::CompanyConfig, "C:TEM001.CST");
    names.setName(DataFile::SuperBasic, "C:SPB001.CST");
    m.writeFile("C:\\POS\\CORVAL.CST", names.bytes());
    CompanyConfig config;
    CapacityTable c;
    // The products must agree with the files written below: 2 + 1 + 1 gives the four ingredient
    // keys, in that order, and 1 × 5 gives the five recipe positions.
    c.set(1, 1, 2);
    c.set(2, 1, 1);
    c.set(3, 1, 1);
    c.set(6, 1, 5);
    config.setCapacities(c);
    m.writeFile("C:\\POS\\TEM001.CST", config.bytes());
    std::string ingredients;
    for (const char* key : {"1010001", "1010002", "2010001", "3010001"}) {
      ingredients += makeFreeSlot<IngredientRecord>(key).bytes();
    }
    m.writeFile("C:\\POS\\INS001.CST", ingredients);
    std::string recipes;
    for (long r = 1; r <= recipesWritten; ++r) recipes += recipe(r).bytes();
    m.writeFile(kRecipeFile, recipes);
    std::string links;
    for (long r = 1; r <= 5; ++r) links += link(r);
    m.writeFile(kLinkFile, links);
  }

  // The fixture is built from this function and the tests compare against it again, so an
  // untouched record can be checked byte for byte. The default case appends r to "601000", which
  // gives a seven-character key only while r is a single digit.
  static RecipeRecord recipe(long r) {
    switch (r) {
      case 1:
        return makeCategoryHeader<RecipeRecord>("6010001", "PANADERIA");
      case 2: {
        RecipeRecord bread = makeFreeSlot<RecipeRecord>("6010002");
        bread.setStatus(kStatusInUse);
        bread.setDescriptionLine(1, "PAN DE CAJA CON SEMILLAS DE GIRASOL");
        bread.setRawMaterialLine(1, {"1010001", 2});
        bread.setRawMaterialLine(2, {"1010002", 1});
        bread.setSalePrice(45.5);
        return bread;
      }
      case 4: {
        // The key says position 9 while the record sits at position 4, which shows whether a
        // program works from the position or from the stored key.
        RecipeRecord misKeyed = makeFreeSlot<RecipeRecord>("6010009");
        misKeyed.setStatus(kStatusInUse);
        misKeyed.setDescriptionLine(1, "BOLILLO");
        return misKeyed;
      }
      default:
        return makeFreeSlot<RecipeRecord>("601000" + std::to_string(r));
    }
  }
  // Five characters of PLU, then 936 filler bytes with a different letter for each record ('b' for
  // 1, 'f' for 5), so a write to the wrong record or beyond the PLU shows up in a comparison.
  static std::string link(long r) {
    const std::string plu = r == 2 ? "11100" : r == 5 ? "22200" : "     ";
    return plu + std::string(kLinkLength - 5, static_cast<char>('a' + r));
  }

  // Counts from 1. In a file of three records, record 4 comes back empty, but record 5 starts
  // beyond the end and substr throws, so short-file tests compare the whole file instead.
  std::string recipeAt(long r) const {
    return m.readFile(kRecipeFile)
        .substr(static_cast<std::size_t>(r - 1) * kRecipeLength, kRecipeLength);
  }
  std::string linkAt(long r) const {
    return m.readFile(kLinkFile).substr(static_cast<std::size_t>(r - 1) * kLinkLength, kLinkLength);
  }
};

std::string freeSlot(const char* key) {
  return makeFreeSlot<RecipeRecord>(key).bytes();
}

TEST(RecDel, TypedLinesToRecordsAndScreens) {
  struct Case {
    std::string typed;
    long record;  // 0: nothing written
    // Compared as a prefix of row 3. The 35-character description of record 2 is expected cut to
    // 30 characters after the key and the dash.
    std::string firstLine;
  };
  const std::vector<Case> cases = {
      {"2", 2, "6010002-PAN DE CAJA CON SEMILLAS DE GI"},
      {"1", 1, "6010001-PANADERIA"},
      {"3", 3, "6010003-"},
      // A mis-keyed record goes back to the free slot of its own position.
      {"4", 4, "6010009-BOLILLO"},
      {"2.4", 2, "6010002-PAN DE CAJA CON SEMILLAS DE GI"},
      {"0", 0, ""},
      {"-1", 0, ""},
      {"-0", 0, ""},
      {"6", 0, ""},  // past N6 × S6
      {"abc", 0, ""},
      {"1E30", 0, ""},
      {std::string(300, '7'), 0, ""},
  };
  // Each case gets a fresh company, since a deletion would otherwise change what the next case
  // starts from.
  for (const Case& c : cases) {
    Company co;
    const std::string recipes = co.m.readFile(kRecipeFile);
    const std::string links = co.m.readFile(kLinkFile);
    ASSERT_TRUE(co.m.run("RECDEL", c.typed + "{Enter}").keysExhausted) << c.typed;
    // A refused number leaves the title on screen, both files identical and the bell silent;
    // keysExhausted being true means the program was still waiting for input.
    if (c.record == 0) {
      EXPECT_EQ(co.m.row(1).substr(0, 23), "BAJA DE REGISTRO RECETA") << c.typed;
      EXPECT_EQ(co.m.readFile(kRecipeFile), recipes) << c.typed;
      EXPECT_EQ(co.m.readFile(kLinkFile), links) << c.typed;
      EXPECT_EQ(co.m.bells(), 0u) << c.typed;
      continue;
    }
    // The screen still shows the record as it was before the deletion, so record 4 appears as
    // 6010009 although its slot on disk now holds 6010004.
    EXPECT_EQ(co.m.row(3).substr(0, c.firstLine.size()), c.firstLine) << c.typed;
    const std::string key = "601000" + std::to_string(c.record);
    EXPECT_EQ(co.recipeAt(c.record), freeSlot(key.c_str())) << c.typed;
    // Only the five PLU characters are blanked; the other 936 bytes of the link record must
    // survive.
    EXPECT_EQ(co.linkAt(c.record), "     " + Company::link(c.record).substr(5)) << c.typed;
    EXPECT_EQ(co.m.bells(), 1u) << c.typed;
    for (long other = 1; other <= 5; ++other) {
      if (other == c.record) continue;
      EXPECT_EQ(co.recipeAt(other), Company::recipe(other).bytes()) << c.typed;
      EXPECT_EQ(co.linkAt(other), Company::link(other)) << c.typed;
    }
  }
}

TEST(RecDel, TheSummaryNamesTheRawMaterialKeysAnd9999Ends) {
  Company co;
  ASSERT_TRUE(co.m.run("RECDEL", "2{Enter}").keysExhausted);
  EXPECT_EQ(co.m.row(4).substr(0, 8), "1010001 ");
  EXPECT_EQ(co.m.row(5).substr(0, 8), "1010002 ");
  EXPECT_EQ(co.m.row(6).substr(0, 8), "        ");
  EXPECT_EQ(co.m.row(13).substr(0, 8), "        ") << "ten lines of keys";
  Company ended;
  const std::string recipes = ended.m.readFile(kRecipeFile);
  // The x answers the pause after the deletion, then 9999 ends the program with keys no longer
  // awaited. The file must still differ, because ending does not undo the deletion.
  EXPECT_FALSE(ended.m.run("RECDEL", "2{Enter}x9999{Enter}").keysExhausted);
  EXPECT_NE(ended.m.readFile(kRecipeFile), recipes);
  Company none;
  EXPECT_FALSE(none.m.run("RECDEL", "9999{Enter}").keysExhausted);
  EXPECT_EQ(none.m.readFile(kRecipeFile), recipes);
}

// Position 5 is within the capacity of five, but it would start at byte 2692 of a 2019-byte file.
// The recipe file must not grow, and the link record keeps its PLU 22200 even though it exists.
TEST(RecDel, ARecordPastTheEndOfAShortFileIsShownBlankAndNotWritten) {
  Company co(3);
  const std::string recipes = co.m.readFile(kRecipeFile);
  ASSERT_TRUE(co.m.run("RECDEL", "5{Enter}").keysExhausted);
  EXPECT_EQ(co.m.row(3).substr(0, 9), "       - ");
  EXPECT_EQ(co.m.readFile(kRecipeFile), recipes);
  EXPECT_EQ(co.linkAt(5), Company::link(5));
}

TEST(RcpShow, ShowsOneRecordAndWritesNothing) {
  Company co;
  const std::string recipes = co.m.readFile(kRecipeFile);
  ASSERT_TRUE(co.m.run("RCPSHOW", "2{Enter}").keysExhausted);
  // The 39th character is a blank, which proves that the description stops after 30 characters.
  EXPECT_EQ(co.m.row(2).substr(0, 39), "6010002-PAN DE CAJA CON SEMILLAS DE GI ");
  EXPECT_EQ(co.m.row(3).substr(0, 7), "1010001");
  Company free;
  ASSERT_TRUE(free.m.run("RCPSHOW", "3{Enter}").keysExhausted);
  EXPECT_EQ(free.m.row(2).substr(0, 10), "6010003-  ");
  for (const char* typed : {"0", "abc", "6", "1E30"}) {
    Company c;
    ASSERT_TRUE(c.m.run("RCPSHOW", std::string(typed) + "{Enter}").keysExhausted) << typed;
    EXPECT_EQ(c.m.row(2), std::string(80, ' ')) << typed << ": asked again, nothing shown";
  }
  EXPECT_FALSE(co.m.run("RCPSHOW", "2{Enter}x9999{Enter}").keysExhausted);
  EXPECT_EQ(co.m.readFile(kRecipeFile), recipes);
  EXPECT_EQ(co.m.readFile(kLinkFile).size(), 5 * kLinkLength);
}

// The program takes no keys and ends by itself. Record 4 counts as in use, so its wrong key stays
// here; correcting keys is left to RCODGEN.
TEST(RClean, FreeRecordsBlankedOnceAndRecordsInUseUntouched) {
  Company co;
  EXPECT_FALSE(co.m.run("RCLEAN").keysExhausted);
  EXPECT_EQ(co.recipeAt(1), Company::recipe(1).bytes());
  EXPECT_EQ(co.recipeAt(2), Company::recipe(2).bytes());
  EXPECT_EQ(co.recipeAt(4), Company::recipe(4).bytes());
  EXPECT_EQ(co.recipeAt(3), freeSlot("6010003"));
  EXPECT_EQ(co.linkAt(5), "     " + Company::link(5).substr(5)) << "the stale PLU unlinked";
  EXPECT_EQ(co.linkAt(2), Company::link(2));
  EXPECT_EQ(co.m.row(23).substr(0, 7), "100.00%");
  EXPECT_EQ(co.m.bells(), 1u);
  // A second run over already blanked records must leave both files byte for byte the same.
  const std::string once = co.m.readFile(kRecipeFile) + co.m.readFile(kLinkFile);
  EXPECT_FALSE(co.m.run("RCLEAN").keysExhausted);
  EXPECT_EQ(co.m.readFile(kRecipeFile) + co.m.readFile(kLinkFile), once);
}

TEST(RCodGen, KeysFromPositionsThenTheListPagedByKey) {
  Company co;
  // With no keys the list waits at its first line, yet record 4 already has its new key, so the
  // keys are written before the listing starts.
  ASSERT_TRUE(co.m.run("RCODGEN").keysExhausted);
  RecipeRecord fixed = Company::recipe(4);
  fixed.raw.setText(1, 7, "6010004");
  EXPECT_EQ(co.recipeAt(4), fixed.bytes()) << "only the key changes";
  EXPECT_EQ(co.recipeAt(2), Company::recipe(2).bytes());
  // The text takes 27 columns and the padding 53, which accounts for the full 80-column row.
  EXPECT_EQ(co.m.row(1), "I:   1 6010001  C=terminar " + std::string(53, ' '));
  EXPECT_EQ(co.m.row(2), std::string(80, ' '));
  Company paged;
  // Enter and 5 both merely advance the list, so two keys bring it to record 3.
  ASSERT_TRUE(paged.m.run("RCODGEN2", "{Enter}5").keysExhausted);
  EXPECT_EQ(paged.m.row(3).substr(0, 27), "I:   3 6010003  C=terminar ");
  Company stopped;
  // Either case of C ends the list, at the first line or later. Leaving early does not lose the
  // generated keys, and a second run changes nothing more.
  EXPECT_FALSE(stopped.m.run("RCODGEN", "xc").keysExhausted);
  EXPECT_FALSE(stopped.m.run("RCODGEN", "C").keysExhausted);
  EXPECT_EQ(stopped.m.readFile(kRecipeFile), co.m.readFile(kRecipeFile)) << "twice is once";
  Company all;
  EXPECT_FALSE(all.m.run("RCODGEN", "xxxxx").keysExhausted) << "ends after record 5";
}

TEST(RCodGen, AShortFileIsNotExtendedButEveryLineIsListed) {
  Company co(3);
  EXPECT_FALSE(co.m.run("RCODGEN", "xxxxx").keysExhausted);
  EXPECT_EQ(co.m.readFile(kRecipeFile).size(), 3 * kRecipeLength);
  EXPECT_EQ(co.m.row(5).substr(0, 27), "I:   5          C=terminar ");
}

TEST(KeyLists, RecipeAndIngredientKeysStopAtC) {
  Company co;
  ASSERT_TRUE(co.m.run("RCPLIST", "xx").keysExhausted);
  EXPECT_EQ(co.m.row(3).substr(0, 14), "I:   3 6010003");
  EXPECT_FALSE(co.m.run("RCPLIST2", "c").keysExhausted);
  Company ing;
  // Each x moves on one line, so the fourth leaves the last record and the program ends, with its
  // lines still on screen for the checks below.
  EXPECT_FALSE(ing.m.run("INSLIST", "xxxx").keysExhausted) << "four records: 2 + 1 + 1";
  EXPECT_EQ(ing.m.row(1).substr(0, 14), "I:   1 1010001");
  EXPECT_EQ(ing.m.row(3).substr(0, 14), "I:   3 2010001");
  EXPECT_EQ(ing.m.row(4).substr(0, 14), "I:   4 3010001");
}

}  // namespace
}  // namespace costos
