/*
 * Computes a coin's past performance from its daily candles and turns it into JSON. `coinFacts`
 * cuts the last year out of the series for volatility, return and correlation with BTC, while the
 * drawdown is taken over the whole series. Series must run oldest first, since the year and the
 * matching BTC candles are found by binary search. A figure with too little data behind it is left
 * empty, not zero.
 */
#include "market/coins.h"

#include <algorithm>

#include "support/dates.h"
#include "support/error.h"
#include "support/json.h"
#include "support/sample.h"

namespace mv {
namespace {

constexpr size_t kMinReturns = 30;
constexpr size_t kTurnoverDays = 30;

/// The sum of the products of two series' deviations from their means.
double comoment(std::span<const double> a, std::span<const double> b) {
  const double meanA = meanOf(a);
  const double meanB = meanOf(b);
  double sum = 0;
  // `b` must be at least as long as `a`. Given the same series twice, this is its sum of squared
  // deviations.
  for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - meanA) * (b[i] - meanB);
  return sum;
}

CandleSpan since(CandleSpan bars, double t) {
  // A candle that opens exactly at `t` is included.
  const auto first = std::partition_point(bars.begin(), bars.end(), [t](const Candle& bar) { return bar.t < t; });
  return bars.subspan(static_cast<size_t>(first - bars.begin()));
}

double turnoverOf(CandleSpan bars) {
  std::vector<double> turnovers;
  for (const Candle& bar : bars.last(std::min(bars.size(), kTurnoverDays))) turnovers.push_back(bar.v * bar.c);
  return meanOf(turnovers);
}

std::optional<double> yearlyVolatility(CandleSpan year) {
  std::vector<double> returns;
  for (size_t i = 1; i < year.size(); ++i) returns.push_back(std::log(year[i].c / year[i - 1].c));
  if (returns.size() < kMinReturns) return std::nullopt;
  // The sample deviation of daily log returns, scaled by the root of 365 days: 0.03 a day gives
  // about 0.57 a year.
  return std::sqrt(comoment(returns, returns) / static_cast<double>(returns.size() - 1)) * std::sqrt(365.0);
}

std::optional<double> correlationWithBtc(CandleSpan year, CandleSpan btc) {
  const auto btcClose = [btc](double t) {
    const CandleSpan rest = since(btc, t);
    // Zero stands for no BTC candle at exactly this time. One gap inside the year therefore drops
    // both returns that touch it, and the two lists stay paired.
    return !rest.empty() && rest.front().t == t ? rest.front().c : 0;
  };
  std::vector<double> coinReturns;
  std::vector<double> btcReturns;
  for (size_t i = 1; i < year.size(); ++i) {
    const double before = btcClose(year[i - 1].t);
    const double after = btcClose(year[i].t);
    if (before == 0 || after == 0) continue;
    coinReturns.push_back(year[i].c / year[i - 1].c - 1);
    btcReturns.push_back(after / before - 1);
  }
  return correlation(coinReturns, btcReturns);
}

}  // namespace

std::optional<double> correlation(std::span<const double> a, std::span<const double> b) {
  if (a.size() != b.size() || a.size() < kMinReturns) return std::nullopt;
  const double spread = comoment(a, a) * comoment(b, b);
  // Negated so that a NaN is refused along with zero.
  if (!(spread > 0)) return std::nullopt;
  return comoment(a, b) / std::sqrt(spread);
}

WorstDrawdown worstDrawdown(CandleSpan bars) {
  const Candle* peak = &bars.front();
  WorstDrawdown worst{.from = peak->t, .to = peak->t};
  for (const Candle& bar : bars) {
    // With closes 100, 120, 90, 110 the peak moves to 120, `dd` is -0.25 and `fromPeakNow` about
    // -0.083. An equal later close does not move the peak.
    if (bar.c > peak->c) peak = &bar;
    const double fall = bar.c / peak->c - 1;
    if (fall < worst.dd) worst = {.dd = fall, .from = peak->t, .to = bar.t};
  }
  worst.fromPeakNow = bars.back().c / peak->c - 1;
  return worst;
}

CoinFacts coinFacts(CandleSpan bars, CandleSpan btcBars, bool startReached) {
  if (bars.size() < 2) fail("Мало дневных свечей");
  const Candle& first = bars.front();
  const Candle& last = bars.back();
  const double yearAgo = last.t - kYearSec;
  const CandleSpan year = since(bars, yearAgo);
  // `ret1y` needs history that reaches back the full year, while `vol1y` makes do with 30 returns.
  // The same data pointer marks BTC's own candles; empty `btcBars` match no pair, so they give no
  // correlation either.
  return {.from = first.t,
          .to = last.t,
          .days = static_cast<int>(bars.size()),
          .years = (last.t - first.t) / kYearSec,
          .historyFull = startReached,
          .price = last.c,
          .turnover30 = turnoverOf(bars),
          .vol1y = yearlyVolatility(year),
          .ret1y = first.t <= yearAgo ? std::optional(last.c / year.front().c - 1) : std::nullopt,
          .drawdown = worstDrawdown(bars),
          .corrBtc = btcBars.data() == bars.data() ? std::nullopt : correlationWithBtc(year, btcBars)};
}

// An empty figure still gets its key, through `orNull`.
Json toJson(const CoinFacts& facts) {
  return {{"from", facts.from},
          {"to", facts.to},
          {"days", facts.days},
          {"years", facts.years},
          {"historyFull", facts.historyFull},
          {"price", facts.price},
          {"turnover30", facts.turnover30},
          {"vol1y", orNull(facts.vol1y)},
          {"ret1y", orNull(facts.ret1y)},
          {"maxDD", facts.drawdown.dd},
          {"ddFrom", facts.drawdown.from},
          {"ddTo", facts.drawdown.to},
          {"belowPeak", facts.drawdown.fromPeakNow},
          {"corrBtc", orNull(facts.corrBtc)}};
}

}  // namespace mv
