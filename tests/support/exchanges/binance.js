import { BTC_PAIR_COINS, candlePage, decimal, priceRow } from "./rows.js";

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

export const BINANCE_SPOT = {
  "/api/v3/klines": klines(false),
  "/api/v3/exchangeInfo": exchangeInfo,
};

export const BINANCE_USD_FUTURES = {
  "/fapi/v1/klines": klines(true),
};

export const BINANCE_COIN_FUTURES = {};
