/*
 * Turns candles and resolved parameters into the output series of each indicator, mostly by
 * combining the rolling, smoothing and swing formulas of `mv` with per-candle expressions. A
 * function reads its lengths by key, builds series as long as the candle span and hands them to
 * `outputs`, whose argument order is the order callers see. A value that cannot be known yet is
 * NaN and spreads through the arithmetic, so a result starts where its slowest ingredient does. No
 * state is kept between calls. The divergence functions reuse the oscillators computed here and
 * depend on the place of an output in its list.
 */
#include "engine/calculations.h"

#include <algorithm>
#include <cmath>

#include "support/sample.h"

namespace mv::calculate {
namespace {

using std::size_t;

// The cast drops a fraction, so 14.9 becomes 14. NaN and values of -1 or below have no defined
// result, so parameters must be checked before they get here.
size_t length(const Params& p, std::string_view key = "period") { return static_cast<size_t>(p[key]); }

Series closes(CandleSpan bars) { return column(bars, &Candle::c); }
Series highest(CandleSpan bars, size_t n) { return rollingMax(column(bars, &Candle::h), n); }
Series lowest(CandleSpan bars, size_t n) { return rollingMin(column(bars, &Candle::l), n); }

/// A braced list would copy every series.
template <class... Each>
Outputs outputs(Each... each) {
  Outputs all;
  // With the room reserved the pushes never reallocate, and the comma fold runs left to right,
  // which keeps the argument order.
  all.reserve(sizeof...(each));
  (all.push_back(std::move(each)), ...);
  return all;
}

// `a` sets the length, so `b` must be at least as long; NaN in either gives NaN.
Series halfway(const Series& a, const Series& b) {
  return seriesOf(a.size(), [&](size_t i) { return (a[i] + b[i]) / 2; });
}

Series difference(const Series& a, const Series& b) {
  return seriesOf(a.size(), [&](size_t i) { return a[i] - b[i]; });
}

/// How far each close lies from `base`, in per cent.
Series closeAgainst(CandleSpan bars, const Series& base) {
  return seriesOf(bars.size(), [&](size_t i) { return (bars[i].c / base[i] - 1) * 100; });
}

Outputs divergenceFrom(CandleSpan bars, const Series& osc, const Params& p) {
  // A flag stands where its swing is confirmed, `right` candles late: with `right` 3, a low at
  // candle 10 is flagged at 13 and compared with the oscillator at 10.
  Divergence d = divergence(bars, osc, {length(p, "left"), length(p, "right"), length(p, "maxGap")});
  return outputs(std::move(d.bull), std::move(d.hbull), std::move(d.bear), std::move(d.hbear), std::move(d.low),
                 std::move(d.high));
}

// A candle that closes at its open neither rose nor fell, so it takes no part in `engulfing`.
bool rose(const Candle& bar) { return bar.c > bar.o; }
bool fell(const Candle& bar) { return bar.c < bar.o; }

}  // namespace

// The `mv::` prefix is needed: a bare `sma` would find this function and not the formula.
Outputs sma(CandleSpan bars, const Params& p) { return outputs(mv::sma(closes(bars), length(p))); }
Outputs ema(CandleSpan bars, const Params& p) { return outputs(mv::ema(closes(bars), length(p))); }
Outputs rsi(CandleSpan bars, const Params& p) { return outputs(mv::rsi(closes(bars), length(p))); }
Outputs atr(CandleSpan bars, const Params& p) { return outputs(mv::atr(bars, length(p))); }
Outputs obv(CandleSpan bars, const Params&) { return outputs(mv::obv(bars)); }

Outputs atrPct(CandleSpan bars, const Params& p) {
  // An average range of 3 at a close of 150 gives 2.
  const Series range = mv::atr(bars, length(p));
  return outputs(seriesOf(bars.size(), [&](size_t i) { return range[i] / bars[i].c * 100; }));
}

Outputs adx(CandleSpan bars, const Params& p) {
  const size_t n = length(p);
  // Both start filled with zeros, and candle 0 keeps its zero because it has no predecessor.
  Series upMove(bars.size());
  Series downMove(bars.size());
  for (size_t i = 1; i < bars.size(); ++i) {
    const double up = bars[i].h - bars[i - 1].h;
    const double down = bars[i - 1].l - bars[i].l;
    // At most one side counts per candle: up 3 and down 1 give 3 and 0, while equal or negative
    // moves give 0 and 0.
    upMove[i] = up > std::max(down, 0.0) ? up : 0;
    downMove[i] = down > std::max(up, 0.0) ? down : 0;
  }
  const Series range = mv::atr(bars, n);
  const auto directional = [&](const Series& moves) {
    const Series mean = rma(moves, n);
    return seriesOf(bars.size(), [&](size_t i) { return 100 * mean[i] / range[i]; });
  };
  Series plus = directional(upMove);
  Series minus = directional(downMove);
  // With 30 and 10 this is 100 * 20 / 40 = 50. The zero test avoids 0 / 0, and a NaN sum fails it
  // and stays NaN.
  const Series dx = seriesOf(bars.size(), [&](size_t i) {
    const double sum = plus[i] + minus[i];
    return sum == 0 ? 0 : 100 * std::abs(plus[i] - minus[i]) / sum;
  });
  // `rma` passes over the unknown start of `dx` and then needs `n` values of its own, so for `n`
  // 14 the first output is known at candle 26 at the earliest.
  return outputs(rma(dx, n), std::move(plus), std::move(minus));
}

Outputs donchian(CandleSpan bars, const Params& p) {
  // The delay keeps a candle out of its own channel, which covers the `n` candles before it.
  // Without it no close could lie above `upper`, as a close is not above its own high.
  Series upper = delayed(highest(bars, length(p)), 1);
  Series lower = delayed(lowest(bars, length(p)), 1);
  Series mid = halfway(upper, lower);
  return outputs(std::move(upper), std::move(lower), std::move(mid));
}

Outputs bollinger(CandleSpan bars, const Params& p) {
  const size_t size = bars.size();
  const double k = p["k"];
  const Series close = closes(bars);
  // This deviation divides by the window length, not by one less.
  const Series deviation = rollingStd(close, length(p));
  Series mid = mv::sma(close, length(p));
  // With a mean of 100, `k` 2 and a deviation of 2, the bands are 104 and 96; a close of 102 then
  // has a `pctb` of 0.75, and the width is 8.
  Series upper = seriesOf(size, [&](size_t i) { return mid[i] + k * deviation[i]; });
  Series lower = seriesOf(size, [&](size_t i) { return mid[i] - k * deviation[i]; });
  // Bands that coincide leave no room to place the close in.
  Series pctb = seriesOf(
      size, [&](size_t i) { return upper[i] > lower[i] ? (close[i] - lower[i]) / (upper[i] - lower[i]) : UNKNOWN; });
  Series width = seriesOf(size, [&](size_t i) { return (upper[i] - lower[i]) / mid[i] * 100; });
  // The moves must come last, since the bands and the mean are read by the lambdas above.
  return outputs(std::move(mid), std::move(upper), std::move(lower), std::move(pctb), std::move(width));
}

Outputs macd(CandleSpan bars, const Params& p) {
  const Series close = closes(bars);
  Series line = difference(mv::ema(close, length(p, "fast")), mv::ema(close, length(p, "slow")));
  // The signal counts its length from the first known value of `line`: with 12, 26 and 9, the line
  // starts at candle 25 and the signal at 33.
  Series signal = mv::ema(line, length(p, "signal"));
  Series hist = difference(line, signal);
  // `divMacd` takes the last output, so `hist` must stay at the end.
  return outputs(std::move(line), std::move(signal), std::move(hist));
}

/// Each window is summed afresh: after a huge volume a running sum never comes back to an exact zero.
Outputs vwap(CandleSpan bars, const Params& p) {
  // Must be at least 1, because `n - 1` wraps round for 0.
  const size_t n = length(p);
  const Series volumes = column(bars, &Candle::v);
  const Series turnovers =
      seriesOf(bars.size(), [&](size_t i) { return (bars[i].h + bars[i].l + bars[i].c) / 3 * bars[i].v; });
  Series value = seriesFrom(n - 1, bars.size(), [&](size_t i) {
    double turnover = 0;
    double volume = 0;
    // The window includes candle `i`: for `n` 3 and `i` 5 it covers 3, 4 and 5. Starting the
    // series at `n - 1` keeps this index from wrapping.
    for (size_t k = i + 1 - n; k <= i; ++k) {
      turnover += turnovers[k];
      volume += volumes[k];
    }
    return volume > 0 ? turnover / volume : UNKNOWN;
  });
  Series dist = closeAgainst(bars, value);
  return outputs(std::move(value), std::move(dist));
}

Outputs vprofile(CandleSpan bars, const Params& p) {
  // `va` is passed with its fraction, while the window and the row count are cut to whole numbers.
  VolumeProfile profile = volumeProfile(bars, length(p, "window"), length(p, "rows"), p["va"]);
  return outputs(std::move(profile.poc), std::move(profile.vah), std::move(profile.val), std::move(profile.dist));
}

// `p` must hold the oscillator's own keys as well as `left`, `right` and `maxGap`. The temporary
// list lives until the call returns, so the reference from `front` stays valid.
Outputs divRsi(CandleSpan bars, const Params& p) { return divergenceFrom(bars, rsi(bars, p).front(), p); }
Outputs divMacd(CandleSpan bars, const Params& p) { return divergenceFrom(bars, macd(bars, p).back(), p); }
Outputs divObv(CandleSpan bars, const Params& p) { return divergenceFrom(bars, mv::obv(bars), p); }

Outputs er(CandleSpan bars, const Params& p) {
  const size_t n = length(p);
  const Series path =
      rollingSum(seriesOf(bars.size(), [&](size_t i) { return i == 0 ? 0 : std::abs(bars[i].c - bars[i - 1].c); }), n);
  // Net change over distance travelled: closes 10, 12, 11, 13 with `n` 3 give 3 / 5 = 0.6. It
  // starts at `n`, one candle after `path` does, because it needs the close `n` candles back.
  Series value = seriesFrom(n, bars.size(),
                            [&](size_t i) { return path[i] > 0 ? std::abs(bars[i].c - bars[i - n].c) / path[i] : 0; });
  // The rank is the share of known values so far that lie below the current one, so later candles
  // never change it.
  Series rank = expandingRank(value, length(p, "warmup"));
  return outputs(std::move(value), std::move(rank));
}

Outputs rvol(CandleSpan bars, const Params& p) {
  // The result is in per cent per candle and is not scaled to a year.
  const auto logReturn = [&](size_t i) { return std::log(bars[i].c / bars[i - 1].c) * 100; };
  return outputs(rollingStd(seriesFrom(1, bars.size(), logReturn), length(p)));
}

Outputs roc(CandleSpan bars, const Params& p) { return outputs(closeAgainst(bars, delayed(closes(bars), length(p)))); }

/// Both variances have the same divisor, so the sums of squares are compared as they are.
Outputs varRatio(CandleSpan bars, const Params& p) {
  const size_t window = length(p, "window");
  const size_t q = length(p, "q");
  const Series logs = seriesOf(bars.size(), [&](size_t i) { return std::log(bars[i].c); });
  // In logarithms a change over `q` candles is the sum of `q` single changes, which makes the two
  // variances comparable.
  const Series overOne = difference(logs, delayed(logs, 1));
  const Series overQ = difference(logs, delayed(logs, q));
  // `overQ` is unknown for its first `q` places, and this start keeps both windows clear of them.
  return outputs(seriesFrom(window + q, bars.size(), [&](size_t i) {
    const double ofOne = squaredDeviations(Values(overOne).subspan(i + 1 - window, window));
    const double ofQ = squaredDeviations(Values(overQ).subspan(i + 1 - window, window));
    // A random walk gives about 1, a trend more, reversals less. With `q` 4, sums of 0.0012 and
    // 0.0002 give 1.5. Without any variation in single changes there is nothing to divide by.
    return ofOne > 0 ? ofQ / (static_cast<double>(q) * ofOne) : UNKNOWN;
  }));
}

Outputs stoch(CandleSpan bars, const Params& p) {
  // Unlike in `donchian`, the current candle belongs to the window, so its close lies within the
  // range: a close of 115 between 100 and 120 gives 75. A window without any range gives the
  // middle, 50.
  const Series high = highest(bars, length(p));
  const Series low = lowest(bars, length(p));
  Series k = seriesOf(
      bars.size(), [&](size_t i) { return high[i] == low[i] ? 50 : (bars[i].c - low[i]) / (high[i] - low[i]) * 100; });
  // %K and %D are often exactly equal, and the drift of a running sum would read as their crossing.
  const size_t smooth = length(p, "smooth");
  Series d =
      seriesFrom(smooth - 1, k.size(), [&](size_t i) { return meanOf(Values(k).subspan(i + 1 - smooth, smooth)); });
  return outputs(std::move(k), std::move(d));
}

Outputs volRatio(CandleSpan bars, const Params& p) {
  // The mean includes the current candle: volumes 10, 10, 10 and 50 with a period of 4 give 50 /
  // 20 = 2.5.
  const Series mean = mv::sma(column(bars, &Candle::v), length(p));
  return outputs(seriesOf(bars.size(), [&](size_t i) { return mean[i] > 0 ? bars[i].v / mean[i] : UNKNOWN; }));
}

Outputs streak(CandleSpan bars, const Params&) {
  // The zeros are what ends a streak, since a place that is not written stays 0. Closes 5, 6, 7,
  // 7, 6 give 0, 1, 2, 0, 0 for `up` and 0, 0, 0, 0, 1 for `down`.
  Series down(bars.size());
  Series up(bars.size());
  for (size_t i = 1; i < bars.size(); ++i) {
    if (bars[i].c < bars[i - 1].c) down[i] = down[i - 1] + 1;
    if (bars[i].c > bars[i - 1].c) up[i] = up[i - 1] + 1;
  }
  return outputs(std::move(down), std::move(up));
}

Outputs hammer(CandleSpan bars, const Params&) {
  return outputs(seriesOf(bars.size(), [&](size_t i) {
    const Candle& bar = bars[i];
    const double range = bar.h - bar.l;
    const double lowerShadow = std::min(bar.o, bar.c) - bar.l;
    const double upperShadow = bar.h - std::max(bar.o, bar.c);
    // Without the test for a positive range a candle with one single price would pass, as 0 >= 0.
    // Low 90, open 97, close 99 and high 100 give shadows of 7 and 1, which count as a hammer.
    return range > 0 && lowerShadow >= 0.6 * range && upperShadow <= 0.15 * range;
  }));
}

Outputs engulfing(CandleSpan bars, const Params&) {
  Series bull(bars.size());
  Series bear(bars.size());
  for (size_t i = 1; i < bars.size(); ++i) {
    const Candle& previous = bars[i - 1];
    const Candle& bar = bars[i];
    // Only bodies are compared, and their edges may touch: a fall from 105 to 100 is engulfed by a
    // rise from 99 to 106.
    bull[i] = fell(previous) && rose(bar) && bar.o <= previous.c && bar.c >= previous.o;
    bear[i] = rose(previous) && fell(bar) && bar.o >= previous.c && bar.c <= previous.o;
  }
  return outputs(std::move(bull), std::move(bear));
}

Outputs trendVotes(CandleSpan bars, const Params& p) {
  const Series close = closes(bars);
  Series votes(bars.size());
  // Each parameter is taken as a horizon whatever its key, so adding any other kind of parameter
  // would add a vote.
  for (const auto& horizon : p) {
    const Series mean = mv::sma(close, static_cast<size_t>(horizon.value));
    // One unknown mean turns the total into NaN for good, so votes appear only once the longest
    // horizon is full; three horizons then give 0 to 3.
    for (size_t i = 0; i < bars.size(); ++i) votes[i] += std::isnan(mean[i]) ? UNKNOWN : close[i] > mean[i];
  }
  return outputs(std::move(votes));
}

/// Until a window is full, and throughout for a period of 0, the peak is that of all closes so far.
Outputs drawdown(CandleSpan bars, const Params& p) {
  const size_t n = length(p);
  // `rollingMax` advances in blocks of `n` and cannot take 0.
  Series peak = n > 0 ? rollingMax(closes(bars), n) : Series(bars.size(), UNKNOWN);
  // Stops at the first full window. Closes 100, 120, 90 in a growing window give 0, 0 and -25 per
  // cent.
  for (size_t i = 0; i < bars.size() && std::isnan(peak[i]); ++i) {
    peak[i] = i == 0 ? bars[0].c : std::max(peak[i - 1], bars[i].c);
  }
  return outputs(closeAgainst(bars, peak));
}

Outputs pivot(CandleSpan bars, const Params& p) {
  Swings found = swings(bars, length(p, "left"), length(p, "right"));
  // A swing shows up `right` candles after it happened and holds until the next one; before the
  // first the output is NaN.
  return outputs(carriedForward(std::move(found.top)), carriedForward(std::move(found.bottom)));
}

Outputs ichimoku(CandleSpan bars, const Params& p) {
  const Series high = column(bars, &Candle::h);
  const Series low = column(bars, &Candle::l);
  const auto midline = [&](std::string_view key) {
    return halfway(rollingMax(high, length(p, key)), rollingMin(low, length(p, key)));
  };
  const size_t shift = length(p, "kijun");
  Series tenkan = midline("tenkan");
  Series kijun = midline("kijun");
  // Built before `tenkan` and `kijun` are moved away. The delay means only past candles are used:
  // with `kijun` 26, candle 100 shows the value of candle 74.
  Series spanA = delayed(halfway(tenkan, kijun), shift);
  return outputs(std::move(tenkan), std::move(kijun), std::move(spanA), delayed(midline("senkou"), shift),
                 delayed(closes(bars), shift));
}

}  // namespace mv::calculate
