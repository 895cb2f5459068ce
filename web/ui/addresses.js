// The program's places and the addresses that lead to them: the work stages, and links into the browser edition.

import { ADDRESSES } from "../config.js";

/**
 * @typedef {{stage: string, sub?: string, strategy?: string, symbol?: string, tf?: string, exchange?: string, scn?: string}} StageTarget
 * @typedef {{lesson?: string, go?: StageTarget}} DeepLink
 */

/** The work stages in display order; each is the section "tab-" + its name. */
export const STAGES = ["start", "coins", "state", "idea", "test", "paper", "journal", "ref", "settings"];

export const APP_URL = `${ADDRESSES.webEdition}/`;

/** What a link to a stage may choose there, in the order in which an address names them. */
/** @type {(keyof StageTarget)[]} */
export const CHOICES = ["sub", "strategy", "symbol", "tf", "exchange", "scn"];

/** The address of a target in the browser edition. @type {(target: DeepLink, lang?: string) => string} */
export function deepLink({ lesson, go }, lang) {
  const target = lesson ? [["lesson", lesson]] : [["go", go?.stage], ...CHOICES.map((key) => [key, go?.[key]])];
  const given = /** @type {[string, string][]} */ ([...target, ["lang", lang]].filter(([, value]) => value));
  return `${APP_URL}?${new URLSearchParams(given)}`;
}
