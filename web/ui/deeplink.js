// Links from outside into the program: to a lesson, or to a stage with an idea, coin, candle and exchange chosen.

import { ADDRESSES } from "../config.js";

/**
 * @typedef {{stage: string, sub?: string, strategy?: string, symbol?: string, tf?: string, exchange?: string, scn?: string}} StageTarget
 * @typedef {{lesson?: string, go?: StageTarget}} DeepLink
 */

/** The work stages in display order; each is the section "tab-" + its name. */
export const STAGES = ["start", "coins", "state", "idea", "test", "paper", "journal", "ref", "settings"];

export const APP_URL = `${ADDRESSES.webEdition}/`;

const CHOICES = ["sub", "strategy", "symbol", "tf", "exchange", "scn"];

/** One bad value voids the whole link. @type {(query: string) => DeepLink | null} */
export function parseDeepLink(query) {
  const params = new URLSearchParams(query);
  const lesson = params.get("lesson");
  if (lesson !== null) return /^m\d{2}-\d{1,2}$/.test(lesson) ? { lesson } : null;

  const stage = params.get("go") ?? "";
  const choices = CHOICES.filter((key) => params.has(key)).map((key) => [key, params.get(key) ?? ""]);
  if (!STAGES.includes(stage) || choices.some(([, value]) => !/^\w{1,40}$/.test(value))) return null;
  return { go: { stage, ...Object.fromEntries(choices) } };
}

/** The address of a target in the browser edition. @type {(target: DeepLink, lang?: string) => string} */
export function deepLink({ lesson, go }, lang) {
  const target = lesson ? [["lesson", lesson]] : [["go", go?.stage], ...CHOICES.map((key) => [key, go?.[key]])];
  return `${APP_URL}?${new URLSearchParams([...target, ["lang", lang]].filter(([, value]) => value))}`;
}
