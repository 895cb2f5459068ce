/*
 * Builds tables for three requests: funding and dated futures across the exchanges, facts per
 * coin, and market state per coin. An Error met while a row is loaded becomes that row's `error`
 * member, so the rest of the table is still answered. The two coin tables share coinTable(), which
 * reads the coin list from the request and calls back for the members of a row.
 */
#include "service/market-watch.h"

#include <algorithm>
#include <tuple>

#include "market/coins.h"
#include "market/futures.h"
#include "market/pair-info.h"
#include "market/state.h"
#include "service/bot-inputs.h"
#include "support/error.h"

namespace mv {
namespace {

using Rows = std::vector<Json>;

constexpr size_t kMaxCoins = 30;

/// `head` with the members that `work` gives, or with its failure's message.
Task<Json> rowOf(Json head, Task<Json> work) {
  // The failure of `work` surfaces at the co_await, which therefore has to stay inside the try.
  // Only an Error becomes a row; another exception passes on to the caller.
  try {
    const Json members = co_await work;
    co_return withMembers(std::move(head), members);
  } catch (const Error& error) {
    co_return withMembers(std::move(head), {{"error", error.what()}});
  }
}

Task<Json> fundingNow(Host& host, std::string symbol, FundingOptions options, double now) {
  const Funding funding = co_await loadFunding(host, std::move(symbol), std::move(options));
  // The interval is the gap between the last two payments in hours, so 28800 s give 8; a single
  // payment has no gap and gives null.
  const size_t count = funding.size();
  co_return Json{{"apr7", orNull(aprOver(funding, 7, now).apr)},
                 {"apr30", orNull(aprOver(funding, 30, now).apr)},
                 {"lastApr", annualized(funding).back()},
                 {"lastT", funding.back().T},
                 {"intervalH", count > 1 ? Json((funding.back().T - funding[count - 2].T) / 3600) : Json()}};
}

/// One coin after another, so that the exchange's public address is not flooded.
Task<Rows> fundingRows(Host& host, FundingOptions options, double now) {
  Rows rows;
  for (const std::string_view symbol : SYMBOLS) {
    const Json head = {{"exchange", options.exchange}, {"symbol", symbol}};
    rows.push_back(co_await rowOf(head, fundingNow(host, std::string(symbol), options, now)));
  }
  co_return rows;
}

Task<Rows> futuresRows(Host& host, std::string_view exchange, double now) {
  Rows rows;
  try {
    const std::vector<DatedFuture> futures = co_await loadDatedFutures(host, exchangeOf(exchange));
    for (const DatedFuture& future : futures) {
      if (auto row = basisRow(future, now)) rows.push_back(std::move(*row));
    }
  } catch (const Error& error) {
    // A refusal of the exchange names it already.
    const std::string name = exchangeName(exchange);
    const std::string message = error.what();
    rows.push_back({{"error", message.find(name) != std::string::npos ? message : name + ": " + message}});
  }
  co_return rows;
}

/// Error rows have no base, and so come first.
bool listedBefore(const Json& a, const Json& b) {
  const auto place = [](const Json& row) {
    return std::tuple(textOr(member(row, "base"), ""), numberOr(member(row, "delivery"), 0),
                      textOr(member(row, "exchange"), ""));
  };
  return place(a) < place(b);
}

std::vector<std::string> symbolsOf(const Json& body) {
  const auto asked = elements(member(body, "symbols"));
  // An empty list means the default coins. Names are put in capitals before they are compared, so
  // btcusdt and BTCUSDT make one row, and the limit counts distinct names: of 31 different ones
  // the first 30 stay.
  if (asked.empty()) return {SYMBOLS.begin(), SYMBOLS.end()};
  std::vector<std::string> symbols;
  for (const Json& item : asked) {
    const std::string symbol = toUpperAscii(toText(item));
    if (std::find(symbols.begin(), symbols.end(), symbol) == symbols.end()) symbols.push_back(symbol);
    if (symbols.size() == kMaxCoins) break;
  }
  return symbols;
}

LoadOptions wholeHistory(const Json& body) {
  return {.exchange = exchangeOrDefault(body), .maxBars = MAX_BARS, .refresh = truthy(member(body, "refresh"))};
}

/// {exchange, time, rows}: what `describe` gives for each of the request's coins, one after another.
template <class Describe>
Task<Json> coinTable(Host& host, Json body, Describe describe) {
  const std::vector<std::string> symbols = symbolsOf(body);
  Rows rows;
  for (const std::string& symbol : symbols) {
    const Json head = {{"symbol", symbol}};
    rows.push_back(co_await rowOf(head, describe(symbol)));
  }
  co_return Json{{"exchange", exchangeOrDefault(body)}, {"time", host.nowSec()}, {"rows", std::move(rows)}};
}

Task<Json> factsOf(Host& host, std::string symbol, Json body, Candles btc) {
  if (!isUsdtPair(symbol)) fail("Только пары к USDT, например SUIUSDT");
  const LoadOptions options = wholeHistory(body);
  Candles bars;
  // The BTC row takes over the candles already loaded, and the swap leaves `btc` empty, so BTC is
  // not compared with itself. If that first load failed, `bars` is still empty here and the load
  // is tried again, this time with its error shown in the row.
  if (symbol == BTC) bars.swap(btc);
  if (bars.empty()) bars = co_await loadCandles(host, symbol, "1D", options);
  const bool startReached = co_await cacheStartReached(host, symbol, "1D", options.exchange);
  Json facts = toJson(coinFacts(bars, btc, startReached));
  // Only an explicit false skips the funding; a request without the member gets it.
  if (member(body, "funding") == false) co_return facts;

  const Funding funding =
      co_await fundingIfAny(host, symbol, {.exchange = options.exchange, .refresh = options.refresh});
  facts["funding30"] = orNull(aprOver(funding, 30, host.nowSec()).apr);
  co_return facts;
}

Task<Json> stateOf(Host& host, std::string symbol, LoadOptions options) {
  if (!isUsdtPair(symbol)) fail("Только пары к USDT");
  const Candles bars = co_await loadCandles(host, std::move(symbol), "1D", std::move(options));
  co_return marketState(bars);
}

}  // namespace

Task<Json> runRates(Context context, Json body) {
  Host& host = context.host;
  // One moment for the whole table, so that the rates and bases of different exchanges are
  // comparable.
  const double now = host.nowSec();
  std::vector<Task<Rows>> fundingReads;
  std::vector<Task<Rows>> futuresReads;
  for (const std::string_view exchange : EXCHANGES) {
    const FundingOptions options{.exchange = std::string(exchange), .refresh = truthy(member(body, "refresh"))};
    fundingReads.push_back(fundingRows(host, options, now));
    futuresReads.push_back(futuresRows(host, exchange, now));
  }

  Rows funding(SYMBOLS.size() * EXCHANGES.size());
  Rows futures;
  for (size_t e = 0; e < EXCHANGES.size(); ++e) {
    const Rows coins = co_await fundingReads[e];
    // Groups the rows by coin: with 3 exchanges, coin 1 of exchange 2 goes to 1 * 3 + 2 = 5. This
    // relies on fundingRows() giving one row per symbol in the order of SYMBOLS, failed ones
    // included.
    for (size_t coin = 0; coin < coins.size(); ++coin) funding[coin * EXCHANGES.size() + e] = coins[coin];
    const Rows contracts = co_await futuresReads[e];
    futures.insert(futures.end(), contracts.begin(), contracts.end());
  }
  // Error rows compare equal, and the stable sort leaves them in the order of EXCHANGES.
  std::stable_sort(futures.begin(), futures.end(), listedBefore);
  co_return Json{{"time", now}, {"funding", std::move(funding)}, {"futures", std::move(futures)}};
}

Task<Json> runCoins(Context context, Json body) {
  Host& host = context.host;
  Candles btc;
  try {
    btc = co_await loadCandles(host, BTC, "1D", wholeHistory(body));
  } catch (const Error&) {
    btc.clear();  // only the correlations are lost
  }
  // The lambda refers to locals of this coroutine, so the table has to be finished before they go:
  // hence the co_await.
  co_return co_await coinTable(host, body, [&](const std::string& symbol) { return factsOf(host, symbol, body, btc); });
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): every handler takes its body by value
Task<Json> runState(Context context, Json body) {
  // Not a coroutine: it returns without waiting for the table, so the lambda keeps its own copy of
  // the options and refers to the host itself, not to `context`.
  return coinTable(context.host, body, [&host = context.host, options = wholeHistory(body)](const std::string& symbol) {
    return stateOf(host, symbol, options);
  });
}

}  // namespace mv
