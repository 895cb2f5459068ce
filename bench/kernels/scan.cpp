#include "analysis/scan.h"
#include "analysis/benchmarks.h"
#include "analysis/subject.h"
#include "kernel.h"

namespace mv::bench {
namespace {

/// The hourly candles of one group of a scan, with the costs and benchmarks of BTCUSDT.
struct Group {
  Group() : bench(benchmarksFor(bars, bars, costs, Currency::usdt, Currency::usdt, Benchmark::coin)) {}

  Costs costs{.ppy = 24 * 365};
  Candles bars = benchCandles(20'000);
  BenchSet bench;
};

/// One group as the scan runs it: every idea at its defaults on the same candles.
const Kernel scanGroup("a group of the scan", []() -> Run {
  return [group = std::make_shared<const Group>()] {
    IndicatorCache cache(group->bars);
    ScanCandles candles(cache, group->costs, group->bench);
    double sum = 0;
    for (const Idea& idea : allIdeas()) {
      if (!idea.needsBtcPair) sum += candles.score(idea).stats.tExcess;
    }
    return sum;
  };
});

/// The statistics of the same group's results, which are run once beforehand.
const Kernel scanStats("the statistics of a group of the scan", []() -> Run {
  auto group = std::make_shared<const Group>();
  IndicatorCache cache(group->bars);
  auto results = std::make_shared<std::vector<BacktestResult>>();
  for (const Idea& idea : allIdeas()) {
    if (idea.needsBtcPair) continue;
    results->push_back(Testbed{group->bars, group->costs, group->bench.fx}.run(planFor({std::string(idea.id)}, cache)));
  }
  return [group, results] {
    const BenchStats bench(results->front(), group->costs.ppy, &group->bench);
    double sum = 0;
    for (const BacktestResult& result : *results) sum += analyse(result, 1, bench).tExcess;
    return sum;
  };
});

}  // namespace
}  // namespace mv::bench
