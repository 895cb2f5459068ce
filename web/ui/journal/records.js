// The journal of attempts as last loaded, and the significance bar that follows from it.

import { loadCalc } from "../../calc.js";
import { failureText } from "../../desktop.js";
import { api, newestOnly } from "../api.js";
import { $, fill } from "../dom.js";
import { emit } from "../events.js";

/** @typedef {Record<string, any>} Attempt A journal record; an old one may lack most of its members. */

/** @type {Attempt[]} Oldest first. */
export let journal = [];

export let plankNow = 1.96;

/** @param {Attempt[]} records */
export const uniqueAttempts = (records) => records.filter((record) => !record.repeatOf).length;

const begin = newestOnly();

/** Never rejects: a failure is shown on the journal's stage, and what was loaded before stays. */
export async function loadJournal() {
  const isNewest = begin();
  try {
    const [records, calc] = await Promise.all([api("api/journal"), loadCalc()]);
    if (!isNewest()) return;
    journal = records;
    plankNow = calc.plank(uniqueAttempts(records));
    fill($("journalError"));
    emit("journal");
  } catch (failure) {
    fill($("journalError"), failureText(failure));
  }
}
