/*
 * Holds the steps that the session kinds share. The constructor finds the start candle and
 * converts the capital; a kind then runs its engine and hands over its curve, advice and trades.
 * The curves come in as multiples of the capital, and follow turns them into equity, returns and a
 * thinned series in the report currency.
 */
#include "records/paper-run.h"

#include <algorithm>

#include "support/error.h"

namespace mv {
namespace {

constexpr size_t kSeriesPoints = 400;
constexpr size_t kShownTrades = 30;

/// Counting from a later candle would pass for the session's result, so a history that is too short is an error.
size_t startCandle(CandleSpan bars, double startT) {
  // The candles must be sorted by time, as this is a binary search. With opening times 100, 200
  // and 300 and a start at 250, the first new candle is number 2 and the result is 1.
  const auto firstNew = std::partition_point(bars.begin(), bars.end(), [&](auto& bar) { return bar.t <= startT; });
  if (firstNew == bars.begin()) fail("Доступные свечи не доходят до старта сессии: пересчитать её нельзя");
  return static_cast<size_t>(firstNew - bars.begin()) - 1;
}

// No value comes from an index past the end, a candle without a BTC counterpart or a close that is
// not positive.
std::optional<double> closeAt(const AlignedBars& bars, size_t i) {
  if (i >= bars.size() || !bars[i] || !(bars[i]->c > 0)) return std::nullopt;
  return bars[i]->c;
}

Series rebased(Series values) {
  const double first = values.front();
  for (double& value : values) value /= first;
  return values;
}

}  // namespace

PaperRun::PaperRun(const PaperSession& of, const SessionMarket& on)
    : session(of), market(on), start(startCandle(on.bars, of.startT)), status{.session = of} {
  status.btcStart = closeAt(market.btcAligned, start);
  status.btcNow = closeAt(market.btcAligned, market.bars.size() - 1);
  const bool inBtc = session.report == Currency::btc;
  if (!status.btcStart && inBtc && session.kind == SessionKind::signal) {
    fail("Нет цены BTC на момент старта сессии: показать результат в BTC нельзя");
  }
  // Past this check the price is known wherever the capital has to be divided by it, so the two
  // dereferences below cannot meet an empty value.
  if (!status.btcStart && (inBtc || session.pair.toBtc())) fail("Нет цены BTC на момент старта сессии");

  capitalQuote = session.capital / (session.pair.toBtc() ? *status.btcStart : 1);
  // A capital of 3000 at a BTC price of 60000 is reported as 0.05. The equity keeps this value
  // while the session waits.
  status.equity = status.capitalRep = session.capital / (inBtc ? *status.btcStart : 1);
  status.lastBarT = market.bars.back().t;
  status.newBars = newBars().size();
}

Costs PaperRun::costsFrom(size_t first) const {
  Costs costs = session.costs;
  // The funding list may be shorter than `first` or empty; the minimum then gives an empty span,
  // where subspan alone would be undefined.
  const auto funding = std::span(market.fundingBars).subspan(std::min(first, market.fundingBars.size()));
  costs.fundingBars.assign(funding.begin(), funding.end());
  return costs;
}

/// From the open of candle `first` on.
Series PaperRun::reportFactor(size_t first) const {
  const Currency quote = currencyOf(session.pair.quote);
  if (quote == session.report) return Series(market.bars.size() - first, 1);
  const auto btc = std::span(market.btcAligned).subspan(first);
  return fxFactor({btc.begin(), btc.end()}, quote, session.report).f;
}

void PaperRun::followFromStart(std::span<const double> curve) {
  if (status.waiting()) return;
  Series closes;
  for (size_t i = start; i < market.bars.size(); ++i) closes.push_back(market.bars[i].c);
  // All three are divided by their first value, so equity and holding both begin at exactly the
  // capital on the start candle's close.
  follow(start, rebased({curve.begin(), curve.end()}), rebased(std::move(closes)), rebased(reportFactor(start)));
}

void PaperRun::followFromOpen(std::span<const double> curve, std::span<const double> holdCurve) {
  // Nothing is rebased here: dividing by the first value would drop what happened between the open
  // and the close of the first new candle.
  follow(start + 1, curve, holdCurve, reportFactor(start + 1));
}

void PaperRun::follow(size_t first, std::span<const double> curve, std::span<const double> holdCurve,
                      const Series& factor) {
  // Rounded up to thin long curves to about 400 points: 1000 values give a step of 3 and 334
  // points. The curves must not be empty, as their last values are read below.
  const size_t step = (curve.size() + kSeriesPoints - 1) / kSeriesPoints;
  for (size_t k = 0; k < curve.size(); ++k) {
    // The last point is kept whatever the step, because the current equity is taken from it.
    if (k % step != 0 && k + 1 != curve.size()) continue;
    const double scale = status.capitalRep * factor[k];
    status.series.push_back({market.bars[first + k].t, scale * curve[k], scale * holdCurve[k]});
  }
  status.equity = status.series.back().equity;
  status.returnPct = (curve.back() * factor.back() - 1) * 100;
  status.holdReturnPct = (holdCurve.back() * factor.back() - 1) * 100;
}

void PaperRun::advise(std::string_view action, std::string_view text) {
  status.action = action;
  status.actionText = text;
}

void PaperRun::listTrades(Json rows) {
  // Copies from the end, so the newest trade comes first. It has to happen before the rows are
  // moved away.
  for (size_t k = 1; k <= std::min(rows.size(), kShownTrades); ++k) status.trades.push_back(rows[rows.size() - k]);
  status.allTrades = std::move(rows);
}

}  // namespace mv
