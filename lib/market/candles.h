// Candles and trades packed for the page's candle chart.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "market/candle.h"
#include "support/json-fwd.h"

namespace mv {

/// A trade placed in time.
struct TimedTrade {
  double entryT = 0;
  double entryPx = 0;
  std::optional<double> exitT;
  std::optional<double> exitPx;
  double ret = 0;
  bool liquidated = false;
  bool open = false;
};

/// Places an engine's trades, which count in candle indices, in time.
template <class Trades>
std::vector<TimedTrade> timedTrades(const Trades& tradeList, CandleSpan bars) {
  std::vector<TimedTrade> timed;
  timed.reserve(tradeList.size());
  for (const auto& trade : tradeList) {
    timed.push_back({.entryT = bars[static_cast<size_t>(trade.entry)].t,
                     .entryPx = trade.entryPx,
                     .ret = trade.ret,
                     .liquidated = trade.liquidated,
                     .open = trade.open});
    if (trade.open) continue;
    timed.back().exitT = bars[static_cast<size_t>(trade.exit)].t;
    timed.back().exitPx = trade.exitPx;
  }
  return timed;
}

enum class OrderSide { buy, sell, liq };

/// A bot's filled order.
struct ChartOrder {
  double t = 0;
  double px = 0;
  OrderSide side = OrderSide::buy;
  std::string why;  ///< empty when it has no reason to show
};

/// {t, o, h, l, c}: parallel arrays, prices at six significant digits.
Json packCandles(CandleSpan bars);
Json tradeMarkers(std::span<const TimedTrade> trades, bool isShort = false);
Json orderMarkers(std::span<const ChartOrder> orders);

/// {candles, markers}
Json chartData(CandleSpan bars, Json markers);

}  // namespace mv
