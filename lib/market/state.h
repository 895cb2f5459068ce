// The state of a coin's market from its daily candles. It describes and does not forecast: what followed similar days
// is given to show how weakly the present relates to the future.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "market/candle.h"
#include "support/json-fwd.h"

namespace mv {

/// Each gives one value per close, NaN until its window of `n` is full.
std::vector<double> rollingVol(std::span<const double> closes, size_t n);
/// How much of the way travelled was progress: 1 on a straight line, near 0 in a saw.
std::vector<double> efficiency(std::span<const double> closes, size_t n);
/// The width of the Bollinger bands over their middle.
std::vector<double> bandWidth(std::span<const double> closes, size_t n = 20);

/// The share of the known values of `history` that lie strictly below `x`; NaN when there is nothing to compare.
double percentileRank(std::span<const double> history, double x);

/// A run of candles on one side of the average.
struct Spell {
  bool above;
  size_t start;
  size_t length;
};

/// Candles without a side are passed over. The last spell is still open.
std::vector<Spell> spells(std::span<const std::optional<bool>> above);

/// {t, price, ma200, trend, vol, clean, bands, forward}; `horizon` is how many days ahead `forward` looks.
Json marketState(CandleSpan bars, size_t horizon = 30);

}  // namespace mv
