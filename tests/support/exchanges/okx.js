import { BTC_PAIR_COINS, candlePage, decimal, priceRow } from "./rows.js";

const BARS = { "1m": "1m", "1H": "1h", "4H": "4h", "1Dutc": "1D" };
const CONTRACTS_PER_COIN = 100;

const ok = (data) => ({ json: { code: "0", msg: "", data } });
const unknownInstrument = { json: { code: "51001", msg: "Instrument ID does not exist", data: [] } };

function historyCandles({ instId = "", bar, after, limit }, market) {
  const [base, quote, swap] = instId.split("-");
  const ask = { symbol: base + quote, tf: BARS[bar], linear: Boolean(swap), newestMs: after && after - 1 };
  const page = candlePage(market, { ...ask, limit: Math.min(100, limit ?? 100) });
  if (!page) return unknownInstrument;
  const volumes = ({ v, c }) => (swap ? [v * CONTRACTS_PER_COIN, v] : [v, v * c]).map(decimal);
  return ok(page.reverse().map((candle) => [...priceRow(candle), ...volumes(candle)]));
}

function instruments(_query, market) {
  const pair = (quoteCcy) => (baseCcy) => ({ instId: `${baseCcy}-${quoteCcy}`, baseCcy, quoteCcy, state: "live" });
  return ok([...market.coins.map(pair("USDT")), ...BTC_PAIR_COINS.map(pair("BTC"))]);
}

export const OKX = {
  "/api/v5/market/history-candles": historyCandles,
  "/api/v5/public/instruments": instruments,
};
