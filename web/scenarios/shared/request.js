// An answer that a step shows: asked for once, however often the step is drawn.

import { failureText } from "../../desktop.js";
import { loading } from "../../ui/widgets.js";
import { errorLine } from "./parts.js";
import { work } from "./state.js";
import { refresh, whileShown } from "./view.js";

/**
 * Neither an answer nor an error while it is pending.
 * @template [T=unknown]
 * @typedef {{answer?: T, error?: string, settled?: boolean, retry: () => void}} Outcome
 */

/**
 * Gives the function that a drawing calls for the outcome of a request. Only a different body, or a retry, sends
 * a new request, and the answer to an older one is dropped.
 * @template T
 * @param {(body: any) => Promise<T>} ask
 * @param {() => void} [update] shows the outcome, if the step that last asked is still on display
 * @returns {(body: object) => Outcome<T>}
 */
export function keyedRequest(ask, update = refresh) {
  /** @type {Outcome<T> & {key: string, notify?: () => void} | null} */
  let current = null;

  function retry() {
    current = null;
    update();
  }

  /** @param {string} key @param {object} body */
  function send(key, body) {
    /** @type {Outcome<T> & {key: string}} */
    const request = { key, retry };
    ask(body)
      .then(
        (answer) => Object.assign(request, { answer, settled: true }),
        (failure) => Object.assign(request, { error: failureText(failure), settled: true }),
      )
      .then(() => request === current && current.notify?.());
    return request;
  }

  return (body) => {
    const key = JSON.stringify(body);
    if (current?.key !== key) current = send(key, body);
    return Object.assign(current, { notify: whileShown(update) });
  };
}

/**
 * For a request that adds to the journal: its answer comes with the journal read again.
 * @template T @param {(body: any) => Promise<T>} ask @returns {(body: any) => Promise<T>}
 */
export const recorded = (ask) => async (body) => {
  const answer = await ask(body);
  await work.loadJournal();
  return answer;
};

/**
 * @template T
 * @param {Outcome<T>} outcome @param {string} waiting @param {(answer: T) => import("../../ui/dom.js").Child} draw
 * @returns {import("../../ui/dom.js").Child}
 */
export function shownOutcome({ answer, error, retry }, waiting, draw) {
  if (error !== undefined) return errorLine(error, retry);
  return answer === undefined ? loading(waiting) : draw(answer);
}
