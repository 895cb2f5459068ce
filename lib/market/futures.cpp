/*
 * Gathers dated futures from three exchanges into one common record and works out what each
 * contract's premium over the index is worth. `loadDatedFutures` picks a reader by exchange; the
 * reader requests the lists of instruments, prices and volumes together, and a builder joins them
 * by contract symbol. Contracts on coins outside the default list are dropped only after that.
 * `basisRow` is a separate, pure step that takes one such record and a time, and refuses records
 * with missing prices, so the builders can pass incomplete contracts through.
 */
#include "market/futures.h"

#include <algorithm>
#include <cmath>

#include "config.h"
#include "market/data.h"
#include "support/dates.h"
#include "support/text.h"

namespace mv {
namespace {

namespace hosts = config::exchangeHosts;

using Futures = std::vector<DatedFuture>;

// The fallbacks matter: a contract that has no ticker row still becomes a record, with 0 for its
// prices, and `basisRow` turns it away later.
std::string textIn(const Json& row, std::string_view key) { return textOr(member(row, key), ""); }
double numberIn(const Json& row, std::string_view key) { return numberOr(member(row, key), 0); }

// A substring test, since the exchanges put several variants into one word: "Futures" is found in
// both "LinearFutures" and "InverseFutures", and "QUARTER" in "CURRENT_QUARTER" and
// "NEXT_QUARTER".
bool mentions(const Json& row, std::string_view key, std::string_view word) {
  return textIn(row, key).find(word) != std::string::npos;
}

// `SYMBOLS` holds USDT pairs, so a base such as "BTC" is looked up as "BTCUSDT", whatever currency
// the contract itself is quoted in.
bool isWatched(const std::string& base) {
  return std::find(SYMBOLS.begin(), SYMBOLS.end(), base + "USDT") != SYMBOLS.end();
}

/// The row of a list whose `key` is `name`, or absent.
const Json& rowNamed(const Json& list, std::string_view key, std::string_view name) {
  // The result refers into `list`, so the answer that holds the list must outlive it. The first
  // match wins.
  for (const Json& row : elements(list)) {
    if (isText(member(row, key), name)) return row;
  }
  return absent();
}

/// Asks for all the paths at once; the answers come in their order.
Task<std::vector<Json>> readAll(Host& host, std::string_view server, std::vector<std::string> paths) {
  // Every read is created before the first one is awaited; awaiting inside this loop would make
  // the requests run one after another.
  std::vector<Task<Json>> reads;
  reads.reserve(paths.size());
  for (const std::string& path : paths) reads.push_back(getJson(host, exchangeUrl(server, path)));
  std::vector<Json> answers;
  answers.reserve(reads.size());
  for (Task<Json>& read : reads) answers.push_back(co_await read);
  co_return answers;
}

// Joins Bybit's instruments with their tickers. `inverse` comes from the category that was asked
// for, not from the row, so both lists must belong to the same category. `settle` stays unset.
void addBybit(Futures& futures, const Json& instruments, const Json& tickers, bool inverse) {
  for (const Json& contract : elements(member(instruments, "list"))) {
    const std::string base = textIn(contract, "baseCoin");
    // Perpetuals come in the same list and are left out here, as are contracts that are not
    // trading now.
    if (!mentions(contract, "contractType", "Futures") || textIn(contract, "status") != "Trading") continue;
    const std::string symbol = textIn(contract, "symbol");
    const Json& ticker = rowNamed(member(tickers, "list"), "symbol", symbol);
    // Delivery arrives in milliseconds and is kept in seconds: 1750000000000 becomes 1750000000.
    // Turnover is in the quote currency for linear contracts and in the coin for inverse ones, so
    // the two cannot be compared directly.
    futures.push_back({.exchange = Exchange::bybit,
                       .symbol = symbol,
                       .base = base,
                       .inverse = inverse,
                       .delivery = numberIn(contract, "deliveryTime") / 1000,
                       .bid = numberIn(ticker, "bid1Price"),
                       .index = numberIn(ticker, "indexPrice"),
                       .turnover24h = numberIn(ticker, "turnover24h")});
  }
}

Task<Futures> readBybit(Host& host) {
  Futures futures;
  // The categories are read in turn, the two requests of each one together. A failure in either
  // leaves no partial result, as `futures` is returned only at the end.
  for (const bool inverse : {false, true}) {
    const char* category = inverse ? "inverse" : "linear";
    // `addBybit` receives the answers by position, so the instruments must stay first and the
    // tickers second.
    const std::vector<std::string> paths = {fill("/v5/market/instruments-info?category={0}&limit=1000", category),
                                            fill("/v5/market/tickers?category={0}", category)};
    const std::vector<Json> answers = co_await readAll(host, hosts::bybit, paths);
    addBybit(futures, bybitResult(answers[0]), bybitResult(answers[1]), inverse);
  }
  co_return futures;
}

// Joins four Binance answers by symbol: the contracts, the best bids, the index prices and the
// day's volumes. A symbol missing from one of the last three only leaves its number at 0.
void addBinance(Futures& futures, const Json& info, const Json& books, const Json& indexes, const Json& days,
                bool inverse) {
  for (const Json& contract : elements(member(info, "symbols"))) {
    // The coin-margined API calls this member `contractStatus`, the USD-margined one `status`;
    // reading both lets one function serve the two.
    const std::string status = textOr(member(contract, "status"), textIn(contract, "contractStatus"));
    if (!mentions(contract, "contractType", "QUARTER") || status != "TRADING") continue;
    const std::string symbol = textIn(contract, "symbol");
    // The volume key depends on the margin: `baseVolume` counts coins for inverse contracts, and
    // `quoteVolume` counts the quote currency for the others, the same units as for Bybit.
    futures.push_back(
        {.exchange = Exchange::binance,
         .symbol = symbol,
         .base = textIn(contract, "baseAsset"),
         .inverse = inverse,
         .delivery = numberIn(contract, "deliveryDate") / 1000,
         .bid = numberIn(rowNamed(books, "symbol", symbol), "bidPrice"),
         .index = numberIn(rowNamed(indexes, "symbol", symbol), "indexPrice"),
         .turnover24h = numberIn(rowNamed(days, "symbol", symbol), inverse ? "baseVolume" : "quoteVolume")});
  }
}

Task<Futures> readBinance(Host& host) {
  Futures futures;
  for (const bool inverse : {false, true}) {
    std::vector<std::string> paths = {"exchangeInfo", "ticker/bookTicker", "premiumIndex", "ticker/24hr"};
    // Both APIs offer the same four endpoints and differ in the prefix and the server, which have
    // to be switched together.
    for (std::string& path : paths) path.insert(0, inverse ? "/dapi/v1/" : "/fapi/v1/");
    const std::string_view server = inverse ? hosts::binanceCoinFutures : hosts::binanceUsdFutures;
    const std::vector<Json> answers = co_await readAll(host, server, paths);
    addBinance(futures, answers[0], binanceRows(answers[1]), binanceRows(answers[2]), answers[3], inverse);
  }
  co_return futures;
}

// One list mixes linear and inverse contracts, so the kind is read from each row's `ctType`. The
// ticker is found by the contract's own name, but the index by its underlying, which several
// delivery dates share.
Futures okxFutures(const Json& instruments, const Json& tickers, const Json& usdIndexes, const Json& usdtIndexes) {
  Futures futures;
  for (const Json& contract : elements(instruments)) {
    // An "XPERP" is listed among the futures, but pays funding like a perpetual.
    if (textIn(contract, "state") != "live" || mentions(contract, "instId", "XPERP")) continue;
    const std::string symbol = textIn(contract, "instId");
    const std::string underlying = textIn(contract, "uly");
    const bool inverse = textIn(contract, "ctType") == "inverse";
    const Json& ticker = rowNamed(tickers, "instId", symbol);
    const Json& usdIndex = rowNamed(usdIndexes, "instId", underlying);
    // The USD index is looked up first and the USDT one serves as the fallback: an underlying
    // "BTC-USDT" is not among the USD rows and is found in the second list. Both branches are
    // references, so no row is copied.
    const Json& index = isAbsent(usdIndex) ? rowNamed(usdtIndexes, "instId", underlying) : usdIndex;
    // The base is the underlying up to its dash: "BTC-USD" gives "BTC". `volCcy24h` counts coins,
    // so for linear contracts it is multiplied by the last price to give a turnover in the quote
    // currency.
    futures.push_back({.exchange = Exchange::okx,
                       .symbol = symbol,
                       .base = underlying.substr(0, underlying.find('-')),
                       .inverse = inverse,
                       .settle = textIn(contract, "settleCcy"),
                       .delivery = numberIn(contract, "expTime") / 1000,
                       .bid = numberIn(ticker, "bidPx"),
                       .index = numberIn(index, "idxPx"),
                       .turnover24h = numberIn(ticker, "volCcy24h") * (inverse ? 1 : numberIn(ticker, "last"))});
  }
  return futures;
}

// A single round of requests covers both margin kinds. The order of the paths is the order of the
// parameters of `okxFutures`.
Task<Futures> readOkx(Host& host) {
  const std::vector<std::string> paths = {
      "/api/v5/public/instruments?instType=FUTURES", "/api/v5/market/tickers?instType=FUTURES",
      "/api/v5/market/index-tickers?quoteCcy=USD", "/api/v5/market/index-tickers?quoteCcy=USDT"};
  const std::vector<Json> answers = co_await readAll(host, hosts::okx, paths);
  co_return okxFutures(okxData(answers[0]), okxData(answers[1]), member(answers[2], "data"),
                       member(answers[3], "data"));
}

// Inverse is decided first, whatever the settlement currency. Otherwise an unset or empty `settle`
// counts as USDT, while "USDC" gives the wording for USD with settlement in USDC.
std::string kindOf(const DatedFuture& future) {
  if (future.inverse) return "инверсный (к USD, расчёт в монете)";
  const std::string settle = future.settle.value_or("");
  return settle.empty() || settle == "USDT" ? "к USDT" : fill("к USD, расчёт в {0}", settle);
}

}  // namespace

Task<Futures> loadDatedFutures(Host& host, Exchange exchange) {
  // Indexed by the enumerator's value, so the readers must stand in the order in which `Exchange`
  // declares its members; a new exchange needs its reader at the matching place.
  constexpr std::array readers = {readBybit, readBinance, readOkx};
  Futures futures = co_await readers[static_cast<size_t>(exchange)](host);
  std::erase_if(futures, [](const DatedFuture& future) { return !isWatched(future.base); });
  co_return futures;
}

// The yearly figure is simple, not compounded. With a bid of 102, an index of 100 and 73 days
// left, the basis is 0.02, `basisPct` is 2 and `apr` is 0.02 * 365 / 73 * 100 = 10. A bid below
// the index makes both negative.
std::optional<Json> basisRow(const DatedFuture& future, double now) {
  const double days = (future.delivery - now) / kDaySec;
  // Written as a negated conjunction so that NaN is refused too, since every comparison with NaN
  // is false. It also keeps the divisions below away from zero and drops contracts already
  // delivered.
  if (!(days > 0 && future.bid > 0 && future.index > 0)) return std::nullopt;
  const double basis = future.bid / future.index - 1;
  return Json{{"exchange", exchangeId(future.exchange)},
              {"symbol", future.symbol},
              {"base", future.base},
              {"inverse", future.inverse},
              {"settle", orAbsent(future.settle)},
              {"delivery", future.delivery},
              {"bid", future.bid},
              {"index", future.index},
              {"turnover24h", future.turnover24h},
              {"kind", kindOf(future)},
              {"days", days},
              {"basisPct", basis * 100},
              {"apr", basis * 365 / days * 100}};
}

}  // namespace mv
