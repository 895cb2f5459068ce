// The chips above a step: the choices made so far, each leading back to the step where it was made.

import { joined, localNumber, withPercent } from "../../ui/format.js";
import { C_TITLES } from "./bots.js";
import { A_TF, comparesBots, short } from "./catalog.js";

/**
 * @typedef {{step: number, text: string}} Chip
 * @typedef {(choices: Record<string, any>) => Chip[]} ChipsOf Takes the scenario with `exchangeName` and `fee`.
 */

const NO_IDEA = "идея не выбрана";
const MOST_COINS = 3;

/** @type {(...pairs: [number, string | undefined][]) => Chip[]} */
const present = (...pairs) => pairs.flatMap(([step, text]) => (text ? [{ step, text }] : []));

/** As many decimals as the fee was given with. @param {number | string} fee */
const decimalsOf = (fee) => String(fee).split(".")[1]?.length ?? 0;
/** @param {Record<string, any>} choices */
const costs = ({ exchangeName, fee }) =>
  joined(" · ", exchangeName, fee != null && withPercent(localNumber(Number(fee), decimalsOf(fee)), " "));
/** @param {string | undefined} symbol @param {string} tf */
const coinAndCandle = (symbol, tf) => symbol && joined(" · ", short(symbol), A_TF.get(tf));

/** @param {string[]} symbols */
export const coinNames = (symbols) => symbols.map(short).join(", ");

/** @type {ChipsOf} */
export const chips = (a) =>
  present([1, a.ideaTitle || NO_IDEA], [2, coinNames(a.coins)], [2, A_TF.get(a.tf)], [3, costs(a)]);

/** @type {ChipsOf} */
export const chipsC = (a) =>
  comparesBots(a)
    ? present([2, coinAndCandle(a.symbol, "4h")], [3, costs(a)])
    : present([1, C_TITLES[a.bot]], [2, coinAndCandle(a.symbol, a.tf)], [4, costs(a)]);

/** @type {ChipsOf} */
export const chipsD = (a) => present([1, coinAndCandle(a.symbol, "1D")], [2, costs(a)]);

/** @type {ChipsOf} */
export const chipsE = (a) => present([1, a.ideaTitle || NO_IDEA], [1, coinAndCandle(a.symbol, a.tf)], [2, costs(a)]);

/** @type {ChipsOf} */
export function chipsF(a) {
  const ideas = ["идеи не выбраны", a.ideaTitle][a.ideas.length] ?? `Идей: ${a.ideas.length}`;
  const more = a.coins.length - MOST_COINS;
  const coins = joined(" ", coinNames(a.coins.slice(0, MOST_COINS)), more > 0 && `+${more}`);
  return present(
    [1, ideas],
    [1, coins],
    [1, a.tfs.map((/** @type {string} */ tf) => A_TF.get(tf)).join(", ")],
    [2, costs(a)],
  );
}
