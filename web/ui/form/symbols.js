// The form's list of coins and pairs, which depends on the exchange and on the user's own coins.

import { api } from "../api.js";
import { $, all, field, fill, h, options } from "../dom.js";
import { exchangeName } from "../format.js";
import { tn } from "../markup.js";
import { meta } from "../meta.js";
import { pairNote } from "./notes.js";

/** USDT pairs opened by a link or a scenario: they stay in the list without joining the user's coins. */
const adHoc = new Set();

/** @type {Record<string, string[] | {error: string}>} By exchange, once downloaded. */
let btcPairs = {};

/** Whether a select has this value among its enabled options. @type {(id: string, value: unknown) => boolean} */
export const offers = (id, value) => all($(id), "option").some((option) => option.value === value && !option.disabled);

/** @param {string[] | {error: string} | undefined} pairs */
function btcOptions(pairs) {
  if (Array.isArray(pairs)) return options(pairs.map((pair) => [pair, pair]));
  return h("option", { disabled: true }, pairs ? "список не скачался" : "загружаю список…");
}

export function fillSymbols() {
  const select = field("symbol");
  const chosen = select.value;
  const exchange = field("exchange").value;
  const coins = [...new Set([...meta.symbols, ...adHoc])];
  const synthetic = coins
    .filter((symbol) => symbol !== "BTCUSDT")
    .map((symbol) => [`${symbol}/BTCUSDT`, `${symbol.replace(/USDT$/, "")}/BTC (${symbol} ÷ BTCUSDT)`]);
  fill(
    select,
    h("optgroup", { label: "К USDT" }, options(coins.map((symbol) => [symbol, symbol]))),
    h("optgroup", { label: `К BTC на ${exchangeName(exchange)} (настоящие пары)` }, btcOptions(btcPairs[exchange])),
    h("optgroup", { label: "Синтетика X/BTC из двух пар к USDT (длинная история)" }, options(synthetic)),
  );
  select.value = offers("symbol", chosen) ? chosen : coins[0];
  onSymbol();
}

export function onSymbol() {
  const note = pairNote(field("symbol").value);
  fill($("pairInfo"), note !== "" && tn(note));
}

/** Lists a USDT pair that is not among the user's coins. @param {string} symbol */
export function offerSymbol(symbol) {
  if (!/^[A-Z0-9]{2,20}USDT$/.test(symbol) || offers("symbol", symbol)) return;
  adHoc.add(symbol);
  fillSymbols();
}

export async function loadBtcPairs() {
  const failed = (/** @type {Error} */ { message }) =>
    Object.fromEntries(meta.exchanges.map((exchange) => [exchange, { error: message }]));
  btcPairs = await api("api/pairs").catch(failed);
  fillSymbols();
}
