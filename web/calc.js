// The few formulas that the page needs at once. They run in an instance of the calculation layer of the page's own,
// so none of them exists a second time in JavaScript.
import { loadLayer } from "./layer.js";
import { api, hasWorker } from "./ui/api.js";

/**
 * @typedef {object} Calc
 * @property {(request: object) => Record<string, any>} attempt what a check's or a bot's request would add to the
 *   journal, without its outcome and the number of its candles; throws the message that the check would
 * @property {(entry: object) => string} attemptKey the journal key of a check in record form
 * @property {(spec: unknown) => any} validateSpec the clean rule set; throws the first message that applies
 * @property {(attempts: number) => number} plank the significance bar
 * @property {(costs: {leverage: number, maintPct: number}) => number} liquidationDistance how far the price must move
 *   against a position to liquidate it, as a fraction of the entry price
 * @property {(grid: object) => number} gridStep the distance between a grid's two lowest levels, in per cent of the
 *   lower one, for its settings in request form
 */

/** A figure that is not finite arrives as null, as JSON has it. @param {unknown} x */
const figure = (x) => (typeof x === "number" ? x : Number.NaN);

/**
 * The formulas of an instance of the layer.
 * @param {{evaluate: (name: string, argument: unknown) => any}} layer
 * @returns {Calc}
 */
export const calcOf = (layer) => ({
  attempt: (request) => layer.evaluate("attempt", request),
  attemptKey: (entry) => layer.evaluate("attemptKey", entry),
  validateSpec: (spec) => layer.evaluate("validateSpec", spec),
  plank: (attempts) => layer.evaluate("plank", attempts),
  liquidationDistance: (costs) => figure(layer.evaluate("liquidationDistance", costs)),
  gridStep: (grid) => figure(layer.evaluate("gridStep", grid)),
});

/** @type {Promise<Calc> | undefined} */
let loading;

/** The worker's compiled module, so that this instance is not fetched and compiled a second time. */
const workerCode = async () => (hasWorker() ? api("device/code").catch(() => undefined) : undefined);

/** @returns {Promise<Calc>} */
export function loadCalc() {
  loading ??= workerCode().then(loadLayer).then(calcOf);
  return loading;
}
