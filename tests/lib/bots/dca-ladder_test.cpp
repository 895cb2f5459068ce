/*
 * Checks two simple bots: one spends a budget in equal purchases at fixed intervals, the other
 * sells part of a holding after each rise. Purchases, sales and curves are all shares of the
 * starting capital, which counts as 1. Flat candles or three hand-made ones fix the expected
 * fills, and random walks confirm that the reported purchases add up to the reported curve.
 */
#include <gtest/gtest.h>

#include "bots/bots-json.h"
#include "tests/support/fake-exchanges.h"
#include "tests/support/plain-bars.h"

namespace mv::test {
namespace {

TEST(DcaAndLadderSettings, AreRefusedWithTheFirstFault) {
  // The budget is 50 here, so the default purchase does not fit, while one of exactly 50 does and
  // lets the check reach `every`.
  const auto dca = [](const char* given) { return errorOf([&] { normalizeDca(json(given), 50); }); };
  EXPECT_EQ(dca(R"({"amount":"x","every":0})"), "Сумма одной покупки больше нуля");
  EXPECT_EQ(dca("{}"), "Бюджет (капитал сессии) не меньше одной покупки");
  EXPECT_EQ(dca(R"({"amount":50,"every":1e99})"), "Покупка раз в N свечей: N от 1 до 1000");
  const auto ladder = [](const char* given) { return errorOf([&] { normalizeLadder(json(given)); }); };
  EXPECT_EQ(ladder(R"({"step":0,"part":0})"), "Рост до продажи: больше 0 и не больше 10000 %");
  EXPECT_EQ(ladder(R"({"part":0.5})"), "Продавать за раз: от 1 до 100 % позиции");
}

TEST(Dca, SpendsItsBudgetInEqualPartsAndThenTheRest) {
  const DcaResult tenths = dcaBacktest(flatBars(100, 10), {}, 1000);
  ASSERT_EQ(tenths.buys.size(), 10U);
  // Purchases fall on candles 0, 7, 14 and so on, so the tenth is at 9 * 7 = 63.
  EXPECT_EQ(tenths.buys.back().i, 63U);
  EXPECT_TRUE(tenths.done && !tenths.nextIn && tenths.nextAmount == 0);

  // Three purchases at 0, 7 and 14 use 900 of 1000. The next is due at candle 21, five after the
  // last one, 16, and can spend only the remaining tenth.
  const DcaResult thirds = dcaBacktest(flatBars(17, 10), {.amount = 300}, 1000);
  EXPECT_EQ(thirds.nextIn, 5U);
  EXPECT_NEAR(thirds.nextAmount, 0.1, 1e-15);
  EXPECT_NEAR(thirds.avgPrice.value(), 10 * 1.0005 * 1.001, 1e-12);
}

TEST(Dca, ShowsACandlesInterestInTheNextReturn) {
  const Costs costs{.feePct = 0, .slipPct = 0, .ppy = 1, .cashYieldPct = 10, .cashFlat = true};
  // Half the budget is spent at once and the other half earns 10 % during candle 0. That 0.05
  // appears only in the return of candle 1.
  const DcaResult run = dcaBacktest(flatBars(2, 10), {.amount = 500}, 1000, costs);
  EXPECT_EQ(run.strat[0], 0);
  EXPECT_NEAR(run.strat[1], 0.05, 1e-15);
}

TEST(Dca, ItsPurchasesAddUpToItsResult) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    const Candles bars = randomWalk({.count = 60, .seed = seed});
    const DcaResult run = dcaBacktest(bars, {.amount = 37.0 * seed, .every = static_cast<int>(seed)}, 1000);
    double value = 1;
    for (const MarketFill& buy : run.buys) {
      EXPECT_NEAR(buy.px, bars[buy.i].o * 1.0005, 1e-12);
      EXPECT_NEAR(buy.amount, buy.qty * buy.px * 1.001, 1e-12);
      // Each purchase swaps cash for coins, so it adds its worth at the last close less what it
      // cost, fee included.
      value += buy.qty * bars.back().c - buy.amount;
    }
    EXPECT_NEAR(curveOf(run.strat).back(), value, 1e-12);
    EXPECT_LE(run.spent, 1 + 1e-12);
  }
}

TEST(Dca, IsExposedByTheCoinsShareOfItsValue) {
  const Candles bars = flatBars(4, 10);
  // Purchases at candles 0 and 2 give coin shares of 0.5, 0.5, 1 and 1, or 0.75 on average.
  EXPECT_NEAR(dcaAsBt(bars, dcaBacktest(bars, {.amount = 1, .every = 2}, 2, kFree)).exposure, 0.75, 1e-15);
}

TEST(Ladder, SellsAtTheOpenAfterARiseAndCountsTheNextFromThere) {
  // The start buys 0.1 coin at 10. The close of 20 doubles that, so a fifth, 0.02, is sold at the
  // next open of 25. From there the next sale needs 50: the close of 49 is not enough, though it
  // would be if counted from 20, and the last close of 50 leaves a sale pending.
  const Candles bars = barsOf({{10, 20, 10, 20}, {25, 49, 25, 49}, {49, 50, 49, 50}});
  const LadderResult run = ladderBacktest(bars, {}, kFree);
  ASSERT_EQ(run.sells.size(), 1U);
  EXPECT_NEAR(run.sells[0].amount, 0.02 * 25, 1e-15);
  EXPECT_NEAR(run.stratCurve.back(), 0.5 + 0.08 * 50, 1e-15);
  EXPECT_TRUE(run.pending);

  const LadderResult everything = ladderBacktest(bars, {.part = 100}, kFree);
  // Once everything is sold, the last close of 50 must not leave a sale pending.
  EXPECT_TRUE(everything.soldOut() && !everything.pending);
}

}  // namespace
}  // namespace mv::test
