#pragma once

#include "analysis/robustness-json.h"
#include "tests/support/fake-exchanges.h"

namespace mv::test {

inline const Costs kNoCosts{.feePct = 0, .slipPct = 0};

/// An idea on a pair to USDT, with everything that the robustness checks refer to.
struct Case {
  Case(Candles candles, Strategy idea, Costs settings = {})
      : bars(std::move(candles)),
        strategy(std::move(idea)),
        costs(std::move(settings)),
        bench(buildBenchmarks(bars, {}, costs)),
        plan(planFor(strategy, bars)) {}

  Subject subject() const { return {bars, plan, costs, bench}; }

  std::vector<Candidate> candidates() const {
    IndicatorCache cache(bars);
    return candidatesOf(strategy, cache);
  }

  Candles bars;
  Strategy strategy;
  Costs costs;
  BenchSet bench;
  Plan plan;
};

inline Strategy smaTrend(double period = 20) { return {"sma_trend", {{"period", period}}}; }

/// A random walk with an edge planted in it: its drift turns from up to down and back every hundred candles.
inline Candles trendingWalk(const Walk& walk) {
  Candles bars = randomWalk(walk);
  double level = 1;
  for (size_t i = 0; i < bars.size(); ++i) {
    Candle& bar = bars[i];
    bar.o *= level;
    level *= std::exp(i / 100 % 2 ? -0.01 : 0.01);
    bar = {bar.t, bar.o, std::max(bar.o, bar.h * level), std::min(bar.o, bar.l * level), bar.c * level, bar.v};
  }
  return bars;
}

}  // namespace mv::test
