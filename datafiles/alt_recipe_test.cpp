#include "datafiles/alt_recipe.h"

#include <gtest/gtest.h>

#include <string>

#include "datafiles/plu_index_record.h"

namespace costos {
namespace {

TEST(AltRecipeFiles, TheKevNamesShareOneRule) {
  EXPECT_EQ(altRecipeFileName("C:CON001.CST"), "C:XX2001.KEV");
  EXPECT_EQ(altRecipeFileName("D:CON07A.CST"), "D:XX207A.KEV");
  EXPECT_EQ(pluIndexFileName("D:CON07A.CST"), "D:PLC07A.KEV");
}

TEST(AltRecipeFiles, OnlyAOneInByteOneIsActive) {
  struct Case {
    std::string bytes;
    bool active;
    std::string active1, location;
  };
  const Case cases[] = {{"15", true, "1", "5"},   {"05", false, "0", "5"},
                        {" 3", false, " ", "3"},  {std::string(2, '\0'), false, " ", " "},
                        {"", false, " ", " "},    {"x", false, "x", " "},
                        {"19999", true, "1", "9"}};
  for (const Case& c : cases) {
    AltRecipeSwitch s(c.bytes);
    EXPECT_EQ(s.isActive(), c.active) << c.bytes;
    EXPECT_EQ(s.active(), c.active1) << c.bytes;
    EXPECT_EQ(s.location(), c.location) << c.bytes;
    EXPECT_EQ(s.statusWord(), c.active ? "ACTIVADO   " : "DESACTIVADO") << c.bytes;
    EXPECT_EQ(s.bytes().size(), 2u);
  }
}

TEST(AltRecipeFiles, TheAlternateIsSevenBytes) {
  AltRecipeRecord r(std::string(7, '\0'));
  EXPECT_EQ(r.alternate(), "       ");
  r.setAlternate("6010002");
  EXPECT_EQ(r.bytes(), "6010002");
}

}  // namespace
}  // namespace costos
