#include "kernel.h"

namespace mv::bench {
namespace {

/// The least that any backtest does: a position decided on one close and a running product.
double barePass(CandleSpan bars, double capital) {
  double position = 0;
  for (size_t i = 1; i < bars.size(); ++i) {
    capital *= 1 + position * (bars[i].c / bars[i - 1].c - 1);
    position = bars[i].c > bars[i].o ? 1 : 0;
  }
  return capital;
}

/// U, the unit of every speed target.
const Kernel unit("unit", [] {
  return [bars = benchCandles(20'000)] {
    double sum = 0;
    for (int pass = 1; pass <= 1000; ++pass) sum += barePass(bars, pass);
    return sum;
  };
});

}  // namespace
}  // namespace mv::bench
