import { BTC_PAIR_COINS, candlePage, datedFutures, decimal, fundingPage, priceRow } from "./rows.js";

const INTERVALS = { 1: "1m", 60: "1h", 240: "4h", D: "1D" };

const ok = (result) => ({ json: { retCode: 0, retMsg: "OK", result } });
const refused = (retMsg) => ({ json: { retCode: 10001, retMsg, result: {} } });

function kline({ category, symbol, interval, end, limit }, market) {
  const ask = { symbol, tf: INTERVALS[interval], linear: category === "linear", newestMs: end };
  const page = candlePage(market, { ...ask, limit: Math.min(1000, limit ?? 200) });
  if (!page) return refused("Not supported symbols");
  const list = page.reverse().map((bar) => [...priceRow(bar), decimal(bar.v), decimal(bar.v * bar.c)]);
  return ok({ category, symbol, list });
}

function fundingHistory({ symbol, endTime, limit }, market) {
  const page = fundingPage(market, { symbol, newestMs: endTime, limit: Math.min(200, limit ?? 200) });
  if (!page) return refused("params error: Symbol Is Invalid");
  const list = page.map(({ T, rate }) => ({ symbol, fundingRate: decimal(rate), fundingRateTimestamp: `${T * 1000}` }));
  return ok({ category: "linear", list });
}

const futureName = ({ base, code }, category) => `${base}${category === "linear" ? "USDT" : "USD"}-${code}`;

function futures(category, market) {
  const kind = category === "linear" ? "Linear" : "Inverse";
  const dated = datedFutures(market).map((future) => ({
    symbol: futureName(future, category),
    contractType: `${kind}Futures`,
    status: "Trading",
    baseCoin: future.base,
    deliveryTime: String(future.deliveryMs),
  }));
  return ok({ category, list: [...dated, { ...dated[0], contractType: `${kind}Perpetual` }] });
}

function tickers({ category }, market) {
  const list = datedFutures(market).map((future) => ({
    symbol: futureName(future, category),
    bid1Price: decimal(future.bid),
    indexPrice: decimal(future.index),
    turnover24h: "5000",
  }));
  return ok({ category, list });
}

function instruments({ category }, market) {
  if (category !== "spot") return futures(category, market);
  const pair = (quoteCoin) => (baseCoin) => ({ symbol: baseCoin + quoteCoin, baseCoin, quoteCoin, status: "Trading" });
  return ok({
    category: "spot",
    list: [...market.coins.map(pair("USDT")), ...[...BTC_PAIR_COINS, "WBTC"].map(pair("BTC"))],
  });
}

/** Two coins on every level, a basis point apart around the last close. */
function orderbook({ symbol, limit = 1 }, market) {
  const [bar] = candlePage(market, { symbol, tf: "1h", limit: 1 }) ?? [];
  if (!bar) return refused("Not supported symbols");
  const side = (sign) =>
    Array.from({ length: limit }, (_, i) => [decimal(bar.c * (1 + (sign * (i + 0.5)) / 1e4)), "2"]);
  return ok({ s: symbol, a: side(1), b: side(-1) });
}

export const BYBIT = {
  "/v5/market/orderbook": orderbook,
  "/v5/market/kline": kline,
  "/v5/market/instruments-info": instruments,
  "/v5/market/funding/history": fundingHistory,
  "/v5/market/tickers": tickers,
};
