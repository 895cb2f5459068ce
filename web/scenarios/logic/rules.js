// A user's own rules in scenario B.

import { completed } from "../../ui/builder/spec.js";

export const OWN_TITLE = "Своя стратегия";

/** @type {(value: unknown) => value is Record<string, any>} */
export const isRecord = (value) => typeof value === "object" && value !== null && !Array.isArray(value);

/** @param {unknown} value */
const isRecordList = (value) => Array.isArray(value) && value.every(isRecord);

/** Whether the builder can take these rules. @param {any} spec */
export const specOk = (spec) =>
  isRecordList(spec?.indicators) &&
  isRecordList(spec.entry?.conditions) &&
  (spec.exit == null || isRecordList(spec.exit.conditions));

/** @param {any} spec */
export const specReady = (spec) => specOk(spec) && spec.entry.conditions.length > 0;

/** A text that is the same for the same rules, however much of them was spelled out. @param {object} spec */
export const normalForm = (spec) => JSON.stringify(completed(spec));

/** How many different rules of the user's own were tried on these coins. @type {(journal: any[], where: {coins: string[], tf: string} | import("./catalog.js").ActiveScenario) => number} */
export function ruleVariants(journal, { coins, tf }) {
  const tried = journal.filter((e) => e.strategy === "custom" && !e.wf && e.tf === tf && coins.includes(e.symbol));
  return new Set(tried.map((e) => JSON.stringify(e.params?.spec))).size;
}
