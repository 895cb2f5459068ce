#pragma once

#include "market/candle-cache.h"
#include "market/data.h"

namespace mv {

/// The newest `maxBars` candles straight from the exchange, page by page; the last one may still be forming.
/// One failing page or one senseless candle fails the whole download.
Task<CandleCache> downloadCandles(Host& host, SeriesId series, int maxBars = DEFAULT_BARS);

}  // namespace mv
