/*
 * Checks the statistics by which an idea is judged: the t of its excess over a benchmark, the bar
 * that rises with the number of attempts, and the verdict and notes that analyse derives from
 * them. Small series with round logarithms give results that can be worked out by hand. For long
 * random series the same figures are computed again by plain formulas and compared bit by bit, so
 * a faster way of computing them must keep the order of rounding too. Fixed seeds make each run
 * repeatable.
 */
#include "analysis/stats.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

#include "support/json.h"
#include "support/sample.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

/// The returns of an idea that traded once.
BacktestResult resultOf(Series strat, Series hold) {
  // The one trade matters: with 0 trades analyse would treat the idea as one that never traded and
  // withhold its verdict. The curves are derived from the same returns, so totals and returns
  // cannot disagree.
  return {.strat = strat, .hold = hold, .stratCurve = curveOf(strat), .holdCurve = curveOf(hold), .trades = 1};
}

/// Returns whose logarithms are the given ones.
Series fromLogs(Series logs) {
  // The inverse of log1p, so that the logarithms which the code under test takes are the round
  // numbers given here.
  for (double& x : logs) x = std::expm1(x);
  return logs;
}

TEST(Plank, StaysAtTheFloorUpToSixAttemptsThenRises) {
  // Above the floor the bar is sqrt(2 * ln(attempts)): 7 gives 1.9728, while 6 would give 1.893
  // and stays at 1.96. An undefined count falls back to the floor as well.
  const std::pair<double, double> cases[] = {{0, 1.96}, {6, 1.96}, {7, 1.9728}, {100, 3.0349}, {kNaN, 1.96}};
  for (auto [attempts, bar] : cases) EXPECT_NEAR(plank(attempts), bar, 5e-5) << attempts;
}

TEST(TExcess, IsTheMeanLogExcessOverItsStandardError) {
  // Excesses 0.01, 0.02, 0.03: mean 0.02, deviation 0.01.
  EXPECT_NEAR(tExcess(fromLogs({0.11, -0.08, 0.03}), fromLogs({0.1, -0.1, 0})), 2 * std::sqrt(3), 1e-9);
  // The plain returns average above zero, yet the account has shrunk.
  EXPECT_LT(tExcess(Series{0.6, -0.5}, Series{0, 0}), 0);
  // If the logarithm of 0 is replaced by some finite -L, the excesses 0, -L, 0 have mean -L/3 and
  // deviation L/sqrt(3), so t is -1 whatever L is.
  EXPECT_NEAR(tExcess(Series{0, -1, 0}, Series{0, 0, 0}), -1, 1e-9) << "a liquidation stays finite";
}

TEST(TExcess, IsZeroWhenTheExcessDoesNotVary) {
  EXPECT_EQ(tExcess(Series{0.1, -0.2}, Series{0.1, -0.2}), 0);
  EXPECT_EQ(tExcess(Series{0.1}, Series{0}), 0);
  // The excess here is the same tiny number 1000 times; rounding in its mean could leave a
  // deviation just above 0 and produce an enormous t.
  EXPECT_EQ(tExcess(Series(1000, 0), cashReturns(1000, 4, 365)), 0) << "an idea that never traded, against cash";
}

/// The t of the mean of the excess as the textbook writes it, on the series itself.
double plainT(const Series& excess) {
  // True for equal values and also for an empty or single series, so the division by n - 1 below
  // sees at least two values.
  if (std::adjacent_find(excess.begin(), excess.end(), std::not_equal_to()) == excess.end()) return 0;
  const auto n = static_cast<double>(excess.size());
  const double deviation = std::sqrt(squaredDeviations(excess) / (n - 1));
  // The comparison is false for NaN too, so a series with an undefined value yields 0.
  return deviation > 0 ? meanOf(excess) / deviation * std::sqrt(n) : 0;
}

/// Returns that often equal those of `like`, are 0 now and then, and otherwise drift from them; one is a liquidation.
Series mostlyLike(const Series& like, unsigned seed) {
  // For a given seed mt19937 yields the same numbers on every platform, which the standard
  // distributions do not promise; hence the plain remainders below.
  std::mt19937 random(seed);
  Series returns = like;
  for (double& r : returns) {
    // Draws 0 and 3 leave the return as it is, so about half of them stay equal to `like`; draw 2
    // moves it by at most 0.001.
    const unsigned draw = random() % 4;
    if (draw == 1) r = 0;
    if (draw == 2) r += 1e-3 * (static_cast<double>(random() % 200) - 100) / 100;
  }
  if (returns.size() > 7) returns[7] = -1;
  return returns;
}

