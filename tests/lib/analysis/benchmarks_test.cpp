/*
 * Pins the benchmark curves to values worked out by hand on four coin candles and a BTC series
 * that starts one candle late and skips another. The same two series go through alignment,
 * conversion between USDT and BTC and the cash benchmark, so the figures of one test explain those
 * of the next. The remaining tests cover the errors for absent BTC prices, a ruined account, and
 * the search for the share of the coin that gives a wanted drawdown.
 */
#include "analysis/benchmarks.h"

#include <gmock/gmock.h>

#include "tests/support/fake-host.h"

namespace mv {
namespace {

using test::errorOf;
using testing::ElementsAre;
using testing::HasSubstr;

auto isNear(const Series& expected) { return testing::Pointwise(testing::DoubleNear(1e-12), expected); }

// Volume 1 tells a real candle from a filled gap, to which alignBars gives volume 0.
Candle candle(double t, double open, double close) { return {.t = t, .o = open, .c = close, .v = 1}; }

const Candles kCoin = {candle(1, 10, 10), candle(2, 10, 20), candle(3, 20, 20), candle(4, 20, 10)};
const Candles kLateBtc = {candle(2, 100, 200), candle(4, 200, 50)};
const Costs kFree{.feePct = 0, .slipPct = 0};

TEST(AlignBars, FillsGapsFlatAndLeavesTheStartEmpty) {
  const AlignedBars aligned = alignBars(kCoin, kLateBtc);
  EXPECT_EQ(missingAtStart(aligned), 1);
  EXPECT_THAT((Series{aligned[2]->t, aligned[2]->o, aligned[2]->c, aligned[2]->v}), ElementsAre(3, 200, 200, 0));
  EXPECT_EQ(aligned[3]->c, 50);
  EXPECT_EQ(alignBars(kCoin, Candles{candle(-1, 5, 6), candle(0, 6, 7)})[0]->o, 7) << "the latest earlier close";
}

TEST(Benchmarks, AUsdtPairReportedInBtc) {
  const BenchSet bench = benchmarksFor(kCoin, kLateBtc, kFree, Currency::usdt, Currency::btc, Benchmark::cash);
  // The rate is the first BTC open over the current close: 100/200 = 0.5, then 100/50 = 2, and 1
  // while BTC has no price. The coin's capital of 1, 2, 2, 1 in USDT thus becomes 1, 1, 1, 2 in
  // BTC.
  EXPECT_THAT(bench.fx, ElementsAre(1, 0.5, 0.5, 2));
  EXPECT_THAT(bench.coin, isNear({0, 0, 0, 1}));
  EXPECT_THAT(bench.btc, isNear({0, 0, 0, 0})) << "BTC stands still when counted in BTC";
  EXPECT_THAT(bench.cash, isNear({0, -0.5, 0, 3}));
  EXPECT_THAT(bench.notes,
              ElementsAre(HasSubstr("первые 1 свечей пересчёт в BTC"), HasSubstr("первые 1 свечей эталоны")));
}

TEST(Benchmarks, CashOfABtcPairSellsTheBtcAndEarnsTheYield) {
  const Costs costs{.feePct = 1, .slipPct = 2, .ppy = 1, .cashYieldPct = 10};
  const BenchSet bench = benchmarksFor(kCoin, kLateBtc, costs, Currency::btc, Currency::usdt, Benchmark::coin);
  // The sale waits for the first BTC price, so the first return is 0; the second holds the fee,
  // the slippage and one period's yield together.
  EXPECT_THAT(bench.cash, isNear({0, 0.99 * 0.98 * 1.1 - 1, 0.1, 0.1}));
  EXPECT_THAT(bench.btc, isNear({0, 1, 0, -0.75}));
}

TEST(Benchmarks, ConversionNeedsBtcPrices) {
  EXPECT_THAT(errorOf([] { fxFactor({}, Currency::usdt, Currency::btc); }), HasSubstr("нужны свечи BTCUSDT"));
  EXPECT_THAT(errorOf([] { fxFactor(AlignedBars(3), Currency::usdt, Currency::btc); }), HasSubstr("Нет цен BTCUSDT"));
  EXPECT_THAT(errorOf([] { buildBenchmarks(kCoin, {}, kFree, Currency::btc); }), HasSubstr("Для эталона «кэш»"));
}

TEST(ConvertReturns, ARuinedAccountStaysAtZero) {
  // The first return is (1 + 1) * 2 - 1 = 3. After the loss of everything, a ratio of capitals
  // would be 0/0, so the later returns must be 0 whatever the rate does.
  EXPECT_THAT(convertReturns({1, -1, 0, 0}, Series{2, 1, 3, 1}), ElementsAre(3, -1, 0, 0));
}

TEST(DilutedMatch, FindsTheShareWithTheTargetDrawdown) {
  const Candles halving = {candle(1, 10, 10), candle(2, 10, 5)};
  const DilutedMatch match = dilutedMatch(halving, -0.15, kFree);
  EXPECT_NEAR(match.w, 0.3, 1e-4);
  EXPECT_FALSE(match.capped);
  // With share w the final capital is (1 - 0.5w) * 1.25; a drawdown of 0.15 from 1 makes it 0.85,
  // hence w = 0.64.
  EXPECT_NEAR(dilutedMatch(halving, -0.15, kFree, Series{1, 1.25}).w, 0.64, 1e-4) << "in the report currency";

  const DilutedMatch deeper = dilutedMatch(halving, -0.5, kFree);
  EXPECT_TRUE(deeper.capped);
  EXPECT_EQ(deeper.w, 1);

  const DilutedMatch none = dilutedMatch(halving, 0, {.ppy = 2, .cashYieldPct = 5});
  EXPECT_EQ(none.trades, 0);
  EXPECT_NEAR(none.curve.back(), 1.05, 1e-12) << "all in cash, which earns its yield without `cashFlat`";
}

}  // namespace
}  // namespace mv
