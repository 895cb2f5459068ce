// The few formulas that the page needs at once. They run in an instance of the calculation layer of the page's own,
// so none of them exists a second time in JavaScript.
import { loadLayer } from "./layer.js";

/**
 * @typedef {object} Calc
 * @property {(entry: object) => string} attemptKey the journal key of a check in record form
 * @property {(spec: unknown) => any} validateSpec the clean rule set; throws the first message that applies
 * @property {(attempts: number) => number} plank the significance bar
 */

/** @type {Promise<Calc> | undefined} */
let loading;

/** @returns {Promise<Calc>} */
export function loadCalc() {
  loading ??= loadLayer().then((layer) => ({
    attemptKey: (entry) => layer.evaluate("attemptKey", entry),
    validateSpec: (spec) => layer.evaluate("validateSpec", spec),
    plank: (attempts) => layer.evaluate("plank", attempts),
  }));
  return loading;
}
