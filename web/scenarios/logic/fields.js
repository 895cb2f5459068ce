// Between a check's request, its record in the journal and the fields of the form.

import { isSynthetic } from "../../ui/form/notes.js";
import { findIdea } from "./catalog.js";

/** @typedef {{values: Record<string, string>, checks: Record<string, boolean>, params?: Record<string, number>}} Fields By element id. */

/** Each table gives the id of the field for a member of the request. */
const GENERAL = {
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
const GRID = {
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

const CARRY = {
  payments: "cN",
  entryApr: "cIn",
  exitApr: "cOut",
  emergencyApr: "cEm",
  perpFeePct: "cPerpFee",
  haircut: "cHaircut",
};

/** @type {(ids: Record<string, string>, source: Record<string, any>) => Fields} */
function fieldsOf(ids, source) {
  /** @type {Fields} */
  const fields = { values: {}, checks: {} };
  for (const [member, id] of Object.entries(ids)) {
    const value = source[member];
    if (typeof value === "boolean") fields.checks[id] = value;
    else if (Number.isFinite(value) || (typeof value === "string" && value)) fields.values[id] = String(value);
  }
  return fields;
}

/** A synthetic pair is traded through USDT, so the journal holds its costs doubled. @param {Record<string, any>} req @param {number} factor */
function withCostsScaled(req, factor) {
  if (!isSynthetic(req.symbol ?? "")) return req;
  return { ...req, feePct: req.feePct * factor, slipPct: req.slipPct * factor };
}

/** The form's values that repeat a check, given as the journal records it. @type {(record: Record<string, any>) => Fields} */
export const reqFields = (record) => ({
  ...fieldsOf(GENERAL, withCostsScaled(record, 1 / 2)),
  params: Object.fromEntries(Object.entries(record.params ?? {}).filter(([, value]) => Number.isFinite(value))),
});

/** The values of the grid's or the carry's box. @type {(req: Record<string, any>) => Fields} */
export function botFields({ strategy, grid, carry }) {
  if (strategy === "grid" && grid) return fieldsOf(GRID, { market: "spot", ...grid });
  return fieldsOf(CARRY, (strategy === "carry" && carry) || {});
}

/**
 * A request as the journal would record it, so that the two have the same attempt key.
 * @type {(req: Record<string, any>, strategies: import("./catalog.js").Idea[]) => Record<string, any>}
 */
export function withSide(req, strategies) {
  const idea = findIdea(strategies, req.strategy);
  const side = (req.strategy === "custom" ? req.spec : idea)?.side === "short" ? "short" : "long";
  return { ...withCostsScaled(req, 2), side, ...(idea?.weights && { positionPct: 100 }) };
}

/** The part of the settings that the comparisons of scenarios C and D depend on. @param {Record<string, any>} req */
export const costSettings = ({ exchange, feePct, slipPct, cashYieldPct, cashFlat }) => ({
  exchange,
  feePct,
  slipPct,
  cashYieldPct,
  cashFlat,
});

/** One of `buys` equal purchases. It is rounded up: rounded down, it would leave a crumb for one purchase more. @type {(budget: number, buys: number) => number} */
export const dcaAmount = (budget, buys) => Math.min(budget, Math.ceil((budget / buys) * 1e6) / 1e6);
