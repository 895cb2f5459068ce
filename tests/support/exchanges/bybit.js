import { BTC_PAIR_COINS, candlePage, decimal, priceRow } from "./rows.js";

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

function instruments(_query, market) {
  const pair = (quoteCoin) => (baseCoin) => ({ symbol: baseCoin + quoteCoin, baseCoin, quoteCoin, status: "Trading" });
  return ok({
    category: "spot",
    list: [...market.coins.map(pair("USDT")), ...[...BTC_PAIR_COINS, "WBTC"].map(pair("BTC"))],
  });
}

export const BYBIT = {
  "/v5/market/kline": kline,
  "/v5/market/instruments-info": instruments,
};
