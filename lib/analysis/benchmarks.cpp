/*
 * Builds the return series that an idea is compared with: holding the coin, holding BTC and
 * keeping cash. benchmarksFor aligns the BTC candles, derives the currency factor from them and
 * hands both to buildBenchmarks, which computes the series in the quote currency and converts them
 * last. dilutedMatch works apart from that set and searches for the share of the coin whose
 * drawdown comes closest to a target.
 */
#include "analysis/benchmarks.h"

#include <cmath>

#include "support/error.h"

namespace mv {
namespace {

constexpr double kShareBand = 0.2;

/// The bisection for the diluted share stops at this width.
constexpr double kShareTolerance = 1e-4;

/// Selling BTC for USDT at the first known open and keeping the USDT at the cash rate, counted in BTC.
Series cashReturnsInBtc(const AlignedBars& btc, const Costs& costs) {
  const double growth = 1 + cashBarRate(costs.cashYieldPct, costs.ppy);
  const size_t first = missingAtStart(btc);
  Series returns(btc.size());
  for (size_t i = first; i < btc.size(); ++i) {
    // The first return runs from the candle's open and carries the selling costs once. Later ones
    // invert the price ratio, because USDT buys fewer coins as BTC rises: a close going from 100
    // to 110 without yield gives 100 / 110 - 1, about -9.1%.
    returns[i] = i == first ? (1 - costs.fee()) * (1 - costs.slippage()) * growth * (btc[i]->o / btc[i]->c) - 1
                            : growth * (btc[i - 1]->c / btc[i]->c) - 1;
  }
  return returns;
}

// The range is not checked: a non-empty series needs from <= to <= its size.
Series part(const Series& series, size_t from, size_t to) {
  return series.empty() ? Series() : Series(series.data() + from, series.data() + to);
}

}  // namespace

const Series& BenchSet::series(Benchmark benchmark) const {
  if (benchmark == Benchmark::coin) return coin;
  return benchmark == Benchmark::btc ? btc : cash;
}

BenchSet BenchSet::slice(size_t from, size_t to) const {
  return {.coin = part(coin, from, to),
          .btc = part(btc, from, to),
          .cash = part(cash, from, to),
          .quote = quote,
          .chosen = chosen,
          .cashYieldPct = cashYieldPct};
}

// One forward pass over both spans, so both must be in ascending time; next never moves back. With
// bars at times 1, 2, 3 and ref at 1 and 3, the candle at 2 is flat at the close of 1.
AlignedBars alignBars(CandleSpan bars, CandleSpan ref) {
  AlignedBars aligned(bars.size());
  const Candle* last = nullptr;
  size_t next = 0;
  for (size_t i = 0; i < bars.size(); ++i) {
    const double t = bars[i].t;
    while (next < ref.size() && ref[next].t < t) ++next;
    if (next < ref.size() && ref[next].t == t) {
      last = &ref[next];
      aligned[i] = *last;
      continue;
    }
    // When no time has matched yet, the fill starts from the ref candle just before t, so a ref
    // that began earlier than the pair is not counted as missing.
    if (!last && next > 0) last = &ref[next - 1];
    if (last) aligned[i] = Candle{.t = t, .o = last->c, .h = last->c, .l = last->c, .c = last->c};
  }
  return aligned;
}

Series holdReturns(const AlignedBars& bars, const Costs& costs) {
  const size_t first = missingAtStart(bars);
  Series returns(bars.size());
  for (size_t i = first; i < bars.size(); ++i) {
    // Entry costs fall on the first return alone, and no sale is charged at the end. An open of
    // 100, a close of 110 and a fee and slippage of 0.001 each give 110 / 100.1 * 0.999 - 1, about
    // 9.78%.
    returns[i] = i == first ? bars[i]->c / (bars[i]->o * (1 + costs.slippage())) * (1 - costs.fee()) - 1
                            : bars[i]->c / bars[i - 1]->c - 1;
  }
  return returns;
}

Series cashReturns(size_t n, double yieldPct, double ppy) { return Series(n, cashBarRate(yieldPct, ppy)); }

ConstantShareRun constantShare(CandleSpan bars, double w, const Costs& costs) {
  // Just these values are carried over; the other cost fields, leverage among them, keep their
  // defaults.
  const Costs earning{.feePct = costs.feePct,
                      .slipPct = costs.slipPct,
                      .ppy = costs.ppy,
                      .cashYieldPct = costs.cashYieldPct,
                      .cashFlat = true};
  return runConstantShare(bars, {w, kShareBand}, /*start=*/w > 0 ? 0 : bars.size(), earning);
}

DilutedMatch dilutedMatch(CandleSpan bars, double targetMdd, const Costs& costs, std::span<const double> fx) {
  // A share tried on the way needs only its drawdown; the curve is drawn for the share that is kept.
  struct Run {
    double w;
    Series returns;
    double mdd;
    size_t trades;
  };
  const auto runAt = [&](double w) {
    ConstantShareRun run = constantShare(bars, w, costs);
    Series returns = convertReturns(std::move(run.returns), fx);
    const double mdd = maxDrawdownOfReturns(returns);
    return Run{.w = w, .returns = std::move(returns), .mdd = mdd, .trades = run.rebalances};
  };
  const auto matchOf = [](const Run& run, bool capped) {
    return DilutedMatch{
        .w = run.w, .curve = curveOf(run.returns), .mdd = run.mdd, .trades = run.trades, .capped = capped};
  };

  Run best = runAt(1);
  // Drawdowns are zero or negative, so a target of -60% is out of reach when the full share falls
  // by 50%: the full share is returned, marked as capped. The negated comparison also sends a NaN
  // target here.
  if (!(targetMdd > best.mdd)) return matchOf(best, true);
  if (targetMdd >= 0) return matchOf(runAt(0), false);

  // The drawdown deepens almost monotonically with the share; "almost" is why the nearest run is kept, not the last.
  for (double lo = 0, hi = 1; hi - lo >= kShareTolerance;) {
    // A run that falls further than the target makes its share the new upper bound. With a target
    // of -20%, a share of 0.5 that falls 30% is followed by 0.25. The width halves 14 times, from
    // 1 to about 0.00006, before the loop stops.
    Run run = runAt((lo + hi) / 2);
    (run.mdd < targetMdd ? hi : lo) = run.w;
    if (std::abs(run.mdd - targetMdd) < std::abs(best.mdd - targetMdd)) best = std::move(run);
  }
  return matchOf(best, false);
}

BenchSet buildBenchmarks(CandleSpan bars, AlignedBars btcAligned, const Costs& costs, Currency quote, Series fx) {
  BenchSet bench{.coin = holdSeries(bars, costs), .quote = quote, .cashYieldPct = costs.cashYieldPct};
  // Measured in BTC, holding BTC earns nothing, so its series is all zeros, and cash means leaving
  // BTC for USDT.
  if (quote == Currency::btc) {
    if (btcAligned.empty()) fail("Для эталона «кэш» у пары к BTC нужны свечи BTCUSDT");
    bench.btc = Series(bars.size());
    bench.cash = cashReturnsInBtc(btcAligned, costs);
  } else {
    bench.btc = btcAligned.empty() ? bench.coin : holdReturns(btcAligned, costs);
    bench.cash = cashReturns(bars.size(), costs.cashYieldPct, costs.ppy);
  }
  for (Series* series : {&bench.coin, &bench.btc, &bench.cash}) *series = convertReturns(std::move(*series), fx);

  // Must be read before btcAligned is moved into the set below. An empty vector counts 0 missing
  // candles and adds no note.
  if (const size_t missing = missingAtStart(btcAligned); missing > 0) {
    bench.notes.push_back(fill(
        "Данные BTC на этой бирже начинаются позже монеты: первые {0} свечей эталоны, связанные с BTC, стоят на месте.",
        missing));
  }
  bench.btcAligned = std::move(btcAligned);
  bench.fx = std::move(fx);
  return bench;
}

BenchSet benchmarksFor(CandleSpan bars, CandleSpan btcBars, const Costs& costs, Currency quote, Currency report,
                       Benchmark chosen) {
  AlignedBars btcAligned = alignBars(bars, btcBars);
  // The factor needs btcAligned before the next statement moves it away. That statement moves just
  // fx.f, so fx.notes can still be read afterwards.
  FxFactor fx = fxFactor(btcAligned, quote, report);
  BenchSet bench = buildBenchmarks(bars, std::move(btcAligned), costs, quote, std::move(fx.f));
  bench.notes.insert(bench.notes.begin(), fx.notes.begin(), fx.notes.end());
  bench.chosen = chosen;
  return bench;
}

}  // namespace mv
