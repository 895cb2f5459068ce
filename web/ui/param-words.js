// Parameters as a reader sees them: each by its own label and its value, never as a record.

import { EXIT_LABELS } from "./builder/spec.js";
import { ideaOf, indicatorOf } from "./meta.js";

/** The layer's name of a variant of the user's own rules: "rsi1.period=7", or "stopAtr=1.5" for an exit. */
const INDICATOR_VARIANT = /^(\w+)\.(\w+)=(.+)$/;
const EXIT_VARIANT = /^(\w+)=(.+)$/;

/** @type {(label: string, value: unknown) => string} */
const named = (label, value) => `${label}: ${value}`;

/**
 * The parameters of a ready-made idea, in the idea's order, a missing one at its default:
 * "Быстрая средняя, свечей: 20; Медленная средняя, свечей: 50".
 * @param {string} strategy
 * @param {Record<string, number>} params
 */
export function paramsInWords(strategy, params) {
  return (ideaOf(strategy)?.params ?? []).map(({ key, label, def }) => named(label, params[key] ?? def)).join("; ");
}

/**
 * One changed value of the user's own rules: "rsi1 · Период RSI: 7", by the label of the indicator's parameter, or
 * "Стоп-лосс, ATR ниже входа: 1.5" by the rule builder's. A label of another form stands as it is ("исходные").
 * @param {string} label
 * @param {{indicators?: {name: string, id: string}[]} | null} [spec] the rules, whose indicators the label names
 */
export function ownVariantInWords(label, spec) {
  const [, name, key, value] = INDICATOR_VARIANT.exec(label) ?? [];
  if (name) {
    const use = spec?.indicators?.find((indicator) => indicator.name === name);
    const def = use && indicatorOf(use.id)?.params.find((param) => param.key === key);
    return `${name} · ${named(def?.label ?? key, value)}`;
  }
  const [, setting, amount] = EXIT_VARIANT.exec(label) ?? [];
  return setting ? named(EXIT_LABELS[setting] ?? setting, amount) : label;
}

/**
 * A variant that the analysis tried, a neighbour or a walk-forward window's choice: {params} for an idea, {label}
 * (or params {variant}) for the user's own rules.
 * @param {{params?: Record<string, any> | null, label?: string}} variant
 * @param {{strategy: string, spec?: any}} req the analysed request
 */
export function variantInWords({ params, label }, req) {
  if (req.strategy !== "custom" && params) return paramsInWords(req.strategy, params);
  return ownVariantInWords(label ?? params?.variant ?? "", req.spec);
}
