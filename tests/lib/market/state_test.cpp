/*
 * Checks the market measures against hand-worked numbers: the window functions on four closes,
 * then the whole report on a made price history whose runs above and below the average are known
 * in advance.
 */
#include "market/state.h"

#include <gtest/gtest.h>

#include "tests/support/fake-host.h"
#include "tests/support/plain-bars.h"

namespace mv::test {
namespace {

TEST(MarketState, MeasuresItsWindows) {
  const std::vector<double> closes = {100, 200, 100, 400};
  EXPECT_TRUE(std::isnan(rollingVol(closes, 2)[1]));
  // The two log returns are ln 2 and -ln 2. Their sample deviation is ln 2 * sqrt(2), scaled to a
  // year by sqrt(365).
  EXPECT_NEAR(rollingVol(closes, 2)[2], std::log(2) * std::sqrt(2 * 365), 1e-12);
  EXPECT_EQ(efficiency(closes, 3)[3], 0.6);
  EXPECT_EQ(efficiency(std::vector<double>{5, 5}, 1)[1], 0);
  EXPECT_NEAR(bandWidth(closes, 2)[1], 4 * 50.0 / 150, 1e-12);
  EXPECT_EQ(percentileRank(std::vector<double>{kNaN, 1, 2, 3, 4}, 3), 0.5);
  EXPECT_TRUE(std::isnan(percentileRank(std::vector<double>{kNaN}, 3)));
}

TEST(MarketState, SetsThePresentTrendAgainstTheEarlierOnes) {
  // After 200 days at 100 the price alternates between 90 and 110, below and above its average.
  Candles bars = flatBars(200, 100);
  double price = 110;
  for (const int days : {10, 100, 50, 100, 80, 100, 40}) {
    for (int k = 0; k < days; ++k) bars.push_back({bars.back().t + 86400, price, price, price, price});
    price = 200 - price;
  }
  const Json state = marketState(bars);
  Json trend = state["trend"];
  trend.erase("gapPct");
  EXPECT_EQ(
      stringify(trend),
      R"({"above":true,"age":40,"since":55296000,"pastCount":3,"pastMedian":50,"reached":2,"longer":1,"switchesYear":4})");
  EXPECT_EQ(state["vol"]["level"], "низкая");
  // Of 680 candles, 481 have a 200-day average, and 451 of those have a candle 30 days later.
  // Above the average are 10 + 50 + 80 days and the first 10 of the present run: 150.
  EXPECT_EQ(state["forward"]["nAll"], 451);
  EXPECT_EQ(state["forward"]["nSame"], 150);
  EXPECT_EQ(state["forward"]["upSame"], 0);
  // A higher price follows only on the last 30 days of each of the three runs at 90.
  EXPECT_NEAR(toNumber(state["forward"]["upAll"]), 90.0 / 451, 1e-12);

  EXPECT_TRUE(member(marketState(flatBars(260, 1)), "forward").is_object());
  EXPECT_EQ(errorOf([] { marketState(flatBars(259, 1)); }),
            "Нужно хотя бы 260 дневных свечей (200 на среднюю и год сравнения)");
}

}  // namespace
}  // namespace mv::test
