/*
 * Runs one idea under many conditions and gathers the findings in a FullAnalysis. diagnose
 * backtests the plan, converts the result to the report currency and then fills the record in
 * stages: trades, neighbouring variants, and other coins and exchanges. The order matters, because
 * neighbourhood reads totals already stored in the record and tryElsewhere reads its liquidation
 * time.
 */
#include "analysis/diagnostics.h"

#include <algorithm>

#include "support/dates.h"
#include "support/error.h"
#include "support/sample.h"

namespace mv {
namespace {

constexpr std::size_t BEST_TRADES_SHOWN = 5;

/// Fewer candles of another exchange say nothing about it.
constexpr std::size_t FEWEST_OTHER_EXCHANGE_BARS = 30;

template <class Row>
double medianBy(const std::vector<Row>& rows, double Row::*figure) {
  return medianOf(seriesOf(rows.size(), [&](std::size_t i) { return rows[i].*figure; }));
}

// Takes its own copy, so the caller's list stays in its order; trades with equal returns keep
// their relative order.
std::vector<Trade> bestFirst(std::vector<Trade> trades) {
  std::stable_sort(trades.begin(), trades.end(), [](const Trade& a, const Trade& b) { return a.ret > b.ret; });
  return trades;
}

/// The total had the first `count` of the trades not happened.
double totalWithout(const BacktestResult& result, std::span<const Trade> trades, std::size_t count) {
  // The curve must not be empty. A final equity of 1.5 with a best trade of +25% removed gives 1.5
  // / 1.25 - 1 = 20%.
  double equity = result.stratCurve.back();
  double removed = 1;
  for (const Trade& trade : trades.first(std::min(count, trades.size()))) {
    if (trade.ret > -1) {
      removed *= 1 + trade.ret;
    } else {
      // Callers pass the trades best first, so a ruinous one is reached just when too few others
      // precede it. Reading the point before the entry requires entry to be at least 1.
      equity = result.stratCurve[trade.entry - 1];  // ruin cannot be divided out, but nothing came after it
    }
  }
  return equity / removed - 1;
}

void describeTrades(FullAnalysis& analysis, const BacktestResult& native, CandleSpan bars) {
  // The best and worst trades are read from the two ends of this sorted list, and its head
  // supplies the trades that are shown.
  const std::vector<Trade> trades = bestFirst(native.tradeList);
  analysis.trades = {.count = trades.size(),
                     .wins = countOf(trades, [](const Trade& trade) { return trade.ret > 0; }),
                     .best = trades.empty() ? 0 : trades.front().ret,
                     .worst = trades.empty() ? 0 : trades.back().ret,
                     .totalNative = native.total(),
                     .withoutBest = totalWithout(native, trades, 1),
                     .withoutTwoBest = totalWithout(native, trades, 2)};
  for (const Trade& trade : std::span(trades).first(std::min(BEST_TRADES_SHOWN, trades.size()))) {
    analysis.tradeList.push_back({trade, bars[trade.entry].t, bars[trade.exit].t});
  }
}

Neighbourhood neighbourhood(const Subject& subject, std::span<const Candidate> candidates, const FullAnalysis& own) {
  std::vector<Neighbour> all;
  for (const Candidate& candidate : candidates) all.push_back({candidate, subject.total(candidate.plan)});
  // The comparison with the benchmark is filled in even when there are no candidates. It is
  // strict, so a tie does not count as beating it.
  Neighbourhood found{.variants = all.size(), .baseBeatsBench = own.total > own.benchTotal};
  if (all.empty()) return found;

  const auto lowerTotal = [](const Neighbour& a, const Neighbour& b) { return a.total < b.total; };
  found.best = *std::max_element(all.begin(), all.end(), lowerTotal);
  found.worst = *std::min_element(all.begin(), all.end(), lowerTotal);
  found.median = medianBy(all, &Neighbour::total);
  found.beatHoldShare = shareOf(all, [&](const Neighbour& each) { return each.total > own.holdTotal; });
  found.positiveShare = shareOf(all, [](const Neighbour& each) { return each.total > 0; });
  found.edgeVariants = countOf(all, [](const Neighbour& each) { return each.edge; });
  using Position = Neighbourhood::Position;
  // Being the base takes precedence: a base that also lies on the edge is reported as Base.
  found.bestPosition = found.best->isBase ? Position::Base : found.best->edge ? Position::Edge : Position::Inside;

  // The base is dropped only here, because the figures above count it among the variants. Left in,
  // it would always agree with itself and raise the share of equal signs.
  std::erase_if(all, [](const Neighbour& each) { return each.isBase; });
  // Yields 1, 0 or -1, so a total equal to the benchmark's matches nothing but another tie. With
  // the benchmark at 10%, the base at 15% and neighbours at 12%, 8% and 20%, two of three agree:
  // 0.67, which is below STABLE_SIGN_SHARE.
  const auto sign = [&](double total) { return (total > own.benchTotal) - (total < own.benchTotal); };
  if (!all.empty()) {
    found.sameSignShare = shareOf(all, [&](const Neighbour& each) { return sign(each.total) == sign(own.total); });
  }
  return found;
}

// Cuts the candles into runs that share a calendar year, so candles from November to February give
// two rows. The first and last years may be partial, which the candle count in each row shows. The
// result's and benchmarks' series must have a return for every candle.
std::vector<YearRow> calendarYears(const Subject& subject, const BacktestResult& result) {
  const CandleSpan bars = subject.bars;
  std::vector<YearRow> years;
  for (std::size_t from = 0, to = 0; from < bars.size(); from = to) {
    const int year = civilTime(bars[from].t).year;
    const double nextYear = unixTime(year + 1, 1, 1);
    // Stepping once before the test guarantees that each pass takes at least one candle, so the
    // outer loop always advances.
    do ++to;
    while (to < bars.size() && bars[to].t < nextYear);
    const auto total = [&](Values returns) { return growthOf(returns.subspan(from, to - from)) - 1; };
    years.push_back({year, total(result.strat), total(result.hold), total(subject.bench.btc), total(subject.bench.cash),
                     to - from});
  }
  return years;
}

std::vector<CoinRow> onOtherCoins(const Strategy& strategy, const Costs& costs, std::span<const OtherSeries> coins) {
  std::vector<CoinRow> rows;
  for (const OtherSeries& coin : coins) {
    const Testbed testbed{coin.bars, costs, coin.fx};
    // The plan is rebuilt from each coin's own candles. A refused run yields no value, and that
    // coin gets no row.
    if (const auto result = unlessRefused([&] { return testbed.run(planFor(strategy, coin.bars)); })) {
      rows.push_back({coin.name, result->total(), result->holdTotal()});
    }
  }
  return rows;
}

std::optional<CoinStats> coinStatsOf(const std::vector<CoinRow>& coins) {
  // Without coins there is nothing to take a median or a share of, so the statistics are absent
  // rather than zero.
  if (coins.empty()) return std::nullopt;
  return CoinStats{.count = coins.size(),
                   .medianStrategy = medianBy(coins, &CoinRow::strategy),
                   .medianHold = medianBy(coins, &CoinRow::hold),
                   .positiveShare = shareOf(coins, [](const CoinRow& coin) { return coin.strategy > 0; }),
                   .beatHoldShare = shareOf(coins, [](const CoinRow& coin) { return coin.strategy > coin.hold; })};
}

void tryElsewhere(FullAnalysis& analysis, const Subject& subject, const Strategy& strategy,
                  const Elsewhere& elsewhere) {
  Costs costs = subject.costs;
  costs.fundingBars.clear();  // the history belongs to the main coin on the main exchange
  analysis.coins = onOtherCoins(strategy, costs, elsewhere.coins);
  analysis.coinStats = coinStatsOf(analysis.coins);
  if (const auto& other = elsewhere.otherExchange; other && other->bars.size() >= FEWEST_OTHER_EXCHANGE_BARS) {
    // The comparison pairs the existing plan with one rebuilt from the other exchange's candles.
    // Both sides use the same cost rates, but the second has no funding history. A refusal leaves
    // venue empty.
    analysis.venue = unlessRefused([&] {
      return otherVenue({subject, elsewhere.mainExchange, subject.plan}, analysis.liquidationAt,
                        {{other->bars, costs, other->fx}, other->name, planFor(strategy, other->bars)});
    });
  }
}

std::optional<Unleveraged> withoutLeverage(const Subject& subject) {
  if (subject.costs.leverage <= 1) return std::nullopt;
  Costs costs = subject.costs;
  costs.leverage = 1;
  // Reruns the same plan with leverage as the one changed cost. Total and drawdown come from this
  // one curve, already in the report currency.
  const Series curve = curveOf(Testbed{subject.bars, costs, subject.fx}.returns(subject.plan));
  return Unleveraged{curve.back() - 1, maxDrawdown(curve)};
}

}  // namespace

FullAnalysis diagnose(const Subject& subject, const Strategy& strategy, std::span<const Candidate> candidates,
                      const Elsewhere& elsewhere) {
  // Kept beside the converted result because describeTrades divides trade returns out of the
  // equity curve, and both must be in the pair's currency for that.
  const BacktestResult native = backtest(subject.bars, subject.plan, subject.costs);
  const BacktestResult result = convertBt(native, subject.fx);
  const Series& curve = result.stratCurve;
  // Needs at least one point on the curve. A peak of 2 and a last value of 1.5 give a current
  // drawdown of 1.5 / 2 - 1 = -25%.
  const double peak = *std::max_element(curve.begin(), curve.end());
  // When the result has weights, its trades field counts rebalances, so it is reported here;
  // otherwise the field stays absent.
  FullAnalysis analysis{.rebalances = result.weights ? std::optional(result.trades) : std::nullopt,
                        .benchmark = subject.bench.chosen,
                        .benchTotal = growthOf(subject.reference()) - 1,
                        .starts = startDates(subject),
                        .liquidationAt = liquidationTime(result, subject.bars),
                        .side = result.side,
                        .leverage = result.leverage,
                        .liquidations = result.liquidations,
                        .unleveraged = withoutLeverage(subject),
                        .total = result.total(),
                        .holdTotal = result.holdTotal(),
                        .shiftTotal = subject.total(shiftPlan(subject.plan)),
                        .calendarRule = subject.plan.spec && usesCalendar(*subject.plan.spec),
                        .years = calendarYears(subject, result),
                        .currentDrawdown = curve.back() / peak - 1,
                        .maxDrawdown = maxDrawdown(curve),
                        .holdMaxDrawdown = maxDrawdown(result.holdCurve)};
  describeTrades(analysis, native, subject.bars);
  analysis.neighbours = neighbourhood(subject, candidates, analysis);
  tryElsewhere(analysis, subject, strategy, elsewhere);
  return analysis;
}

}  // namespace mv
