/*
 * Loads the candles of a pair, building those of a synthetic one from its two USDT legs, and lists
 * the BTC pairs of an exchange. `loadSeries` lets the parsed symbol choose between one load and
 * two loads joined by `synthesize`. The pair list goes through a stored record per exchange, and
 * the network is asked only when that record is missing or stale.
 */
#include "market/pairs.h"

#include <algorithm>

#include "config.h"
#include "support/dates.h"
#include "support/error.h"

namespace mv {
namespace {

constexpr size_t kMinCommonCandles = 30;

/// Only the ratios at the open and at the close are known; the extremes of the two legs need not have coincided.
Candle ratioOf(const Candle& coin, const Candle& btc) {
  // `hb` and `lb` are the outer bounds of the ratio: a coin range of 10 to 12 against a BTC range
  // of 4 to 5 gives 12 / 4 = 3 and 10 / 5 = 2.
  const double open = coin.o / btc.o;
  const double close = coin.c / btc.c;
  return {.t = coin.t,
          .o = open,
          .h = std::max(open, close),
          .l = std::min(open, close),
          .c = close,
          .v = coin.v,
          .hb = coin.h / btc.l,
          .lb = coin.l / btc.h};
}

std::string instrumentsUrl(Exchange exchange) {
  namespace hosts = config::exchangeHosts;
  switch (exchange) {
    case Exchange::bybit: return exchangeUrl(hosts::bybit, "/v5/market/instruments-info?category=spot");
    case Exchange::okx: return exchangeUrl(hosts::okx, "/api/v5/public/instruments?instType=SPOT");
    case Exchange::binance: break;
  }
  return exchangeUrl(hosts::binanceSpot, "/api/v3/exchangeInfo?permissions=SPOT");
}

// The exchanges differ only in member names and in the word for a trading state, which `collect`
// takes as parameters. OKX writes its pairs with a dash, so the name is put together from the base
// currency: "ETH" becomes "ETHBTC".
std::vector<std::string> tradedBtcPairs(Exchange exchange, const Json& answer) {
  std::vector<std::string> symbols;
  const auto collect = [&](const Json& list, std::string_view quoteKey, std::string_view stateKey,
                           std::string_view trading, std::string_view nameKey, std::string_view ending) {
    for (const Json& item : elements(list)) {
      if (isText(member(item, quoteKey), "BTC") && isText(member(item, stateKey), trading)) {
        symbols.push_back(toText(member(item, nameKey)).append(ending));
      }
    }
  };
  switch (exchange) {
    case Exchange::bybit:
      collect(member(bybitResult(answer), "list"), "quoteCoin", "status", "Trading", "symbol", "");
      break;
    case Exchange::okx: collect(okxData(answer), "quoteCcy", "state", "live", "baseCcy", "BTC"); break;
    case Exchange::binance: collect(member(answer, "symbols"), "quoteAsset", "status", "TRADING", "symbol", ""); break;
  }
  // A wrapper of BTC against BTC itself tests nothing.
  std::erase_if(symbols, [](const std::string& symbol) { return symbol.ends_with("BTCBTC"); });
  std::sort(symbols.begin(), symbols.end(), lessByCodeUnits);
  return symbols;
}

std::optional<std::vector<std::string>> recentList(const Json& record, double now) {
  const Json& list = member(record, "list");
  // The age test is negated so that a time that reads as NaN counts as stale. An empty list that
  // is recent is still an answer.
  if (!list.is_array() || !(now - toNumber(member(record, "at")) < kDaySec)) return std::nullopt;
  std::vector<std::string> symbols;
  for (const Json& symbol : list) symbols.push_back(toText(symbol));
  return symbols;
}

}  // namespace

// Walks both series once, so each must be in ascending order of time. Coin candles at 1, 2, 4 and
// BTC candles at 2, 3, 4 give ratios at 2 and 4.
Candles synthesize(CandleSpan coin, CandleSpan btc) {
  Candles ratios;
  ratios.reserve(std::min(coin.size(), btc.size()));
  auto other = btc.begin();
  for (const Candle& bar : coin) {
    while (other != btc.end() && other->t < bar.t) ++other;
    if (other == btc.end()) break;
    // Each of these BTC prices is a divisor in `ratioOf`; the high is one too, but is no lower
    // than the low.
    if (other->t == bar.t && other->o > 0 && other->c > 0 && other->l > 0) ratios.push_back(ratioOf(bar, *other));
  }
  return ratios;
}

Task<PairSeries> loadSeries(Host& host, std::string symbol, std::string tf, LoadOptions options) {
  PairSeries series{.info = parseSymbol(symbol)};
  if (!series.info.synthetic()) {
    series.bars = co_await loadCandles(host, series.info.symbol, tf, options);
    co_return series;
  }
  // Both loads are started before either is awaited, so that they can overlap.
  auto coinLoad = loadCandles(host, series.info.legs[0], tf, options);
  auto btcLoad = loadCandles(host, series.info.legs[1], tf, options);
  const Candles coin = co_await coinLoad;
  const Candles btc = co_await btcLoad;
  series.bars = synthesize(coin, btc);
  // Applies to synthetic pairs only; a spot series is returned at any length.
  if (series.bars.size() < kMinCommonCandles) fail("Слишком мало общих свечей у двух пар для синтетики");
  co_return series;
}

Task<std::vector<std::string>> listBtcPairs(Host& host, Exchange exchange) {
  const std::string key = fill("cache/pairs_{0}_btc.json", exchangeId(exchange));
  const double now = host.nowSec();
  if (auto list = recentList(host.store().get(key), now)) co_return std::move(*list);

  const Json answer = co_await getJsonOnce(host, instrumentsUrl(exchange));
  auto list = tradedBtcPairs(exchange, answer);
  // Written only once the answer has been parsed, so an exception before this point leaves the old
  // record in place.
  host.store().set(key, {{"at", now}, {"list", list}});
  co_return list;
}

}  // namespace mv
