/*
 * Simulates keeping a fixed share of capital in the coin and the rest in cash. A close outside the
 * band sets `rebalanceDue`, and the next open trades on it, so no decision uses a price from its
 * own future. Capital starts at 1.
 */
#include "engine/constant-share.h"

#include <cmath>

namespace mv {
namespace {

struct Portfolio {
  double units = 0;
  double cash = 1;

  double valueAt(double price) const { return units * price + cash; }

  /// Fee and slippage are paid on the turnover only.
  void rebalance(double target, double price, const Costs& costs) {
    // One unit at 150 with 50 in cash and a target of 0.5 gives 100 - 150 = -50, a sale.
    const double intoCoin = target * valueAt(price) - units * price;
    if (intoCoin > 0) {
      units += intoCoin * (1 - costs.fee()) / (price * (1 + costs.slippage()));
      cash -= intoCoin;
    } else {
      units += intoCoin / price;
      cash -= intoCoin * (1 - costs.slippage()) * (1 - costs.fee());
    }
  }
};

}  // namespace

ConstantShareRun runConstantShare(CandleSpan bars, Weights weights, std::size_t start, const Costs& costs) {
  ConstantShareRun run{.returns = Series(bars.size())};
  const double cashGrowth = 1 + costs.cashBar();
  Portfolio portfolio;
  double previousValue = 1;
  double shareSum = 0;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    if (i == start || run.rebalanceDue) {
      portfolio.rebalance(weights.w, bars[i].o, costs);
      ++run.rebalances;
    }
    // Follows the trade at the open, so the yield is earned on the cash left after it.
    portfolio.cash *= cashGrowth;
    const double value = portfolio.valueAt(bars[i].c);
    run.returns[i] = value / previousValue - 1;
    previousValue = value;
    run.lastShare = value > 0 ? portfolio.units * bars[i].c / value : 0;
    shareSum += run.lastShare;
    run.rebalanceDue = i >= start && std::abs(run.lastShare - weights.w) > weights.band * weights.w;
  }
  run.meanShare = shareSum / static_cast<double>(bars.size());
  return run;
}

}  // namespace mv
