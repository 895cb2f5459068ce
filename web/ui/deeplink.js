// Links from outside into the program: to a lesson, or to a stage with an idea, coin, candle and exchange chosen.

import { CHOICES, STAGES } from "./addresses.js";

/** @typedef {import("./addresses.js").StageTarget} StageTarget @typedef {import("./addresses.js").DeepLink} DeepLink */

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
