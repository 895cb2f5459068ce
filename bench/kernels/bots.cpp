#include <algorithm>

#include "bots/grid.h"
#include "kernel.h"

namespace mv::bench {
namespace {

/// Sixty days of minutes. The bounds are the walk's own extremes, so that the grid trades throughout.
Run gridOnMinutes(GridParams params) {
  Candles bars = benchCandles(86'400, 60);
  params.mode = GridMode::price;
  params.lower = params.upper = bars.front().o;
  for (const Candle& bar : bars) {
    params.lower = std::min(params.lower, bar.l);
    params.upper = std::max(params.upper, bar.h);
  }
  return [bars = std::move(bars), params] { return gridBacktest(bars, params, {.ppy = 525'600}).total(); };
}

const Kernel spot("grid on minutes", [] { return gridOnMinutes({}); });
const Kernel dense("dense perpetual grid on minutes", [] { return gridOnMinutes({.levels = 200, .perp = true}); });

}  // namespace
}  // namespace mv::bench
