// The stored form of a candle series: {"v": 2, "bars": [{t, o, h, l, c, v}, ...], "startReached", "at"}.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "market/candle.h"

namespace mv {

struct CandleCache {
  Candles bars;               ///< the last one may have been still forming
  bool startReached = false;  ///< the exchange has nothing older
  std::optional<double> at;   ///< when the download of the newest candles began, unix seconds; older files lack it
};

/// Whether the values could be a candle's: finite, with positive prices.
bool isSound(const Candle& bar);

/// Also reads the older form, a bare array. Anything else, or a file with an unsound candle, is an empty cache.
CandleCache parseCache(std::string text);
std::string cacheText(const CandleCache& cache);

}  // namespace mv
