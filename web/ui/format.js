// Numbers, dates and names as the interface shows them. A missing value reads as a dash, never as "NaN".

import { DASH, date, orDash } from "../lib/forms.js";
import { numberWriter, percentSign } from "../lib/numbers.js";
import { meta } from "./meta.js";
import { language } from "./translate.js";

/** @typedef {import("../lib/forms.js").Figure} Figure */

export { DASH, date, orDash };

/** An exchange's name by its key; an unknown one reads as its key. @param {string} key */
export const exchangeName = (key) => {
  const names = meta?.exchangeNames ?? {};
  return Object.hasOwn(names, key) ? names[key] : (key ?? DASH);
};

/** @type {(x: Figure, digits: number) => string} A value that rounds to zero loses its sign. */
export const fixed = (x, digits) => orDash((v) => v.toFixed(digits).replace(/^-(?=[0.]+$)/, ""))(x);

/** The blank between a number and its unit: a line never breaks there. */
export const UNIT_GAP = "\u00a0";

/** Holds each number to the unit after it, in a text that was written with plain blanks. @param {string} text */
export const unbroken = (text) => text.replace(/(\d) (?=%)/g, `$1${UNIT_GAP}`);

/**
 * A number with exactly `digits` decimals, written as the language writes it: 0,1 and 127 066 in Russian, 0.1 and
 * 127,066 in English, 0.1 and 127 066 in Spanish. A value that rounds to zero loses its sign.
 * @type {(x: Figure, digits: number, lang?: string) => string}
 */
export const localNumber = (x, digits, lang = language()) => orDash(numberWriter(lang, digits))(x);

/**
 * A written number and the per cent sign after it, close up or after `gap` as the interface language sets it.
 * @type {(number: string, gap?: string) => string}
 */
export const withPercent = (number, gap = UNIT_GAP) => `${number}${percentSign(language(), gap)}`;

/**
 * A value that is already in percent: the number in Russian as the page has always written it, in another language
 * in its own form. @type {(x: Figure, digits: number, gap?: string) => string}
 */
export const percent = (x, digits, gap = UNIT_GAP) =>
  orDash((v) => withPercent(language() === "ru" ? fixed(v, digits) : localNumber(v, digits), gap))(x);

/** A fraction in percent, with one decimal. */
export const pct = orDash((x) => percent(x * 100, 1));

/** A fraction in whole percent. */
export const pct0 = orDash((x) => percent(x * 100, 0));

/** A change that is already in percent, with its sign. */
export const signedPercent = orDash((x) => percent(x, 2).replace(/^(?!-)/, "+"));

/** Sets the minus sign in place of every hyphen before a digit. @param {string} text */
export const mn = (text) => text.replace(/-(?=\d)/g, "−");

/** A formatter of at most this many significant digits, without grouping or an exponent. @param {number} digits */
export function significant(digits) {
  return orDash(new Intl.NumberFormat("en-US", { maximumSignificantDigits: digits, useGrouping: false }).format);
}

export const sig6 = significant(6);

/** Four decimals, or six significant digits for a price so small that four decimals would hide it. */
export const price = orDash((x) => (Math.abs(Number(x.toFixed(4))) >= 0.01 ? x.toFixed(4) : sig6(x)));

/** @type {(x: Figure, currency: string) => string} */
export const money = (x, currency) => orDash((v) => (currency === "BTC" ? `₿${fixed(v, 6)}` : `$${fixed(v, 2)}`))(x);

/** An ISO time as YYYY-MM-DD HH:MM. @param {unknown} iso */
export const isoMinute = (iso) => (typeof iso === "string" && iso ? iso.slice(0, 16).replace("T", " ") : DASH);

/** The UTC date and time of unix seconds, to the minute. */
export const dt = orDash((t) => isoMinute(new Date(t * 1000).toISOString()));

/**
 * A clock time in the form of the interface language: 15:06:10 in Russian, 3:06:10 PM in English.
 * @param {number | Date} time
 * @param {{seconds?: boolean, lang?: string}} [how]
 */
export function clockTime(time, { seconds = true, lang = language() } = {}) {
  return new Date(time).toLocaleTimeString(lang, { timeStyle: seconds ? "medium" : "short" });
}

/**
 * The full stop that ends a text as a sentence: none when it already ends as one, such as a text of the calculation
 * layer that closes with "…)." or "?". It stays a piece of its own, so the text keeps its dictionary key.
 * @param {string} text
 */
export const stopAfter = (text) => (/[.!?…]["»)]*$/.test(text.trim()) ? "" : ".");

/** @param {string} text */
export const capitalized = (text) => text.charAt(0).toUpperCase() + text.slice(1);

/** The Russian form for a count: `one` for 1 and 21, `few` for 2 to 4, else `many`. @type {<F>(n: number, one: F, few: F, many: F) => F} */
export function plural(n, one, few, many) {
  if (n % 100 >= 11 && n % 100 <= 14) return many;
  if (n % 10 === 1) return one;
  return n % 10 >= 2 && n % 10 <= 4 ? few : many;
}

/** Joins the parts that are present. @type {(separator: string, ...parts: unknown[]) => string} */
export const joined = (separator, ...parts) => parts.filter(Boolean).join(separator);
