// What the calculation layer says about itself: coins, ideas, indicators and reference texts.

/**
 * @typedef {{key: string, label: string, def: number, min: number, max: number, float?: boolean}} ParamDef
 *
 * @typedef {object} Idea
 * @property {string} key
 * @property {string} title
 * @property {"project" | "classic"} group
 * @property {string} kind one of the payload's `kinds`
 * @property {string} short
 * @property {string} plain
 * @property {string} source
 * @property {string[]} refs codes of the hypotheses behind it
 * @property {{status: string, text: string}} verdict
 * @property {ParamDef[]} params
 * @property {"long" | "short"} side
 * @property {boolean} needsBtcPair
 * @property {boolean} weights it holds a constant share of the coin instead of trading
 * @property {object | null} spec its rules with the default parameters
 *
 * @typedef {object} Indicator
 * @property {string} id
 * @property {string} title
 * @property {string} group
 * @property {string} plain
 * @property {string} use
 * @property {ParamDef[]} params
 * @property {{key: string, label: string}[]} outputs
 *
 * @typedef {object} Meta
 * @property {string[]} symbols the working list of coins; the page adds the user's own to it
 * @property {string[]} exchanges
 * @property {Record<string, string>} exchangeNames by the exchanges' keys
 * @property {Record<string, Record<string, import("./form/field-ids.js").Setting>>} settings the defaults and ranges
 *   of the requests' settings, by the part of the request (check, grid, carry, dca) and its member
 * @property {Record<string, string>} gridDirections the names of a perpetual grid's directions, by their keys
 * @property {Idea[]} strategies
 * @property {Indicator[]} indicators
 * @property {{id: string, title: string, status: string, area: string, plain: string, result: string, why: string}[]} catalog
 * @property {import("./hypo.js").Hypotheses} hypotheses
 * @property {[string, string][]} glossary
 * @property {Record<string, string>} ops
 * @property {Record<string, string>} priceFields
 * @property {Record<string, string>} calendarFields
 * @property {Record<string, string>} benchmarks
 * @property {Record<string, string>} kinds
 * @property {{windowDays: number, minYears: number}} botPresets
 * @property {{presets: Record<string, object[]>, def: number, dcaBuys: Record<number, number>}} comparePresets
 * @property {number} defaultBars
 * @property {number} maxBars
 * @property {boolean} [codeChanged] a local server runs older code than the page's
 */

/** @type {Meta} Set once at start, before any stage is drawn. */
export let meta;

/** @param {Meta} payload */
export function setMeta(payload) {
  meta = payload;
}

/** @param {string} key */
export const ideaOf = (key) => meta.strategies.find((idea) => idea.key === key);

/** @param {string} id */
export const indicatorOf = (id) => meta.indicators.find((indicator) => indicator.id === id);

const BUILT_IN_TITLES = new Map([
  ["custom", "Своя стратегия"],
  ["grid", "Сетка"],
  ["carry", "Carry"],
]);

/** The short name of a strategy; one that the program no longer has reads as its key. @param {string} key */
export const strategyTitle = (key) => BUILT_IN_TITLES.get(key) ?? ideaOf(key)?.title ?? key;
