/*
 * Reads the plain settings of a request and loads candles and funding for the bots.
 * `loadCarryHistory` builds on `loadTraded` for both legs and joins them with the funding, whose
 * failure it passes on, whereas `fundingIfAny` turns such a failure into an empty history.
 */
#include "service/bot-inputs.h"

#include "market/pairs.h"
#include "service/prepare.h"
#include "support/error.h"

namespace mv {

std::string exchangeOrDefault(const Json& request) {
  const std::string exchange = textOr(member(request, "exchange"), "");
  return findExchange(exchange) ? exchange : "bybit";
}

std::string usdtSymbol(const Json& symbol, std::string_view refusal) {
  // Put in upper case before the test, so "btcusdt" is accepted as "BTCUSDT".
  std::string name = toUpperAscii(textOr(symbol, ""));
  if (!isUsdtPair(name)) fail(refusal);
  return name;
}

Costs plainCosts(const Json& request, std::string_view tf) {
  Json settings = Json::object();
  // Only these four settings are handed on, so a leverage in the request cannot reach `costsOf`.
  for (const char* key : {"feePct", "slipPct", "cashYieldPct", "cashFlat"}) settings[key] = member(request, key);
  return costsOf(settings, tf);
}

Task<Funding> fundingIfAny(Host& host, std::string symbol, FundingOptions options) {
  try {
    co_return co_await loadFunding(host, std::move(symbol), std::move(options));
  } catch (const Error&) {
    co_return Funding();
  }
}

Task<CarryHistory> loadCarryHistory(Host& host, std::string symbol, std::string tf, LoadOptions options) {
  Task<Candles> spotLoad = loadTraded(host, symbol, tf, options, false);
  Task<Candles> perpLoad = loadTraded(host, symbol, tf, options, true);
  Task<Funding> fundingLoad = loadFunding(host, symbol, {.exchange = options.exchange, .refresh = options.refresh});
  // When there is no perpetual, the funding's failure says so better than the candles' does.
  const Candles spot = co_await spotLoad;
  Funding funding = co_await fundingLoad;
  const Candles perp = co_await perpLoad;
  // The legs must match candle by candle, since `runFromFirstSignal` cuts the same number from
  // each.
  co_return CarryHistory{alignLegs(spot, perp), std::move(funding)};
}

Task<Candles> loadTraded(Host& host, std::string symbol, std::string tf, LoadOptions options, bool perp) {
  // Overrides any market that the caller set in its options.
  options.market = perp ? Market::linear : Market::spot;
  PairSeries series = co_await loadSeries(host, std::move(symbol), std::move(tf), std::move(options));
  co_return std::move(series.bars);
}

}  // namespace mv
