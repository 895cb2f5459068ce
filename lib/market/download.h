#pragma once

#include "market/candle-cache.h"
#include "market/data.h"

namespace mv {

/// The newest `closedBars` candles that had closed when the download began, straight from the exchange, page by
/// page, and after them the one still forming. One failing page or one senseless candle fails the whole download.
Task<CandleCache> downloadCandles(Host& host, SeriesId series, int closedBars = DEFAULT_BARS);

}  // namespace mv
