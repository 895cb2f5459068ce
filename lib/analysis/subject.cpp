/*
 * Measures how much of a candle range trades cover and how much a curve grows over its tail.
 */
#include "analysis/subject.h"

#include <algorithm>

namespace mv {

double exposureFrom(std::span<const Trade> trades, std::size_t to, std::size_t from) {
  if (to <= from) return 0;
  std::size_t held = 0;
  for (const Trade& trade : trades) held += std::clamp(trade.exit + 1, from, to) - std::clamp(trade.entry, from, to);
  // Trades that share a candle count it twice, hence the cap at 1.
  return std::min(1.0, static_cast<double>(held) / static_cast<double>(to - from));
}

double tailReturn(std::span<const double> curve, std::size_t from) {
  return curve.back() / (from == 0 ? 1 : curve[from - 1]) - 1;
}

}  // namespace mv
