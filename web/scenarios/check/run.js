// The run of scenarios A and B: one check for each coin, one after another.

import { failureText } from "../../desktop.js";
import { bestRow, resultRow } from "../logic/check.js";
import { conditionValues, keyOf } from "../shared/form.js";
import { memoryOf, save, state, work } from "../shared/state.js";
import { isOnScreen, redraw } from "../shared/view.js";

/** @typedef {import("../logic/catalog.js").ActiveScenario} ActiveScenario */

/** What a change of the idea, the coins or the candle does away with. */
export const NO_RESULTS = { results: null, decided: null };

/** @type {ActiveScenario | null} Whose run is going. There is one at a time; the next waits for it. */
let running = null;

/** @param {ActiveScenario} a */
export const isRunning = (a) => running === a;

function conditionKey() {
  const req = { ...work.currentReq(), symbol: "" };
  return keyOf(req) ?? JSON.stringify(req);
}

/** Whether the form's conditions are no longer those of the results. @param {ActiveScenario} a */
export const isStale = (a) => a.results?.length > 0 && !isRunning(a) && a.cond !== conditionKey();

/** The full answer of a coin, which lasts until a reload. @type {(a: ActiveScenario, symbol?: string) => any} */
export const answerOf = (a, symbol) => memoryOf(a).answers?.get(symbol);

/** Makes a coin's answer the page's result, which the full analysis and a paper session go by. @type {(a: ActiveScenario, symbol: string) => void} */
export function showAnswer(a, symbol) {
  work.setSymbol(symbol);
  work.renderResult(answerOf(a, symbol), { asked: () => ({ ...work.currentReq(), symbol }) });
}

/** @param {{symbol: string, strategy: string}} req @param {Map<string, import("../../answers.js").CommonAnswer>} answers */
async function checkCoin(req, answers) {
  try {
    const answer = /** @type {import("../../answers.js").CommonAnswer} */ (await work.runOne(req));
    answers.set(req.symbol, answer);
    return resultRow(req.symbol, answer);
  } catch (failure) {
    return { symbol: req.symbol, error: failureText(failure) || "Ошибка расчёта" };
  }
}

/** @param {ActiveScenario} a */
async function runAll(a) {
  const base = work.currentReq();
  /** @type {Map<string, import("../../answers.js").CommonAnswer>} */
  const answers = new Map();
  /** @type {import("../logic/check.js").CoinResultRow[]} */
  const results = [];
  running = a;
  Object.assign(memoryOf(a), { answers, openCoin: null });
  Object.assign(a, { run: undefined, fromLink: undefined, decided: null, results, ranCoins: [...a.coins] });
  Object.assign(a, { cond: conditionKey(), condVals: conditionValues({ ...base, symbol: "" }) });
  save();

  for (const symbol of a.ranCoins) {
    results.push(await checkCoin({ ...base, symbol }, answers));
    if (state.active !== a) break;
    save();
    if (isOnScreen(a)) redraw();
  }
  await work.loadJournal();
  running = null;

  const best = bestRow(results);
  if (best && isOnScreen(a)) showAnswer(a, best.symbol);
  // Drawing the step of a run that has been waiting starts it.
  if (isOnScreen(a) || state.active?.run) redraw();
}

/** Starts the run that was asked for, unless another is still going. @param {ActiveScenario} a */
export function runIfAsked(a) {
  if (a.run && !running) runAll(a);
}
