// The figures of one row of a scan: an idea at its default parameters on one series of candles.
#pragma once

#include <optional>

#include "analysis/stats.h"
#include "engine/strategies.h"

namespace mv {

/// Totals over the last year.
struct LastYear {
  double idea;  ///< NaN for an account that was ruined before the year began
  double coin;
  double btc;
  double cash;
  double exposure;
};

struct ScanScore {
  Params params;
  TestStats stats;       ///< as of a single attempt: significance is judged against the bar of the whole scan
  bool weights = false;  ///< a constant share, which counts as always in the market
  bool ruined = false;
  std::optional<LastYear> year;  ///< absent with less than a year of history
};

ScanScore scanCombo(IndicatorCache& cache, const Idea& idea, const Costs& costs, const BenchSet& bench);

/// The rows of a scan that share their candles, costs and benchmarks. What depends on those alone is worked out with
/// the first idea and serves the rest: each row is the one that `scanCombo` gives. It refers to what it is given.
class ScanCandles {
 public:
  ScanCandles(IndicatorCache& cache, const Costs& costs, const BenchSet& bench);

  ScanScore score(const Idea& idea);

 private:
  IndicatorCache& cache_;
  const Costs& costs_;
  const BenchSet& bench_;
  std::optional<std::size_t> yearFrom_;
  double yearCoin_ = 0;
  double yearBtc_ = 0;
  double yearCash_ = 0;
  std::optional<BenchStats> benchStats_;
};

/// The first candle of the last year, when the candles span one (give or take a day).
std::optional<std::size_t> yearStart(CandleSpan bars);

/// Whether last year's winners over BTC won by being out of the market. A mean of no rows is NaN.
struct YearSummary {
  std::size_t rows;
  std::size_t beat;
  double beatExposure;
  double restExposure;
  std::size_t beatMostlyCash;
};

YearSummary yearBeatSummary(std::span<const LastYear> years);

}  // namespace mv
