// Scenario F: a scan's set, its table as the journal holds it, and what the table means.

import { A_TFS, findIdea, majorCoins, scanIdeas } from "./catalog.js";
import { outOf } from "./check.js";

/**
 * @typedef {import("./catalog.js").Idea} Idea
 * @typedef {{ideas: string[], coins: string[], tfs: string[]}} ScanSet
 * @typedef {ReturnType<typeof rowsFromScan>[number]} ScanTableRow
 */

/** The most combinations that the calculation layer scans at once. */
export const F_MAX = 1000;

export const F_PRESETS = ["idea", "approach", "coin", "own"];

/**
 * The set of a preset; null for "own", which leaves the ticks as they are.
 * @param {string} kind
 * @param {{idea?: string, approach?: string, coin?: string}} pick
 * @param {{strategies: Idea[], symbols: string[], approachOf: (key: string) => string}} known
 * @returns {ScanSet | null}
 */
export function presetF(kind, pick, { strategies, symbols, approachOf }) {
  const ideas = scanIdeas(strategies);
  /** @type {Record<string, {ideas: string[], coins: string[]}>} */
  const sets = {
    idea: { ideas: ideas.filter((key) => key === pick.idea), coins: [...symbols] },
    approach: { ideas: ideas.filter((key) => approachOf(key) === pick.approach), coins: majorCoins(symbols) },
    coin: { ideas, coins: symbols.filter((symbol) => symbol === pick.coin) },
  };
  return Object.hasOwn(sets, kind) ? { ...sets[kind], tfs: ["1D"] } : null;
}

/** @type {(set: Record<string, any>, strategies: Idea[]) => number} */
export function countCombos({ ideas, coins, tfs }, strategies) {
  /** @param {string[]} known @param {string[]} chosen */
  const countAmong = (known, chosen) => known.filter((item) => chosen.includes(item)).length;
  return countAmong(scanIdeas(strategies), ideas) * new Set(coins).size * countAmong(A_TFS, tfs);
}

/** @param {{total: number | null, hold: number | null}} row */
export const beatsHold = ({ total, hold }) => total !== null && hold !== null && total > hold;

/** @param {number | null | undefined} x @returns {number | null} */
const finiteOrNull = (x) => (Number.isFinite(x) ? /** @type {number} */ (x) : null);

/**
 * A scan's rows, highest t first, judged against the bar as it stands now.
 * @param {any[]} journal
 * @param {string | undefined} scanId
 * @param {number} plank
 * @param {Idea[]} strategies
 */
export function rowsFromScan(journal, scanId, plank, strategies) {
  const own = journal.filter((entry) => scanId && entry.scan === scanId && Number.isFinite(entry.tExcess));
  const latest = new Map(own.map((entry) => [`${entry.strategy}|${entry.symbol}|${entry.tf}`, entry]));
  const rows = [...latest.values()].map((entry) => {
    const { strategy, symbol, tf, tExcess } = entry;
    const totals = { total: finiteOrNull(entry.strategyTotal), hold: finiteOrNull(entry.holdTotal) };
    const status = (tExcess > plank && "passed") || (beatsHold(totals) && "below") || "lost";
    const title = findIdea(strategies, strategy)?.title ?? strategy;
    return { strategy, title, symbol, tf, tExcess, ...totals, status, entry };
  });
  return rows.sort((a, b) => b.tExcess - a.tExcess);
}

/** @type {(rows: ScanTableRow[]) => import("./catalog.js").ScenarioDecision} */
export function decideF(rows) {
  const n = rows.length;
  const passed = rows.filter((row) => row.status === "passed");
  if (n === 0) {
    return {
      kind: "empty",
      phrase: "Строк этого скана в журнале нет",
      note: "Запустите скан снова — повтор не добавит попыток.",
      actions: ["rescan"],
    };
  }
  if (passed.length === 0) {
    return {
      kind: "none",
      phrase: outOf(
        n,
        "Единственная комбинация не прошла [[Планка значимости|планку]]",
        `Ни одна из ${n} комбинации не прошла [[Планка значимости|планку]]`,
        `Ни одна из ${n} комбинаций не прошла [[Планка значимости|планку]]`,
      ),
      note: "Так бывает чаще всего: с параметрами по умолчанию идеи редко устойчиво обгоняют [[Удержание (buy&hold)|удержание]]. Сузьте скан или проверьте одну идею по шагам.",
      actions: ["edit", "oneIdea", "finish"],
    };
  }
  return {
    kind: "some",
    phrase: `${passed.length} из ${n} выше [[Планка значимости|планки]] — это кандидаты, а не находки`,
    note: "Среди многих комбинаций высокие t появляются и случайно. Проверьте верхнюю строку по шагам и сделайте полный разбор: проверку на будущем ([[Walk-forward (скользящая проверка)|walk-forward]]) и долю случайных входов.",
    actions: ["top", "edit", "finish"],
    top: passed.reduce((top, row) => (row.tExcess > top.tExcess ? row : top)),
  };
}

/** What it takes to come back to a scan's table. @param {Record<string, any>} scan */
export const scanSnapshot = ({ preset, pick, ideas, coins, tfs, scanId, scannedAt, summary, cond }) =>
  structuredClone({ preset, pick, ideas, coins, tfs, scanId, scannedAt, summary, cond });
