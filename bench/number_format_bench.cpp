// PRINT USING as a cost report pays it on every line: the two cost masks with doubles and the
// progress cell with a single.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "basic/number_format.h"

namespace costos {
namespace {

// Amounts as a roll-up gives them: quantities times prices, divided by yields.
std::vector<double> costsOfLines() {
  std::vector<double> costs;
  for (int i = 1; i <= 1000; ++i) costs.push_back(i * 0.125 * (i % 97 + 0.37) / (i % 7 + 1));
  return costs;
}

void BM_PrintUsingCostMasks(benchmark::State& state) {
  const std::vector<double> costs = costsOfLines();
  std::size_t at = 0;
  for (auto _ : state) {
    const double cost = costs[at++ % costs.size()];
    std::string direct = printUsing("###,###,###.##", {cost});
    std::string unit = printUsing("##,###,###,###.##", {cost});
    benchmark::DoNotOptimize(direct);
    benchmark::DoNotOptimize(unit);
  }
}
BENCHMARK(BM_PrintUsingCostMasks);

void BM_PrintUsingProgressCell(benchmark::State& state) {
  int done = 0;
  for (auto _ : state) {
    const float percent = static_cast<float>(done++ % 10000) * 100.0f / 10000;
    std::string cell = printUsingCell("###.##%", {percent});
    benchmark::DoNotOptimize(cell);
  }
}
BENCHMARK(BM_PrintUsingProgressCell);

}  // namespace
}  // namespace costos
