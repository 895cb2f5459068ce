// What a coin's daily candles say about its past. These are facts, not a forecast or a rating.
#pragma once

#include <optional>
#include <span>

#include "market/candle.h"
#include "support/json-fwd.h"

namespace mv {

/// Pearson's coefficient; nothing for fewer than 30 pairs, unequal lengths or a constant series.
std::optional<double> correlation(std::span<const double> a, std::span<const double> b);

struct WorstDrawdown {
  double dd = 0;           ///< the deepest fall from a peak close, zero or negative
  double from = 0;         ///< open time of that peak
  double to = 0;           ///< open time of the bottom
  double fromPeakNow = 0;  ///< the last close against the highest
};

/// `bars` must not be empty.
WorstDrawdown worstDrawdown(CandleSpan bars);

struct CoinFacts {
  double from = 0;
  double to = 0;
  int days = 0;
  double years = 0;
  bool historyFull = false;
  double price = 0;
  double turnover30 = 0;  ///< mean daily turnover of the last 30 days, in the quote currency
  std::optional<double> vol1y;
  std::optional<double> ret1y;
  WorstDrawdown drawdown;
  std::optional<double> corrBtc;
};

/// BTC's own facts have no correlation: for them pass the same candles twice, or no `btcBars`.
CoinFacts coinFacts(CandleSpan bars, CandleSpan btcBars = {}, bool startReached = false);

Json toJson(const CoinFacts& facts);

}  // namespace mv
