#pragma once
// The large company the benchmarks, and the tests that hold the fast paths to the plain ones,
// cost, print and change: 10,000 recipes of 30 lines (raw material: 4 ingredients, 3 básicos and
// 3 superbásicos; 10 labour and 10 equipment lines) over 2,000 básicos of 20 ingredients, 1,000
// superbásicos of 5 básicos and 15 ingredients, and 5,000 ingredients, drawn from one fixed
// sequence so that every run measures the same company.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/recipe_cost.h"
#include "platform/console.h"
#include "platform/program.h"

namespace costos::bench {

// Categories and items per category of raw material, labour, equipment, básicos, recipes and
// superbásicos, in the stored order.
constexpr std::array<int, 12> kBenchCapacities = {30, 100, 10,  100, 10, 100,
                                                  20, 100, 100, 100, 10, 100};

// A console that answers at once, for benchmarks that run programs without a script.
class InstantConsole : public Console {
 public:
  void present(const Screen&) override {}
  std::optional<Key> poll(const Screen&, bool) override { return Key("x"); }
  Key wait(const Screen&) override { return Key("x"); }
  std::optional<Key> waitFor(const Screen&, long) override { return Key("x"); }
  void delay(long) override {}
};

// Writes the session parameters naming the company's files (C:INS001.CST ...) and the company's
// records in the current directory, then closes every file.
void writeBenchCompany(Program& p);

// getIngredientByNumber and its kin over records read beforehand from the open data files.
class MemoryCatalogue final : public CatalogueReader {
 public:
  MemoryCatalogue(Program& p, const CapacityTable& capacities);
  FoundItem<IngredientRecord> ingredient(std::string_view number) override;
  FoundItem<BasicRecord> basic(std::string_view number) override;
  FoundItem<BasicRecord> superbasic(std::string_view number) override;

 private:
  const CapacityTable& capacities_;
  std::vector<std::string> ingredients_;
  std::vector<std::string> basics_;
  std::vector<std::string> superbasics_;
};

}  // namespace costos::bench
