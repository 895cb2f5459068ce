/*
 * Turns candles into a buy-and-hold value curve, and a value curve into returns per candle.
 */
#include "bots/account.h"

namespace mv {

Series lumpSumCurve(CandleSpan bars, const Costs& costs) {
  // The first open sets the price, so `bars` must not be empty.
  const double cost = marketCost(bars.front().o, costs);
  Series curve(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) curve[i] = bars[i].c / cost;
  return curve;
}

Series returnsOf(std::span<const double> curve) {
  Series returns(curve.size());
  double previous = 1;
  for (size_t i = 0; i < curve.size(); ++i) {
    returns[i] = previous > 0 ? curve[i] / previous - 1 : 0;
    previous = curve[i];
  }
  return returns;
}

}  // namespace mv
