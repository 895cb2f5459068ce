#pragma once

#include "engine/backtest.h"

namespace mv {

struct ConstantShareRun {
  Series returns;
  std::size_t rebalances = 0;  ///< the first purchase included
  double meanShare = 0;
  double lastShare = 0;
  bool rebalanceDue = false;  ///< at the open after the last candle
};

/// Buys the target share at the open of candle `start` (never, when there is no such candle) and restores it at the
/// open after every close that leaves it outside the band. Of the costs it reads the fee, the slippage and `cashBar()`.
ConstantShareRun runConstantShare(CandleSpan bars, Weights weights, std::size_t start, const Costs& costs);

}  // namespace mv
