#include "datafiles/margin_name_index.h"

#include <gtest/gtest.h>

#include "platform/sortkit.h"

namespace costos {
namespace {

TEST(MarginNameIndex, FieldsAtTheirBytesAndTheFileName) {
  MarginNameIndexRecord r;
  r.setIndexCategory("601");
  r.setIndexName("ENSALADA");
  r.setIndexItemNumber("6010002");
  r.setIndexKeep(1);
  const std::string& b = r.bytes();
  ASSERT_EQ(b.size(), 57u);
  EXPECT_EQ(b.substr(0, 3), "601");
  EXPECT_EQ(b.substr(3, 45), "ENSALADA" + std::string(37, ' '));
  EXPECT_EQ(b.substr(48, 7), "6010002");
  EXPECT_EQ(b.substr(55, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(marginNameIndexFileName("C:INS001.CST"), "C:101001.CST");
}

// The kit reads the string as the program writes it: both keys, the first one's length "03".
TEST(MarginNameIndex, TheKitReadsTheSortString) {
  const std::string text = marginNameIndexSortParameters("C:101001.CST");
  EXPECT_EQ(text,
            "2\\1\\0\\0\\C:101001.CST\\C:101001.CST\\0\\57\\N\\N\\0\\1\\03\\A\\H\\4\\45\\A\\H"
            "\\0\\Y\\D\\56\\2\\I\\E\\0\\0");
  const auto parsed = parseSortParameters(text);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->recordLength, 57);
  ASSERT_EQ(parsed->keys.size(), 2u);
  EXPECT_EQ(parsed->keys[0].start, 1);
  EXPECT_EQ(parsed->keys[0].length, 3);
  EXPECT_EQ(parsed->keys[1].start, 4);
  EXPECT_EQ(parsed->keys[1].length, 45);
  EXPECT_EQ(parsed->flagPosition, 56);
}

}  // namespace
}  // namespace costos
