/*
 * Compares indicator values with independent sources: references that rescan their window at each
 * candle, results worked out by hand, and integer arithmetic. The candles come from random walks,
 * from plain lists of closes and, where the folder exists, from files of real prices. Most results
 * pass through near(), which lets rounding differ but not the places where a value is unknown;
 * where a tie decides, the comparison is exact. Further tests cut a series short to see that
 * earlier values stay, and ask the cache repeatedly for the same series to see that it hands back
 * the same object.
 */
#include "engine/indicators.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "tests/support/fake-exchanges.h"

namespace mv::test {
namespace {

using testing::NanSensitiveDoubleNear;
using testing::Pointwise;

constexpr double _ = UNKNOWN;

// Pointwise also demands equal length, and NaN matches only NaN, so an unknown value is accepted
// only where one is expected.
auto near(const Series& expected) { return Pointwise(NanSensitiveDoubleNear(1e-9), expected); }

/// Whole prices make equal highs, flat windows and ties between rows common; some candles have no range or no volume.
Candles coarseCandles() {
  Candles bars = randomWalk({.count = 400, .seed = 5, .firstPrice = 60});
  for (size_t i = 0; i < bars.size(); ++i) {
    Candle& bar = bars[i];
    bar = {bar.t,
           std::round(bar.o),
           std::round(bar.h),
           std::round(bar.l),
           std::round(bar.c),
           i % 7 ? std::round(bar.v / 500) : 0};
    // Thirty flat candles fill whole windows of 20, so the references reach their branches for no
    // range and no path. The thirty without volume do the same for a total of zero.
    if (i >= 100 && i < 130) bar = {bar.t, 55, 55, 55, 55, 1};
    if (i >= 200 && i < 230) bar.v = 0;
  }
  return bars;
}

/// Each candle opens at the previous close and reaches 1 beyond its body.
Candles throughCloses(const Series& closes) {
  Candles bars;
  for (const double c : closes) {
    const double o = bars.empty() ? c : bars.back().c;
    bars.push_back({0, o, std::max(o, c) + 1, std::min(o, c) - 1, c, static_cast<double>(bars.size() + 1)});
  }
  return bars;
}

// The references rescan their window at every candle, just as the definitions read.

double highest(CandleSpan bars, double Candle::*field = &Candle::h) {
  double most = -kInfinity;
  for (const Candle& bar : bars) most = std::max(most, bar.*field);
  return most;
}

double lowest(CandleSpan bars) {
  double least = kInfinity;
  for (const Candle& bar : bars) least = std::min(least, bar.l);
  return least;
}

double midline(CandleSpan upToNow, size_t n) {
  return upToNow.size() < n ? _ : (highest(upToNow.last(n)) + lowest(upToNow.last(n))) / 2;
}

double efficiency(CandleSpan bars, size_t n) {
  // Six steps need seven closes. A window whose close never moves has a path of zero and counts as
  // 0, not as unknown.
  if (bars.size() <= n) return _;
  const CandleSpan window = bars.last(n + 1);
  double path = 0;
  for (size_t i = 1; i <= n; ++i) path += std::abs(window[i].c - window[i - 1].c);
  return path == 0 ? 0 : std::abs(window[n].c - window[0].c) / path;
}

Series naiveEr(CandleSpan bars) {
  const double value = efficiency(bars, 6);
  double known = 0;
  double below = 0;
  // The current value is counted among the known ones but is never below itself. With 26 candles
  // the sizes 7 to 26 give 20 values, so that is the first candle with a rank.
  for (size_t size = 7; size <= bars.size(); ++size, ++known) below += efficiency(bars.first(size), 6) < value;
  return {value, known >= 20 ? below / known : _};
}

Series naivePivot(CandleSpan bars) {
  Series last = {_, _};
  // A pivot needs two later candles, so the first can show once there are six, at index 3. The
  // comparisons are strict: equal highs or lows make no pivot, and the last one found stays in
  // force.
  for (size_t c = 3; c + 2 < bars.size(); ++c) {
    const CandleSpan left = bars.subspan(c - 3, 3);
    const CandleSpan right = bars.subspan(c + 1, 2);
    if (bars[c].h > std::max(highest(left), highest(right))) last[0] = bars[c].h;
    if (bars[c].l < std::min(lowest(left), lowest(right))) last[1] = bars[c].l;
  }
  return last;
}

Series naiveProfile(CandleSpan all) {
  constexpr int rows = 12;
  if (all.size() < 20) return {_, _, _, _};
  const CandleSpan bars = all.last(20);
  const double lo = lowest(bars);
  const double step = (highest(bars) - lo) / rows;
  if (step == 0) return {_, _, _, _};
  const auto rowOf = [&](double price) {
    // The highest price lies on the upper edge and would fall into row 12; the clamp puts it into
    // row 11.
    return std::clamp(static_cast<int>(std::floor((price - lo) / step)), 0, rows - 1);
  };
  // The rows beyond both ends hold -1, less than a real row can, so the widening below does not
  // step outside while a real row is left.
  std::map<int, double> volume = {{-1, -1}, {rows, -1}};
  double total = 0;
  for (const Candle& bar : bars) {
    total += bar.v;
    for (int row = rowOf(bar.l); row <= rowOf(bar.h); ++row) {
      const double overlap = std::min(bar.h, lo + (row + 1) * step) - std::max(bar.l, lo + row * step);
      // A candle spreads its volume evenly over its range: one from 10 to 14 with volume 8 gives 2
      // to each unit of price. A candle without range gives everything to its single row, where
      // the formula would divide by zero.
      volume[row] += bar.h == bar.l ? bar.v : bar.v / (bar.h - bar.l) * std::max(overlap, 0.0);
    }
  }
  if (total == 0) return {_, _, _, _};
  const double close = bars.back().c;
  // Of rows with equal volume the one nearest the close wins. If two are equally near, the lower
  // stays, since only a greater merit replaces it.
  const auto merit = [&](int row) { return std::pair(volume[row], -std::abs(row - rowOf(close))); };
  int poc = 0;
  for (int row = 0; row < rows; ++row) poc = merit(row) > merit(poc) ? row : poc;
  int top = poc;
  int bottom = poc;
  // The area grows by the heavier neighbour, the upper one on a tie, until it holds 70% of the
  // volume. The 1e-9 keeps a rounding error from adding a row when that share is met exactly.
  for (double held = volume[poc]; held < total * (0.7 - 1e-9);) {
    held += volume[volume[top + 1] >= volume[bottom - 1] ? ++top : --bottom];
  }
  const double price = lo + (poc + 0.5) * step;
  return {price, lo + (top + 1) * step, lo + bottom * step, (close / price - 1) * 100};
}

TEST(Indicators, FastOnesEqualTheirNaiveDefinitions) {
  const struct {
    const char* id = nullptr;
    Params params;
    Series (*outputsAtLast)(CandleSpan upToNow) = nullptr;
  } cases[] = {
      {"donchian",
       {{"period", 7}},
       [](CandleSpan bars) -> Series {
         if (bars.size() < 8) return {_, _, _};
         const CandleSpan before = bars.last(8).first(7);
         return {highest(before), lowest(before), midline(before, 7)};
       }},
      {"ichimoku",
       {{"tenkan", 3}, {"kijun", 5}, {"senkou", 11}},
       [](CandleSpan bars) -> Series {
         // The last three outputs see the series as it stood five candles ago. The min keeps the
         // unsigned subtraction from wrapping around while there are fewer than five.
         const CandleSpan old = bars.first(bars.size() - std::min<size_t>(5, bars.size()));
         return {midline(bars, 3), midline(bars, 5), (midline(old, 3) + midline(old, 5)) / 2, midline(old, 11),
                 old.empty() ? _ : old.back().c};
       }},
      {"stoch",
       {{"period", 9}, {"smooth", 1}},
       [](CandleSpan bars) -> Series {
         if (bars.size() < 9) return {_, _};
         const double range = highest(bars.last(9)) - lowest(bars.last(9));
         return Series(2, range == 0 ? 50 : (bars.back().c - lowest(bars.last(9))) / range * 100);
       }},
      {"drawdown",
       {{"period", 30}},
       [](CandleSpan bars) -> Series {
         // Until 30 candles exist the peak is taken from those there are. The case with period 0
         // looks back to the first candle.
         return {(bars.back().c / highest(bars.last(std::min<size_t>(30, bars.size())), &Candle::c) - 1) * 100};
       }},
      {"drawdown",
       {{"period", 0}},
       [](CandleSpan bars) -> Series { return {(bars.back().c / highest(bars, &Candle::c) - 1) * 100}; }},
      {"er", {{"period", 6}, {"warmup", 20}}, naiveEr},
      {"pivot", {{"left", 3}, {"right", 2}}, naivePivot},
      {"vprofile", {{"window", 20}, {"rows", 12}}, naiveProfile},
  };
  for (const Candles& bars : {coarseCandles(), randomWalk({.count = 200})}) {
    for (const auto& [id, params, outputsAtLast] : cases) {
      const Outputs outputs = computeIndicator(id, bars, params);
      for (size_t i = 0; i < bars.size(); ++i) {
        const Series actual = seriesOf(outputs.size(), [&](size_t output) { return outputs[output][i]; });
        // The definition is given the candles up to i only, so a fast value that used later ones
        // would not match.
        ASSERT_THAT(actual, near(outputsAtLast(std::span(bars).first(i + 1)))) << id << " at " << i;
      }
    }
  }
}

TEST(Indicators, MatchValuesWorkedOutByHand) {
  // Highs 11 13 13 16 16, lows 9 9 10 10 14, true ranges 2 4 3 6 2, volumes 1 to 5.
  const Candles bars = throughCloses({10, 12, 11, 15, 15});
  const Params two = {{"period", 2}};
  // Smoothed averages start as a plain mean: ATR begins at (2 + 4) / 2 = 3, then becomes (3 + 3) /
  // 2 = 3, (3 + 6) / 2 = 4.5 and (4.5 + 2) / 2 = 3.25. RSI first averages the gains 2 and 0 to 1
  // and the losses 0 and 1 to 0.5, which gives 1 / 1.5 of 100.
  const struct {
    const char* id;
    Params params;
    Outputs expected;
  } cases[] = {
      {"sma", two, {{_, 11, 11.5, 13, 15}}},
      {"ema", {{"period", 3}}, {{_, _, 11, 13, 14}}},
      {"rsi", two, {{_, _, 200.0 / 3, 1000.0 / 11, 1000.0 / 11}}},
      {"atr", two, {{_, 3, 3, 4.5, 3.25}}},
      {"atr_pct", two, {{_, 25, 300.0 / 11, 30, 65.0 / 3}}},
      {"adx", two, {{_, _, 100, 100, 100}, {_, 100.0 / 3, 50.0 / 3, 175 / 4.5, 87.5 / 3.25}, {_, 0, 0, 0, 0}}},
      {"bollinger",
       {{"period", 2}, {"k", 2}},
       {{_, 11, 11.5, 13, 15},
        {_, 13, 12.5, 17, 15},
        {_, 9, 10.5, 9, 15},
        {_, 0.75, 0.25, 0.75, _},
        {_, 400.0 / 11, 200 / 11.5, 800.0 / 13, 0}}},
      {"macd",
       {{"fast", 2}, {"slow", 3}, {"signal", 2}},
       {{_, _, 0, 2.0 / 3, 5.0 / 9}, {_, _, _, 1.0 / 3, 13.0 / 27}, {_, _, _, 1.0 / 3, 2.0 / 27}}},
      {"vwap", {{"period", 5}}, {{_, _, _, _, 589.0 / 45}, {_, _, _, _, (675.0 / 589 - 1) * 100}}},
      {"obv", {}, {{0, 2, -1, 3, 3}}},
      {"roc", two, {{_, _, 10, 25, 400.0 / 11}}},
      {"vol_ratio", two, {{_, 2 / 1.5, 3 / 2.5, 4 / 3.5, 5 / 4.5}}},
      {"streak", {}, {{0, 0, 1, 0, 0}, {0, 1, 0, 1, 0}}},
      {"engulfing", {}, {{0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}}},
      {"trend_votes", {{"h1", 2}, {"h2", 2}, {"h3", 3}, {"h4", 3}, {"h5", 3}}, {{_, _, 0, 5, 3}}},
  };
  for (const auto& [id, params, expected] : cases) {
    const Outputs outputs = computeIndicator(id, bars, params);
    ASSERT_EQ(outputs.size(), expected.size()) << id;
    for (size_t i = 0; i < outputs.size(); ++i) EXPECT_THAT(outputs[i], near(expected[i])) << id << " output " << i;
  }
  EXPECT_THAT(computeIndicator("rsi", throughCloses({1, 2, 3, 4}), two)[0], near({_, _, 100, 100}));
  // Directional moves +2 then -4 against 0.5 and 2: DX 100, then 60.
  EXPECT_THAT(computeIndicator("adx", throughCloses({10, 12, 6}), two)[0], near({_, _, 80}));
  // The first shape has a body of 1 above a lower shadow of 8. The others have no body, a shadow
  // no longer than the body of 5, and no range at all; none of them counts.
  const Candles shapes = {{0, 8, 10, 0, 9}, {0, 8, 10, 0, 8}, {0, 5, 10, 0, 10}, {0, 5, 5, 5, 5}};
  EXPECT_THAT(computeIndicator("hammer", shapes)[0], near({1, 0, 0, 0}));
}

TEST(Indicators, VarianceRatioAndVolatilityTellAZigzagFromARandomWalk) {
  // The log returns alternate between +0.03 and -0.03. Four of them have a mean of 0 and a
  // deviation of 0.03, so rvol is 3 percent. Three in a row add up to one step, so their variance
  // is that of one step, not three: the ratio is 1/3, first known at index 33, window plus q.
  const Candles zigzag = throughCloses(seriesOf(40, [](size_t i) { return i % 2 ? 100 * std::exp(0.03) : 100; }));
  EXPECT_NEAR(computeIndicator("rvol", zigzag, {{"period", 4}})[0][4], 3, 1e-9);
  const Series ratio = computeIndicator("var_ratio", zigzag, {{"window", 30}, {"q", 3}})[0];
  EXPECT_THAT(std::span(ratio).subspan(32, 2), near({_, 1.0 / 3}));
  EXPECT_NEAR(computeIndicator("var_ratio", randomWalk({.count = 1005}), {{"window", 1000}})[0].back(), 1, 0.15);
}

TEST(Indicators, AveragesPassOverUnknownValues) {
  const Series x = {1, 3, _, 5, 7, 9};
  // A window that touches the gap has no mean, while rma goes on from its last value once the gap
  // is past: (2 + 5) / 2 = 3.5.
  EXPECT_THAT(sma(x, 2), near({_, 2, _, _, 6, 8}));
  EXPECT_THAT(rma(x, 2), near({_, 2, _, 3.5, 5.25, 7.125}));
}

/// -1, 0 or +1 as the close lies below, on or above the mean of its window.
int sideOfMean(double close, double mean) { return (close > mean) - (close < mean); }

TEST(Indicators, AWindowHoldsNothingOfTheValuesThatLeftIt) {
  // A fall from 250.00 by 0.37 a candle, then ten closes whose sum is exactly ten times the last, 24.82.
  std::vector<long> cents;
  for (long k = 0; k < 100; ++k) cents.push_back(25000 - 37 * k);
  for (const long last : {2510, 2430, 2560, 2490, 2440, 2520, 2470, 2450, 2468, 2482}) cents.push_back(last);
  const Series closes = seriesOf(cents.size(), [&](size_t i) { return static_cast<double>(cents[i]) / 100; });
  for (const size_t n : {3, 10}) {
    const Series mean = sma(closes, n);
    for (size_t i = n - 1; i < closes.size(); ++i) {
      long sum = 0;
      for (size_t k = i + 1 - n; k <= i; ++k) sum += cents[k];
      // Multiplying the close by n instead of dividing the sum keeps the reference in integers. At
      // the last candle 10 * 2482 - 24820 is 0, so the mean must equal the close exactly; a
      // rounding error left over from the earlier, higher prices would put it on one side.
      const long exact = static_cast<long>(n) * cents[i] - sum;  // in cents, times n
      ASSERT_EQ(sideOfMean(closes[i], mean[i]), (exact > 0) - (exact < 0)) << n << " at " << i;
    }
  }
  EXPECT_EQ(computeIndicator("sma", throughCloses(closes), {{"period", 10}})[0].back(), 24.82);

  // Wild swings, then a steady climb of 0.125, which is efficient through and through.
  Series swingThenClimb =
      seriesOf(20, [](size_t i) { return 1000.1 * static_cast<double>(i % 2) + 0.3 * static_cast<double>(i); });
  // 50 and 0.125 have exact binary forms, so within the climb the path equals the net move to the
  // last bit. Its 30 closes hold 24 windows of seven.
  for (int k = 1; k <= 30; ++k) swingThenClimb.push_back(50 + 0.125 * k);
  const Series efficiency = computeIndicator("er", throughCloses(swingThenClimb), {{"period", 6}})[0];
  EXPECT_THAT(std::span(efficiency).last(24), Pointwise(testing::Eq(), Series(24, 1)));

  // After heavy volumes, a window without any has no average to compare with, and equal volumes are each 1 of it.
  Candles bars = throughCloses(Series(45, 10));
  const double volumes[] = {1234.56, 789012.34, 0.7, 345678.9, 12.3};
  // With a period of 5, windows of zero volume end at candles 24 to 29, six of them, and windows
  // of 3.3 alone end at 34 to 44, eleven.
  for (size_t i = 0; i < bars.size(); ++i) bars[i].v = i < 20 ? volumes[i % 5] : i < 30 ? 0 : 3.3;
  const Series ratio = computeIndicator("vol_ratio", bars, {{"period", 5}})[0];
  EXPECT_THAT(std::span(ratio).subspan(24, 6), near(Series(6, _)));
  EXPECT_THAT(std::span(ratio).last(11), Pointwise(testing::Eq(), Series(11, 1)));
}

/// A decimal of the candle files in units of 10^-8, exactly.
__int128 decimalOf(std::string_view text) {
  // Without a point both minima give the end of the text, so substr stays within range and there
  // are no decimals. 24.82 becomes 2482 with two decimals, then six factors of ten make it
  // 2482000000.
  const size_t point = std::min(text.find('.'), text.size());
  const std::string digits =
      std::string(text.substr(0, point)) + std::string(text.substr(std::min(point + 1, text.size())));
  const size_t decimals = text.size() - std::min(point + 1, text.size());
  EXPECT_LE(decimals, 8U) << text;
  __int128 value = std::stoll(digits);
  for (size_t k = decimals; k < 8; ++k) value *= 10;
  return value;
}

TEST(Indicators, TheAveragesOfRealDailyCandlesMeetTheirClosesWhereExactArithmeticDoes) {
  const std::filesystem::path folder = MARKET_DIR;
  if (!std::filesystem::exists(folder)) GTEST_SKIP() << "there are no real candles in " << folder;
  size_t files = 0;
  size_t ties = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("binance_") || !name.ends_with("_1D.csv")) continue;
    ++files;
    std::ifstream file(entry.path());
    std::string line;
    std::getline(file, line);
    ASSERT_EQ(line, "t,o,h,l,c,v") << name;
    // Closes and volumes, as the exchanges' numbers read and as exact decimals.
    std::array<Series, 2> read;
    std::array<std::vector<__int128>, 2> exact;
    while (std::getline(file, line)) {
      const std::vector<std::string_view> fields = split(line, ',');
      ASSERT_EQ(fields.size(), 6U) << name;
      for (size_t column = 0; column < 2; ++column) {
        read[column].push_back(std::stod(std::string(fields[4 + column])));
        exact[column].push_back(decimalOf(fields[4 + column]));
      }
    }
    for (size_t column = 0; column < 2; ++column) {
      std::vector<__int128> sums = {0};
      for (const __int128 value : exact[column]) sums.push_back(sums.back() + value);
      for (const size_t n : {2, 3, 5, 10, 20, 50, 100, 200}) {
        const Series mean = sma(read[column], n);
        for (size_t i = n - 1; i < mean.size(); ++i) {
          // sums has one entry more than there are candles, so the difference of its two entries
          // is the sum of the n values ending at i. In 128-bit integers the sign of beyond is free
          // of rounding.
          const __int128 beyond = static_cast<__int128>(n) * exact[column][i] - (sums[i + 1] - sums[i + 1 - n]);
          ties += beyond == 0;
          ASSERT_EQ(sideOfMean(read[column][i], mean[i]), (beyond > 0) - (beyond < 0))
              << name << (column ? " volume" : " close") << " over " << n << " at " << i;
        }
      }
    }
  }
  EXPECT_GE(files, 8U);
  // Exact ties are where a rounding error would show, so enough of them must have been met.
  EXPECT_GT(ties, 50U);
}

