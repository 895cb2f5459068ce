/*
 * Checks the carry backtest, which holds the spot against a short perpetual and lives on funding
 * payments. Most cases use flat prices and the same candles for both legs, so that price moves
 * cancel and the funding, a fee or a liquidation is all that can change the result. A decision is
 * made from the payments known by a candle's close and carried out at the next open, and the
 * expected figures rest on that delay.
 */
#include <gtest/gtest.h>

#include "bots/bots-json.h"
#include "tests/support/fake-exchanges.h"
#include "tests/support/plain-bars.h"

namespace mv::test {
namespace {

constexpr double kEightHours = 8 * 3600;
// An average over one payment lets each payment decide by itself, which makes entries and exits
// easy to place.
const CarryParams kByLastPayment{.payments = 1, .perpFeePct = 0};

Funding everyEightHours(const std::vector<double>& rates, double first = 0) {
  Funding funding;
  // The size before the push is the index of the new payment, so the first one falls exactly on
  // `first`.
  for (const double rate : rates) funding.push_back({first + static_cast<double>(funding.size()) * kEightHours, rate});
  return funding;
}

/// Without costs, on flat candles of eight hours that each open with a payment.
CarryResult carryOn(const std::vector<double>& rates, const CarryParams& params = kByLastPayment) {
  // Three candles a day make 1095 a year, which ppy has to match for the yearly rates to come out
  // right.
  const Candles bars = flatBars(rates.size(), 100, kEightHours);
  return carryBacktest(bars, bars, everyEightHours(rates), params, {.feePct = 0, .slipPct = 0, .ppy = 1095}, 1);
}

TEST(CarrySettings, AreRefusedWithTheFirstFault) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"payments":501,"haircut":2})", "Число выплат для средней: от 1 до 500"},
      {R"({"exitApr":12})", "Порог выхода должен быть ниже порога входа"},
      {R"({"emergencyApr":4})", "Аварийный порог должен быть не выше порога выхода"},
      {R"({"perpFeePct":5})", "Комиссия фьючерса: от 0 до 5 %"},
      {R"({"haircut":0})", "Залоговый коэффициент спота: от 0 до 1"},
  };
  for (auto [given, message] : cases) EXPECT_EQ(errorOf([g = given] { normalizeCarry(json(g)); }), message) << given;
}

TEST(Carry, APaymentAtTheMomentOfEntryOrExitCountsOnlyAsALoss) {
  // In the first case 0.001 gives the signal, entry is at the second open, the 0.002 paid at that
  // moment is not credited, and only 0.004 counts. In the last case the zero gives the exit
  // signal, and the -0.008 due at the moment of leaving is still charged, while -0.5 comes too
  // late to matter.
  const std::pair<std::vector<double>, double> cases[] = {
      {{0.001, 0.002, 0.004}, 0.004},             // enters at the second open
      {{0.001, -0.002, 0.004}, -0.002},           // and then leaves at the third
      {{0.001, 0.002, 0, -0.008, -0.5}, -0.008},  // leaves at the fourth
  };
  for (const auto& [rates, income] : cases) EXPECT_NEAR(carryOn(rates).fundingIncome, income, 1e-15);
}

TEST(Carry, CollectsTheLaterPaymentsOfItsEntryCandle) {
  const Candles days = flatBars(2, 100);
  // Entry is at hour 24, whose payment is not credited; those at hours 32 and 40 bring 2 * 0.001.
  const CarryResult run = carryBacktest(days, days, everyEightHours(Series(6, 0.001)), kByLastPayment, kFree, 1);
  EXPECT_NEAR(run.fundingIncome, 0.002, 1e-15);
}

