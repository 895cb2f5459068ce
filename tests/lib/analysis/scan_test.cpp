#include "analysis/scan.h"

#include <gmock/gmock.h>

#include "tests/lib/analysis/case.h"

namespace mv::test {
namespace {

TEST(Scan, TheLastYearAllowsADayOfSlack) {
  const std::pair<int, std::optional<size_t>> cases[] = {{0, {}}, {364, {}}, {365, 0}, {366, 1}, {400, 35}};
  for (const auto& [count, start] : cases) EXPECT_EQ(yearStart(randomWalk({.count = count})), start) << count;
}

TEST(Scan, MeasuresTheLastYearFromTheCloseBeforeIt) {
  // Flat, then rising over the last 73 candles: the idea is in the market for the last 72.
  Candles bars = randomWalk({.count = 500, .volatility = 0});
  for (size_t i = 427; i < 500; ++i) bars[i] = {bars[i].t, bars[i - 1].c, 200, 100, bars[i - 1].c + 1};
  const Costs costs{.feePct = 0, .slipPct = 0, .cashYieldPct = 4};
  IndicatorCache cache(bars);
  const LastYear year = scanCombo(cache, ideaById("sma_trend"), costs, buildBenchmarks(bars, {}, costs)).year.value();
  EXPECT_THAT((Series{year.idea, year.coin, year.btc, year.cash, year.exposure}),
              testing::Pointwise(testing::DoubleNear(1e-9), {173.0 / 101 - 1, 0.73, 0.73, 0.04, 72.0 / 365}));
}

TEST(Scan, SumsUpWhoBeatBtcAndHowMuchTheyWereInTheMarket) {
  const LastYear years[] = {{.idea = 0, .btc = -0.2, .exposure = 0.25},
                            {.idea = 1, .btc = 0.5, .exposure = 0.5},
                            {.idea = 0.5, .btc = 0.5, .exposure = 1},
                            {.idea = UNKNOWN, .btc = 0.5, .exposure = 0}};
  EXPECT_THAT(yearBeatSummary(years), testing::FieldsAre(3, 2, 0.375, 1, 1));
}

}  // namespace
}  // namespace mv::test
