// Between a check's request, its record in the journal and the fields of the form.

import { CARRY, GENERAL, GRID } from "../../ui/form/field-ids.js";
import { isSynthetic } from "../../ui/form/notes.js";

/** @typedef {{values: Record<string, string>, checks: Record<string, boolean>, params?: Record<string, number>}} Fields By element id. */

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

/** The form's costs of a record: a synthetic pair is traded through USDT, so the journal holds them doubled. @param {Record<string, any>} record */
function formCosts(record) {
  if (!isSynthetic(record.symbol ?? "")) return record;
  return { ...record, feePct: record.feePct / 2, slipPct: record.slipPct / 2 };
}

/** The form's values that repeat a check, given as the journal records it. @type {(record: Record<string, any>) => Fields} */
export const reqFields = (record) => ({
  ...fieldsOf(GENERAL, formCosts(record)),
  params: Object.fromEntries(Object.entries(record.params ?? {}).filter(([, value]) => Number.isFinite(value))),
});

/** The values of the grid's or the carry's box. @type {(req: Record<string, any>) => Fields} */
export function botFields({ strategy, grid, carry }) {
  if (strategy === "grid" && grid) return fieldsOf(GRID, { market: "spot", ...grid });
  return fieldsOf(CARRY, (strategy === "carry" && carry) || {});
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