TEST(Carry, DecidesByTheAverageAndLeavesAtOnceOnOneBadPayment) {
  const CarryParams params{.payments = 3};
  // Yearly, a rate of 0.0001 is 10.95 %. Three times 0.00009 averages 9.855 % and waits, while 0,
  // 0, 0.0004 averages 14.6 % and buys. After a high average a last payment of -0.0001 is borne,
  // but -0.0003, or -32.85 % a year, ends the position though the average is still high.
  const std::pair<std::vector<double>, Action> cases[] = {
      {{0.01, 0.01}, Action::Wait},
      {{0.00009, 0.00009, 0.00009}, Action::Wait},
      {{0, 0, 0.0004}, Action::Buy},
      {{0.01, 0.01, 0.01, -0.0001}, Action::Hold},
      {{0.01, 0.01, 0.01, -0.0003}, Action::Sell},
      {{0.0004, 0, 0, 0}, Action::Sell},
  };
  for (const auto& [rates, action] : cases) EXPECT_EQ(carryOn(rates, params).endState.action, action) << rates.back();
  const CarryResult run = carryOn({0, 0, 0.0003}, params);
  EXPECT_EQ(run.firstSignalBar, 2U);
  EXPECT_NEAR(run.lastMa(), 10.95, 1e-9);
}

TEST(Carry, IsLiquidatedWhenThePerpetualRunsAwayFromTheSpot) {
  const Candles spot = flatBars(4, 100, kEightHours);
  Candles perp = spot;
  perp[2].h = 250;
  const Costs costs{.feePct = 0, .slipPct = 0, .ppy = 1095};
  const CarryResult run = carryBacktest(spot, perp, everyEightHours({0.001, 0.001}), kByLastPayment, costs, 1);
  EXPECT_EQ(run.liquidations, 1U);
  EXPECT_TRUE(run.tradeList.at(0).liquidated);
  // With p as the perpetual's price over its entry, the short is closed where 0.9 + 1 - p = 0.005
  // * p, so p = 1.9 / 1.005, about 1.89, well below the high of 2.5. The spot is still worth 1,
  // which leaves 2 - p, about 0.11, so the account is not ruined.
  EXPECT_NEAR(run.stratCurve[2], 2 - 1.9 / 1.005, 1e-12);
  EXPECT_FALSE(run.ruined);
}

TEST(Carry, WithoutABasisEarnsExactlyItsFundingLessItsFees) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    const Candles bars = randomWalk({.count = 2000, .stepSec = 14400, .seed = seed, .volatility = 0.01});
    Series rates;
    // The rate swings between -0.0001 and 0.0003, which drives the average across both thresholds
    // several times and yields repeated trades.
    for (int k = 0; k < 1000; ++k) rates.push_back(1e-4 + 2e-4 * std::sin(k / (20.0 + seed)));
    const Funding funding = everyEightHours(rates, bars.front().t);
    const CarryResult run = carryBacktest(bars, bars, funding, {}, {.slipPct = 0, .ppy = 2190});

    ASSERT_GT(run.trades, 3U);
    EXPECT_NEAR(run.basisAndOther(), 0, 1e-12);
    double compounded = 1;
    for (const Trade& trade : run.tradeList) {
      compounded *= 1 + trade.ret;
      EXPECT_EQ(trade.entryPx, bars[trade.entry].o);
      EXPECT_EQ(trade.exitPx.value_or(bars[trade.exit].o), bars[trade.exit].o);
    }
    EXPECT_NEAR(compounded - 1, run.total(), 1e-12);
  }
}

TEST(Carry, OutOfThePositionEarnsOnlyTheCashYield) {
  const Candles year = flatBars(365, 100);
  // All 365 candles earn interest, the first included, and together they make exactly 5 %. Without
  // cashFlat the same yield is ignored.
  EXPECT_NEAR(carryBacktest(year, year, {}, {}, {.cashYieldPct = 5, .cashFlat = true}).total(), 0.05, 1e-12);
  EXPECT_EQ(carryBacktest(year, year, {}, {}, {.cashYieldPct = 5}).total(), 0);
}

}  // namespace
}  // namespace mv::test
