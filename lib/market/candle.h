#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "support/numbers.h"

namespace mv {

/// One price candle. A series runs oldest first.
struct Candle {
  double t = 0;  ///< open time, unix seconds
  double o = 0;
  double h = 0;
  double l = 0;
  double c = 0;
  double v = 0;  ///< volume in the coin
  /// A synthetic pair's true range is unknown: its `h` and `l` are the body, and the range lies within these bounds.
  double hb = kNaN;
  double lb = kNaN;

  bool synthetic() const { return !std::isnan(lb); }
};

using Candles = std::vector<Candle>;
using CandleSpan = std::span<const Candle>;

}  // namespace mv
