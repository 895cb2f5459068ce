// The journal of attempts as last loaded, and the significance bar that follows from it. The page holds its counts and
// its newest entries; the whole journal is read only for a view that looks through all of it, and then kept up to date.

import { failureText } from "../../desktop.js";
import { api, newestOnly } from "../api.js";
import { $, fill } from "../dom.js";
import { emit } from "../events.js";
import { calc } from "../optional.js";

/**
 * @typedef {Record<string, any>} Attempt A journal record; an old one may lack most of its members.
 * @typedef {{records: number, attempts: number, from: number, entries: Attempt[]}} Recent The journal's counts and
 *   its newest entries, the first of them at position `from`, each marked with its key and repeatOf.
 */

/** How many of the newest entries every load brings. */
export const RECENT = 20;

/** @type {Recent} */
export let recent = { records: 0, attempts: 0, from: 0, entries: [] };

/** The bar for the journal as last loaded; NaN, shown as a dash, when the page's calculations could not be loaded. */
export let plankNow = 1.96;

/** @param {Attempt[]} records */
export const uniqueAttempts = (records) => records.filter((record) => !record.repeatOf).length;

/** The newest `count` entries (or all), marked as the whole journal marks them. @type {(count: number) => Promise<Recent>} */
export const newestEntries = (count) => api("api/journal/recent", { count });

/** @type {Attempt[] | null} Every entry, oldest first, once read; it is current while it is as long as the counts say. */
let whole = null;
/** @type {Promise<Attempt[]> | null} */
let reading = null;

/** The same entry: the journal knows one by its time and key. @type {(a: Attempt | undefined, b: Attempt | undefined) => boolean} */
const sameEntry = (a, b) => a !== undefined && b !== undefined && a.time === b.time && a.key === b.key;

/** Adds the entries recorded since the whole journal was read, or forgets it when it changed otherwise. */
async function extendWhole() {
  const held = whole;
  // A read that came after the counts may hold more than they do.
  if (!held || held.length >= recent.records) return;
  const grown = recent.records - held.length;
  // The entry before the new ones shows that nothing merged in before them.
  const newest = grown + 1 <= recent.entries.length ? recent : await newestEntries(grown + 1);
  const at = held.length - 1 - newest.from;
  const appended = grown > 0 && newest.records === held.length + grown && sameEntry(newest.entries[at], held.at(-1));
  whole = appended ? [...held, ...newest.entries.slice(at + 1)] : null;
}

/**
 * The whole journal, read once and then kept up to date. Rejects with the failure of the read.
 * @returns {Promise<Attempt[]>}
 */
export function wholeJournal() {
  if (whole && whole.length >= recent.records) return Promise.resolve(whole);
  reading ??= api("api/journal")
    .then((entries) => {
      whole = entries;
      return entries;
    })
    .finally(() => {
      reading = null;
    });
  return reading;
}

/**
 * The whole journal when it is at hand; otherwise null, and it is read, with the topic "journalRead" told once it is.
 * @returns {Attempt[] | null}
 */
export function journalNow() {
  if (whole && whole.length >= recent.records) return whole;
  wholeJournal().then(
    () => emit("journalRead"),
    (failure) => fill($("journalError"), failureText(failure)),
  );
  return null;
}

const begin = newestOnly();

/** Never rejects: a failure is shown on the journal's stage, and what was loaded before stays. */
export async function loadJournal() {
  const isNewest = begin();
  try {
    const [answer, formulas] = await Promise.all([newestEntries(RECENT), calc.load()]);
    if (!isNewest()) return;
    recent = answer;
    plankNow = formulas ? formulas.plank(answer.attempts) : Number.NaN;
    await extendWhole().catch(() => {
      whole = null;
    });
    if (!isNewest()) return;
    fill($("journalError"));
    emit("journal");
  } catch (failure) {
    fill($("journalError"), failureText(failure));
  }
}
