// The fields of the form by the members of the request that they stand for, and their bounds from the layer.

import { field } from "../dom.js";

/** Each table gives the id of the field for a member of the request. */
export const GENERAL = {
  exchange: "exchange",
  feePct: "fee",
  slipPct: "slip",
  maxBars: "maxBars",
  benchmark: "benchmark",
  reportCcy: "reportCcy",
  leverage: "lev",
  carryPct: "carry",
  maintPct: "maint",
  cashYieldPct: "cashYield",
  positionPct: "positionPct",
  cashFlat: "cashFlat",
  fundingHistory: "fundHist",
};

/** The market comes first: the other fields depend on it. */
export const GRID = {
  market: "gMarket",
  mode: "gMode",
  lowerPct: "gLowPct",
  upperPct: "gUpPct",
  lower: "gLow",
  upper: "gUp",
  levels: "gLevels",
  spacing: "gSpacing",
  stopPx: "gStop",
  takePx: "gTake",
  intrabar: "gIntrabar",
  direction: "gDir",
  leverage: "gLev",
  perpFeePct: "gPerpFee",
  maintPct: "gMaint",
  startBuy: "gStartBuy",
  trailing: "gTrailing",
};

export const CARRY = {
  payments: "cN",
  entryApr: "cIn",
  exitApr: "cOut",
  emergencyApr: "cEm",
  perpFeePct: "cPerpFee",
  haircut: "cHaircut",
};

export const DCA = { amount: "dAmount", every: "dEvery" };

/**
 * A setting as the calculation layer reads it: its default and the range it allows; an open end is itself not allowed.
 * @typedef {{def: number | null, min?: number, max?: number, openMin?: boolean, openMax?: boolean}} Setting
 */

/** The field's step; 0 where it takes any value. @param {HTMLInputElement} input */
const stepOf = (input) => (input.step === "any" ? 0 : Number(input.step) || 1);

/** A bound as the field holds it: an open end moves inwards by one step, to the nearest value that is allowed. */
const shown = (/** @type {number} */ end, open = false, inwards = 0) =>
  String(Number((end + (open ? inwards : 0)).toPrecision(12)));

/** @param {HTMLInputElement} input @param {Setting} setting */
function bound(input, { def, min, max, openMin, openMax }) {
  const step = stepOf(input);
  if (min !== undefined) input.setAttribute("min", shown(min, openMin, step));
  if (max !== undefined) input.setAttribute("max", shown(max, openMax, -step));
  if (def !== null && !input.hasAttribute("value")) input.setAttribute("value", String(def));
}

/**
 * Gives each field the bounds that the layer allows, and the layer's default where the page has no start of its own
 * (a field's `value` in the page is a deliberate other start, such as a typical holding charge).
 * @param {Record<string, Record<string, Setting>>} settings by the request's part: check, grid, carry, dca
 */
export function applySettings(settings) {
  /** @type {[string, Record<string, string>][]} */
  const parts = [
    ["check", GENERAL],
    ["grid", GRID],
    ["carry", CARRY],
    ["dca", DCA],
  ];
  for (const [part, ids] of parts) {
    for (const [member, id] of Object.entries(ids)) {
      const setting = settings[part]?.[member];
      if (setting) bound(field(id), setting);
    }
  }
}