Series randomReturns(size_t n, unsigned seed) {
  std::mt19937 random(seed);
  Series returns(n);
  // Spreads the returns over 2001 even steps from -2 % to 2 %.
  for (double& r : returns) r = 0.02 * (static_cast<double>(random() % 2001) - 1000) / 1000;
  return returns;
}

TEST(TExcess, IsThePlainFormulaToTheBit) {
  const Series walk = randomReturns(5000, 1);
  const std::pair<Series, Series> cases[] = {
      {{}, {}},
      {{0.1}, {0.2}},
      {{0.1, 0.1}, {0, 0}},
      {{0.1, 0.3}, {0.1, 0.3}},
      {{-0.0, 0.0, 0.0}, {0, 0, 0}},
      {{0.01, kNaN, 0.02}, {0, 0, 0}},
      {{0, -1, 0.5, 0.2}, {0.1, 0.1, 0.1, 0.1}},
      {{1e-17, 0, 0}, {0, 0, 0}},
      {mostlyLike(walk, 2), walk},
      {randomReturns(5000, 3), walk},
      {walk, cashReturns(5000, 4, 8760)},
  };
  size_t at = 0;
  for (const auto& [a, b] : cases) {
    // Comparing bits is stricter than ==, which would take 0.0 and -0.0 for equal.
    EXPECT_EQ(std::bit_cast<uint64_t>(tExcess(a, b)), std::bit_cast<uint64_t>(plainT(logExcess(a, b))))
        << "case " << at++;
  }
}

TEST(Analyse, FindsEachBenchmarksTAndTheBetaAsThePlainFormulasDo) {
  // Every count of benchmarks, and an idea whose returns are often the coin's own, so that many excesses are 0.
  const Series coin = randomReturns(3000, 4);
  const BenchSet withHalf{.coin = coin,
                          .btc = randomReturns(3000, 5),
                          .cash = cashReturns(3000, 4, 8760),
                          .half = HalfBenchmark{"50/50", mostlyLike(coin, 6)},
                          .chosen = Benchmark::btc};
  // Built by a lambda so that the set can stay const although its half is removed after copying.
  const BenchSet withoutHalf = [&] {
    BenchSet set = withHalf;
    set.half.reset();
    return set;
  }();
  const auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
  // The cast gives all three elements one type, without which the braced list could not be
  // deduced. The null pointer stands for an analysis without a benchmark set, where only the coin
  // is compared.
  for (const BenchSet* bench : {&withHalf, &withoutHalf, static_cast<const BenchSet*>(nullptr)}) {
    for (const unsigned seed : {7, 8}) {
      const BacktestResult result = resultOf(mostlyLike(coin, seed), coin);
      const TestStats stats = analyse(result, 8760, 1, bench);
      // The order must be that of stats.benchmarks, since the loop below pairs them by index:
      // coin, BTC, cash and then the optional half.
      std::vector<const Series*> series = {&coin};
      if (bench) series.insert(series.end(), {&bench->btc, &bench->cash});
      if (bench && bench->half) series.push_back(&bench->half->returns);
      ASSERT_EQ(stats.benchmarks.size(), series.size());
      for (size_t k = 0; k < series.size(); ++k) {
        EXPECT_EQ(bits(stats.benchmarks[k].tExcess), bits(tExcess(result.strat, *series[k])))
            << seed << " " << stats.benchmarks[k].key;
      }
      const auto n = static_cast<double>(coin.size());
      const double stratMean = meanOf(result.strat);
      const double coinMean = meanOf(coin);
      double products = 0;
      for (size_t i = 0; i < coin.size(); ++i) products += (result.strat[i] - stratMean) * (coin[i] - coinMean);
      // Both divisions by n - 1 cancel on paper but not in rounding, so dropping them would change
      // the last bits.
      EXPECT_EQ(bits(stats.beta), bits(products / (n - 1) / (squaredDeviations(coin) / (n - 1)))) << seed;
    }
  }
}

TEST(Analyse, TheVerdictNeedsBothAHigherTotalAndTheBar) {
  const BacktestResult ahead = resultOf(fromLogs({0.01, 0.02, 0.03}), {0, 0, 0});  // t = 3.46
  // The bar for 100 attempts is 3.03, below t = 3.46; for the 1000 attempts further down it is
  // 3.72 and the same result fails.
  const TestStats stats = analyse(ahead, 3, 100);
  EXPECT_TRUE(stats.beat && stats.significant);
  EXPECT_THAT(stats.verdict, HasSubstr("превышает планку"));
  // Three returns at 3 per year make exactly one year, so the yearly growth is the whole sum of
  // logarithms, 0.06.
  EXPECT_NEAR(stats.strategy.cagr, std::expm1(0.06), 1e-12);
  // The time needed is the time tested multiplied by (bar / t) squared: one year * 2 * ln(100) /
  // 12, about 0.77.
  EXPECT_NEAR(stats.yearsToSignificance.value(), 2 * std::log(100) / 12, 1e-9);

  EXPECT_THAT(analyse(ahead, 3, 1000).verdict, HasSubstr("нельзя отличить от удачи"));

  const TestStats level = analyse(resultOf({0.1, -0.1}, {0.1, -0.1}), 365, 1);
  EXPECT_EQ(level.verdict, "Идея не обогнала эталон «удержание той же монеты» за этот период.");
  EXPECT_EQ(toJson(level)["beat"], false) << "an equal total does not beat";
  EXPECT_EQ(level.yearsToSignificance, std::nullopt);
}

