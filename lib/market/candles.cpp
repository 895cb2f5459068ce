/*
 * Turns candles, trades and bot orders into the JSON behind the candle chart. Candles become one
 * array per field, without volume. Trades and orders become a flat list of points built by
 * `marker`, to which its callers then add the keys that only some points have. `chartData` joins
 * the two.
 */
#include "market/candles.h"

#include "support/json.h"

namespace mv {
namespace {

constexpr int kPriceDigits = 6;

double packPrice(double price) { return roundToSignificant(price, kPriceDigits); }

Json column(CandleSpan bars, double Candle::*field) {
  std::vector<double> values(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) values[i] = bars[i].*field;
  // Open times stay exact: at six digits 1700003600 would become 1700000000.
  if (field != &Candle::t) roundToSignificant(values, kPriceDigits);
  return packedNumbers(values);
}

Json marker(double t, double px, const char* kind, bool buy) {
  Json point = Json::object();
  point["t"] = t;
  point["px"] = packPrice(px);
  point["kind"] = kind;
  point["dir"] = buy ? "buy" : "sell";
  return point;
}

}  // namespace

Json packCandles(CandleSpan bars) {
  return {{"t", column(bars, &Candle::t)},
          {"o", column(bars, &Candle::o)},
          {"h", column(bars, &Candle::h)},
          {"l", column(bars, &Candle::l)},
          {"c", column(bars, &Candle::c)}};
}

// A short enters with `sell` and leaves with `buy`. An open trade gives one marker; a closed one
// with an exit time gives two, the entry first.
Json tradeMarkers(std::span<const TimedTrade> trades, bool isShort) {
  Json markers = Json::array();
  for (const TimedTrade& trade : trades) {
    markers.push_back(marker(trade.entryT, trade.entryPx, "entry", !isShort));
    if (trade.open) {
      markers.back()["open"] = true;
    } else if (trade.exitT) {
      markers.push_back(marker(*trade.exitT, trade.exitPx.value_or(kNaN), "exit", isShort));
      markers.back()["ret"] = trade.ret;
      markers.back()["liquidated"] = trade.liquidated;
    }
  }
  return markers;
}

Json orderMarkers(std::span<const ChartOrder> orders) {
  Json markers = Json::array();
  for (const ChartOrder& order : orders) {
    markers.push_back(marker(order.t, order.px, "order", order.side == OrderSide::buy));
    // A liquidation is flagged, and its `why` is not passed on.
    if (order.side == OrderSide::liq) {
      markers.back()["liquidated"] = true;
    } else if (!order.why.empty()) {
      markers.back()["why"] = order.why;
    }
  }
  return markers;
}

Json chartData(CandleSpan bars, Json markers) {
  return {{"candles", packCandles(bars)}, {"markers", std::move(markers)}};
}

}  // namespace mv
