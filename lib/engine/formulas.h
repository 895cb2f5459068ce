// The arithmetic behind the indicators. Every result has one value per input value, NaN until it can be known, and
// the value at i never depends on anything after i.
#pragma once

#include <cstddef>
#include <span>

#include "engine/series.h"
#include "market/candle.h"

namespace mv {

using Values = std::span<const double>;

/// One field of every candle, such as `column(bars, &Candle::c)`.
Series column(CandleSpan bars, double Candle::*field);

/// NaN while the window holds a NaN. Each mean is summed from its window's own values at twice a double's precision and
/// rounded once, so a value that is the exact mean of its window equals it, whatever came before.
Series sma(Values x, std::size_t n);

/// The sums of the `n` values ending at each one, taken as `sma` takes them; NaN while the window holds a NaN.
Series rollingSum(Values x, std::size_t n);

/// Seeded with the mean of the first `n` values; a NaN is passed over without restarting.
Series ema(Values x, std::size_t n);

/// Wilder's average, seeded like `ema`.
Series rma(Values x, std::size_t n);

/// Population form; NaN while the window holds a NaN. Each window takes two passes, since a running sum of squares
/// loses the small differences between large prices.
Series rollingStd(Values x, std::size_t n);

/// Extremes of the `n` values ending at each one, in constant time a value. The input holds no NaN.
Series rollingMax(Values x, std::size_t n);
Series rollingMin(Values x, std::size_t n);

/// The share of the values so far (itself included) that lie strictly below each one, once `warmup` of them are
/// known. Takes logarithmic time a value.
Series expandingRank(Values x, std::size_t warmup);

/// Each value `n` candles later.
Series delayed(Values x, std::size_t n);

Series rsi(Values closes, std::size_t n);
Series atr(CandleSpan bars, std::size_t n);
Series obv(CandleSpan bars);

/// The price of each swing top and bottom, set on the candle that confirms it (`right` candles later), else NaN. The
/// highs and lows hold no NaN.
struct Swings {
  Series top;
  Series bottom;
};
Swings swings(CandleSpan bars, std::size_t left, std::size_t right);

/// Fills every NaN with the last known value before it.
Series carriedForward(Series x);

struct DivergenceParams {
  std::size_t left;
  std::size_t right;
  std::size_t maxGap;
};

/// The four flags are 1 on the confirming candle only; `low` and `high` are the last confirmed swings.
struct Divergence {
  Series bull, hbull, bear, hbear, low, high;
};
Divergence divergence(CandleSpan bars, Values osc, DivergenceParams p);

struct VolumeProfile {
  Series poc, vah, val, dist;
};
/// `va` is the value area's share of the volume, in per cent.
VolumeProfile volumeProfile(CandleSpan bars, std::size_t window, std::size_t rows, double va);

}  // namespace mv
