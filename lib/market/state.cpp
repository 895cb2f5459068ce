/*
 * Summarises daily closes as a trend against the 200-day average, volatility, directness of
 * movement, band width and the returns that followed earlier days. Most measures are series made
 * by `overWindows`, aligned with the closes and NaN at the start, and `percentileRank` places the
 * latest value among the earlier ones. `marketState` checks the length first, which the helpers
 * rely on, then derives the sides of the average once and shares them between the trend and the
 * forward returns.
 */
#include "market/state.h"

#include <algorithm>
#include <cmath>

#include "support/error.h"
#include "support/json.h"
#include "support/sample.h"

namespace mv {
namespace {

using Numbers = std::span<const double>;
using Sides = std::span<const std::optional<bool>>;

constexpr size_t kMinBars = 260;
constexpr size_t kAverageDays = 200;
constexpr size_t kMonthDays = 30;
constexpr size_t kYearDays = 365;
constexpr double kSqueezeRank = 0.1;

/// `measure` of the `size` values that end at each one.
template <class Measure>
std::vector<double> overWindows(Numbers values, size_t size, Measure measure) {
  // The result keeps the length of the input, so indexes match the candles; with fewer values than
  // `size` it is all NaN. `size` must be at least 1, or `end - 1` would wrap.
  std::vector<double> measured(values.size(), kNaN);
  for (size_t end = size; end <= values.size(); ++end) measured[end - 1] = measure(values.subspan(end - size, size));
  return measured;
}

/// NaN, which is written as null, for a share of nothing.
double ratio(double part, double whole) { return whole > 0 ? part / whole : kNaN; }

// Compares the open spell with finished ones on the same side. `all` must not be empty. With past
// lengths 10, 40 and 90 and an age of 40, `reached` is 2 and `longer` is 1 / 2, as only one of
// those two went on.
Json trendOf(CandleSpan bars, std::span<const Spell> all, double average) {
  const Spell& now = all.back();
  std::vector<double> past;
  for (const Spell& spell : all.first(all.size() - 1)) {
    if (spell.above == now.above) past.push_back(static_cast<double>(spell.length));
  }
  const auto age = static_cast<double>(now.length);
  const auto reached = static_cast<double>(countOf(past, [&](double length) { return length >= age; }));
  // The test for the last year adds to the start instead of subtracting from the size, which would
  // wrap for histories shorter than 365 candles.
  return {{"above", now.above},
          {"age", now.length},
          {"gapPct", bars.back().c / average - 1},
          {"since", bars[now.start].t},
          {"pastCount", past.size()},
          {"pastMedian", medianOf(past)},
          {"reached", reached},
          {"longer", ratio(static_cast<double>(countOf(past, [&](double length) { return length > age; })), reached)},
          {"switchesYear", countOf(all, [&](const Spell& spell) { return spell.start + kYearDays >= bars.size(); })}};
}

// The last value is kept out of its own history.
double lastRank(Numbers values) { return percentileRank(values.first(values.size() - 1), values.back()); }

/// The last value, its rank among the earlier ones, and a word for the lowest and the highest quarter.
Json ranked(Numbers values, const char* low, const char* high) {
  const double rank = lastRank(values);
  // Ranks of exactly 0.25 and 0.75 get the middle word, and so does NaN.
  return {{"value", values.back()}, {"pct", rank}, {"level", rank < 0.25 ? low : rank > 0.75 ? high : "обычная"}};
}

Json forwardOf(Numbers closes, Sides above, size_t horizon) {
  std::vector<double> all;
  std::vector<double> same;
  // The last `horizon` days have no outcome yet. The sum also avoids an unsigned wrap when the
  // horizon exceeds the history.
  for (size_t i = 0; i + horizon < closes.size(); ++i) {
    if (!above[i]) continue;
    all.push_back(closes[i + horizon] / closes[i] - 1);
    if (above[i] == above.back()) same.push_back(all.back());
  }
  const auto upShare = [](Numbers returns) {
    return ratio(static_cast<double>(countOf(returns, [](double r) { return r > 0; })),
                 static_cast<double>(returns.size()));
  };
  // Neighbouring days share most of their forward window, so `independent` counts how many whole
  // horizons fit: 95 similar days at a horizon of 30 give 3. The integer division needs a horizon
  // above 0.
  return {{"horizon", horizon},      {"upSame", upShare(same)},
          {"upAll", upShare(all)},   {"medSame", medianOf(same)},
          {"medAll", medianOf(all)}, {"nSame", same.size()},
          {"nAll", all.size()},      {"independent", same.size() / horizon}};
}

}  // namespace

// Sample deviation of daily log returns, scaled to a year of 365 days: 0.02 a day is about 0.38 a
// year. The first close has no return, so the first known value stands at index `n`. `n` must be
// at least 2.
std::vector<double> rollingVol(Numbers closes, size_t n) {
  const auto logReturns = overWindows(closes, 2, [](Numbers pair) { return std::log(pair[1] / pair[0]); });
  return overWindows(logReturns, n, [&](Numbers window) {
    return std::sqrt(squaredDeviations(window) / static_cast<double>(n - 1) * kYearDays);
  });
}

std::vector<double> efficiency(Numbers closes, size_t n) {
  // `n` steps need `n + 1` closes. For 100, 102, 101, 103 the way is 5 and the progress 3, which
  // gives 0.6; a flat window gives 0 instead of 0 / 0.
  return overWindows(closes, n + 1, [](Numbers window) {
    double way = 0;
    for (size_t k = 1; k < window.size(); ++k) way += std::abs(window[k] - window[k - 1]);
    return way > 0 ? std::abs(window.back() - window.front()) / way : 0;
  });
}

std::vector<double> bandWidth(Numbers closes, size_t n) {
  return overWindows(closes, n, [&](Numbers window) {
    // The bands lie two deviations either side of the mean, hence 4. A mean of 100 with a
    // deviation of 2.5 gives 0.1.
    return 4 * std::sqrt(squaredDeviations(window) / static_cast<double>(n)) / meanOf(window);
  });
}

double percentileRank(Numbers history, double x) {
  if (std::isnan(x)) return kNaN;
  // NaN is never below `x`, and the second count takes it out of the divisor: for NaN, 1, 2, 3, 4
  // and an `x` of 3 the rank is 2 / 4.
  return ratio(static_cast<double>(countOf(history, [&](double past) { return past < x; })),
               static_cast<double>(countOf(history, [](double past) { return !std::isnan(past); })));
}

std::vector<Spell> spells(Sides above) {
  std::vector<Spell> found;
  for (size_t i = 0; i < above.size(); ++i) {
    if (!above[i]) continue;
    // A candle without a side does not end a spell. `start` is an index into all candles, while
    // `length` counts only those with a side.
    if (found.empty() || found.back().above != *above[i]) found.push_back({*above[i], i, 0});
    ++found.back().length;
  }
  return found;
}

Json marketState(CandleSpan bars, size_t horizon) {
  // With 260 candles at least 61 have an average, so there is a spell for `trendOf` to read.
  if (bars.size() < kMinBars) fail("Нужно хотя бы 260 дневных свечей (200 на среднюю и год сравнения)");
  std::vector<double> closes;
  for (const Candle& bar : bars) closes.push_back(bar.c);
  const std::vector<double> average = overWindows(closes, kAverageDays, meanOf);
  std::vector<std::optional<bool>> above(closes.size());
  // A close equal to its average counts as below. Earlier candles keep no side.
  for (size_t i = kAverageDays - 1; i < closes.size(); ++i) above[i] = closes[i] > average[i];
  const std::vector<double> widths = bandWidth(closes);

  return {
      {"t", bars.back().t},
      {"price", closes.back()},
      {"ma200", average.back()},
      {"trend", trendOf(bars, spells(above), average.back())},
      {"vol", ranked(rollingVol(closes, kMonthDays), "низкая", "высокая")},
      {"clean", ranked(efficiency(closes, kMonthDays), "пила", "чистое движение")},
      {"bands", {{"value", widths.back()}, {"pct", lastRank(widths)}, {"squeeze", lastRank(widths) < kSqueezeRank}}},
      {"forward", forwardOf(closes, above, horizon)}};
}

}  // namespace mv
