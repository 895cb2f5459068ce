// Candles from the exchanges, through a cache file per exchange, market, symbol and candle size.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "market/candle.h"
#include "market/exchanges.h"

namespace mv {

inline constexpr std::array<std::string_view, 8> SYMBOLS = {"BTCUSDT",  "ETHUSDT", "SOLUSDT",  "XRPUSDT",
                                                            "DOGEUSDT", "ADAUSDT", "LINKUSDT", "AVAXUSDT"};
inline constexpr int DEFAULT_BARS = 5000;
inline constexpr int MAX_BARS = 20'000;
inline constexpr int MAX_MINUTE_BARS = 90'000;

struct CandleSize {
  std::string_view tf;
  int seconds;
  std::array<std::string_view, 3> interval;  ///< each exchange's name for it, in the order of `Exchange`
};

inline constexpr std::array<CandleSize, 4> STEP_SEC = {{
    {"1m", 60, {"1", "1m", "1m"}},
    {"1h", 3600, {"60", "1h", "1H"}},
    {"4h", 14400, {"240", "4h", "4H"}},
    {"1D", 86400, {"D", "1d", "1Dutc"}},
}};

/// A candle's length in seconds; fails for a text that is no candle size.
int stepSec(std::string_view tf);

/// Two to fifteen upper-case Latin letters and digits.
bool isTicker(std::string_view symbol);

/// A series that an exchange can be asked for.
struct SeriesId {
  Exchange exchange;
  Market market;
  std::string symbol;
  CandleSize size;

  std::string cacheKey() const;
};

SeriesId validate(std::string_view symbol, std::string_view tf, std::string_view exchange = "bybit",
                  Market market = Market::spot);

/// A candle count from a request, rounded and brought within what may be asked for.
int clampBars(const Json& count, std::string_view tf);

/// Of two candles with one open time the later is kept; a candle that goes back in time is dropped.
Candles dedupe(Candles bars);
Candles closedOnly(Candles bars, std::string_view tf, double nowSec);
Candles lastBars(Candles bars, int count);
/// The last `count` candles that had closed at `atSec`, and those after them that had not.
Candles lastClosed(Candles bars, int count, int stepSec, double atSec);

struct LoadOptions {
  std::string exchange = "bybit";
  Market market = Market::spot;
  int maxBars = DEFAULT_BARS;
  bool refresh = false;    ///< ask for the newest candles even when the cache is fresh
  bool cacheOnly = false;  ///< use only what is on the device
  /// Every candle that opens at this time or later as well, however many: a history that must not lose its beginning
  /// as the clock moves on, even past the usual maximum.
  std::optional<double> from;
};

/// The last `maxBars` closed candles, oldest first (all of them when the exchange has fewer), or all those from `from`
/// on when they are more. A failed download
/// leaves the cache as it was.
Task<Candles> loadCandles(Host& host, std::string symbol, std::string tf, LoadOptions options = {});

/// Whether the cached history begins where the exchange's own does.
Task<bool> cacheStartReached(Host& host, std::string symbol, std::string tf, std::string exchange = "bybit",
                             Market market = Market::spot);

}  // namespace mv
