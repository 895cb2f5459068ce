/*
 * Spends a budget of 1 in equal parts at candle opens and follows the equity at each close, next
 * to a lump sum for comparison. Amounts are first turned into shares of the budget, and a finished
 * run can then be reshaped for the common statistics.
 */
#include "bots/dca.h"

#include <algorithm>

#include "support/error.h"

namespace mv {
namespace {

/// Equal parts of a budget add up to it only within rounding.
constexpr double kWholeBudget = 1 - 1e-12;

// `spent` leaves interest out, so interest does not stretch the purchases beyond the budget.
double nextPurchase(const DcaResult& run, double part) { return std::min({part, 1 - run.spent, run.cash}); }

void buy(DcaResult& run, size_t i, const Candle& bar, double amount, const Costs& costs) {
  const double qty = amount / marketCost(bar.o, costs);
  run.buys.push_back({i, bar.t, bar.o * (1 + costs.slippage()), qty, amount});
  run.qty += qty;
  run.cash -= amount;
  run.spent += amount;
  run.done = run.spent >= kWholeBudget;
}

}  // namespace

void checkDca(const DcaParams& params, double budget) {
  if (!DCA_AMOUNT_RANGE.holds(params.amount)) fail("Сумма одной покупки больше нуля");
  if (!(budget >= params.amount && std::isfinite(budget))) fail("Бюджет (капитал сессии) не меньше одной покупки");
  if (!DCA_EVERY_RANGE.holds(params.every)) fail("Покупка раз в N свечей: N от 1 до 1000");
}

DcaResult dcaBacktest(CandleSpan bars, const DcaParams& params, double budget, const Costs& costs) {
  checkDca(params, budget);
  if (bars.empty()) fail("Нет свечей");
  // With a budget of 250 and an amount of 100 the purchases are 0.4, 0.4 and 0.2.
  const double part = params.amount / budget;
  const auto every = static_cast<size_t>(params.every);
  const double cashGrowth = 1 + costs.cashBar();

  DcaResult run;
  run.stratCurve.resize(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    if (i % every == 0 && !run.done) buy(run, i, bars[i], nextPurchase(run, part), costs);
    run.stratCurve[i] = run.cash + run.qty * bars[i].c;
    // Interest comes after the valuation, so it first shows at the next candle.
    run.cash *= cashGrowth;
  }
  run.strat = returnsOf(run.stratCurve);
  run.lumpCurve = lumpSumCurve(bars, costs);
  if (run.qty > 0) run.avgPrice = run.spent / run.qty;
  if (!run.done) {
    // With a purchase every 7 candles and 10 candles so far, 7 - 9 % 7 gives 5: the next one falls
    // on index 14.
    run.nextIn = every - (bars.size() - 1) % every;
    run.nextAmount = nextPurchase(run, part);
  }
  return run;
}

BacktestResult dcaAsBt(CandleSpan bars, const DcaResult& run) {
  BacktestResult result;
  result.strat = run.strat;
  result.stratCurve = run.stratCurve;
  result.hold = returnsOf(run.lumpCurve);
  result.holdCurve = run.lumpCurve;
  result.trades = run.buys.size();

  double qty = 0;
  auto next = run.buys.begin();
  for (size_t i = 0; i < bars.size(); ++i) {
    // Purchases are stored in candle order, at most one a candle, so a single pass finds them all.
    if (next != run.buys.end() && next->i == i) qty += next++->qty;
    if (run.stratCurve[i] > 0) result.exposure += qty * bars[i].c / run.stratCurve[i];
  }
  result.exposure /= static_cast<double>(bars.size());
  return result;
}

}  // namespace mv
