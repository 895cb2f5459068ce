import { BTC_PAIR_COINS, candlePage, datedFutures, decimal, fundingPage, priceRow } from "./rows.js";

const BARS = { "1m": "1m", "1H": "1h", "4H": "4h", "1Dutc": "1D" };
const CONTRACTS_PER_COIN = 100;
const FUNDING_DEPTH_SEC = 92 * 86_400;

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

function fundingRateHistory({ instId = "", after, limit }, market) {
  const symbol = instId.replace(/-(USDT)-SWAP$/, "$1");
  const page = fundingPage(market, { symbol, newestMs: after && after - 1, limit: Math.min(100, limit ?? 100) });
  if (!page) return unknownInstrument;
  const row = ({ T, rate }) => ({ fundingTime: `${T * 1000}`, fundingRate: "0.0001", realizedRate: decimal(rate) });
  return ok(page.filter(({ T }) => T > market.now() - FUNDING_DEPTH_SEC).map(row));
}

/** Each future in its three forms, and a perpetual that is listed among them. */
function contracts(market) {
  const forms = ({ base, code }) => [
    { instId: `${base}-USD-${code}`, uly: `${base}-USD`, ctType: "inverse", settleCcy: base },
    { instId: `${base}-USD_UM-${code}`, uly: `${base}-USD`, ctType: "linear", settleCcy: "USDC" },
    { instId: `${base}-USDT-${code}`, uly: `${base}-USDT`, ctType: "linear", settleCcy: "USDT" },
    { instId: `${base}-USD_UM_XPERP-${code}`, uly: `${base}-USD`, ctType: "linear", settleCcy: "USDC" },
  ];
  return datedFutures(market).flatMap((future) => forms(future).map((form) => ({ future, form })));
}

const tickers = (_query, market) =>
  ok(
    contracts(market).map(({ future, form }) => ({
      instId: form.instId,
      bidPx: decimal(future.bid),
      last: decimal(future.bid),
      volCcy24h: "80",
    })),
  );

const indexTickers = ({ quoteCcy }, market) =>
  ok(datedFutures(market).map(({ base, index }) => ({ instId: `${base}-${quoteCcy}`, idxPx: decimal(index) })));

function instruments({ instType }, market) {
  if (instType === "FUTURES") {
    return ok(
      contracts(market).map(({ future, form }) => ({ ...form, state: "live", expTime: `${future.deliveryMs}` })),
    );
  }
  const pair = (quoteCcy) => (baseCcy) => ({ instId: `${baseCcy}-${quoteCcy}`, baseCcy, quoteCcy, state: "live" });
  return ok([...market.coins.map(pair("USDT")), ...BTC_PAIR_COINS.map(pair("BTC"))]);
}

export const OKX = {
  "/api/v5/market/history-candles": historyCandles,
  "/api/v5/public/instruments": instruments,
  "/api/v5/public/funding-rate-history": fundingRateHistory,
  "/api/v5/market/tickers": tickers,
  "/api/v5/market/index-tickers": indexTickers,
};
