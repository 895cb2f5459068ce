/*
 * Builds small candle series with hand-picked prices and evenly spaced times, plus costs of zero,
 * so that expected results can be worked out by hand.
 */
#pragma once

#include <array>
#include <initializer_list>

#include "engine/costs.h"
#include "market/candle.h"

namespace mv::test {

inline const Costs kFree{.feePct = 0, .slipPct = 0};

/// Candles from {open, high, low, close}, the first at time 0.
inline Candles barsOf(std::initializer_list<std::array<double, 4>> prices, double stepSec = 86400) {
  Candles bars;
  // The count so far is the index, so the third daily candle opens at 172800.
  for (const auto& [o, h, l, c] : prices) bars.push_back({static_cast<double>(bars.size()) * stepSec, o, h, l, c});
  return bars;
}

inline Candles flatBars(size_t count, double price, double stepSec = 86400) {
  Candles bars;
  while (bars.size() < count) bars.push_back({static_cast<double>(bars.size()) * stepSec, price, price, price, price});
  return bars;
}

}  // namespace mv::test
