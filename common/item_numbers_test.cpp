#include "common/item_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/files.h"
#include "platform/program.h"
#include "tests/support/scripted_run.h"

namespace costos {
namespace {

using testing::ScriptedMachine;

CapacityTable capacities(int n1, int s1, int n2, int s2, int n3, int s3, int n4, int s4, int n5,
                         int s5, int n6, int s6) {
  CapacityTable t;
  t.set(1, n1, s1);
  t.set(2, n2, s2);
  t.set(3, n3, s3);
  t.set(4, n4, s4);
  t.set(5, n5, s5);
  t.set(6, n6, s6);
  return t;
}

CapacityTable standard() {
  return capacities(3, 500, 1, 100, 1, 100, 1, 100, 1, 100, 2, 1000);
}

// A program context on a scripted machine whose handler records every error and goes on.
struct Fixture {
  ScriptedMachine m{ProgramTable{}};
  Program p{m.machine, "TEST", StartedBy::User};
  std::vector<int> errors;
  Fixture() {
    p.onError = [this](Program&, int error, int) {
      errors.push_back(error);
      return ErrorAnswer::Continue;
    };
  }
};

TEST(ItemNumber, TextAndDisplay) {
  struct Case {
    const char* text;
    std::optional<ItemNumber> parsed;
    const char* display;
  };
  const Case cases[] = {
      {"1010001", ItemNumber{1, 1, 1}, "1-01-0001"},
      {"6029999", ItemNumber{6, 2, 9999}, "6-02-9999"},
      {"4990100", ItemNumber{4, 99, 100}, "4-99-0100"},
      {"101000", std::nullopt, "1-01-000"},
      {"10100011", std::nullopt, "1-01-0001"},
      {"1a10001", std::nullopt, "1-a1-0001"},
      {"4 10001", std::nullopt, "4- 1-0001"},
      {"-010001", std::nullopt, "--01-0001"},
      {"       ", std::nullopt, " -  -    "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseItemNumber(c.text), c.parsed) << c.text;
    if (c.parsed) {
      EXPECT_EQ(c.parsed->text(), c.text);
    }
    EXPECT_EQ(displayItemNumber(c.text), c.display) << c.text;
  }
}

TEST(ItemNumber, RecordNumberRule) {
  const CapacityTable limits =
      capacities(99, 9999, 99, 9999, 99, 9999, 99, 9999, 99, 9999, 99, 9999);
  const CapacityTable noLabour = capacities(2, 10, 0, 0, 1, 5, 1, 1, 1, 1, 1, 1);
  struct Case {
    CapacityTable caps;
    const char* number;
    long record;
  };
  const Case cases[] = {
      // The three ingredient kinds stacked in one file.
      {standard(), "1010001", 1},
      {standard(), "1020001", 501},
      {standard(), "1030500", 1500},
      {standard(), "2010001", 1501},
      {standard(), "2010100", 1600},
      {standard(), "3010001", 1601},
      {standard(), "3010100", 1700},
      // The other kinds each in a file of their own.
      {standard(), "4010100", 100},
      {standard(), "5010001", 1},
      {standard(), "6020001", 1001},
      {standard(), "6021000", 2000},
      // A kind with no categories stacks nothing.
      {noLabour, "3010001", 21},
      // At the limits of what item numbers address.
      {limits, "1999999", 989901},
      {limits, "2010001", 989902},
      {limits, "3999999", 2969703},
      {limits, "6999999", 989901},
  };
  for (const Case& c : cases) {
    std::optional<ItemNumber> n = parseItemNumber(c.number);
    ASSERT_TRUE(n) << c.number;
    EXPECT_EQ(recordNumberOf(c.caps, *n), c.record) << c.number;
  }
}

TEST(ItemNumber, EverySlotOfAFileCarriesTheNumberOfItsPosition) {
  Fixture f;
  const CapacityTable caps = capacities(2, 3, 1, 2, 2, 1, 2, 3, 1, 4, 3, 2);
  struct FileCase {
    DataFile file;
    long records;
    int (*check)(Program&, const CapacityTable&, std::string_view);
  };
  const FileCase files[] = {
      {DataFile::Ingredient, 6 + 2 + 2, checkIngredientNumber},
      {DataFile::Basic, 6, checkBasicNumber},
      {DataFile::SuperBasic, 4, checkSuperbasicNumber},
      {DataFile::Recipe, 6, checkConceptNumber},
  };
  for (const FileCase& fc : files) {
    for (long r = 1; r <= fc.records; ++r) {
      std::optional<ItemNumber> n = itemNumberOfRecord(caps, fc.file, r);
      ASSERT_TRUE(n) << dataFileKind(fc.file) << " record " << r;
      EXPECT_EQ(recordNumberOf(caps, *n), r) << n->text();
      EXPECT_EQ(fc.check(f.p, caps, n->text()), 0) << n->text();
    }
    EXPECT_FALSE(itemNumberOfRecord(caps, fc.file, fc.records + 1)) << dataFileKind(fc.file);
    EXPECT_FALSE(itemNumberOfRecord(caps, fc.file, 0)) << dataFileKind(fc.file);
  }
  EXPECT_EQ(itemNumberOfRecord(caps, DataFile::Ingredient, 7)->text(), "2010001");
  EXPECT_EQ(itemNumberOfRecord(caps, DataFile::Ingredient, 10)->text(), "3020001");
  EXPECT_FALSE(itemNumberOfRecord(caps, DataFile::Par, 1));
  EXPECT_EQ(f.m.bells(), 0u);
}

TEST(ItemNumber, ChecksOfATypedNumber) {
  using Check = int (*)(Program&, const CapacityTable&, std::string_view);
  struct Case {
    Check check;
    const char* number;
    int flag;
  };
  const Case cases[] = {
      {checkBasicNumber, "4010001", 0},
      {checkBasicNumber, "4010100", 0},
      {checkBasicNumber, "4010000", 1},  // item 0000 is the free-slot request, not an item
      {checkBasicNumber, "4000001", 1},
      {checkBasicNumber, "4010101", 1},
      {checkBasicNumber, "4020001", 1},
      {checkBasicNumber, "401000", 1},
      {checkBasicNumber, "40100011", 1},
      {checkBasicNumber, "7010001", 1},
      {checkBasicNumber, "5010001", 1},
      {checkBasicNumber, "4O10001", 1},
      {checkBasicNumber, "4 10001", 1},
      {checkBasicNumber, "", 1},
      // Ingredient numbers go on with the limits of their own kind.
      {checkIngredientNumber, "1030500", 0},
      {checkIngredientNumber, "1040001", 1},
      {checkIngredientNumber, "1030501", 1},
      {checkIngredientNumber, "2010100", 0},
      {checkIngredientNumber, "2010101", 1},
      {checkIngredientNumber, "2020001", 1},
      {checkIngredientNumber, "3010100", 0},
      {checkIngredientNumber, "3010500", 1},
      {checkIngredientNumber, "0010001", 1},
      {checkIngredientNumber, "4010001", 1},
      {checkSuperbasicNumber, "5010100", 0},
      {checkSuperbasicNumber, "5010101", 1},
      {checkSuperbasicNumber, "4010001", 1},
      {checkConceptNumber, "6021000", 0},
      {checkConceptNumber, "6021001", 1},
      {checkConceptNumber, "6030001", 1},
      {checkConceptNumber, "601000a", 1},
  };
  Fixture f;
  for (const Case& c : cases) {
    std::uint64_t bells = f.m.bells();
    EXPECT_EQ(c.check(f.p, standard(), c.number), c.flag) << '"' << c.number << '"';
    EXPECT_EQ(f.m.bells() - bells, static_cast<std::uint64_t>(c.flag)) << c.number;
  }
}

TEST(ItemNumber, ChecksRefuseEverythingUnderZeroCapacities) {
  Fixture f;
  const CapacityTable none;
  EXPECT_EQ(checkIngredientNumber(f.p, none, "1010001"), 1);
  EXPECT_EQ(checkConceptNumber(f.p, none, "6010001"), 1);
}

// An ingredient file laid out for N1 = 1 × S1 = 3, N2 = 1 × S2 = 2, N3 = 1 × S3 = 2, written only
// up to record 6, so that 3010002 (record 7) lies past its end.
struct IngredientFile : Fixture {
  const CapacityTable caps = capacities(1, 3, 1, 2, 1, 2, 1, 3, 1, 3, 2, 1000);
  IngredientFile() {
    openRandom(p, kIngredientFileNumber, "C:INS001.CST", 123);
    const char* numbers[] = {"1010001", "1010002", "1010003", "2010001", "2010002", "3010001"};
    for (int r = 1; r <= 6; ++r) {
      IngredientRecord slot = makeFreeSlot<IngredientRecord>(numbers[r - 1]);
      if (r != 3) {
        slot.setStatus(kStatusInUse);
        slot.setAnalysisPrice(r * 1.5);
      }
      putRecord(p, kIngredientFileNumber, r, slot.bytes());
    }
  }
};

TEST(ItemNumber, IngredientLookUp) {
  IngredientFile f;
  struct Case {
    const char* number;
    int flag;
    long record;
    double price;
  };
  const Case cases[] = {
      {"1010002", 0, 2, 3.0}, {"1010003", 1, 3, 0.0},  // free
      {"2010001", 0, 4, 6.0}, {"3010001", 0, 6, 9.0},
      {"3010002", 1, 7, 0.0},  // past the end of the file: zero bytes, not an item in use
      {"1010001", 0, 1, 1.5},
  };
  for (const Case& c : cases) {
    FoundItem<IngredientRecord> found = getIngredientByNumber(f.p, f.caps, c.number);
    EXPECT_EQ(found.itemErrorFlag, c.flag) << c.number;
    EXPECT_EQ(found.recordNumber, c.record) << c.number;
    EXPECT_EQ(found.record.analysisPrice(), c.price) << c.number;
  }
  // The bytes stay as read: a free slot with its own number, a record past the end as zeros.
  EXPECT_EQ(getIngredientByNumber(f.p, f.caps, "1010003").record.bytes(),
            makeFreeSlot<IngredientRecord>("1010003").bytes());
  EXPECT_EQ(getIngredientByNumber(f.p, f.caps, "3010002").record.bytes(), std::string(123, '\0'));
  EXPECT_TRUE(f.errors.empty());
  EXPECT_EQ(f.m.bells(), 0u);
}

TEST(ItemNumber, AStoredNumberThatIsNotValidReadsNothing) {
  IngredientFile f;
  // Component numbers as a stored record may hold them; none may become a record number. Read
  // through a file number that is not open, so any read would be reported as an error.
  const char* numbers[] = {
      "4010001",  // another kind: once counted as equipment
      "7010001", "0010001",
      "1000001",  // category 00
      "1010000",  // item 0000: once the record before the block
      "1020001",  // category beyond the capacity: once a labour record
      "1010004",  // item beyond the capacity: once the neighbour 2010001
      "2010003", "3010003", "1O10002", "1 10002", "       ", "101000", "",
  };
  for (const char* number : numbers) {
    FoundItem<IngredientRecord> found = getIngredientByNumber(f.p, f.caps, number, 9);
    EXPECT_EQ(found.itemErrorFlag, 1) << '"' << number << '"';
    EXPECT_EQ(found.recordNumber, 0) << number;
    EXPECT_EQ(found.record.bytes(), std::string(123, '\0')) << number;
  }
  EXPECT_TRUE(f.errors.empty());
  EXPECT_EQ(f.m.bells(), 0u);

  // A look-up after a found one gives no values of the earlier one.
  FoundItem<IngredientRecord> found = getIngredientByNumber(f.p, f.caps, "1010002");
  ASSERT_EQ(found.record.analysisPrice(), 3.0);
  found = getIngredientByNumber(f.p, f.caps, "1010004");
  EXPECT_EQ(found.record.analysisPrice(), 0.0);
}

// The look-ups test seven characters at once as one word: every byte value in every place must
// give what a test of each character gives.
TEST(ItemNumber, TheWordTestsOfSevenCharactersAgreeWithEachCharacter) {
  const ItemNumberLayout layout = itemNumberLayout(standard());
  for (std::size_t place = 0; place < 7; ++place) {
    for (int byte = 0; byte < 256; ++byte) {
      std::array<char, 7> seven = {'1', '0', '1', '0', '0', '0', '2'};
      seven[place] = static_cast<char>(byte);
      const std::string_view number(seven.data(), seven.size());
      const bool digits =
          std::all_of(seven.begin(), seven.end(), [](char c) { return c >= '0' && c <= '9'; });
      const bool zeroByte = std::find(seven.begin(), seven.end(), '\0') != seven.end();
      EXPECT_EQ(hasZeroByte(seven.data()), zeroByte) << place << ' ' << byte;
      const long record = recordOfValidNumber(layout, number, 1, 3);
      // "1010002" with one digit changed: the kinds 1 to 3, the categories 01 to 03 of kind 1 and
      // its items 0001 to 0500 are valid.
      const std::array<std::string_view, 7> validDigits = {"123",   "0",          "123",      "0",
                                                           "01234", "0123456789", "123456789"};
      const bool valid =
          digits && validDigits[place].find(static_cast<char>(byte)) != std::string_view::npos;
      EXPECT_EQ(record != 0, valid) << place << ' ' << byte;
      EXPECT_EQ(sevenCharactersAnd(seven.data(), 'x') & 0xFF, static_cast<unsigned char>(seven[0]));
      EXPECT_EQ(sevenCharactersAnd(seven.data(), 'x') >> 8 * place & 0xFF,
                static_cast<unsigned char>(byte));
      EXPECT_EQ(sevenCharactersAnd(seven.data(), 'x') >> 56, static_cast<unsigned char>('x'));
    }
  }
  EXPECT_EQ(recordOfValidNumber(layout, "1010002", 1, 3), 2);
}

TEST(ItemNumber, ARecordThatCarriesAnotherNumberIsMissing) {
  IngredientFile f;
  // Record 4 as a file laid out with four raw-material items per category would hold it.
  IngredientRecord other = makeFreeSlot<IngredientRecord>("1010004");
  other.setStatus(kStatusInUse);
  putRecord(f.p, kIngredientFileNumber, 4, other.bytes());
  FoundItem<IngredientRecord> found = getIngredientByNumber(f.p, f.caps, "2010001");
  EXPECT_EQ(found.itemErrorFlag, 1);
  EXPECT_EQ(found.recordNumber, 4);
  EXPECT_EQ(found.record.itemNumber(), "1010004");
}

TEST(ItemNumber, NegativeCapacitiesBelowAStackedKindReadNothing) {
  IngredientFile f;
  CapacityTable broken = f.caps;
  broken.set(1, -1, 3);
  EXPECT_EQ(getIngredientByNumber(f.p, broken, "2010001", 9).recordNumber, 0);
  broken = f.caps;
  broken.set(2, 1, -2);
  EXPECT_EQ(getIngredientByNumber(f.p, broken, "3010001", 9).recordNumber, 0);
  EXPECT_TRUE(f.errors.empty());
}

TEST(ItemNumber, BasicSuperbasicAndConceptLookUps) {
  IngredientFile f;
  openRandom(f.p, kBasicFileNumber, "C:BAS001.CST", 270);
  openRandom(f.p, kSuperBasicFileNumber, "C:SPB001.CST", 270);
  openRandom(f.p, kRecipeFileNumber, "C:CON001.CST", 673);
  putRecord(f.p, kBasicFileNumber, 1,
            makeCategoryHeader<BasicRecord>("4010001", "GUARNICIONES").bytes());
  putRecord(f.p, kBasicFileNumber, 2, makeFreeSlot<BasicRecord>("4010002").bytes());
  putRecord(f.p, kSuperBasicFileNumber, 3,
            makeCategoryHeader<BasicRecord>("5010003", "SALSAS").bytes());
  // Record 1001 only: 6020001 with 1000 items per category; the records before are past the
  // end of nothing but hold zero bytes.
  putRecord(f.p, kRecipeFileNumber, 1001,
            makeCategoryHeader<RecipeRecord>("6020001", "RECETAS DE BEBIDAS").bytes());

  struct Case {
    const char* number;
    int flag;
    long record;
  };
  const Case basic[] = {
      {"4010001", 0, 1}, {"4010002", 1, 2}, {"4010003", 1, 3}, {"5010001", 1, 0}, {"4010004", 1, 0},
  };
  for (const Case& c : basic) {
    FoundItem<BasicRecord> found = getBasicByNumber(f.p, f.caps, c.number);
    EXPECT_EQ(found.itemErrorFlag, c.flag) << c.number;
    EXPECT_EQ(found.recordNumber, c.record) << c.number;
  }
  EXPECT_EQ(getBasicByNumber(f.p, f.caps, "4010001").record.description(),
            "GUARNICIONES" + std::string(25, ' '));

  const Case superbasic[] = {{"5010003", 0, 3}, {"5010001", 1, 1}, {"4010001", 1, 0}};
  for (const Case& c : superbasic) {
    FoundItem<BasicRecord> found = getSuperbasicByNumber(f.p, f.caps, c.number);
    EXPECT_EQ(found.itemErrorFlag, c.flag) << c.number;
    EXPECT_EQ(found.recordNumber, c.record) << c.number;
  }

  const Case recipe[] = {
      {"6020001", 0, 1001}, {"6010001", 1, 1}, {"6021000", 1, 2000},
      {"6030001", 1, 0},    {"1010001", 1, 0},
  };
  for (const Case& c : recipe) {
    FoundItem<RecipeRecord> found = getConceptByNumber(f.p, f.caps, c.number);
    EXPECT_EQ(found.itemErrorFlag, c.flag) << c.number;
    EXPECT_EQ(found.recordNumber, c.record) << c.number;
  }
  EXPECT_TRUE(f.errors.empty());
}

}  // namespace
}  // namespace costos
