/*
 * Loads a perpetual's funding history by joining the cached payments with those the exchange has
 * added since. loadFunding reads the cache, returns it when it will do, and otherwise passes the
 * time of its last payment to the downloader of the chosen exchange. The downloaders return
 * payments in the order received, which may overlap the cache; inOrder sorts the joined list and
 * removes repeats before it is stored. A failure on any page leaves the cache untouched.
 */
#include "market/funding.h"

#include <algorithm>
#include <cmath>

#include "config.h"
#include "market/data.h"
#include "support/dates.h"
#include "support/error.h"

namespace mv {
namespace {

namespace hosts = config::exchangeHosts;

// Measured from the last payment's own time, not from the moment it was downloaded.
constexpr double kFreshSec = 3600;
constexpr int kMaxPages = 200;
constexpr int kMaxOkxPages = 50;

bool isSound(const FundingPayment& payment) { return std::isfinite(payment.T) && std::isfinite(payment.rate); }

/// Oldest first; of two payments with one time, the one later in the list is kept.
Funding inOrder(Funding payments) {
  // After the reversal the later of two entries with equal times stands first, the stable sort
  // keeps it there, and unique keeps the first. Times 8 (a), 0 (b), 8 (c) become b, c.
  std::reverse(payments.begin(), payments.end());
  std::stable_sort(payments.begin(), payments.end(), [](auto& a, auto& b) { return a.T < b.T; });
  const auto sameTime = [](auto& a, auto& b) { return a.T == b.T; };
  payments.erase(std::unique(payments.begin(), payments.end(), sameTime), payments.end());
  return payments;
}

Funding readCache(const Json& record) {
  Funding payments;
  for (const Json& item : elements(record)) {
    const FundingPayment payment{numberOr(member(item, "T"), kNaN), numberOr(member(item, "rate"), kNaN)};
    if (isSound(payment)) payments.push_back(payment);
  }
  return inOrder(std::move(payments));
}

Json cacheRecord(FundingSpan payments) {
  Json record = Json::array();
  for (const auto& [T, rate] : payments) {
    Json& item = record.emplace_back(Json::object());
    item["T"] = T;
    item["rate"] = rate;
  }
  return record;
}

/// A rate that is no number would spoil every later result, so it fails the download instead of entering the cache.
FundingPayment paymentOf(const Json& timeMs, const Json& rate) {
  // Whole seconds let a payment stamped a few milliseconds late match its cached copy: 28800004 ms
  // becomes 28800.
  const FundingPayment payment{roundHalfUp(numberOr(timeMs, kNaN) / 1000), numberOr(rate, kNaN)};
  if (!isSound(payment)) fail("Биржа вернула ответ, который не удалось прочитать");
  return payment;
}

/// Backwards from the newest payment, until the cached ones are reached.
Task<Funding> downloadBybit(Host& host, std::string symbol, double lastCached) {
  const std::string newest =
      exchangeUrl(hosts::bybit, fill("/v5/market/funding/history?category=linear&symbol={0}&limit=200", symbol));
  Funding payments;
  for (int page = 0; page < kMaxPages; ++page) {
    // The oldest payment so far is the last in the list, and ending one millisecond before it
    // avoids getting it again. The list cannot be empty here, as a further page follows only a
    // full one.
    const std::string url = page == 0 ? newest : fill("{0}&endTime={1}", newest, payments.back().T * 1000 - 1);
    const Json answer = co_await getJson(host, url);
    const auto rows = elements(member(bybitResult(answer, symbol), "list"));
    for (const Json& row : rows) {
      payments.push_back(paymentOf(member(row, "fundingRateTimestamp"), member(row, "fundingRate")));
    }
    // The short-page test must come first: it also covers an empty answer, after which `payments`
    // may have no last element.
    if (rows.size() < 200 || payments.back().T <= lastCached) break;
  }
  co_return payments;
}

/// Forwards from the last cached payment, or from before the exchange's first perpetual.
Task<Funding> downloadBinance(Host& host, std::string symbol, double lastCached) {
  // Zero stands for an empty cache. Otherwise the start is one second past the last cached
  // payment: 28800 gives 28801000 ms.
  double startMs = (lastCached > 0 ? lastCached + 1 : unixTime(2019, 1, 1)) * 1000;
  Funding payments;
  for (int page = 0; page < kMaxPages; ++page) {
    const std::string path = fill("/fapi/v1/fundingRate?symbol={0}&startTime={1}&limit=1000", symbol, startMs);
    const Json answer = co_await getJson(host, exchangeUrl(hosts::binanceUsdFutures, path));
    const auto rows = elements(binanceRows(answer, symbol));
    for (const Json& row : rows) payments.push_back(paymentOf(member(row, "fundingTime"), member(row, "fundingRate")));
    if (rows.size() < 1000) break;
    // Taken from the row's own milliseconds, not from the rounded seconds, so that the next page
    // begins just after this row.
    startMs = toNumber(member(rows.back(), "fundingTime")) + 1;
  }
  co_return payments;
}

/// Backwards like Bybit, but only about three months deep: older payments survive in the cache alone.
Task<Funding> downloadOkx(Host& host, std::string symbol, double lastCached) {
  const std::string instrument = okxInst(symbol, Market::linear);
  const std::string newest =
      exchangeUrl(hosts::okx, fill("/api/v5/public/funding-rate-history?instId={0}&limit=100", instrument));
  std::string url = newest;
  Funding payments;
  for (int page = 0; page < kMaxOkxPages; ++page) {
    const Json answer = co_await getJson(host, url);
    const auto rows = elements(okxData(answer, instrument));
    for (const Json& row : rows) {
      const Json& realized = member(row, "realizedRate");
      payments.push_back(
          paymentOf(member(row, "fundingTime"), truthy(realized) ? realized : member(row, "fundingRate")));
    }
    // A short page does not end the download here, but an empty one does, or one that reaches the
    // cache. Testing for empty first keeps back() from being called on an empty list.
    if (rows.empty() || payments.back().T <= lastCached) break;
    url = fill("{0}&after={1}", newest, toNumber(member(rows.back(), "fundingTime")));
  }
  co_return payments;
}

// Not a coroutine itself: each downloader takes the symbol by value, so the task returned holds
// its own copy.
Task<Funding> download(Host& host, Exchange exchange, const std::string& symbol, double lastCached) {
  switch (exchange) {
    case Exchange::bybit: return downloadBybit(host, symbol, lastCached);
    case Exchange::binance: return downloadBinance(host, symbol, lastCached);
    case Exchange::okx: break;
  }
  return downloadOkx(host, symbol, lastCached);
}

}  // namespace

bool isUsdtPair(std::string_view symbol) {
  // The coin must be a ticker without its suffix, so "USDT" alone fails.
  return symbol.ends_with("USDT") && isTicker(symbol.substr(0, symbol.size() - 4));
}

Task<Funding> loadFunding(Host& host, std::string symbol, FundingOptions options) {
  if (!isUsdtPair(symbol)) fail("Фандинг есть только у бессрочных фьючерсов к USDT (например, BTCUSDT)");
  const std::optional<Exchange> exchange = findExchange(options.exchange);
  if (!exchange) fail("Фандинг: биржа bybit, binance или okx");

  const std::string key = fill("cache/funding_{0}_{1}.json", options.exchange, symbol);
  Funding cached = readCache(host.store().get(key));
  const double lastCached = cached.empty() ? 0 : cached.back().T;
  const bool fresh = !options.refresh && host.nowSec() - lastCached < kFreshSec;
  // A cache-only call accepts a cache of whatever age, and this outranks `refresh`.
  if (!cached.empty() && (options.cacheOnly || fresh)) co_return cached;
  if (options.cacheOnly) {
    fail("Нет сохранённого фандинга {0} ({1}) для пересчёта: проверьте идею заново", symbol,
         exchangeName(options.exchange));
  }

  Funding history = co_await download(host, *exchange, symbol, lastCached);
  // A payment after tomorrow would make the cache pass for fresh until its time; a day allows for a wrong time zone.
  const double latest = host.nowSec() + kDaySec;
  if (std::any_of(history.begin(), history.end(), [latest](const FundingPayment& paid) { return paid.T > latest; })) {
    fail("Биржа вернула ответ, который не удалось прочитать");
  }
  // Cached payments go first so that inOrder prefers a newly downloaded one with the same time.
  history.insert(history.begin(), cached.begin(), cached.end());
  if (history.empty()) {
    fail("У {0} нет бессрочного фьючерса на {1} (или истории фандинга)", symbol, exchangeName(options.exchange));
  }
  history = inOrder(std::move(history));
  if (history != cached) host.store().set(key, cacheRecord(history));
  co_return history;
}

}  // namespace mv
