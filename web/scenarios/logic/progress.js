// Where a user stands: the first screen, the steps that are done or open, and where a lesson's button leads.

import { A_TFS, comparesBots, findIdea, ideaAllowed, stepsFor } from "./catalog.js";
import { specReady } from "./rules.js";
import { F_MAX } from "./scan.js";

/**
 * @typedef {import("./catalog.js").ActiveScenario} ActiveScenario
 * @typedef {{done: Record<number, boolean>, open: Record<number, boolean>}} StepState By step number.
 * @typedef {{to: "A", opts: Record<string, any>} | {to: "C", bot: string, symbol: string} | {to: "E"} | {to: "tools"}} CourseRoute
 */

const C_FROM_COURSE = ["grid", "carry"];

/** @param {{mode: string, journalCount: number, sessionCount: number, hasActive: boolean}} facts */
export function entry({ mode, journalCount, sessionCount, hasActive }) {
  if (mode === "tools") return "tools";
  return journalCount > 0 || sessionCount > 0 || hasActive ? "continue" : "choose";
}

/** What each step asks for, in order. @type {(a: ActiveScenario, underWay: boolean) => unknown[]} */
function conditions(a, underWay) {
  if (comparesBots(a)) return [true, a.symbol, a.ran, a.decided];
  switch (a.id) {
    case "C":
      return [a.branch === "know" && a.bot, a.symbol && a.tf, a.paramsOk, a.ran, a.ran, a.decided];
    case "D":
      return [a.symbol, a.ran, a.ran, a.decided];
    case "E":
      return [a.entry, a.created, a.created];
    case "F": {
      const combos = a.ideas?.length * a.coins?.length * a.tfs?.length;
      return [combos >= 1 && combos <= F_MAX, a.scanId || underWay, a.scanId, a.decided];
    }
    default: {
      const checked = a.results?.length > 0;
      return [a.id === "B" ? specReady(a.spec) : a.idea, a.coins?.length, checked || underWay, checked, a.decided];
    }
  }
}

/**
 * A step is open once all before it are done, and can be done only while it is open.
 * @param {ActiveScenario} active
 * @param {boolean} [underWay] its calculation was asked for, so the step that shows it is open already
 * @returns {StepState}
 */
export function stepState(active, underWay = false) {
  const met = conditions(active, underWay);
  /** @type {StepState} */
  const state = { done: {}, open: {} };
  for (const { n } of stepsFor(active)) {
    state.open[n] = n === 1 || state.done[n - 1];
    state.done[n] = state.open[n] && Boolean(met[n - 1]);
  }
  if (active.fromLink && state.done[2]) state.open[4] = true;
  return state;
}

/** The wanted step, or the last open one before it. @type {(state: StepState, wanted: number) => number} */
export const reachableStep = (state, wanted) =>
  wanted <= 1 || state.open[wanted] ? wanted : reachableStep(state, wanted - 1);

/** @type {(target: import("../../ui/addresses.js").StageTarget, strategies: import("./catalog.js").Idea[]) => CourseRoute} */
export function courseRoute({ stage, sub, strategy, symbol, tf, scn }, strategies) {
  const one = !sub || sub === "one";
  if (stage === "paper") return { to: "E" };
  if (strategy && C_FROM_COURSE.includes(strategy) && one && (stage === "test" || stage === "idea")) {
    return { to: "C", bot: strategy, symbol: symbol || "BTCUSDT" };
  }
  if (stage !== "test" || !one) return { to: "tools" };

  const coins = symbol ? { coins: [symbol] } : {};
  if (!strategy) return { to: "A", opts: { step: 1, ...coins } };
  const idea = findIdea(strategies, strategy);
  if (!idea || !ideaAllowed(idea)) return { to: "tools" };
  const candle = tf && A_TFS.includes(tf) ? { tf } : {};
  const step = scn === "a4" ? { step: 4, fromLink: true } : { step: 3 };
  return { to: "A", opts: { idea: idea.key, ideaTitle: idea.title, ...coins, ...candle, ...step } };
}
