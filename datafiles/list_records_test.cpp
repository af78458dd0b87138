#include <gtest/gtest.h>

#include "datafiles/fixture_bytes.h"
#include "datafiles/list_index.h"
#include "datafiles/query_exchange.h"
#include "platform/sortkit.h"

namespace costos {
namespace {

using namespace fixture;

constexpr std::uint32_t kSingle1 = 0x3F800000;
constexpr std::uint32_t kSingle100 = 0x42C80000;
constexpr std::uint32_t kSingle2_5 = 0x40200000;
constexpr std::uint64_t kDouble8 = 0x4020000000000000;
constexpr std::uint64_t kDouble100 = 0x4059000000000000;
constexpr std::uint64_t kDouble3_0865 = 0x4008B126E978D4FE;

TEST(QueryExchange, BasicFormIsTheLaidOutImage) {
  BasicQueryExchange r;
  r.setFromNumber("4010001");
  r.setToNumber("4010100");
  r.setFromRecord(1);
  r.setToRecord(100);
  r.setGroup("a");
  const std::string image =
      "4010001" + std::string("4010100") + single(kSingle1) + single(kSingle100) + "a";
  ASSERT_EQ(image.size(), 23u);
  EXPECT_EQ(r.bytes(), image);

  const BasicQueryExchange read(image);
  EXPECT_EQ(read.fromNumber(), "4010001");
  EXPECT_EQ(read.toNumber(), "4010100");
  EXPECT_EQ(read.fromRecord(), 1.0f);
  EXPECT_EQ(read.toRecord(), 100.0f);
  EXPECT_EQ(read.group(), "a");
}

TEST(QueryExchange, IngredientFormIsTheLaidOutImage) {
  IngredientQueryExchange r;
  r.setFromNumber("1010001");
  r.setToNumber("3010002");
  r.setFromRecord(1);
  r.setToRecord(100);
  r.setSelection(7);
  r.setSelectionName("Todos");
  const std::string image = "1010001" + std::string("3010002") + single(kSingle1) +
                            single(kSingle100) + int16(7) + text("Todos", 15);
  ASSERT_EQ(image.size(), 39u);
  EXPECT_EQ(r.bytes(), image);
  const IngredientQueryExchange read(image);
  EXPECT_EQ(read.selection(), 7);
  EXPECT_EQ(read.selectionName(), text("Todos", 15));
}

// A file that holds no record: blanks and a toRecord of 0.
TEST(QueryExchange, NoRecordReadsAsAnEmptyRange) {
  const BasicQueryExchange basic{std::string()};
  EXPECT_EQ(basic.toRecord(), 0.0f);
  EXPECT_EQ(basic.group(), " ");
  const IngredientQueryExchange ingredient{std::string()};
  EXPECT_EQ(ingredient.toRecord(), 0.0f);
  EXPECT_EQ(ingredient.selection(), 0);
}

TEST(ListIndex, EntriesSitAtTheirPositions) {
  IngredientListEntry ingredient;
  ingredient.setDescription("POLLO");
  ingredient.setNumber("1010003");
  ingredient.setAnalysisUnit("KG");
  ingredient.setFactor(8);
  ingredient.setPurchasePrice(100);
  ingredient.setPurchaseUnit("CAJA");
  ingredient.setDate("240315");
  ingredient.setKeep(1);
  EXPECT_EQ(ingredient.bytes(), text("POLLO", 45) + "1010003" + "KG  " + real(kDouble8) +
                                    real(kDouble100) + "CAJA" + "240315" + int16(1));

  BasicListEntry basic;
  basic.setDescription("SALSA ROJA");
  basic.setNumber("4010002");
  basic.setUnit("LT");
  basic.setLines(1);
  basic.setCost(3.0865);
  basic.setKeep(1);
  EXPECT_EQ(basic.bytes(), text("SALSA ROJA", 38) + "4010002" + "LT  " + int16(1) +
                               real(kDouble3_0865) + int16(1));

  BasicLineEntry line;
  line.setDescription("RES MOLIDA");
  line.setNumber("1010002");
  line.setUnit("KG");
  line.setQuantity(2.5f);
  line.setUnitPrice(8);
  line.setKeep(1);
  EXPECT_EQ(line.bytes(), text("RES MOLIDA", 45) + "1010002" + "KG  " + single(kSingle2_5) +
                              real(kDouble8) + int16(1));
}

TEST(ListIndex, SortParametersAreTheListsOwn) {
  const struct {
    int length, start, keyLength, keep;
    std::string_view expected;
  } cases[] = {
      {84, 46, 7, 83,
       "2\\1\\0\\0\\C:072001.CST\\C:072001."
       "CST\\0\\84\\N\\N\\0\\46\\07\\A\\A\\0\\Y\\D\\83\\2\\I\\E\\0\\0"},
      {84, 1, 45, 83,
       "2\\1\\0\\0\\C:072001.CST\\C:072001."
       "CST\\0\\84\\N\\N\\0\\01\\45\\A\\A\\0\\Y\\D\\83\\2\\I\\E\\0\\0"},
      {61, 1, 38, 60,
       "2\\1\\0\\0\\C:072001.CST\\C:072001."
       "CST\\0\\61\\N\\N\\0\\01\\38\\A\\A\\0\\Y\\D\\60\\2\\I\\E\\0\\0"},
  };
  for (const auto& c : cases) {
    const std::string text =
        listIndexSortParameters("C:072001.CST", c.length, c.start, c.keyLength, c.keep);
    EXPECT_EQ(text, c.expected);
    const auto parsed = parseSortParameters(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->recordLength, c.length);
    ASSERT_EQ(parsed->keys.size(), 1u);
    EXPECT_EQ(parsed->keys[0].start, c.start);
    EXPECT_EQ(parsed->keys[0].length, c.keyLength);
    EXPECT_EQ(parsed->flagPosition, c.keep);
  }
}

}  // namespace
}  // namespace costos
