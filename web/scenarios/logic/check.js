// Scenarios A and B: an idea checked on several coins, what that costs in attempts and what its outcome means.

import { fixed, plural } from "../../ui/format.js";
import { beatBenchmark } from "../../ui/result/figures.js";
import { IDEA_COINS, shortHistoryWarning } from "../../ui/wizard/steps.js";
import { majorCoins, short } from "./catalog.js";

/**
 * @typedef {import("./catalog.js").ScenarioDecision} ScenarioDecision
 * @typedef {{symbol: string, [member: string]: any}} CoinResultRow The figures of `resultRow`, an `error`, or `skipped`.
 */

/** The statuses of the rows that have figures, best first. */
const COUNTED = ["passed", "below", "lost", "idle"];

/** @param {string[]} symbols */
export function defaultCoins(symbols) {
  const majors = majorCoins(symbols);
  return majors.length > 0 ? majors : symbols.slice(0, 1);
}

/** @param {{coins: string[], years: Map<string, number>}} choice */
export function coinsAdvice({ coins, years }) {
  const tooFew =
    coins.length > 0 &&
    coins.length < IDEA_COINS &&
    "Отмечено меньше 3 монет: результат легко принять за закономерность, а это может быть особенность одной монеты.";
  return {
    hint: "Отметьте не меньше 3 монет: идея, которая работает на одной, скорее подогнана под неё.",
    warnings: [tooFew, shortHistoryWarning(coins, years, short)].filter(Boolean),
  };
}

/**
 * What a run on these coins would add to the journal.
 * @param {{coins: string[], baseReq: object, journal: any[], keyFor: (req: any) => string, plankOf: (attempts: number) => number}} run
 */
export function preview({ coins, baseReq, journal, keyFor, plankOf }) {
  const known = new Set(journal.map((record) => record.key));
  const newAttempts = new Set(coins.map((symbol) => keyFor({ ...baseReq, symbol })).filter((key) => !known.has(key)))
    .size;
  return { newAttempts, plankAfter: plankOf(journal.filter((record) => !record.repeatOf).length + newAttempts) };
}

/** @type {(run: ReturnType<typeof preview>, coinCount: number) => string} */
export function previewText({ newAttempts: k, plankAfter }, n) {
  const x = fixed(plankAfter, 2);
  if (k === n) {
    if (k === 1) return `Запишется 1 попытка (по одной на монету). Новая [[Планка значимости|планка]] — ${x}.`;
    return plural(
      k,
      `Запишется ${k} попытка (по одной на монету). Новая [[Планка значимости|планка]] — ${x}.`,
      `Запишется ${k} попытки (по одной на монету). Новая [[Планка значимости|планка]] — ${x}.`,
      `Запишется ${k} попыток (по одной на монету). Новая [[Планка значимости|планка]] — ${x}.`,
    );
  }
  if (k === 1) {
    return `Запишется 1 новая попытка из ${n}: остальные уже есть в журнале. Новая [[Планка значимости|планка]] — ${x}.`;
  }
  return plural(
    k,
    `Запишется ${k} новая попытка из ${n}: остальные уже есть в журнале. Новая [[Планка значимости|планка]] — ${x}.`,
    `Запишется ${k} новые попытки из ${n}: остальные уже есть в журнале. Новая [[Планка значимости|планка]] — ${x}.`,
    `Запишется ${k} новых попыток из ${n}: остальные уже есть в журнале. Новая [[Планка значимости|планка]] — ${x}.`,
  );
}

/** What is stored of a coin's answer. It names its `rival` unless that is holding the coin. @type {(symbol: string, answer: any) => CoinResultRow} */
export const resultRow = (symbol, answer) => ({
  symbol,
  tExcess: answer.tExcess,
  plank: answer.plank,
  beat: beatBenchmark(answer),
  ...(answer.noTrades && { noTrades: true }),
  stratTotal: answer.strategy.total,
  holdTotal: answer.hold.total,
  stratDD: answer.strategy.maxDrawdown,
  holdDD: answer.hold.maxDrawdown,
  ...(answer.benchmark !== "coin" && { rival: answer.benchmarkLabel }),
});

/** @param {CoinResultRow} row */
export function rowStatus({ error, skipped, noTrades, beat, tExcess, plank }) {
  if (error) return "error";
  if (skipped) return "skipped";
  if (noTrades) return "idle";
  if (beat === false) return "lost";
  return tExcess > plank ? "passed" : "below";
}

