/*
 * Compares the bots across market regimes by cutting the spot history into windows of equal length
 * and running every bot afresh on each. `botsByRegime` labels a window by its price change and
 * stores the totals; `totalsOf` then filters those rows for one bot, and `stats` condenses the
 * result. Carry may have no total for a window, so its sample can be smaller than the others.
 */
#include "bots/regimes.h"

#include <algorithm>

#include "bots/dca.h"
#include "support/dates.h"
#include "support/sample.h"

namespace mv {
namespace {

/// Carry is run on a window only when the perpetual has this share of its candles.
constexpr double kMinPerpCoverage = 0.9;

// The smallest positive gap, so that missing candles do not stretch the step. Without two rising
// times it stays infinite.
double candleStep(CandleSpan bars) {
  double step = kInfinity;
  for (size_t i = 1; i < bars.size(); ++i) {
    if (bars[i].t > bars[i - 1].t) step = std::min(step, bars[i].t - bars[i - 1].t);
  }
  return step;
}

double priceChange(CandleSpan bars) { return bars.back().c / bars.front().o - 1; }

double dcaTotal(CandleSpan window, const Costs& costs) {
  // Turns days into candles, at least one: 7 days at 2190 candles a year is 7 × 2190 / 365 = 42.
  const DcaParams params{.amount = 1.0 / BOT_PRESETS.dca.buys,
                         .every = clampToInt(roundHalfUp(BOT_PRESETS.dca.everyDays * costs.ppy / 365), 1)};
  return dcaBacktest(window, params, 1, costs).stratCurve.back() - 1;
}

std::optional<double> carryTotal(CandleSpan window, CandleSpan perp, FundingSpan funding, const Costs& costs) {
  // Funding must already be known when the window begins, or its early payments would be missing.
  if (funding.empty() || funding.front().T > window.front().t) return std::nullopt;
  const Legs legs = alignLegs(window, perp);
  const bool covered = static_cast<double>(legs.spot.size()) >= kMinPerpCoverage * static_cast<double>(window.size());
  if (!covered || legs.spot.size() < MIN_BACKTEST_BARS) return std::nullopt;
  return carryBacktest(legs.spot, legs.perp, funding, BOT_PRESETS.carry, costs).total();
}

}  // namespace

std::vector<CandleSpan> windows(CandleSpan bars, int days) {
  std::vector<CandleSpan> whole;
  const double step = candleStep(bars);
  // An infinite step means that no window's length can be judged, so the result is empty.
  while (std::isfinite(step) && !bars.empty()) {
    const double end = bars.front().t + days * kDaySec;
    size_t count = 1;
    while (count < bars.size() && bars[count].t < end) ++count;
    // A candle lasts one step beyond its opening time. With daily candles and 30 days, a window
    // whose last candle opens on day 29 is whole, while one ending on day 25 is dropped.
    if (bars[count - 1].t + step >= end) whole.push_back(bars.first(count));
    bars = bars.subspan(count);
  }
  return whole;
}

// Both comparisons are strict, so a change equal to a threshold is flat.
Regime regimeOf(CandleSpan bars) {
  const double change = priceChange(bars);
  if (change > UP) return Regime::up;
  return change < DOWN ? Regime::down : Regime::flat;
}

double holdTotal(CandleSpan bars, const Costs& costs) { return bars.back().c / marketCost(bars.front().o, costs) - 1; }

std::vector<RegimeWindow> botsByRegime(CandleSpan spot, CandleSpan perp, FundingSpan funding, const Costs& costs) {
  std::vector<RegimeWindow> rows;
  for (const CandleSpan window : windows(spot)) {
    rows.push_back({.from = window.front().t,
                    .to = window.back().t,
                    .regime = regimeOf(window),
                    .change = priceChange(window),
                    .totals = {holdTotal(window, costs), gridBacktest(window, BOT_PRESETS.grid, costs).total(),
                               dcaTotal(window, costs), carryTotal(window, perp, funding, costs)}});
  }
  return rows;
}

BotTotals totalsOf(std::span<const RegimeWindow> rows, Bot bot, std::optional<Regime> regime) {
  BotTotals totals;
  for (const RegimeWindow& row : rows) {
    // Both lists skip the same rows, so the bot and holding are compared over identical windows.
    if (!row.total(bot) || (regime && row.regime != *regime)) continue;
    totals.bot.push_back(*row.total(bot));
    totals.hold.push_back(*row.total(Bot::hold));
  }
  return totals;
}

std::optional<BotSummary> stats(const BotTotals& totals) {
  // The smallest element is dereferenced below, which needs at least one.
  if (totals.bot.empty()) return std::nullopt;
  return BotSummary{.n = totals.bot.size(),
                    .mean = meanOf(totals.bot),
                    .median = medianOf(totals.bot),
                    .worst = *std::min_element(totals.bot.begin(), totals.bot.end()),
                    .vsHold = meanOf(totals.bot) - meanOf(totals.hold)};
}

}  // namespace mv
