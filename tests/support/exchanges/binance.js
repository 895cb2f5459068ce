import { BTC_PAIR_COINS, candlePage, datedFutures, decimal, priceRow } from "./rows.js";

const INTERVALS = { "1m": "1m", "1h": "1h", "4h": "4h", "1d": "1D" };

const invalidSymbol = { status: 400, json: { code: -1121, msg: "Invalid symbol." } };

const klines =
  (linear) =>
  ({ symbol, interval, endTime, limit }, market) => {
    const ask = { symbol, tf: INTERVALS[interval], linear, newestMs: endTime };
    const page = candlePage(market, { ...ask, limit: Math.min(1000, limit ?? 500) });
    return page
      ? { json: page.map((bar) => [bar.t * 1000, ...priceRow(bar).slice(1), decimal(bar.v)]) }
      : invalidSymbol;
  };

function exchangeInfo(_query, market) {
  const pair =
    (quoteAsset, status = "TRADING") =>
    (baseAsset) => ({ symbol: baseAsset + quoteAsset, baseAsset, quoteAsset, status });
  const symbols = [...market.coins.map(pair("USDT")), ...BTC_PAIR_COINS.map(pair("BTC")), pair("BTC", "BREAK")("OLD")];
  return { json: { symbols } };
}

/** An unknown symbol has no payments, and the real times lie a few milliseconds after the hour. */
function fundingRate({ symbol, startTime = 0, limit }, market) {
  const rows = (market.funding(symbol) ?? []).map(({ T, rate }) => ({
    symbol,
    fundingTime: T * 1000 + 3,
    fundingRate: decimal(rate),
  }));
  return { json: rows.filter((row) => row.fundingTime >= startTime).slice(0, Math.min(1000, limit ?? 100)) };
}

/** The two futures hosts differ in their prefix, their quote and the name of a contract's status. */
function futuresPaths(prefix, quote, statusKey) {
  const rows = (market, fields) =>
    datedFutures(market).map((future) => ({ symbol: `${future.base}${quote}_${future.code}`, ...fields(future) }));
  const list = (fields) => (_query, market) => ({ json: rows(market, fields) });
  const contract = ({ base, deliveryMs }) => ({
    contractType: "CURRENT_QUARTER",
    [statusKey]: "TRADING",
    baseAsset: base,
    deliveryDate: deliveryMs,
  });
  return {
    [`${prefix}/exchangeInfo`]: (_query, market) => ({ json: { symbols: rows(market, contract) } }),
    [`${prefix}/ticker/bookTicker`]: list(({ bid }) => ({ bidPrice: decimal(bid) })),
    [`${prefix}/premiumIndex`]: list(({ index }) => ({ indexPrice: decimal(index) })),
    [`${prefix}/ticker/24hr`]: list(() => ({ baseVolume: "70", quoteVolume: "6000" })),
  };
}

export const BINANCE_SPOT = {
  "/api/v3/klines": klines(false),
  "/api/v3/exchangeInfo": exchangeInfo,
};

export const BINANCE_USD_FUTURES = {
  "/fapi/v1/klines": klines(true),
  "/fapi/v1/fundingRate": fundingRate,
  ...futuresPaths("/fapi/v1", "USDT", "status"),
};

export const BINANCE_COIN_FUTURES = futuresPaths("/dapi/v1", "USD", "contractStatus");
