#include "market/data.h"

#include <algorithm>

#include "market/candle-cache.h"
#include "market/download.h"
#include "support/error.h"

namespace mv {
namespace {

constexpr int kMinBars = 100;
constexpr int kMinTail = 300;
constexpr int kTailOverlap = 50;

const CandleSize& candleSize(std::string_view tf) {
  for (const CandleSize& size : STEP_SEC) {
    if (size.tf == tf) return size;
  }
  std::vector<std::string_view> names;
  names.reserve(STEP_SEC.size());
  for (const CandleSize& size : STEP_SEC) names.push_back(size.tf);
  fail("Допустимые периоды свечи: {0}", join(names, ", "));
}

int mostBars(std::string_view tf) { return tf == "1m" ? MAX_MINUTE_BARS : MAX_BARS; }

Task<CandleCache> readCache(Host& host, std::string key) {
  Store& store = host.store();
  if (const std::any* kept = store.kept(key)) co_return std::any_cast<const CandleCache&>(*kept);
  const uint64_t saves = store.saves();
  auto text = co_await store.load(key);
  CandleCache cache = text ? parseCache(std::move(*text)) : CandleCache();
  store.keep(std::move(key), cache, cache.bars.size() + 1, saves);
  co_return cache;
}

/// Whether the last cached candle had closed when it was downloaded. In a file that does not say, it may not have.
bool endsFinished(const CandleCache& cache, const CandleSize& size) {
  return cache.at && cache.bars.back().t + size.seconds <= *cache.at;
}

/// The cached candles whose prices are final.
Candles finishedBars(CandleCache cache, const CandleSize& size, double now) {
  if (!cache.bars.empty() && !endsFinished(cache, size)) cache.bars.pop_back();
  return closedOnly(std::move(cache.bars), size.tf, now);
}

/// How many candles `finishedBars` would answer.
int finishedCount(const CandleCache& cache, const CandleSize& size, double now) {
  const Candles& bars = cache.bars;
  auto end =
      std::partition_point(bars.begin(), bars.end(), [&](const Candle& bar) { return bar.t + size.seconds <= now; });
  if (end != bars.begin() && end == bars.end() && !endsFinished(cache, size)) --end;
  return static_cast<int>(end - bars.begin());
}

enum class Need {
  nothing,
  lastCandle,  ///< the cache is fresh, but its last candle has closed since it was stored half-finished
  tail,
  everything,
};

/// Whether the cache lacks older candles that the request wants.
bool lacksHistory(const CandleCache& cache, const CandleSize& size, const LoadOptions& options, double now) {
  if (cache.startReached) return false;
  if (finishedCount(cache, size, now) < options.maxBars) return true;
  return options.from && cache.bars.front().t > *options.from;
}

Need needOf(const CandleCache& cache, const CandleSize& size, const LoadOptions& options, double now) {
  const bool deeper = lacksHistory(cache, size, options, now);
  if (cache.bars.empty() || deeper) return Need::everything;
  const double age = now - cache.bars.back().t;
  if (options.refresh || age >= 2 * size.seconds) return Need::tail;
  return age >= size.seconds && !endsFinished(cache, size) ? Need::lastCandle : Need::nothing;
}

int tailSize(const CandleCache& cache, const CandleSize& size, double now) {
  const double missed = std::ceil((now - cache.bars.back().t) / size.seconds);
  return clampToInt(missed + kTailOverlap, kMinTail, mostBars(size.tf));
}

/// The cache keeps the most closed candles that may be asked for, and the one forming after them; a cache that a
/// request has deepened beyond that keeps all it holds: cut, it would be downloaded whole again by that request each
/// time.
CandleCache joined(CandleCache cache, const CandleCache& tail, const CandleSize& size) {
  const bool deepened = std::ssize(cache.bars) > mostBars(size.tf) + 1;
  std::erase_if(cache.bars, [&](const Candle& bar) { return bar.t >= tail.bars.front().t; });
  cache.bars.insert(cache.bars.end(), tail.bars.begin(), tail.bars.end());
  cache.at = tail.at;
  if (!deepened) cache.bars = lastClosed(std::move(cache.bars), mostBars(size.tf), size.seconds, *tail.at);
  return cache;
}

/// The cache brought up to date: by its tail where that overlaps it, else by a new download.
Task<CandleCache> updated(Host& host, SeriesId series, CandleCache cache, Need need, const LoadOptions& options) {
  const double now = host.nowSec();
  if (need != Need::everything) {
    const CandleCache tail = co_await downloadCandles(host, series, tailSize(cache, series.size, now));
    if (!tail.bars.empty() && tail.bars.front().t <= cache.bars.back().t) {
      co_return joined(std::move(cache), tail, series.size);
    }
  }
  int count = std::max(options.maxBars, finishedCount(cache, series.size, now));
  if (options.from) {
    // The time since `from` holds at least as many candles as the exchange has, even where it skipped some.
    const double since = std::ceil((now - *options.from) / series.size.seconds);
    count = std::max(count, clampToInt(since + 1));
  }
  co_return co_await downloadCandles(host, series, count);
}

/// The last `maxBars` candles, or all from `from` on when they are more.
Candles answered(Candles bars, const LoadOptions& options) {
  int count = options.maxBars;
  if (options.from) {
    const auto first =
        std::partition_point(bars.begin(), bars.end(), [&](const Candle& bar) { return bar.t < *options.from; });
    count = std::max(count, static_cast<int>(bars.end() - first));
  }
  return lastBars(std::move(bars), count);
}

}  // namespace

int stepSec(std::string_view tf) { return candleSize(tf).seconds; }

bool isTicker(std::string_view symbol) {
  const auto allowed = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
  return symbol.size() >= 2 && symbol.size() <= 15 && std::all_of(symbol.begin(), symbol.end(), allowed);
}

std::string SeriesId::cacheKey() const {
  return fill("cache/{0}{1}_{2}_{3}.json", exchangeId(exchange), market == Market::linear ? "-linear" : "", symbol,
              size.tf);
}

SeriesId validate(std::string_view symbol, std::string_view tf, std::string_view exchange, Market market) {
  const Exchange known = exchangeOf(exchange);
  if (!isTicker(symbol)) fail("Некорректный тикер");
  return {known, market, std::string(symbol), candleSize(tf)};
}

int clampBars(const Json& count, std::string_view tf) {
  const double rounded = roundHalfUp(numberOr(count, DEFAULT_BARS));
  return std::isfinite(rounded) ? clampToInt(rounded, kMinBars, mostBars(tf)) : DEFAULT_BARS;
}

Candles dedupe(Candles bars) {
  size_t kept = 0;
  for (const Candle& bar : bars) {
    if (kept == 0 || bar.t > bars[kept - 1].t) {
      bars[kept++] = bar;
    } else if (bar.t == bars[kept - 1].t) {
      bars[kept - 1] = bar;
    }
  }
  bars.resize(kept);
  return bars;
}

Candles closedOnly(Candles bars, std::string_view tf, double nowSec) {
  const int step = stepSec(tf);
  std::erase_if(bars, [&](const Candle& bar) { return bar.t + step > nowSec; });
  return bars;
}

Candles lastBars(Candles bars, int count) {
  if (std::ssize(bars) > count) bars.erase(bars.begin(), bars.end() - count);
  return bars;
}

Candles lastClosed(Candles bars, int count, int stepSec, double atSec) {
  const auto closed = [&](const Candle& bar) { return bar.t + stepSec <= atSec; };
  const auto end = std::partition_point(bars.begin(), bars.end(), closed);
  if (end - bars.begin() > count) bars.erase(bars.begin(), end - count);
  return bars;
}

Task<Candles> loadCandles(Host& host, std::string symbol, std::string tf, LoadOptions options) {
  const SeriesId series = validate(symbol, tf, options.exchange, options.market);
  options.maxBars = std::clamp(options.maxBars, kMinBars, mostBars(tf));
  CandleCache cache = co_await readCache(host, series.cacheKey());
  if (options.cacheOnly && cache.bars.empty()) {
    fail("Свечей {0} ({1}, {2}) нет на этом устройстве: пересчитать попытку нельзя, проверьте идею заново", symbol, tf,
         exchangeName(options.exchange));
  }

  const Need need = options.cacheOnly ? Need::nothing : needOf(cache, series.size, options, host.nowSec());
  if (need != Need::nothing) {
    try {
      cache = co_await updated(host, series, cache, need, options);
      if (!cache.bars.empty()) co_await host.store().save(series.cacheKey(), cacheText(cache));
    } catch (const Error&) {
      // Offline, a fresh cache still answers: it only goes without its half-finished candle.
      if (need != Need::lastCandle) throw;
    }
  }
  co_return answered(finishedBars(std::move(cache), series.size, host.nowSec()), options);
}

Task<bool> cacheStartReached(Host& host, std::string symbol, std::string tf, std::string exchange, Market market) {
  const CandleCache cache = co_await readCache(host, validate(symbol, tf, exchange, market).cacheKey());
  co_return cache.startReached;
}

}  // namespace mv
