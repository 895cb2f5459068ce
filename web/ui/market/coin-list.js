// The working list of coins: the program's own, those the user added, and which of them are picked.

import { failureText } from "../../desktop.js";
import { api } from "../api.js";
import { emit } from "../events.js";
import { meta } from "../meta.js";
import { readRecord, updateRecord } from "../storage.js";

const KEY = "quarvel.coins";
const USDT_PAIR = /^[A-Z0-9]{2,15}USDT$/;

/** @type {string[]} */
let builtIn = [];

/** The stored choices; `picked` is null until the user picks by hand. */
export function coinStore() {
  const { picked, extra, funding } = readRecord(KEY);
  const symbols = (stored) => (Array.isArray(stored) ? stored.filter((symbol) => USDT_PAIR.test(symbol)) : null);
  return { picked: symbols(picked), extra: symbols(extra) ?? [], funding: funding === true };
}

/** Joins the coins added earlier to the program's list. */
export function restoreCoins() {
  builtIn = meta.symbols;
  meta.symbols = [...new Set([...builtIn, ...coinStore().extra])];
}

/** @param {string} symbol */
export const isAdded = (symbol) => !builtIn.includes(symbol);

/** The picked coins; all of them until the user picks by hand. */
export function picked() {
  const stored = coinStore().picked;
  return meta.symbols.filter((symbol) => stored?.includes(symbol) ?? true);
}

/** @type {(symbol: string, isPicked: boolean) => void} */
export function pickCoin(symbol, isPicked) {
  const others = picked().filter((other) => other !== symbol);
  updateRecord(KEY, { picked: isPicked ? [...others, symbol] : others });
  emit("coins");
}

export const askForFunding = () => updateRecord(KEY, { funding: true });

function setCoins(symbols, picks) {
  meta.symbols = symbols;
  updateRecord(KEY, { extra: symbols.filter(isAdded), picked: picks });
  emit("coinList");
  emit("coins");
}

/** The pair that a typed ticker names, or why it names none. @type {(raw: string) => {symbol?: string, error?: string}} */
function typedCoin(raw) {
  const ticker = raw.toUpperCase().replace(/[^A-Z0-9]/g, "");
  const symbol = ticker.endsWith("USDT") ? ticker : `${ticker}USDT`;
  if (!USDT_PAIR.test(symbol)) return { error: "Тикер монеты к USDT, например SUI или SUIUSDT" };
  if (meta.symbols.includes(symbol)) return { error: `${symbol} уже в списке` };
  return { symbol };
}

/** Adds a coin by its ticker, with or without "USDT". @type {(raw: string) => {symbol?: string, error?: string}} */
export function addCoin(raw) {
  const { symbol, error } = typedCoin(raw);
  if (error || !symbol) return { error };
  setCoins([...meta.symbols, symbol], coinStore().picked?.concat(symbol));
  return { symbol };
}

/**
 * Adds a coin only once the exchange has given its daily candles: one that it refuses, or that cannot be asked, would
 * stay in every list as an error and swell every scan.
 * @type {(raw: string, exchange: string, ask?: typeof api) => Promise<{symbol?: string, error?: string}>}
 */
export async function addTradedCoin(raw, exchange, ask = api) {
  const { symbol, error } = typedCoin(raw);
  if (error || !symbol) return { error };
  const refusal = await ask("api/coins", { symbols: [symbol], exchange }).then(
    ({ rows: [row] }) => row?.error ?? (row ? null : "нет ответа"),
    failureText,
  );
  if (refusal) return { error: `${symbol} не добавлена: ${refusal}` };
  return addCoin(symbol);
}

/** @param {string} symbol */
export function removeCoin(symbol) {
  const others = (symbols) => symbols?.filter((other) => other !== symbol);
  setCoins(others(meta.symbols), others(coinStore().picked));
}
