#include "analysis/scan.h"

#include <algorithm>
#include <cmath>

#include "analysis/subject.h"
#include "support/dates.h"
#include "support/sample.h"

namespace mv {
namespace {

LastYear lastYear(const BacktestResult& result, const BenchSet& bench, std::size_t from) {
  return {.idea = tailReturn(result.stratCurve, from),
          .coin = tailReturn(result.holdCurve, from),
          .btc = growthOf(Values(bench.btc).subspan(from)) - 1,
          .cash = growthOf(Values(bench.cash).subspan(from)) - 1,
          .exposure = result.weights ? 1 : exposureFrom(result.tradeList, result.strat.size(), from)};
}

}  // namespace

ScanScore scanCombo(IndicatorCache& cache, const Idea& idea, const Costs& costs, const BenchSet& bench) {
  const Strategy strategy{std::string(idea.id), defaultParams(idea.id)};
  BacktestResult result = Testbed{cache.bars(), costs, bench.fx}.run(planFor(strategy, cache));
  if (result.weights) result.exposure = 1;
  ScanScore score{.params = strategy.params,
                  .stats = analyse(result, costs.ppy, 1, &bench),
                  .weights = result.weights,
                  .ruined = result.ruined};
  if (const auto from = yearStart(cache.bars())) score.year = lastYear(result, bench, *from);
  return score;
}

std::optional<std::size_t> yearStart(CandleSpan bars) {
  if (bars.empty() || bars.back().t - bars.front().t < kYearSec - kDaySec) return std::nullopt;
  const auto earlier = [cut = bars.back().t - kYearSec](const Candle& bar) { return bar.t <= cut; };
  return std::partition_point(bars.begin(), bars.end(), earlier) - bars.begin();
}

YearSummary yearBeatSummary(std::span<const LastYear> years) {
  Series ofWinners;
  Series ofRest;
  for (const LastYear& year : years) {
    if (!std::isnan(year.idea)) (year.idea > year.btc ? ofWinners : ofRest).push_back(year.exposure);
  }
  return {.rows = ofWinners.size() + ofRest.size(),
          .beat = ofWinners.size(),
          .beatExposure = meanOf(ofWinners),
          .restExposure = meanOf(ofRest),
          .beatMostlyCash = countOf(ofWinners, [](double exposure) { return exposure < 0.5; })};
}

}  // namespace mv
