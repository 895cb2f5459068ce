// What is worth saying before a step that costs something. A caution never forbids the step.

import { fixed } from "./format.js";

const NOTABLE_RISE = 0.1;

/** @type {(plankNow: number, plankAfter: number) => string | null} */
export function scanWarning(plankNow, plankAfter) {
  if (plankAfter - plankNow < NOTABLE_RISE - 1e-9) return null;
  return `Этот скан поднимет планку с ${fixed(plankNow, 2)} до ${fixed(plankAfter, 2)}: после него каждой следующей идее будет труднее пройти проверку, в том числе уже проверенным.`;
}

function doubtOfLastCheck({ beat, tExcess, plank, benchmarkLabel, symbol, noTrades }) {
  if (noTrades) return `Идея не совершила ни одной сделки на ${symbol}: торговать по ней на бумаге пока нечем.`;
  if (beat === false) return `Идея не обогнала эталон «${benchmarkLabel}» на ${symbol}.`;
  return tExcess > plank
    ? null
    : `Идея не прошла планку на ${symbol}: t = ${fixed(tExcess, 2)} при планке ${fixed(plank, 2)}.`;
}

function doubtOfJournal(records, symbol, plank) {
  if (records.length === 0) return `Идея ещё не проверялась на ${symbol}.`;
  const best = records.reduce((most, record) => Math.max(most, record.tExcess ?? most), -Infinity);
  return best > plank
    ? null
    : `Идея не прошла планку на ${symbol}: лучшее t = ${fixed(best, 2)} при планке ${fixed(plank, 2)}.`;
}

/**
 * Whether an idea has earned a paper session: by the result on screen when that is its own, else by the journal.
 * @param {{strategy: string, symbol: string, journal: Record<string, any>[], plank: number, last?: import("./result/result.js").LastCheck | null}} facts
 * @returns {{ok: boolean, message?: string}}
 */
export function paperCheck({ strategy, symbol, journal, plank, last }) {
  if (strategy === "dca") return { ok: true };
  const isOwn = (check) => check.strategy === strategy && check.symbol === symbol;
  const message = last && isOwn(last) ? doubtOfLastCheck(last) : doubtOfJournal(journal.filter(isOwn), symbol, plank);
  return message ? { ok: false, message } : { ok: true };
}
