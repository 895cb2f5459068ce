// What the bots' engines share: they follow an account's value, and give returns and curves like any backtest.
#pragma once

#include "engine/backtest.h"

namespace mv {

/// A trade at the open of candle `i`, for a capital of 1.
struct MarketFill {
  size_t i;
  double t;
  double px;  ///< after slippage
  double qty;
  double amount;  ///< the money that left or reached the account, so with the fee
};

/// What one coin costs at the market when its price is `price`: slippage first, then the fee on top.
inline double marketCost(double price, const Costs& costs) {
  return price * (1 + costs.slippage()) * (1 + costs.fee());
}

/// The value at each close of a capital of 1 spent at the first open.
Series lumpSumCurve(CandleSpan bars, const Costs& costs);

/// The returns behind a curve that starts from 1. An account that has reached 0 has no further returns.
Series returnsOf(std::span<const double> curve);

}  // namespace mv
