/*
 * Checks how a scan scores ideas over the last year and over a shared set of candles. The yearly
 * figures are compared with a market simple enough to work out by hand. The last test scores the
 * ideas once through a common ScanCandles and once alone through scanCombo, and demands identical
 * rows, so sharing the cache must not change any result.
 */
#include "analysis/scan.h"

#include <gmock/gmock.h>

#include "engine/engine-json.h"
#include "tests/lib/analysis/case.h"

namespace mv::test {
namespace {

TEST(Scan, TheLastYearAllowsADayOfSlack) {
  // The year starts at count - 365: 400 candles give 35. At 365 it starts at 0, where no earlier
  // close exists, and this is still accepted.
  const std::pair<int, std::optional<size_t>> cases[] = {{0, {}}, {364, {}}, {365, 0}, {366, 1}, {400, 35}};
  for (const auto& [count, start] : cases) EXPECT_EQ(yearStart(randomWalk({.count = count})), start) << count;
}

TEST(Scan, MeasuresTheLastYearFromTheCloseBeforeIt) {
  // Flat, then rising over the last 73 candles: the idea is in the market for the last 72.
  Candles bars = randomWalk({.count = 500, .volatility = 0});
  // Each candle opens at the close before it and closes 1 higher, so the loop must run upwards;
  // the closes go from 101 to 173.
  for (size_t i = 427; i < 500; ++i) bars[i] = {bars[i].t, bars[i - 1].c, 200, 100, bars[i - 1].c + 1};
  const Costs costs{.feePct = 0, .slipPct = 0, .cashYieldPct = 4};
  IndicatorCache cache(bars);
  const LastYear year = scanCombo(cache, ideaById("sma_trend"), costs, buildBenchmarks(bars, {}, costs)).year.value();
  // The signal comes at the close of 101 and the purchase at the next open, also 101, hence
  // 173/101. The coin counts from the flat 100, and BTC equals it because no BTC candles were
  // given.
  EXPECT_THAT((Series{year.idea, year.coin, year.btc, year.cash, year.exposure}),
              testing::Pointwise(testing::DoubleNear(1e-9), {173.0 / 101 - 1, 0.73, 0.73, 0.04, 72.0 / 365}));
}

TEST(Scan, SumsUpWhoBeatBtcAndHowMuchTheyWereInTheMarket) {
  const LastYear years[] = {{.idea = 0, .btc = -0.2, .exposure = 0.25},
                            {.idea = 1, .btc = 0.5, .exposure = 0.5},
                            {.idea = 0.5, .btc = 0.5, .exposure = 1},
                            {.idea = UNKNOWN, .btc = 0.5, .exposure = 0}};
  // The unknown result is left out, which leaves three. Two beat BTC, as 0.5 against 0.5 is no
  // win, and 0.375 lies midway between their exposures of 0.25 and 0.5.
  EXPECT_THAT(yearBeatSummary(years), testing::FieldsAre(3, 2, 0.375, 1, 1));
}

/// Everything a scan row is made of, as text: numbers in their shortest exact form.
std::string textOf(const ScanScore& score) {
  // An absent year becomes null in the text, so a row with a year cannot equal one without.
  const auto yearOf = [&](double LastYear::*figure) { return score.year ? Json((*score.year).*figure) : Json(); };
  return stringify({{"params", toJson(score.params)},
                    {"stats", toJson(score.stats)},
                    {"weights", score.weights},
                    {"ruined", score.ruined},
                    {"year", Json::array({yearOf(&LastYear::idea), yearOf(&LastYear::coin), yearOf(&LastYear::btc),
                                          yearOf(&LastYear::cash), yearOf(&LastYear::exposure)})}});
}

TEST(Scan, RowsThatShareTheirCandlesAreTheRowsOfEachIdeaAlone) {
  // BTC's candles start later than the coin's, so the BTC benchmark stands still at first.
  const Candles coin = randomWalk({.count = 900, .seed = 3, .drift = 0.002, .volatility = 0.04});
  const Candles btc = randomWalk({.count = 700, .seed = 4});
  const Costs costs{.cashYieldPct = 5};
  for (const Currency report : {Currency::usdt, Currency::btc}) {
    const BenchSet bench = benchmarksFor(coin, btc, costs, Currency::usdt, report, Benchmark::btc);
    IndicatorCache shared(coin);
    // One object scores all ideas in turn, so anything that one idea leaves behind would show in
    // the next row.
    ScanCandles candles(shared, costs, bench);
    for (const Idea& idea : allIdeas()) {
      if (idea.needsBtcPair) continue;
      IndicatorCache alone(coin);
      EXPECT_EQ(textOf(candles.score(idea)), textOf(scanCombo(alone, idea, costs, bench))) << idea.id;
    }
  }
}

}  // namespace
}  // namespace mv::test
