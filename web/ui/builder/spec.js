// A user's own rules as the builder edits them, and the same rules in words.

import { indicatorOf, meta } from "../meta.js";

/**
 * @typedef {string | number} Operand a price field, an indicator output, a calendar field or a number
 * @typedef {{left: Operand, op: string, right: Operand}} Condition
 * @typedef {{match: string, conditions: Condition[]}} Block
 * @typedef {{name: string, id: string, params: Record<string, number>}} IndicatorUse
 * @typedef {ReturnType<typeof emptySpec>} Spec
 */

/** The names of a calendar field's values, from 1 on. @type {Map<Operand, string[]>} */
export const CAL_VALUES = new Map([
  ["dow", ["пн", "вт", "ср", "чт", "пт", "сб", "вс"]],
  [
    "month",
    [
      "январь",
      "февраль",
      "март",
      "апрель",
      "май",
      "июнь",
      "июль",
      "август",
      "сентябрь",
      "октябрь",
      "ноябрь",
      "декабрь",
    ],
  ],
]);

/** The captions of the exit settings in the rule builder, which also name them wherever a value of one is shown. */
export const EXIT_LABELS = {
  stopAtr: "Стоп-лосс, ATR ниже входа",
  takeAtr: "Цель, ATR выше входа",
  trailAtr: "Скользящий стоп, ATR ниже максимума",
  stopOffsetAtr: "Запас от уровня стопа, ATR",
  takeR: "Цель, R",
  breakevenR: "Безубыток после, R",
};

export const emptySpec = () => ({
  side: "long",
  indicators: /** @type {IndicatorUse[]} */ ([]),
  entry: /** @type {Block} */ ({ match: "all", conditions: [] }),
  exit: /** @type {Block} */ ({ match: "all", conditions: [] }),
  maxBars: 0,
  stopAtr: 0,
  takeAtr: 0,
  trailAtr: 0,
  stopLevel: /** @type {string | null} */ (null),
  takeLevel: /** @type {string | null} */ (null),
  stopOffsetAtr: 0,
  takeR: 0,
  breakevenR: 0,
});

/** A copy of the rules with every missing member at its empty value. @type {(partial: object) => Spec} */
export function completed(partial) {
  const present = Object.entries(structuredClone(partial)).filter(([, value]) => value != null);
  const spec = { ...emptySpec(), ...Object.fromEntries(present) };
  for (const indicator of spec.indicators) indicator.params ??= {};
  return spec;
}

const fieldOptions = (fields) => Object.entries(fields).map(([key, label]) => [key, `${key} — ${label}`]);

/** @type {(spec: Spec) => string[][]} */
export const outputOptions = (spec) =>
  spec.indicators.flatMap(({ name, id }) => {
    const outputs = indicatorOf(id)?.outputs ?? [];
    return outputs.map(({ key, label }) => {
      const operand = outputs.length === 1 ? name : `${name}.${key}`;
      return [operand, `${operand} — ${label}`];
    });
  });

/** What a stop or a target may stand at, as pairs of a name and its text. @param {Spec} spec */
export const levelOptions = (spec) => [...fieldOptions(meta.priceFields), ...outputOptions(spec)];

export const calendarOptions = () => fieldOptions(meta.calendarFields);

/** Resets whatever names an indicator that is gone, or a day or month that does not exist. @param {Spec} spec */
export function repair(spec) {
  const levels = levelOptions(spec).map(([name]) => name);
  const operands = new Set([...levels, ...Object.keys(meta.calendarFields)]);
  const repaired = (operand, facing) => {
    if (typeof operand !== "number") return operands.has(operand) ? operand : "close";
    const names = CAL_VALUES.get(facing);
    return names && !names[operand - 1] ? 1 : operand;
  };
  for (const member of ["stopLevel", "takeLevel"]) if (!levels.includes(spec[member])) spec[member] = null;
  for (const condition of [...spec.entry.conditions, ...spec.exit.conditions]) {
    condition.left = repaired(condition.left, condition.right);
    condition.right = repaired(condition.right, condition.left);
  }
}

/** A name for a new indicator that none of the rules' own has. @type {(spec: Spec, id: string, next: () => number) => string} */
export function freshName(spec, id, next) {
  const name = id.replace(/[^a-z0-9_]/g, "").slice(0, 11) + next();
  return spec.indicators.some((indicator) => indicator.name === name) ? freshName(spec, id, next) : name;
}

/** @param {Block} block */
function blockInWords({ match, conditions }) {
  const side = (operand, facing) => {
    const name = typeof operand === "number" && CAL_VALUES.get(facing)?.[operand - 1];
    return name ? `${operand} (${name})` : operand;
  };
  return conditions
    .map(({ left, op, right }) => `${side(left, right)} ${meta.ops[op] ?? op} ${side(right, left)}`)
    .join(match === "any" ? " ИЛИ " : " И ");
}

/** The rules in words, a sentence each. @type {(rules: object) => string[]} */
export function ruleSentences(rules) {
  const spec = completed(rules);
  const { stopAtr, stopLevel, stopOffsetAtr, takeAtr, takeLevel, takeR, breakevenR, trailAtr, maxBars } = spec;
  const [entry, exit] = [blockInWords(spec.entry), blockInWords(spec.exit)];
  const bySide = (long, short) => (spec.side === "short" ? short : long);
  const hasExit = exit || stopLevel || takeLevel || [stopAtr, takeAtr, trailAtr, maxBars].some((value) => value > 0);
  return [
    entry ? bySide(`Купить, когда: ${entry}.`, `Открыть шорт, когда: ${entry}.`) : "Условия входа не заданы.",
    exit && bySide(`Продать, когда: ${exit}.`, `Закрыть шорт, когда: ${exit}.`),
    stopAtr > 0 && bySide(`Стоп-лосс: ${stopAtr} ATR ниже цены входа.`, `Стоп-лосс: ${stopAtr} ATR выше цены входа.`),
    stopLevel &&
      (stopOffsetAtr > 0
        ? `Стоп-лосс: на уровне ${stopLevel} свечи сигнала, с запасом ${stopOffsetAtr} ATR.`
        : `Стоп-лосс: на уровне ${stopLevel} свечи сигнала.`),
    takeAtr > 0 && bySide(`Цель: ${takeAtr} ATR выше цены входа.`, `Цель: ${takeAtr} ATR ниже цены входа.`),
    takeLevel && `Цель: на уровне ${takeLevel} свечи сигнала.`,
    takeR > 0 && `Цель: ${takeR} R — расстояние до стопа, умноженное на ${takeR}.`,
    breakevenR > 0 && `Безубыток: после хода на ${breakevenR} R стоп переносится на цену входа.`,
    trailAtr > 0 &&
      bySide(
        `Скользящий стоп: ${trailAtr} ATR ниже максимума после входа.`,
        `Скользящий стоп: ${trailAtr} ATR выше минимума после входа.`,
      ),
    maxBars > 0 &&
      bySide(`Продать через ${maxBars} свечей после входа.`, `Закрыть шорт через ${maxBars} свечей после входа.`),
    !hasExit && "Выход: позиция держится, пока истинны условия входа.",
  ].filter(Boolean);
}

/** @param {object} rules */
export const describe = (rules) => ruleSentences(rules).join(" ");
