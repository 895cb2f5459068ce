// Numbers and dates as the course shows them.

import { numberWriter, percentSign } from "../../lib/numbers.js";

const DAY = 86400;

/** The reader's language; Russian where the page has chosen none. */
const language = () => /** @type {any} */ (globalThis).QuarvelI18n?.lang ?? "ru";

/** The reader's form with exactly that many decimals; "—" for a missing value. @param {number | null} value */
export function fmt(value, decimals = 0) {
  if (value === null || !Number.isFinite(value)) return "—";
  return numberWriter(language(), decimals)(value).replace("-", "−");
}

/** With no more decimals than the value needs, and at most `most`. @param {number} value */
export function short(value, most = 4) {
  const text = fmt(value, most);
  const point = numberWriter(language(), 1)(0.5).charAt(1);
  return most > 0 && text.includes(point) ? text.replace(/0+$/, "").replace(new RegExp(`\\${point}$`), "") : text;
}

/** A number already written, and the per cent sign after it: close up, or after a plain blank where the reader's language sets it apart. @param {string} number */
export const withPercent = (number) => `${number}${percentSign(language(), " ")}`;

/** A fraction in percent. @param {number} share */
export const pct = (share, decimals = 0) => withPercent(fmt(share * 100, decimals));

/** A change in percent, with its sign. @param {number} share */
export const signedPct = (share, decimals = 0) => (share > 0 ? "+" : "") + pct(share, decimals);

/** How many times a capital has grown. @param {number} factor */
export const multiple = (factor) => `×${short(factor, factor >= 100 ? 0 : factor >= 10 ? 1 : factor >= 0.1 ? 2 : 3)}`;

/** @param {number} amount */
export const dollars = (amount) => `$${fmt(amount)}`;

/** "YYYY-MM-DD" as DD.MM.YYYY. @param {string} date */
export const shownDate = (date) => date.split("-").reverse().join(".");

/** The place of "YYYY-MM-DD" in a daily series that starts at `t0` (UTC seconds). @param {number} t0 @param {string} date */
export const dayIndex = (t0, date) => Math.round((Date.parse(`${date}T00:00:00Z`) / 1000 - t0) / DAY);

/** The "YYYY-MM-DD" of a place in such a series. @param {number} t0 @param {number} index */
export const dateAt = (t0, index) => new Date((t0 + index * DAY) * 1000).toISOString().slice(0, 10);

/** @typedef {[at: number, label: string]} Tick */

/** A tick at each New Year inside a daily series of `n` days. @param {number} t0 @param {number} n @returns {Tick[]} */
export function yearTicks(t0, n, maxTicks = 9) {
  const [first, last] = [0, n - 1].map((index) => Number(dateAt(t0, index).slice(0, 4)));
  const step = Math.max(1, Math.ceil((last - first + 1) / maxTicks));
  const ticks = /** @type {Tick[]} */ ([]);
  for (let year = first + 1; year <= last; year += step) ticks.push([dayIndex(t0, `${year}-01-01`), String(year)]);
  return ticks;
}

/** Years for a long series, months for one of up to three years. @param {number} t0 @param {number} n @returns {Tick[]} */
export function dateTicks(t0, n) {
  if (n > 1200) return yearTicks(t0, n, 12);
  const periodStart = n > 500 ? /-0[17]-01$/ : /-(0[147]|10)-01$/;
  const dates = Array.from({ length: n }, (_, index) => dateAt(t0, index));
  return dates.flatMap((date, index) => (periodStart.test(date) ? [[index, shownDate(date).slice(3)]] : []));
}

/** Round values, in about `steps` steps, from at or below `low` to at or above `high`. @param {number} low @param {number} high */
export function roundTicks(low, high, steps = 5) {
  if (!(high > low)) return [low - 1, low, low + 1];
  const rough = (high - low) / steps;
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = power * ([1, 2, 2.5, 5].find((factor) => factor * power >= rough) ?? 10);
  const [first, last] = [Math.floor(low / step + 1e-9), Math.ceil(high / step - 1e-9)];
  return Array.from({ length: last - first + 1 }, (_, i) => (first + i) * step);
}

/** @param {number[]} values @param {(value: number) => string} [label] @returns {Tick[]} */
export const ticksAt = (values, label = (value) => short(value)) => values.map((value) => [value, label(value)]);