const rank = (row) => COUNTED.indexOf(rowStatus(row));

/** @type {(rows: CoinResultRow[]) => CoinResultRow | undefined} */
export const bestRow = (rows) =>
  rows.filter((row) => rank(row) >= 0).sort((a, b) => rank(a) - rank(b) || b.tExcess - a.tExcess)[0];

/** The form of a count after "из": a dictionary knows only 1 as singular, Russian also 21, 31 and so on. @type {(n: number, only: string, one: string, many: string) => string} */
export const outOf = (n, only, one, many) => (n === 1 ? only : plural(n, one, many, many));

const passedDecision = (passed, n) => ({
  kind: "passed",
  phrase: outOf(
    n,
    "Прошла [[Планка значимости|планку]] на 1 из 1 монеты",
    `Прошла [[Планка значимости|планку]] на ${passed} из ${n} монеты`,
    `Прошла [[Планка значимости|планку]] на ${passed} из ${n} монет`,
  ),
  note: "Прохождение [[Планка значимости|планки]] — ещё не доказательство: полный разбор покажет проверку на будущем ([[Walk-forward (скользящая проверка)|walk-forward]]) и долю случайных входов не хуже.",
  actions: ["deep", "paper", "otherCoins"],
});

const belowDecision = (beat, n, rival) => ({
  kind: "below",
  phrase: rival
    ? outOf(
        n,
        `Обогнала эталон «${rival}» на 1 из 1 монеты, [[Планка значимости|планку]] не прошла`,
        `Обогнала эталон «${rival}» на ${beat} из ${n} монеты, [[Планка значимости|планку]] не прошла`,
        `Обогнала эталон «${rival}» на ${beat} из ${n} монет, [[Планка значимости|планку]] не прошла`,
      )
    : outOf(
        n,
        "Обогнала [[Удержание (buy&hold)|удержание]] на 1 из 1 монеты, [[Планка значимости|планку]] не прошла",
        `Обогнала [[Удержание (buy&hold)|удержание]] на ${beat} из ${n} монеты, [[Планка значимости|планку]] не прошла`,
        `Обогнала [[Удержание (buy&hold)|удержание]] на ${beat} из ${n} монет, [[Планка значимости|планку]] не прошла`,
      ),
  note: "Похоже на шум: при таком числе попыток так могло выйти случайно.",
  actions: ["deep", "otherCoins", "shelve"],
});

const lostDecision = (rival) => ({
  kind: "lost",
  phrase: rival
    ? `Не обогнала эталон «${rival}» ни на одной монете`
    : "Не обогнала [[Удержание (buy&hold)|удержание]] ни на одной монете",
  note: rival
    ? `Эталон «${rival}» оказался не хуже. Запись в журнале остаётся при любом выборе.`
    : "Простое [[Удержание (buy&hold)|удержание]] монеты оказалось не хуже. Запись в журнале остаётся при любом выборе.",
  actions: ["otherCoins", "similar", "shelve"],
});

const idleDecision = () => ({
  kind: "idle",
  phrase: "Ни одной сделки ни на одной монете",
  note: "Условия входа ни разу не выполнились, поэтому оценивать нечего: итог и просадка описывают деньги, не вложенные в рынок. Возьмите больше свечей или другие параметры.",
  actions: ["otherCoins", "shelve"],
});

/** @type {(rows: CoinResultRow[]) => ScenarioDecision} */
export function decide(rows) {
  const [passed, below, lost, idle] = COUNTED.map((status) => rows.filter((row) => rowStatus(row) === status).length);
  const n = passed + below + lost + idle;
  const rival = bestRow(rows)?.rival;
  if (n === 0) return { kind: "none", phrase: "Ни одна монета не проверена.", note: "", actions: ["otherCoins"] };
  if (passed > 0) return passedDecision(passed, n);
  if (below > 0) return belowDecision(below, n, rival);
  return lost > 0 ? lostDecision(rival) : idleDecision();
}

const OWN_RULES_ACTIONS = {
  lost: ["editRules", "otherCoins", "shelve"],
  idle: ["editRules", "otherCoins", "shelve"],
  below: ["deep", "editRules", "otherCoins", "shelve"],
};

/** @type {typeof decide} */
export function decideB(rows) {
  const decision = decide(rows);
  return { ...decision, actions: OWN_RULES_ACTIONS[decision.kind] ?? decision.actions };
}
