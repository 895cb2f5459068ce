/*
 * Reruns the idea from the first candle of each half-year and counts how often it beats the chosen
 * benchmark. For each start, rowFrom sets the tail of the strategy's curve against benchmark
 * growth worked out directly from prices, costs and interest. The wins and the judged rows then
 * give the share, from which the summary sentence is picked.
 */
#include "analysis/start-dates.h"

#include <cmath>

#include "support/dates.h"
#include "support/text.h"

namespace mv {
namespace {

// Numbers half-years in sequence, so that neighbours differ across a new year too: March 2024
// gives 4048, July 2024 4049, January 2025 4050.
int halfYearOf(const Candle& bar) {
  const CivilTime time = civilTime(bar.t);
  return time.year * 2 + (time.month >= 7);
}

/// What each benchmark makes of a unit of the pair's currency put in at the open of candle `k`, in that currency.
struct BenchmarkGrowth {
  double coin = 0;
  std::optional<double> btc;
  std::optional<double> cash;
};

BenchmarkGrowth benchmarksFrom(const Subject& subject, std::size_t k, double years) {
  const Costs& costs = subject.costs;
  // Slippage raises the entry price and the fee is taken once; the final value is the last close,
  // with no selling cost. From 100 to 150 with both at 0.001 it gives about 1.497.
  const auto purchase = [&](const Candle& first, const Candle& last) {
    return last.c / (first.o * (1 + costs.slippage())) * (1 - costs.fee());
  };
  const double coin = purchase(subject.bars[k], subject.bars.back());
  const double interest = std::pow(1 + subject.bench.cashYieldPct / 100, years);
  const AlignedBars& btc = subject.bench.btcAligned;
  // Without aligned BTC candles the coin's own growth stands in for BTC.
  if (btc.empty()) return {coin, coin, interest};
  if (subject.bench.quote == Currency::usdt) {
    return {coin, btc[k] ? std::optional(purchase(*btc[k], *btc.back())) : std::nullopt, interest};
  }
  // The capital already is BTC, so going to cash means selling it.
  if (!btc[k]) return {coin, 1, std::nullopt};
  // Sells BTC at the start's open, earns interest and is measured in BTC again at the last close.
  // If BTC goes from 50 to 100, cash without interest or costs ends at 0.5.
  return {coin, 1, interest * (1 - costs.fee()) * (1 - costs.slippage()) * (btc[k]->o / btc.back()->c)};
}

StartRow rowFrom(const Subject& subject, std::size_t k) {
  constexpr double ROUNDING = 1e-9;
  const double years = static_cast<double>(subject.bars.size() - k) / subject.costs.ppy;
  // Needs k of at least 1. It is applied to the benchmarks alone: a growth of 1.2 while the rate
  // goes from 2 to 3 becomes 1.8, a total of 0.8.
  const double factor = subject.fx.empty() ? 1 : subject.fx.back() / subject.fx[k - 1];
  const auto totalOf = [&](std::optional<double> growth) {
    return growth ? std::optional(*growth * factor - 1) : std::nullopt;
  };
  const BenchmarkGrowth growth = benchmarksFrom(subject, k, years);
  const BacktestResult result = subject.run(startAt(subject.plan, k));
  StartRow row{.t = subject.bars[k].t,
               .years = years,
               .strategy = tailReturn(result.stratCurve, k),
               .coin = *totalOf(growth.coin),
               .btc = totalOf(growth.btc),
               .cash = totalOf(growth.cash),
               .liquidated = result.liquidations > 0};
  const Benchmark chosen = subject.bench.chosen;
  const std::optional<double> toBeat = chosen == Benchmark::coin  ? row.coin
                                       : chosen == Benchmark::btc ? row.btc
                                                                  : row.cash;
  // A lead within the rounding margin is no win. Without a benchmark total, `beat` stays empty and
  // the row is not counted.
  if (toBeat) row.beat = row.strategy > *toBeat + ROUNDING;
  return row;
}

std::string summaryOf(const StartDates& starts, std::string_view benchmark) {
  if (!starts.share) {
    return "Данных слишком мало: после разминки индикаторов не осталось ни одного старта с запасом в полгода.";
  }
  const char* text = "Превосходство над эталоном «{0}» не держится: только {1} из {2} стартов.";
  if (*starts.share >= 0.8) {
    text = "Превосходство над эталоном «{0}» держится почти при любом старте: {1} из {2}.";
  } else if (*starts.share >= 0.5) {
    text =
        "Превосходство над эталоном «{0}» зависит от даты старта: {1} из {2}. Результат полного периода во многом определяется удачным началом.";
  }
  return fill(text, benchmark, starts.wins, starts.count);
}

}  // namespace

StartDates startDates(const Subject& subject) {
  const CandleSpan bars = subject.bars;
  const auto leavesHalfAYear = [&](std::size_t k) {
    // The bound comes first, because the unsigned subtraction would wrap past the end. With 365
    // candles a year, at least 183 must remain.
    return k < bars.size() && static_cast<double>(bars.size() - k) >= subject.costs.ppy / 2;
  };
  StartDates starts;
  for (std::size_t k = subject.plan.firstTradable(); leavesHalfAYear(k); ++k) {
    // The first tradable candle is itself a start only if it opens a half-year.
    if (halfYearOf(bars[k]) == halfYearOf(bars[k - 1])) continue;
    const StartRow& row = starts.rows.emplace_back(rowFrom(subject, k));
    starts.count += row.beat.has_value();
    starts.wins += row.beat.value_or(false);
  }
  if (starts.count > 0) starts.share = static_cast<double>(starts.wins) / static_cast<double>(starts.count);
  starts.summary = summaryOf(starts, benchmarkDef(subject.bench.chosen).label);
  return starts;
}

}  // namespace mv
