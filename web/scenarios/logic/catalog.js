// The six guided tasks, their steps, and which ideas each of them takes.

/**
 * @typedef {import("../../ui/meta.js").Idea} Idea
 * @typedef {{id: string, step: number, [member: string]: any}} ActiveScenario The open scenario, as it is stored.
 * @typedef {{n: number, id: string, title: string}} ScenarioStep
 * @typedef {{kind: string, phrase: string, note: string, actions: string[], top?: any}} ScenarioDecision
 */

export const A_TF = new Map([
  ["1h", "1 час"],
  ["4h", "4 часа"],
  ["1D", "1 день"],
]);
export const A_TFS = [...A_TF.keys()];

/** What other scenarios check. */
export const A_EXCLUDED = ["grid", "carry", "dca", "custom"];

const MAJOR_COINS = ["BTCUSDT", "ETHUSDT", "SOLUSDT"];

/** @type {(titles: Record<string, string>) => ScenarioStep[]} */
const numbered = (titles) => Object.entries(titles).map(([id, title], i) => ({ n: i + 1, id, title }));

const CHECK_STEPS = { coins: "Монеты", conditions: "Условия", result: "Результат", decision: "Решение" };
const COMPARE_STEPS = numbered({ what: "Что знаете", coin: "Монета", compare: "Сравнение", decision: "Решение" });

export const SCENARIOS = [
  {
    id: "A",
    title: "Проверить торговую идею",
    line: "Готовая идея из исследований или классика: обгоняет ли она простое [[Удержание (buy&hold)|удержание]] монеты.",
    steps: numbered({ idea: "Идея", ...CHECK_STEPS }),
  },
  {
    id: "B",
    title: "Проверить свою стратегию",
    line: "Правила своими словами, в том числе придуманные с ChatGPT или Claude.",
    steps: numbered({ rules: "Правила", ...CHECK_STEPS }),
  },
  {
    id: "C",
    title: "Проверить торгового бота",
    line: "[[Сетка (грид-бот)|Сетка]], [[DCA (покупка частями)|покупка частями]] ([[DCA (покупка частями)|DCA]]) или [[Carry|carry]] за [[Фандинг|фандинг]] — с параметрами как на бирже.",
    steps: numbered({
      what: "Что знаете",
      coin: "Монета и свеча",
      params: "Параметры бота",
      conditions: "Условия",
      result: "Результат",
      decision: "Решение",
    }),
  },
  {
    id: "D",
    title: "Снизить риск того, что держу",
    line: "Сравнить «просто держать» с четырьмя спокойными вариантами на истории: доля с [[Ребалансировка|ребалансировкой]], выше средней, [[DCA (покупка частями)|покупка частями]] и продажа частями после роста.",
    steps: numbered({ what: "Что держите", compare: "Сравнение", result: "Результат", decision: "Решение" }),
  },
  {
    id: "E",
    title: "Наблюдать на бумаге",
    line: "Правило торгует без денег на новых [[Японская свеча|свечах]].",
    steps: numbered({ what: "Что наблюдать", capital: "Капитал и условия", done: "Готово" }),
  },
  {
    id: "F",
    title: "Исследовать много идей сразу",
    line: "Скан: все идеи на всех монетах. Каждая строка поднимает [[Планка значимости|планку]].",
    steps: numbered({ what: "Что сканировать", plan: "План", table: "Таблица", decision: "Решение" }),
  },
];

/** @param {unknown} id */
export const scenario = (id) => SCENARIOS.find((candidate) => candidate.id === id) ?? null;

/** @param {{id?: unknown, branch?: unknown}} active */
export const comparesBots = ({ id, branch }) => id === "C" && branch === "compare";

/** @type {(active: {id?: unknown, branch?: unknown}) => ScenarioStep[]} */
export const stepsFor = (active) => (comparesBots(active) ? COMPARE_STEPS : (scenario(active.id)?.steps ?? []));

/** A coin's name; a synthetic pair keeps its full symbol. @param {string} symbol */
export const short = (symbol) => (symbol.includes("/") ? symbol : symbol.replace(/USDT$/, ""));

/** @type {(strategies: Idea[], key: unknown) => Idea | undefined} */
export const findIdea = (strategies, key) => strategies.find((idea) => idea.key === key);

/** Whether scenario A can check this idea. @type {(idea: Idea | string | undefined) => boolean} */
export function ideaAllowed(idea) {
  if (typeof idea === "string") return !A_EXCLUDED.includes(idea);
  return idea !== undefined && ideaAllowed(idea.key) && !idea.needsBtcPair;
}

/** @param {Idea[]} strategies */
export const scanIdeas = (strategies) => strategies.filter((idea) => !idea.needsBtcPair).map((idea) => idea.key);

/** @param {string[]} symbols */
export const majorCoins = (symbols) => MAJOR_COINS.filter((symbol) => symbols.includes(symbol));
