// The stand-in exchanges: the real hosts' paths, paging and error forms over one market.
import { EXCHANGE_HOSTS } from "../../../config/app.js";
import { BINANCE_COIN_FUTURES, BINANCE_SPOT, BINANCE_USD_FUTURES } from "./binance.js";
import { BYBIT } from "./bybit.js";
import { OKX } from "./okx.js";
import { serviceOf } from "./rows.js";

/** Bybit and OKX let a browser read their answers; Binance does not. */
const OPEN_TO_BROWSERS = { "access-control-allow-origin": "*" };

/** @param {import("../market.js").Market} market */
export const exchangeServices = (market) => ({
  [EXCHANGE_HOSTS.bybit]: serviceOf(BYBIT, market, OPEN_TO_BROWSERS),
  [EXCHANGE_HOSTS.okx]: serviceOf(OKX, market, OPEN_TO_BROWSERS),
  [EXCHANGE_HOSTS.binanceSpot]: serviceOf(BINANCE_SPOT, market),
  [EXCHANGE_HOSTS.binanceUsdFutures]: serviceOf(BINANCE_USD_FUTURES, market),
  [EXCHANGE_HOSTS.binanceCoinFutures]: serviceOf(BINANCE_COIN_FUTURES, market),
});
