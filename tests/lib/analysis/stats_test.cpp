#include "analysis/stats.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/json.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

/// The returns of an idea that traded once.
BacktestResult resultOf(Series strat, Series hold) {
  return {.strat = strat, .hold = hold, .stratCurve = curveOf(strat), .holdCurve = curveOf(hold), .trades = 1};
}

/// Returns whose logarithms are the given ones.
Series fromLogs(Series logs) {
  for (double& x : logs) x = std::expm1(x);
  return logs;
}

TEST(Plank, StaysAtTheFloorUpToSixAttemptsThenRises) {
  const std::pair<double, double> cases[] = {{0, 1.96}, {6, 1.96}, {7, 1.9728}, {100, 3.0349}, {kNaN, 1.96}};
  for (auto [attempts, bar] : cases) EXPECT_NEAR(plank(attempts), bar, 5e-5) << attempts;
}

TEST(TExcess, IsTheMeanLogExcessOverItsStandardError) {
  // Excesses 0.01, 0.02, 0.03: mean 0.02, deviation 0.01.
  EXPECT_NEAR(tExcess(fromLogs({0.11, -0.08, 0.03}), fromLogs({0.1, -0.1, 0})), 2 * std::sqrt(3), 1e-9);
  // The plain returns average above zero, yet the account has shrunk.
  EXPECT_LT(tExcess(Series{0.6, -0.5}, Series{0, 0}), 0);
  EXPECT_NEAR(tExcess(Series{0, -1, 0}, Series{0, 0, 0}), -1, 1e-9) << "a liquidation stays finite";
}

TEST(TExcess, IsZeroWhenTheExcessDoesNotVary) {
  EXPECT_EQ(tExcess(Series{0.1, -0.2}, Series{0.1, -0.2}), 0);
  EXPECT_EQ(tExcess(Series{0.1}, Series{0}), 0);
  EXPECT_EQ(tExcess(Series(1000, 0), cashReturns(1000, 4, 365)), 0) << "an idea that never traded, against cash";
}

TEST(Analyse, TheVerdictNeedsBothAHigherTotalAndTheBar) {
  const BacktestResult ahead = resultOf(fromLogs({0.01, 0.02, 0.03}), {0, 0, 0});  // t = 3.46
  const TestStats stats = analyse(ahead, 3, 100);
  EXPECT_TRUE(stats.significant);
  EXPECT_THAT(stats.verdict, HasSubstr("превышает планку"));
  EXPECT_NEAR(stats.strategy.cagr, std::expm1(0.06), 1e-12);
  EXPECT_NEAR(stats.yearsToSignificance.value(), 2 * std::log(100) / 12, 1e-9);

  EXPECT_THAT(analyse(ahead, 3, 1000).verdict, HasSubstr("нельзя отличить от удачи"));

  const TestStats level = analyse(resultOf({0.1, -0.1}, {0.1, -0.1}), 365, 1);
  EXPECT_EQ(level.verdict, "Идея не обогнала эталон «удержание той же монеты» за этот период.");
  EXPECT_EQ(level.yearsToSignificance, std::nullopt);
}

TEST(Analyse, AnIdeaThatNeverTradedClaimsNoEdgeOverAFallingBenchmark) {
  Series falls(30);
  for (size_t i = 0; i < falls.size(); ++i) falls[i] = i % 2 ? -0.01 : -0.03;
  BacktestResult idle = resultOf(Series(30, 0), falls);
  idle.trades = 0;
  const TestStats stats = analyse(idle, 3, 1);
  EXPECT_GT(stats.tExcess, stats.plank) << "a sure win over a steady fall";
  EXPECT_TRUE(stats.noTrades);
  EXPECT_FALSE(stats.significant);
  EXPECT_EQ(stats.yearsToSignificance, std::nullopt);
  EXPECT_THAT(stats.verdict, StartsWith("За этот период идея не совершила ни одной сделки"));
  EXPECT_EQ(toJson(stats)["noTrades"], true);
  EXPECT_FALSE(toJson(analyse(resultOf(Series(30, 0), Series(30, 0)), 3, 1)).contains("noTrades"));
}

TEST(Analyse, JudgesAgainstTheChosenBenchmarkAndListsTheOthers) {
  const BenchSet bench{.coin = {9, 9},
                       .btc = {0.2, 0.3},
                       .cash = {0, 0},
                       .half = HalfBenchmark{"50/50 без сетки", {0.05, -0.05}},
                       .chosen = Benchmark::btc};
  const TestStats stats = analyse(resultOf({0.05, 0}, {0.1, -0.1}), 365, 1, &bench);

  const auto key = [](std::string_view name) { return Field(&BenchmarkRow::key, name); };
  EXPECT_THAT(stats.benchmarks, ElementsAre(key("coin"), key("btc"), key("cash"), key("half")));
  EXPECT_NEAR(stats.benchmarks[0].total, -0.01, 1e-12) << "the result's own holding, not the set's";
  EXPECT_TRUE(stats.benchmarks[1].chosen);
  EXPECT_LT(stats.tExcess, 0);
  EXPECT_THAT(stats.verdict, HasSubstr("не обогнала эталон «удержание BTC»"));
  EXPECT_NEAR(stats.beta, 0.25, 1e-12) << "always to the coin";
}

TEST(Analyse, WarnsOfAHiddenBetOnlyBeyondBothThresholds) {
  const std::tuple<double, double, const char*> cases[] = {{0.5, 0.9, "Тест идёт"},
                                                           {0.75, 0.5, "Тест идёт"},
                                                           {0.75, 0.6, "Скрытая ставка на рост"},
                                                           {-0.75, 0.3, "Тест идёт"},
                                                           {-0.75, 0.4, "Скрытая ставка на падение"}};
  for (auto [beta, exposure, first] : cases) {
    BacktestResult result = resultOf({beta / 4, -beta / 4}, {0.25, -0.25});
    result.exposure = exposure;
    EXPECT_THAT(analyse(result, 365, 1).notes.front(), StartsWith(first)) << beta << " " << exposure;
  }
}

TEST(Analyse, ARuinedLeveragedShortCarriesItsNotesInOrder) {
  BacktestResult result = resultOf({0, -1}, {0, 0.4});
  result.side = Side::Short;
  result.leverage = 3;
  result.liquidations = 1;
  const TestStats stats = analyse(result, 365, 1);
  EXPECT_EQ(stats.strategy.cagr, -1);
  EXPECT_THAT(stats.notes, ElementsAre(StartsWith("ЛИКВИДАЦИЯ: при плече 3x"), HasSubstr("всего в 33.3 %"),
                                       StartsWith("Шорт:"), StartsWith("Тест идёт")));
}

}  // namespace
}  // namespace mv
