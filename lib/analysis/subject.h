// What the robustness checks share: the idea under study, and the ways of running it again.
#pragma once

#include <string>
#include <variant>

#include "analysis/benchmarks.h"
#include "engine/backtest.h"

namespace mv {

/// Candles with the costs of trading them. Its results are in the report currency.
struct Testbed {
  CandleSpan bars;
  const Costs& costs;
  std::span<const double> fx;  ///< see `FxFactor`

  BacktestResult run(const Plan& plan) const { return convertBt(backtest(bars, plan, costs), fx); }
  /// `run` without the holding's returns and curve, which are the same in every run.
  BacktestResult runWithoutHolding(const Plan& plan) const {
    return convertBt(backtestWithoutHolding(bars, plan, costs), fx);
  }

  /// The same returns and the same total as `run` gives, to the bit, for less work.
  Series returns(const Plan& plan) const { return convertReturns(strategyReturns(bars, plan, costs), fx); }
  double total(const Plan& plan) const {
    return (fx.empty() ? finalEquity(bars, plan, costs) : growthOf(returns(plan))) - 1;
  }
};

/// One idea's plan on one pair, with the benchmarks it is judged against. It only refers to what it is given.
struct Subject : Testbed {
  Subject(CandleSpan candles, const Plan& ideaPlan, const Costs& settings, const BenchSet& benchmarks)
      : Testbed{candles, settings, benchmarks.fx}, plan(ideaPlan), bench(benchmarks) {}

  /// The chosen benchmark's returns.
  std::span<const double> reference() const { return bench.series(bench.chosen); }

  const Plan& plan;
  const BenchSet& bench;
};

/// The answers of a robustness check that could not be made.
struct Unavailable {};
struct TooShort {
  std::string message;
};

/// The share of candles [from, to) that lie within a trade, its entry and exit candles included.
double exposureFrom(std::span<const Trade> trades, std::size_t to, std::size_t from = 0);

/// The growth of a curve from the close before candle `from` to its end, minus 1. NaN when it was ruined by then.
double tailReturn(std::span<const double> curve, std::size_t from);

}  // namespace mv
