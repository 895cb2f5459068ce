// What the three stand-in exchanges share.

/** A number as the exchanges write it. */
export const decimal = (x) => String(Number(x.toPrecision(8)));

/** [open time in ms, open, high, low, close] of a candle, as texts. */
export const priceRow = (bar) => [String(bar.t * 1000), ...[bar.o, bar.h, bar.l, bar.c].map(decimal)];

/**
 * The newest `limit` candles that opened by `newestMs` and by the market's clock, oldest first; null when unlisted.
 * @param {import("../market.js").Market} market
 */
export function candlePage(market, { symbol, tf, linear, newestMs, limit }) {
  const bars = market.candles(symbol, tf, { linear });
  const newest = Math.min(market.now(), (newestMs ?? Infinity) / 1000);
  const end = bars ? bars.findLastIndex((bar) => bar.t <= newest) + 1 : 0;
  return bars?.slice(Math.max(0, end - limit), end) ?? null;
}

/** The coins that trade against BTC. */
export const BTC_PAIR_COINS = ["ETH", "SOL", "XRP"];

/**
 * A stand-in service from a table of paths.
 * @param {Record<string, (query: Record<string, string>, market: import("../market.js").Market) => object>} routes
 */
export const serviceOf = (routes, market, headers) => (request) => {
  const route = routes[request.url.pathname];
  const answer = route ? route(Object.fromEntries(request.url.searchParams), market) : { status: 404 };
  return { headers, ...answer };
};
