// The values that a setting accepts.
#pragma once

#include <limits>

namespace mv {

/// An open end is not itself allowed; NaN lies in no range.
struct Range {
  double min = 0;
  double max = std::numeric_limits<double>::infinity();
  bool openMin = false;
  bool openMax = false;

  constexpr bool holds(double value) const {
    return (openMin ? value > min : value >= min) && (openMax ? value < max : value <= max);
  }
};

}  // namespace mv
