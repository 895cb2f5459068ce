/*
 * Registers kernels that time the backtest engine: one plan run repeatedly, a thousand parameter
 * settings, the full list of ideas, and single indicators. The factories make their candles before
 * handing back a closure, so candle generation stays out of the timed work.
 */
#include "engine/backtest.h"
#include "engine/indicators.h"
#include "engine/strategies.h"
#include "kernel.h"
#include "support/text.h"

namespace mv::bench {
namespace {

constexpr int kCandles = 20'000;

Run thousandBacktests(const char* idea) {
  const Candles bars = benchCandles(kCandles);
  // The plan is built in the capture, so the loop measures backtest without planning.
  return [bars, plan = planFor({idea}, bars)] {
    double sum = 0;
    for (int run = 0; run < 1000; ++run) sum += backtest(bars, plan).total();
    return sum;
  };
}

/// As a user's search of a grid of settings runs them: each setting gets its own plan, from indicators computed once
/// for each distinct period.
Run thousandSettings() {
  return [bars = benchCandles(kCandles)] {
    IndicatorCache cache(bars);
    double sum = 0;
    for (int fast = 5; fast < 45; ++fast) {
      // 40 fast periods (5 to 44) times 25 slow ones (60 to 204 in steps of 6) make the 1,000
      // settings, and fast stays below slow.
      for (int slow = 60; slow < 210; slow += 6) {
        const Params params = {{"fast", static_cast<double>(fast)}, {"slow", static_cast<double>(slow)}};
        sum += backtest(bars, planFor({"sma_cross", params}, cache)).total();
      }
    }
    return sum;
  };
}

Run everyIdea(int candles) {
  return [bars = benchCandles(candles)] {
    double sum = 0;
    for (const Idea& idea : allIdeas()) sum += backtest(bars, planFor({std::string(idea.id)}, bars)).total();
    return sum;
  };
}

const Kernel kernels[] = {
    {"backtests of sma_cross", [] { return thousandBacktests("sma_cross"); }},
    {"backtests of donchian_adx", [] { return thousandBacktests("donchian_adx"); }},
    {"backtests of sma_cross in 1,000 settings", thousandSettings},
    {"every idea", [] { return everyIdea(kCandles); }},
    {"every idea on twice the candles", [] { return everyIdea(2 * kCandles); }},
};

const std::vector<Kernel> indicatorKernels = [] {
  std::vector<Kernel> each;
  for (const Indicator& indicator : indicators()) {
    each.emplace_back(fill("indicator {0}", indicator.id), [id = indicator.id]() -> Run {
      // Returns the last value of the first output, so an indicator must yield at least one
      // non-empty series.
      return [id, bars = benchCandles(kCandles)] { return computeIndicator(id, bars).front().back(); };
    });
  }
  return each;
}();

}  // namespace
}  // namespace mv::bench
