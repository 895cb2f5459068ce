#include "market/download.h"

#include <algorithm>

#include "config.h"
#include "support/dates.h"
#include "support/error.h"

namespace mv {
namespace {

/// How an exchange serves history, backwards in time.
struct Paging {
  std::string url;            ///< of the newest page
  std::string_view olderKey;  ///< the query key that asks for an older page
  int olderOffsetMs = -1;     ///< its value, counted from the oldest row seen
  size_t pageSize = 1000;
  bool newestFirst = true;
  size_t volumeField = 5;
};

Paging pagingOf(const SeriesId& series) {
  namespace hosts = config::exchangeHosts;
  const bool linear = series.market == Market::linear;
  const std::string_view interval = series.size.interval[static_cast<size_t>(series.exchange)];
  switch (series.exchange) {
    case Exchange::bybit:
      return {.url = exchangeUrl(hosts::bybit, fill("/v5/market/kline?category={0}&symbol={1}&interval={2}&limit=1000",
                                                    linear ? "linear" : "spot", series.symbol, interval)),
              .olderKey = "end"};
    case Exchange::binance:
      return {.url = exchangeUrl(linear ? hosts::binanceUsdFutures : hosts::binanceSpot,
                                 fill("{0}/klines?symbol={1}&interval={2}&limit=1000", linear ? "/fapi/v1" : "/api/v3",
                                      series.symbol, interval)),
              .olderKey = "endTime",
              .newestFirst = false};
    case Exchange::okx: break;
  }
  // OKX counts a perpetual's plain volume in contracts.
  return {.url = exchangeUrl(hosts::okx, fill("/api/v5/market/history-candles?instId={0}&bar={1}&limit=100",
                                              okxInst(series.symbol, series.market), interval)),
          .olderKey = "after",
          .olderOffsetMs = 0,
          .pageSize = 100,
          .volumeField = linear ? 6U : 5U};
}

const Json& rowsOf(const Json& answer, const SeriesId& series) {
  switch (series.exchange) {
    case Exchange::bybit: return member(bybitResult(answer, series.symbol), "list");
    case Exchange::binance: return binanceRows(answer, series.symbol);
    case Exchange::okx: break;
  }
  return okxData(answer, okxInst(series.symbol, series.market));
}

Candle candleOf(const Json& row, size_t volumeField) {
  const auto field = [&](size_t index) { return numberOr(element(row, index), kNaN); };
  return {.t = field(0) / 1000, .o = field(1), .h = field(2), .l = field(3), .c = field(4), .v = field(volumeField)};
}

/// Whether a page that is newest first holds each candle once.
bool inTimeOrder(const Candles& page) {
  return std::adjacent_find(page.begin(), page.end(), [](const Candle& a, const Candle& b) { return a.t <= b.t; }) ==
         page.end();
}

/// A page's candles, newest first. One longer than asked for, or out of order, is not the page that was asked for.
/// None may open after `latestOpen`: a cache that ends in the future passes for fresh, and would not be brought up to
/// date again until that time.
Candles pageOf(const Json& rows, const Paging& paging, double latestOpen) {
  Candles page;
  for (const Json& row : elements(rows)) page.push_back(candleOf(row, paging.volumeField));
  if (!paging.newestFirst) std::reverse(page.begin(), page.end());
  const auto possible = [latestOpen](const Candle& bar) { return isSound(bar) && bar.t <= latestOpen; };
  if (!rows.is_array() || page.size() > paging.pageSize || !std::all_of(page.begin(), page.end(), possible) ||
      !inTimeOrder(page)) {
    fail("Биржа вернула свечи с невозможными значениями: попробуйте позже или выберите другую биржу");
  }
  return page;
}

}  // namespace

Task<CandleCache> downloadCandles(Host& host, SeriesId series, int closedBars) {
  const Paging paging = pagingOf(series);
  const double at = host.nowSec();
  CandleCache history{.at = at};
  // A day beyond the device's clock still allows for a clock set in the wrong time zone.
  const double latestOpen = at + kDaySec;
  const int step = series.size.seconds;
  Candles& bars = history.bars;
  std::string url = paging.url;
  ptrdiff_t closed = 0;
  while (true) {
    const Json answer = co_await getJson(host, url);
    const Candles page = pageOf(rowsOf(answer, series), paging, latestOpen);
    bars.insert(bars.end(), page.begin(), page.end());
    closed += std::count_if(page.begin(), page.end(), [&](const Candle& bar) { return bar.t + step <= at; });
    history.startReached = page.size() < paging.pageSize;
    if (history.startReached || closed >= closedBars) break;

    url = fill("{0}&{1}={2}", paging.url, paging.olderKey, roundHalfUp(bars.back().t * 1000) + paging.olderOffsetMs);
  }
  std::reverse(bars.begin(), bars.end());
  bars = dedupe(std::move(bars));
  const size_t received = bars.size();
  bars = lastClosed(std::move(bars), closedBars, step, at);
  // A history whose beginning is cut off here must not pass for a whole one when more is asked for later.
  if (bars.size() < received) history.startReached = false;
  co_return history;
}

}  // namespace mv
