/*
 * Checks how bots are compared over quarter-long market windows and how calmer variants of holding
 * are measured over a whole history and again from its peak. Flat or nearly smooth candles make
 * the expected totals computable by hand. Gaps, late funding and a planted crash then show which
 * windows or reruns drop out and which figures must stay the same.
 */
#include <gtest/gtest.h>

#include "bots/bots-json.h"
#include "support/dates.h"
#include "tests/support/fake-exchanges.h"
#include "tests/support/plain-bars.h"

namespace mv::test {
namespace {

constexpr int kFourHours = 14400;

TEST(RegimeWindows, AreWholeAndAGapCostsOnlyItsOwnWindow) {
  // 2400 candles hold four windows of 540, or 90 days each, and the last 240 are left out. Candle
  // 1079 is the last of the second window; without it that window is lost, while the third still
  // starts at day 180 instead of sliding.
  Candles bars = flatBars(size_t{400} * 6, 100, kFourHours);
  ASSERT_EQ(windows(bars).size(), 4U);
  for (const CandleSpan window : windows(bars)) EXPECT_EQ(window.size(), 540U);
  bars.erase(bars.begin() + 1079);
  ASSERT_EQ(windows(bars).size(), 3U);
  EXPECT_EQ(windows(bars)[1].front().t, 180 * kDaySec);
  EXPECT_TRUE(windows(flatBars(1, 100)).empty());
}

TEST(Regime, NeedsMoreThanAFifth) {
  // Only open and close matter: the high of 200 and low of 50 change nothing, and a move of
  // exactly 20 % is still flat.
  const std::pair<double, Regime> cases[] = {
      {120, Regime::flat}, {120.1, Regime::up}, {80, Regime::flat}, {79.9, Regime::down}};
  for (auto [close, regime] : cases) EXPECT_EQ(regimeOf(barsOf({{100, 200, 50, close}})), regime) << close;
}

TEST(BotsByRegime, RunsCarryOnlyWhereItsDataCoverTheWindow) {
  const Candles spot = flatBars(size_t{4} * 540, 100, kFourHours);
  // Funding starts a day into the first window and the perpetual lacks 55 of the last window's 540
  // candles, so carry is left to the two windows between. With a zero rate it never enters and
  // earns 0, while holding loses slippage and fee.
  const CandleSpan perp = CandleSpan(spot).first(4 * 540 - 55);
  const Funding funding = {{kDaySec, 0}};
  const auto rows = botsByRegime(spot, perp, funding, {.ppy = 2190});
  const Json table = toJson(rows);

  EXPECT_EQ(totalsOf(rows, Bot::carry).bot, (Series{0, 0}));
  EXPECT_TRUE(table["windows"][0]["carry"].is_null() && table["windows"][3]["carry"].is_null());
  EXPECT_NEAR(*rows[0].total(Bot::dca), *rows[0].total(Bot::hold), 1e-12) << "the whole budget is spent in a window";
  EXPECT_NEAR(toNumber(table["summary"]["flat"]["carry"]["vsHold"]), 1 - 1 / (1.0005 * 1.001), 1e-12);
  EXPECT_TRUE(table["summary"]["up"]["grid"].is_null());
}

TEST(VariantMetrics, FindTheDeepestFallItsRecoveryAndTheWorstYear) {
  const Candles bars = flatBars(6, 1, 200 * kDaySec);  // two candles in each of 1970, 1971 and 1972
  // The fall from 2 to 1 is made good at index 4, and recovery is counted from the trough: day 800
  // less day 400. The year 1971 goes from 2, the close of 1970, to 1.5. The span of 1000 days
  // gives the exponent 365 / 1000.
  const VariantMetrics m = metrics(Series{1.5, 2, 1, 1.5, 2, 3}, bars, 0);
  EXPECT_EQ(m.maxDrawdown, -0.5);
  EXPECT_EQ(m.peakI, 1U);
  EXPECT_EQ(m.recoveryDays, 400);
  EXPECT_EQ(m.worstYear.year, 1971);
  EXPECT_EQ(m.worstYear.ret, -0.25);
  EXPECT_NEAR(m.cagr, std::pow(3, 0.365) - 1, 1e-12);

  // This curve falls from the starting capital of 1, before any candle, so there is no peak index.
  const VariantMetrics sunk = metrics(Series{0.9, 0.8, 0.9, 0.9, 0.9, 0.9}, bars, 0);
  EXPECT_TRUE(!sunk.peakI && !sunk.recoveryDays && sunk.troughI == 1U);
  EXPECT_EQ(metrics(Series{1, 2, 3, 4, 5, 6}, bars, 0).recoveryDays, 0);
}

TEST(CompareVariants, RerunsEverythingFromThePeakWithWarmAverages) {
  Candles bars = randomWalk({.count = 1500, .drift = 0.002, .volatility = 0.001});
  // Works on a copy and halves one candle only, so the next candle is back on the old path. The
  // candles are captured by reference, so the calls must come before the resize below.
  const auto crashAt = [&](size_t day) {
    Candles crashed = bars;
    crashed[day].l = crashed[day].c = crashed[day].o / 2;
    return compareVariants(crashed);
  };
  const Comparison early = crashAt(1400);
  EXPECT_NEAR(static_cast<double>(early.peakStart), 1399, 2);
  EXPECT_NEAR(early.fromPeak.value().hold.metrics.maxDrawdown, -0.5, 0.01);
  // The order of the names is the order of the array, so calmer[2] below is dca. A fall of 0.15
  // where the price halves fits 30 % held in the coin.
  const auto& [share, sma, dca, ladder] = early.fromPeak->calmer;
  EXPECT_NEAR(share[0].metrics.maxDrawdown, -0.15, 0.04);
  EXPECT_GT(sma[2].metrics.trades, 0U) << "200 days are not left after the peak";
  EXPECT_EQ(early.whole.calmer[2][1].metrics.trades, 27U);
  EXPECT_FALSE(crashAt(1480).fromPeak);

  bars.resize(size_t{3} * 365);
  EXPECT_EQ(errorOf([&] { compareVariants(bars); }), "Нужно не меньше 3 лет истории");
}

TEST(CompareVariants, ChartsAtMost600PointsAndAlwaysTheLast) {
  // Every third of 1500 gives 500 indexes up to 1497, and the last candle makes 501. Every third
  // of 1798 ends on 1797 by itself. Every second of 1200 gives 600 up to 1198, so 1199 must fit in
  // without becoming a 601st.
  const std::pair<size_t, size_t> cases[] = {{600, 600}, {1200, 600}, {1500, 501}, {1798, 600}};
  for (auto [candles, points] : cases) {
    EXPECT_EQ(chartIndexes(candles).size(), points);
    EXPECT_EQ(chartIndexes(candles).back(), candles - 1);
  }
}

}  // namespace
}  // namespace mv::test
