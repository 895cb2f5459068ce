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

/** The payments that a newest-first exchange serves up to `newestMs`; null without a perpetual. */
export const fundingPage = (market, { symbol, newestMs, limit }) =>
  market
    .funding(symbol)
    ?.filter(({ T }) => T * 1000 <= (newestMs ?? Infinity))
    .slice(-limit)
    .reverse() ?? null;

/** What every dated future earns a year by its delivery. */
export const BASIS_APR = 0.073;

/**
 * The next two quarterly futures of BTC, ETH and a coin that the program does not watch.
 * @returns {{base: string, code: string, deliveryMs: number, index: number, bid: number}[]}
 */
export function datedFutures(market) {
  const now = new Date(market.now() * 1000);
  const quarter = Math.floor(now.getUTCMonth() / 3);
  return ["BTC", "ETH", "TON"].flatMap((base) => {
    const index = candlePage(market, { symbol: `${base}USDT`, tf: "1D", limit: 1 })[0].c;
    return [1, 2].map((ahead) => {
      const deliveryMs = Date.UTC(now.getUTCFullYear(), (quarter + ahead) * 3, 1, 8);
      const code = new Date(deliveryMs).toISOString().slice(2, 10).replaceAll("-", "");
      return {
        base,
        code,
        deliveryMs,
        index,
        bid: index * (1 + (BASIS_APR * (deliveryMs - now)) / (365 * 86_400_000)),
      };
    });
  });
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
