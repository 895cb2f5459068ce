#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "support/numbers.h"

namespace mv {

/// One number per candle, oldest first. A value that is not known yet is NaN.
using Series = std::vector<double>;

/// A series that several plans read; null stands for "absent".
using SharedSeries = std::shared_ptr<const Series>;

/// One yes (1) or no (0) per candle.
using Flags = std::vector<std::uint8_t>;

inline constexpr double UNKNOWN = kNaN;

/// `size` values: NaN before index `first`, then `valueAt(i)`, called in ascending order.
template <class ValueAt>
Series seriesFrom(std::size_t first, std::size_t size, ValueAt valueAt) {
  Series out(size, UNKNOWN);
  for (std::size_t i = first; i < size; ++i) out[i] = valueAt(i);
  return out;
}

template <class ValueAt>
Series seriesOf(std::size_t size, ValueAt valueAt) {
  return seriesFrom(0, size, valueAt);
}

}  // namespace mv
