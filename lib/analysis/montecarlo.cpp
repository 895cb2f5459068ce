/*
 * Asks how far the result of a backtest's trades could be chance. monteCarlo runs the backtest
 * once and takes its trades, then hands them to three experiments: entries at random places, the
 * same returns in other orders, and returns drawn with replacement. All three draw from one
 * generator seeded once, so the order of the calls and the number of draws in each shape the
 * figures that follow. The verdict rests on the random entries alone. Drawdowns and resampled
 * totals are sorted ascending first, which the quantiles depend on.
 */
#include "analysis/montecarlo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "support/sample.h"

namespace mv {
namespace {

/// The outcomes of `runs` calls, ascending.
template <class Experiment>
Series sortedOutcomes(std::size_t runs, Experiment experiment) {
  Series outcomes = seriesOf(runs, [&](std::size_t) { return experiment(); });
  std::sort(outcomes.begin(), outcomes.end());
  return outcomes;
}

// Picks the nearest rank and does not interpolate: for 1000 outcomes the 0.05 quantile is position
// 49.95, rounded to index 50. The series must be sorted and must not be empty.
double quantile(const Series& sorted, double q) {
  return sorted[static_cast<std::size_t>(roundHalfUp(q * static_cast<double>(sorted.size() - 1)))];
}

/// A signal on the close of one candle is a trade at the open of the next.
Plan planOf(std::span<const Placement> trades, std::size_t n, Side side) {
  Flags pos(n);
  // Entry 5 and exit 8 set flags 4, 5 and 6. A next trade entering at 9 starts at flag 8, and the
  // clear flag 7 keeps the two from merging into one position. An entry must be at least 1.
  for (const Placement& trade : trades) std::fill(&pos[trade.entry - 1], &pos[trade.exit - 1], 1);
  return planFromPos(std::move(pos), side);
}

std::optional<RandomEntries> randomEntries(const Subject& subject, std::span<const Trade> trades, double actual,
                                           Mulberry32& rnd, std::size_t runs) {
  constexpr double ROUNDING = 1e-12;
  const std::size_t n = subject.bars.size();
  std::vector<std::size_t> durations;
  for (const Trade& trade : trades) durations.push_back(std::max<std::size_t>(1, trade.exit - trade.entry));
  Series totals(runs);
  for (double& total : totals) {
    const auto placed = randomPlacement(durations, subject.plan.firstTradable(), n, rnd);
    // Whether the trades fit depends on their lengths and the bounds, and is settled before a
    // number is drawn, so this returns in the first run or not at all.
    if (!placed) return std::nullopt;
    total = subject.total(planOf(*placed, n, subject.plan.side));
  }
  const std::size_t asGood = countOf(totals, [&](double total) { return total >= actual - ROUNDING; });
  // Adding one to both sides keeps the share above zero: 0 of 1000 gives 1/1001. With 49 it is
  // 50/1001, just within the 0.05 of verdictOf; with 50 it is 51/1001, just above.
  return RandomEntries{actual, static_cast<double>(asGood + 1) / static_cast<double>(runs + 1),
                       histogram(totals, actual)};
}

MonteCarlo::Verdict verdictOf(const std::optional<RandomEntries>& random) {
  if (!random || random->pValue > 0.2) return MonteCarlo::Verdict::Luck;
  return random->pValue > 0.05 ? MonteCarlo::Verdict::Weak : MonteCarlo::Verdict::Skill;
}

}  // namespace

std::optional<std::vector<Placement>> randomPlacement(std::span<const std::size_t> durations, std::size_t first,
                                                      std::size_t n, Mulberry32& rnd) {
  const std::size_t count = durations.size();
  // With `first` 1, lengths 2 and 3 and `n` 10, 8 candles are taken and 2 are free, so each cut is
  // 0, 1 or 2. Shuffled lengths 3, 2 with sorted cuts 0, 2 give trades from 1 to 4 and from 7 to
  // 9.
  const std::size_t taken = std::accumulate(durations.begin(), durations.end(), first + count);
  if (taken > n) return std::nullopt;

  std::vector<std::size_t> order(durations.begin(), durations.end());
  shuffle(order, rnd);
  std::vector<std::size_t> freeBefore(count);
  for (std::size_t& cut : freeBefore) cut = randInt(rnd, n - taken + 1);
  std::sort(freeBefore.begin(), freeBefore.end());

  std::vector<Placement> placed(count);
  std::size_t used = first;
  for (std::size_t j = 0; j < count; ++j) {
    placed[j] = {used + freeBefore[j], used + freeBefore[j] + order[j]};
    used += order[j] + 1;
  }
  return placed;
}

TotalsHistogram histogram(std::span<const double> values, double mark, int bins) {
  const auto count = static_cast<std::size_t>(bins);
  TotalsHistogram found{mark, mark, std::vector<int>(count), 0, std::vector<double>(count + 1)};
  // The bins are equal on the logarithm of the final capital, 1 + total: a run that ends with ten times the money
  // stands as far from one that gets its money back as that one from a run left with a tenth. A heavy tail of big
  // winners then spreads over the bins instead of pressing every other run into the first. A ruined run has no
  // logarithm and joins the lowest bin.
  double logLo = std::numeric_limits<double>::infinity();
  double logHi = -logLo;
  const auto take = [&](double value) {
    found.lo = std::min(found.lo, value);
    found.hi = std::max(found.hi, value);
    if (value <= -1) return;
    logLo = std::min(logLo, std::log1p(value));
    logHi = std::max(logHi, std::log1p(value));
  };
  take(mark);
  for (const double value : values) take(value);
  const double width = logHi > logLo ? (logHi - logLo) / bins : 0;
  const auto binOf = [&](double value) {
    if (value <= -1 || width == 0) return std::size_t{0};
    return static_cast<std::size_t>(clampToInt((std::log1p(value) - logLo) / width, 0, bins - 1));
  };
  for (const double value : values) ++found.counts[binOf(value)];
  found.markBin = binOf(mark);
  for (std::size_t edge = 1; edge < count; ++edge)
    found.edges[edge] = width > 0 ? std::expm1(logLo + static_cast<double>(edge) * width) : found.hi;
  // The outer edges are set apart from the loop because `lo` may belong to a ruined run, which the
  // logarithmic range leaves out.
  found.edges.front() = found.lo;
  found.edges.back() = found.hi;
  return found;
}

// `returns` is a copy that each run shuffles further, so the caller's order survives. The actual
// drawdown is taken before the first shuffle.
Permutation permutedDrawdowns(Series returns, Mulberry32& rnd, std::size_t runs) {
  const double actual = maxDrawdown(curveOf(returns));
  const Series drawdowns = sortedOutcomes(runs, [&] {
    shuffle(returns, rnd);
    return maxDrawdown(curveOf(returns));
  });
  return {.actual = actual, .median = quantile(drawdowns, 0.5), .p5 = quantile(drawdowns, 0.05), .worst = drawdowns[0]};
}

Bootstrap bootstrapTotals(std::span<const double> returns, Mulberry32& rnd, double scale, double benchTotal,
                          std::size_t runs) {
  if (!std::isfinite(scale)) scale = 1;  // a factor that broken prices made undefined would spoil every total
  const Series totals = sortedOutcomes(runs, [&] {
    double growth = 1;
    for (std::size_t i = 0; i < returns.size(); ++i) growth *= 1 + returns[randInt(rnd, returns.size())];
    return growth * scale - 1;
  });
  return {.p5 = quantile(totals, 0.05),
          .p50 = quantile(totals, 0.5),
          .p95 = quantile(totals, 0.95),
          .lossProb = shareOf(totals, [](double total) { return total < 0; }),
          .notBeatBenchProb = shareOf(totals, [&](double total) { return total <= benchTotal; })};
}

MonteCarloAnswer monteCarlo(const Subject& subject, std::uint32_t seed, std::size_t runs) {
  if (subject.plan.weights) return Unavailable{};
  const BacktestResult native = backtest(subject.bars, subject.plan, subject.costs);
  const std::vector<Trade>& trades = native.tradeList;
  if (trades.size() < MC_MIN_TRADES) return TooFewTrades{trades.size()};

  const double equity = growthOf(convertReturns(native.strat, subject.fx));
  // With a native growth of 1.5 and 1.8 after conversion the scale is 1.2, so a resample that
  // doubles the money counts as 2.4, or +140 %. A curve that ends at 0 allows no ratio and takes
  // 1.
  const double scale = native.stratCurve.back() > 0 ? equity / native.stratCurve.back() : 1;
  const Series returns = seriesOf(trades.size(), [&](std::size_t i) { return trades[i].ret; });

  Mulberry32 rnd(seed);
  MonteCarlo found{.trades = trades.size(), .runs = runs};
  found.random = randomEntries(subject, trades, equity - 1, rnd, runs);
  found.permutation = permutedDrawdowns(returns, rnd, runs);
  found.bootstrap = bootstrapTotals(returns, rnd, scale, growthOf(subject.reference()) - 1, runs);
  found.verdict = verdictOf(found.random);
  return found;
}

}  // namespace mv
