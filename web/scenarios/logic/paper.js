// Scenario E: what is worth watching on paper, and the request that starts the session.

import { localNumber } from "../../ui/format.js";
import { findIdea, short } from "./catalog.js";
import { dcaAmount } from "./fields.js";

const MOST_CHOICES = 20;
const DEFAULT_CAPITAL = 1000;
const LEAST_CAPITAL = 10;

/**
 * @typedef {{entry: import("../../ui/journal/records.js").Attempt, key: string, status: ReturnType<typeof statusOf>}} PaperChoice
 */

/** @type {(t: number, plank: number) => "passed" | "below" | "lost"} */
function statusOf(t, plank) {
  if (t > plank) return "passed";
  return t > 0 ? "below" : "lost";
}

/**
 * The latest checks of ready-made ideas, each setting once, those above the bar first.
 * @param {import("../../ui/journal/records.js").Attempt[]} journal
 * @param {number} plank
 * @param {import("./catalog.js").Idea[]} strategies
 */
export function paperChoices(journal, plank, strategies) {
  /** @type {Map<string, PaperChoice>} */
  const choices = new Map();
  for (const entry of [...journal].reverse()) {
    const { key, wf, repeatOf, strategy, tExcess } = entry;
    if (wf || repeatOf || typeof key !== "string" || choices.has(key)) continue;
    if (!findIdea(strategies, strategy) || !Number.isFinite(tExcess)) continue;
    choices.set(key, { entry, key, status: statusOf(tExcess, plank) });
    if (choices.size === MOST_CHOICES) break;
  }
  return [...choices.values()].sort((a, b) => Number(b.status === "passed") - Number(a.status === "passed"));
}

/** @type {(facts: {key: string | null, journal: any[], plank: number, symbol: string, strategy: string}) => {ok: boolean, reason?: string}} */
export function paperVerdict({ key, journal, plank, symbol, strategy }) {
  const ts = journal.filter((e) => e.key === key && Number.isFinite(e.tExcess)).map((e) => e.tExcess);
  const best = Math.max(...ts);
  if (strategy === "dca" || best > plank) return { ok: true };
  const refused = (/** @type {string} */ reason) => ({ ok: false, reason });
  const c2 = (/** @type {number} */ x) => localNumber(x, 2);
  if (ts.length === 0) return refused("Эта настройка ещё не проверялась: в журнале нет проверки с такими условиями.");
  if (best <= 0) return refused(`Идея не обогнала эталон на ${short(symbol)}.`);
  return refused(`Идея не прошла планку на ${short(symbol)}: лучшее t = ${c2(best)} при планке ${c2(plank)}.`);
}

/** @param {unknown} typed */
export const sessionCapital = (typed) => Math.max(LEAST_CAPITAL, Number(typed) || DEFAULT_CAPITAL);

/**
 * The form's request for the entry's coin and candle. Plans of purchases and of sales are no ideas of the form, so
 * their settings come from the entry.
 * @type {(entry: Record<string, any>, formReq: Record<string, any>, capital: number) => Record<string, any>}
 */
export function sessionReq({ strategy, symbol, tf, dca, ladder }, formReq, capital) {
  if (strategy !== "dca" && strategy !== "ladder") return { ...formReq, symbol, tf: tf ?? formReq.tf, capital };
  const { params, spec, grid, carry, ...settings } = formReq;
  const req = { ...settings, strategy, symbol, tf: "1D", capital };
  if (strategy === "ladder") return { ...req, ladder };
  return { ...req, dca: { amount: dca.amount ?? dcaAmount(capital, dca.buys), every: dca.every } };
}