TEST(Indicators, ExpandingRankOrdersNegativesAndBothZerosAsEqual) {
  const Series x = {0.5, -2, -0.0, 0, -7, 3, _, -2, 0, 1e300, -1e-300, -0.0};
  Series naive(x.size(), _);
  for (size_t i = 0; i < x.size(); ++i) {
    if (std::isnan(x[i])) continue;
    double known = 0;
    double below = 0;
    for (size_t k = 0; k <= i; ++k) {
      known += !std::isnan(x[k]);
      // Comparisons with NaN are false, so a gap is not counted as below, and -0.0 is not below 0.
      // For the 0 at index 3 only -2 is lower among four known values: 0.25.
      below += x[k] < x[i];
    }
    naive[i] = below / known;
  }
  EXPECT_THAT(expandingRank(x, 1), near(naive));
}

TEST(Indicators, UnsmoothedStochasticLinesNeverCross) {
  const Outputs lines = computeIndicator("stoch", randomWalk({}), {{"smooth", 1}});
  // The comparison starts at 13 because NaN does not equal itself, so unknown values at the start
  // would fail it.
  EXPECT_TRUE(std::equal(lines[0].begin() + 13, lines[0].end(), lines[1].begin() + 13));
}

TEST(Divergence, IsFlaggedOnTheConfirmingCandleWithinTheGap) {
  Candles bars;
  // Lows turn at indexes 1, 3, 5 and 9, highs at 2 and 4, each confirmed one candle later. The low
  // falls from 5 to 4 while the oscillator rises from 20 to 30: bull at 4. Then the low rises to 6
  // while it drops to 10: hbull at 6. The high goes from 8 to 9 while it falls from 70 to 60: bear
  // at 5.
  for (const double price : {9, 5, 8, 4, 9, 6, 7, 7, 7, 3, 9}) bars.push_back({0, price, price, price, price});
  const Series osc = {0, 20, 70, 30, 60, 10, 0, 0, 0, 50, 0};
  const Divergence found = divergence(bars, osc, {.left = 1, .right = 1, .maxGap = 3});
  EXPECT_THAT(found.bull, near({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_THAT(found.hbull, near({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_THAT(found.bear, near({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_THAT(found.hbear, near(Series(11)));
  EXPECT_THAT(found.low, near({_, _, 5, 5, 4, 4, 6, 6, 6, 6, 3}));
  EXPECT_THAT(found.high, near({_, _, _, 8, 8, 9, 9, 9, 9, 9, 9}));
  // The lows at indexes 5 and 9 are four candles apart, too far for a gap of 3. With 4 allowed,
  // price falls from 6 to 3 while the oscillator rises from 10 to 50.
  EXPECT_EQ(divergence(bars, osc, {.left = 1, .right = 1, .maxGap = 4}).bull.back(), 1);
}

TEST(Indicators, NoneLooksAheadOrStumblesOnAShortSeries) {
  const Candles bars = randomWalk({.count = 1100});
  ASSERT_FALSE(indicators().empty());
  for (const Indicator& indicator : indicators()) {
    const Outputs whole = computeIndicator(indicator.id, bars);
    ASSERT_EQ(whole.size(), indicator.outputs.size()) << indicator.id;
    for (const size_t cut : {0, 1, 19, 333, 1050}) {
      const Outputs early = computeIndicator(indicator.id, std::span(bars).first(cut));
      for (size_t k = 0; k < whole.size(); ++k) {
        const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        // With both ends given, std::equal also compares lengths, so even an empty series must
        // yield each output at the length of its input.
        EXPECT_TRUE(std::equal(early[k].begin(), early[k].end(), whole[k].data(), whole[k].data() + cut, same))
            << indicator.id << " cut at " << cut;
        EXPECT_TRUE(std::isfinite(whole[k].back())) << indicator.id;
      }
    }
  }
}

TEST(IndicatorCache, ComputesOnceWhatIsAskedForAgainAndAgain) {
  // Long enough that some twenty series fill the cache.
  const Candles bars = randomWalk({.count = 100'000});
  IndicatorCache cache(bars);
  const auto kept = cache.outputs(indicatorById("sma"), {{"period", 2}});
  const auto dropped = cache.outputs(indicatorById("ema"), {{"period", 2}});
  for (double period = 3; period < 40; ++period) {
    EXPECT_NE(cache.outputs(indicatorById("sma"), {{"period", period}}), kept);
    // Asking again in each round keeps this entry in recent use while 37 other periods pass
    // through the cache.
    EXPECT_EQ(cache.outputs(indicatorById("sma"), {{"period", 2}}), kept);
  }
  // Only the test's own pointer is left, so the cache has let go of the entry that was not asked
  // for again.
  EXPECT_EQ(dropped.use_count(), 1);
}

TEST(IndicatorCache, KeepsEveryPeriodOfASearchThatWalksAGridOfTwoAverages) {
  const Candles bars = randomWalk({.count = 20'000});
  IndicatorCache cache(bars);
  const Indicator& sma = indicatorById("sma");
  std::map<double, std::shared_ptr<const Outputs>> first;
  for (double fast = 5; fast < 45; ++fast) {
    for (double slow = 60; slow < 210; slow += 6) {
      for (const double period : {fast, slow}) {
        const auto outputs = cache.outputs(sma, {{"period", period}});
        // The map keeps the first result of each period alive, so one computed again cannot land
        // at the same address and pass. The grid has 40 fast and 25 slow periods, so 65 series
        // must stay cached together.
        EXPECT_EQ(first.try_emplace(period, outputs).first->second, outputs) << "computed again: " << period;
      }
    }
  }
}

}  // namespace
}  // namespace mv::test
