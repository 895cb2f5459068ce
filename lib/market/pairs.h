// Symbols, synthetic pairs to BTC, and the pairs to BTC that an exchange really trades.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "market/data.h"
#include "market/pair-info.h"

namespace mv {

/// The ratio of a coin's USDT candles to BTC's, at the times that both have.
Candles synthesize(CandleSpan coin, CandleSpan btc);

struct PairSeries {
  Candles bars;
  PairInfo info;
};

/// The candles of a spot or synthetic pair; the options apply to each leg.
Task<PairSeries> loadSeries(Host& host, std::string symbol, std::string tf, LoadOptions options = {});

/// The exchange's spot symbols to BTC, sorted; kept for a day.
Task<std::vector<std::string>> listBtcPairs(Host& host, Exchange exchange);

}  // namespace mv