TEST(Analyse, AnIdeaThatNeverTradedClaimsNoEdgeOverAFallingBenchmark) {
  Series falls(30);
  // The fall alternates between 3 % and 1 % because a constant one would have no deviation and
  // give t = 0.
  for (size_t i = 0; i < falls.size(); ++i) falls[i] = i % 2 ? -0.01 : -0.03;
  BacktestResult idle = resultOf(Series(30, 0), falls);
  idle.trades = 0;
  const TestStats stats = analyse(idle, 3, 1);
  EXPECT_GT(stats.tExcess, stats.plank) << "a sure win over a steady fall";
  EXPECT_TRUE(stats.noTrades);
  EXPECT_FALSE(stats.beat || stats.significant) << "idle money above a falling coin is no win of the idea";
  // The answer is null rather than false: without trades the question has no answer.
  EXPECT_TRUE(toJson(stats)["beat"].is_null());
  EXPECT_EQ(stats.yearsToSignificance, std::nullopt);
  EXPECT_THAT(stats.verdict, StartsWith("За этот период идея не совершила ни одной сделки"));
  EXPECT_EQ(toJson(stats)["noTrades"], true);
  // The same zero returns with one trade recorded do not set the mark: it follows the trade count,
  // not the returns.
  EXPECT_FALSE(toJson(analyse(resultOf(Series(30, 0), Series(30, 0)), 3, 1)).contains("noTrades"));
}

TEST(Analyse, JudgesAgainstTheChosenBenchmarkAndListsTheOthers) {
  // The coin's returns of 9 are a decoy: the expected -0.01 is 1.1 * 0.9 - 1, from the holding
  // inside the result.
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
  EXPECT_FALSE(stats.beat) << "the coin is beaten, the chosen benchmark is not";
  // Around their means the idea's returns are 0.025 and -0.025 and the coin's 0.1 and -0.1, so
  // beta is 0.005 / 0.02.
  EXPECT_NEAR(stats.beta, 0.25, 1e-12) << "always to the coin";
}

// The notes on beta carry their topic, by which a carry's answer, whose legs cancel the coin, leaves them out.
TEST(Analyse, WarnsOfAHiddenBetOnlyBeyondBothThresholds) {
  const std::tuple<double, double, const char*> cases[] = {{0.5, 0.9, "Тест идёт"},
                                                           {0.75, 0.5, "Тест идёт"},
                                                           {0.75, 0.6, "Скрытая ставка на рост"},
                                                           {-0.75, 0.3, "Тест идёт"},
                                                           {-0.75, 0.4, "Скрытая ставка на падение"}};
  for (auto [beta, exposure, first] : cases) {
    // Returns proportional to the coin's make beta exactly the given number, and the exposure is
    // then set independently of it.
    BacktestResult result = resultOf({beta / 4, -beta / 4}, {0.25, -0.25});
    result.exposure = exposure;
    const StatsNote note = analyse(result, 365, 1).notes.front();
    EXPECT_THAT(note.text, StartsWith(first)) << beta << " " << exposure;
    EXPECT_EQ(note.topic == NoteTopic::beta, note.text.starts_with("Скрытая")) << beta << " " << exposure;
  }
}

TEST(Analyse, ARuinedLeveragedShortCarriesItsNotesInOrder) {
  // A rise of 40 % against a short at 3x costs 120 % of the capital, hence the total loss. The
  // 33.3 % in the second note is 1/3, the adverse move that uses up the margin at this leverage.
  BacktestResult result = resultOf({0, -1}, {0, 0.4});
  result.side = Side::Short;
  result.leverage = 3;
  result.liquidations = 1;
  const TestStats stats = analyse(result, 365, 1);
  EXPECT_EQ(stats.strategy.cagr, -1);
  EXPECT_THAT(noteTexts(stats.notes), ElementsAre(StartsWith("ЛИКВИДАЦИЯ: при плече 3x"), HasSubstr("всего в 33.3 %"),
                                                  StartsWith("Шорт:"), StartsWith("Тест идёт")));
}

}  // namespace
}  // namespace mv
