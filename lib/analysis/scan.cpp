/*
 * Scores an idea at its default parameters over one series of candles, and sums up how last year's
 * scores compare with BTC. A ScanCandles finds the year's start and the BTC and cash totals when
 * it is built. Its first score also fills the holding statistics and the coin's year, which later
 * calls reuse, so scoring changes the object.
 */
#include "analysis/scan.h"

#include <algorithm>
#include <cmath>

#include "analysis/subject.h"
#include "support/dates.h"
#include "support/sample.h"

namespace mv {

ScanScore scanCombo(IndicatorCache& cache, const Idea& idea, const Costs& costs, const BenchSet& bench) {
  return ScanCandles(cache, costs, bench).score(idea);
}

ScanCandles::ScanCandles(IndicatorCache& cache, const Costs& costs, const BenchSet& bench)
    : cache_(cache), costs_(costs), bench_(bench), yearFrom_(yearStart(cache.bars())) {
  if (yearFrom_) {
    yearBtc_ = growthOf(Values(bench.btc).subspan(*yearFrom_)) - 1;
    yearCash_ = growthOf(Values(bench.cash).subspan(*yearFrom_)) - 1;
  }
}

ScanScore ScanCandles::score(const Idea& idea) {
  const Strategy strategy{std::string(idea.id), defaultParams(idea.id)};
  const Testbed testbed{cache_.bars(), costs_, bench_.fx};
  const Plan plan = planFor(strategy, cache_);
  // Holding the coin depends on the candles and costs alone: the first row's run finds it for all.
  BacktestResult result = benchStats_ ? testbed.runWithoutHolding(plan) : testbed.run(plan);
  // Set before `analyse`, which takes a run with no trades and zero exposure for one that never
  // invested.
  if (result.weights) result.exposure = 1;
  if (!benchStats_) {
    benchStats_.emplace(result, costs_.ppy, &bench_);
    if (yearFrom_) yearCoin_ = tailReturn(result.holdCurve, *yearFrom_);
  }
  ScanScore score{.params = strategy.params,
                  .stats = analyse(result, 1, *benchStats_),
                  .weights = result.weights,
                  .ruined = result.ruined};
  if (const auto from = yearFrom_) {
    score.year = {.idea = tailReturn(result.stratCurve, *from),
                  .coin = yearCoin_,
                  .btc = yearBtc_,
                  .cash = yearCash_,
                  .exposure = result.weights ? 1 : exposureFrom(result.tradeList, result.strat.size(), *from)};
  }
  return score;
}

std::optional<std::size_t> yearStart(CandleSpan bars) {
  // An empty series is turned away before its ends are read.
  if (bars.empty() || bars.back().t - bars.front().t < kYearSec - kDaySec) return std::nullopt;
  const auto earlier = [cut = bars.back().t - kYearSec](const Candle& bar) { return bar.t <= cut; };
  // The search needs candles in ascending time. The last candle is later than the cut, so the
  // index is always valid; it is 0 when the span falls up to a day short.
  return std::partition_point(bars.begin(), bars.end(), earlier) - bars.begin();
}

YearSummary yearBeatSummary(std::span<const LastYear> years) {
  Series ofWinners;
  Series ofRest;
  for (const LastYear& year : years) {
    // A NaN compares false and would land among the rest, so it is dropped first. A tie with BTC
    // counts as not beating it.
    if (!std::isnan(year.idea)) (year.idea > year.btc ? ofWinners : ofRest).push_back(year.exposure);
  }
  // Winners with exposures 0.2 and 0.5 give a beat of 2, a mean of 0.35 and one mostly in cash, as
  // 0.5 itself is not below the limit.
  return {.rows = ofWinners.size() + ofRest.size(),
          .beat = ofWinners.size(),
          .beatExposure = meanOf(ofWinners),
          .restExposure = meanOf(ofRest),
          .beatMostlyCash = countOf(ofWinners, [](double exposure) { return exposure < 0.5; })};
}

}  // namespace mv
