// Scenario C: the three bots, their requests, and their comparison with holding in words.

import { DASH, fixed } from "../../ui/format.js";
import { dcaAmount } from "./fields.js";

/** @type {Exclude<import("../../answers.js").BotKind, "hold">[]} */
export const C_BOTS = ["grid", "dca", "carry"];

/** @type {Record<string, string[]>} */
export const C_TFS = { grid: ["1h", "4h"], carry: ["1h"], dca: ["1D"] };

/** @type {Record<string, string>} */
export const C_TITLES = {
  hold: "Удержание",
  grid: "[[Сетка (грид-бот)|Сетка]]",
  dca: "[[DCA (покупка частями)|DCA]]",
  carry: "[[Carry|Carry]]",
};

/** @type {Record<string, string>} */
export const C_WHEN = {
  grid: "цена ходит в диапазоне",
  dca: "копить монету частями, не угадывая момент",
  carry: "получать [[Фандинг|фандинг]], не завися от цены",
};

/** @type {[keyof import("../../answers.js").BotsComparison["summary"], string][]} */
export const C_REGIMES = [
  ["up", "Рост"],
  ["down", "Падение"],
  ["flat", "Боковик"],
  ["all", "Все отрезки"],
];

export const C_LESSONS = [
  ["m09-5", "Сетка"],
  ["m09-2", "Удержание и покупка частями"],
  ["m09-6", "Carry, маркетмейкинг, стат-арбитраж"],
];

export const DEFAULT_DCA = { budget: 1000, buys: 13, every: 7 };

/** @type {Record<string, string>} */
const REGIME_WORDS = {
  up: "в отрезках роста",
  down: "в отрезках падения",
  flat: "в отрезках боковика",
  all: "во всех отрезках",
};

/** @param {number} x */
export const cPct = (x) => `${x < 0 ? "−" : "+"}${fixed(Math.abs(x) * 100, 1)} %`;

/** @param {{mean: number, median: number, worst: number} | null | undefined} summary */
export function cCell(summary) {
  if (!summary) return { main: DASH, sub: [] };
  return { main: cPct(summary.mean), sub: [`медиана ${cPct(summary.median)}`, `худший ${cPct(summary.worst)}`] };
}

/** @type {(vsHold: number | null | undefined, regime: string) => string} */
export function cPhrase(vsHold, regime) {
  const where = REGIME_WORDS[regime];
  if (vsHold == null) return `${where} — отрезков такого рынка не было`;
  const points = Math.round(Math.abs(vsHold) * 100);
  return vsHold >= 0
    ? `${where} — в среднем на ${points} п. п. больше удержания`
    : `${where} — в среднем на ${points} п. п. меньше удержания`;
}

/** The first thing wrong with a plan of purchases, or "". @param {typeof DEFAULT_DCA} dca */
export function dcaError({ budget, buys, every }) {
  if (!(budget >= 10)) return "Бюджет — не меньше 10 $.";
  if (!Number.isInteger(buys) || buys < 1) return "Покупок — целое число, не меньше 1.";
  if (!Number.isInteger(every) || every < 1 || every > 1000) return "Раз в N дней — целое число от 1 до 1000.";
  return budget / buys > 0 ? "" : "Сумма одной покупки должна быть больше нуля.";
}

/**
 * The request of the detailed check. The general leverage, which these steps do not show, is left out of it.
 * @type {(scenario: Record<string, any>, formReq: Record<string, any>) => {strategy: string, [member: string]: any}}
 */
export function detailedReq({ bot, symbol, tf, grid, carry, dca }, { params, spec, ...formReq }) {
  const req = { ...formReq, strategy: bot, symbol, tf, leverage: 1, grid: undefined, carry: undefined };
  if (bot === "grid") return { ...req, grid: grid ?? formReq.grid };
  if (bot === "carry") return { ...req, carry: carry ?? formReq.carry };
  return { ...req, capital: dca.budget, dca: { amount: dcaAmount(dca.budget, dca.buys), every: dca.every } };
}

/** The request that paper trading starts from. @param {Record<string, any>} choice */
export function cToReq({ bot, symbol, exchange, tf, ...settings }) {
  if (!C_BOTS.includes(bot)) throw new Error(`Неизвестный бот: ${bot}`);
  const candle = bot === "grid" ? tf : C_TFS[bot][0];
  return { strategy: bot, [bot]: settings[bot], symbol, exchange, leverage: 1, positionPct: 100, tf: candle };
}
