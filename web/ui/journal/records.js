// The journal of attempts as last loaded, and the significance bar that follows from it.

import { failureText } from "../../desktop.js";
import { api, newestOnly } from "../api.js";
import { $, fill } from "../dom.js";
import { emit } from "../events.js";
import { calc } from "../optional.js";

/** @typedef {Record<string, any>} Attempt A journal record; an old one may lack most of its members. */

/** @type {Attempt[]} Oldest first. */
export let journal = [];

/** The bar for the journal as last loaded; NaN, shown as a dash, when the page's calculations could not be loaded. */
export let plankNow = 1.96;

/** @param {Attempt[]} records */
export const uniqueAttempts = (records) => records.filter((record) => !record.repeatOf).length;

const begin = newestOnly();

/** Never rejects: a failure is shown on the journal's stage, and what was loaded before stays. */
export async function loadJournal() {
  const isNewest = begin();
  try {
    const [records, formulas] = await Promise.all([api("api/journal"), calc.load()]);
    if (!isNewest()) return;
    journal = records;
    plankNow = formulas ? formulas.plank(uniqueAttempts(records)) : Number.NaN;
    fill($("journalError"));
    emit("journal");
  } catch (failure) {
    fill($("journalError"), failureText(failure));
  }
}
