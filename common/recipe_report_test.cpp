#include "common/recipe_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/item_numbers.h"

namespace costos {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RecipeReport, CostPercentageOfTheSalePrice) {
  struct Case {
    double unitCost;
    double salePrice;
    double pct;
  };
  const Case cases[] = {
      {3, 10, 30},
      {12.64, 0, 0},  // no price: 0, whatever the cost
      {99.99, 1, 9999},
      {100, 1, 9999.99},  // above 9999 it is shown as 9999.99
      {1e300, 1e-300, 9999.99},
      {kInf, 1, 9999.99},
      {-5, 10, -50},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(costPct(c.unitCost, c.salePrice), c.pct) << c.unitCost << " " << c.salePrice;
  }
  EXPECT_TRUE(std::isnan(costPct(kNaN, 1)));
  EXPECT_EQ(costPct(kNaN, 0), 0);
}

TEST(RecipeReport, TypedMarginsIntoASingle) {
  struct Case {
    double typed;
    float single;
  };
  const Case cases[] = {
      {30, 30.0f},
      {-30, -30.0f},
      {1e99, std::numeric_limits<float>::infinity()},
      {-1e99, -std::numeric_limits<float>::infinity()},
      {3.4e38, 3.4e38f},
      {1e-99, 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(toSingle(c.typed), c.single) << c.typed;
  EXPECT_TRUE(std::isnan(toSingle(kNaN)));
}

// A record is the recipe of its place exactly when its bytes 1-7 are the text of its place's
// number, as the plain comparison of the two texts says: for the number itself, another's, one
// digit off, zero bytes (past the end of a short file), blanks; at the first and last place,
// past the capacity, and under capacities past what seven digits hold.
TEST(RecipeReport, ARecordIsItsOwnRecipeExactlyWhenItCarriesItsPlacesNumber) {
  struct Capacities {
    int categories;
    int items;
  };
  const Capacities capacities[] = {{20, 50}, {150, 10}, {2, 12000}, {0, 0}};
  for (const Capacities& c : capacities) {
    CapacityTable caps;
    caps.set(item_kind::kRecipe, c.categories, c.items);
    const long last = caps.records(item_kind::kRecipe);
    for (long place : {1L, 2L, 51L, 1001L, 12001L, last, last + 1}) {
      if (place < 1) continue;
      const auto own = itemNumberOfRecord(caps, DataFile::Recipe, place);
      const std::string ownText = own ? own->text() : std::string("6010001");
      std::string offByOne = ownText;
      offByOne[6] = offByOne[6] == '9' ? '0' : static_cast<char>(offByOne[6] + 1);
      const std::vector<std::string> stored = {ownText,
                                               offByOne,
                                               "6010001",
                                               "6999999",
                                               std::string(7, '\0'),
                                               std::string(7, ' '),
                                               ownText.substr(0, 6) + '\0'};
      for (const std::string& number : stored) {
        std::string bytes(RecipeRecord::kLength, 'x');
        bytes.replace(0, 7, number.substr(0, 7));
        const RecipeRecord record(bytes);
        const bool expected = own && record.itemNumber() == own->text();
        EXPECT_EQ(isOwnRecipeRecord(record, caps, place), expected)
            << c.categories << " x " << c.items << ", place " << place << ", stored \""
            << record.itemNumber() << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace costos
