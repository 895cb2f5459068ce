// The step wizard's reasoning. A step is done by the facts on the page, never by pressing "next".

import { plural } from "../format.js";

/**
 * @typedef {{n: number, stage: string, title: string, lesson?: string, what: string, whatIdea?: string, why: string, mistake: string}} WizardStep
 *
 * @typedef {object} Facts
 * @property {string} [path] "coins" or "idea": what the user began with
 * @property {string[] | null} picked
 * @property {boolean} pickedDefault nothing was picked by hand, so every coin counts
 * @property {Map<string, number> | null} coinYears null until the coins' table is loaded
 * @property {boolean} stateSeen
 * @property {string | null} idea
 * @property {Record<string, any>[]} journal
 * @property {unknown[]} sessions
 * @property {string} stage the one on screen
 * @property {boolean} passed the last check in the window beat its benchmark and the bar
 */

/** A coin with less history has not seen a full market cycle. */
export const MIN_YEARS = 3;

/** An idea that is checked on fewer coins may be fitted to them. */
export const IDEA_COINS = 3;

export const PATHS = { coins: [1, 2, 3, 4, 5], idea: [3, 4, 5] };

/** @type {WizardStep[]} */
export const STEPS = [
  {
    n: 1,
    stage: "coins",
    title: "Монеты",
    what: "Отметьте монеты, с которыми будете работать. Смотрите на длину истории (лучше от 3 лет) и оборот.",
    why: "Короткая история не покажет, как идея переживает долгое падение рынка.",
    mistake: "Брать монету потому, что она недавно сильно выросла: этот рост уже в прошлом.",
  },
  {
    n: 2,
    stage: "state",
    title: "Состояние рынка",
    what: "Посмотрите, где сейчас каждая монета относительно средней за 200 дней, какой у неё размах и есть ли сжатие полос.",
    why: "Это описание, а не прогноз: оно показывает, в каких условиях идее предстоит работать.",
    mistake:
      "Читать «выше средней» как сигнал к покупке. Последний столбец показывает, что после таких дней рост был ненамного чаще обычного.",
  },
  {
    n: 3,
    stage: "idea",
    title: "Подход и идея",
    lesson: "m00-2",
    what: "Выберите способ зарабатывать и конкретную идею. Кнопка «Проверить» откроет её на этапе 4.",
    why: "Каждая идея — предположение о цене. Лучше заранее знать, какое именно предположение должно сбыться.",
    mistake:
      "Перебирать идеи, пока одна не покажет красивую цифру: каждая проверка поднимает [[Планка значимости|планку]].",
  },
  {
    n: 4,
    stage: "test",
    title: "Проверка",
    lesson: "m00-3",
    what: "Запустите проверку выбранной идеи на одной из отмеченных монет. Результат запишется в журнал.",
    whatIdea: "Проверьте идею сразу на нескольких монетах (не меньше 3) — удобнее всего сканом.",
    why: "Проверка учитывает [[Комиссия|комиссию]] и [[Проскальзывание|проскальзывание]] и сравнивает идею с простым эталоном.",
    mistake:
      "Подгонять параметры под одну монету. Если идея работает только при одной настройке, это скорее случайность.",
  },
  {
    n: 5,
    stage: "paper",
    title: "Наблюдение",
    what: "Создайте бумажную сессию: правило будет торговать без денег на новых [[Японская свеча|свечах]].",
    why: "Смысл — увидеть, как правило ведёт себя вживую: сколько сделок, когда входит и выходит.",
    mistake: "Считать месяц наблюдения проверкой. За месяц почти ничего не доказать: проверка была на этапе 4.",
  },
];

/** @param {string} stage */
export const stepOfStage = (stage) => STEPS.find((step) => step.stage === stage);

/** @param {{stage: string, selected: string, idea?: string | null}} facts `idea` is the remembered one */
export const wizardIdea = ({ stage, selected, idea }) => (stage === "test" && selected) || idea || null;

/** @type {(coins: string[], years: Map<string, number> | null, nameOf?: (symbol: string) => string) => string | null} */
export function shortHistoryWarning(coins, years, nameOf = (symbol) => symbol) {
  const young = coins.filter((symbol) => (years?.get(symbol) ?? MIN_YEARS) < MIN_YEARS).map(nameOf);
  if (young.length === 0) return null;
  return `У ${young.join(", ")} история меньше ${MIN_YEARS} лет: проверка на них не увидит полного цикла рынка.`;
}

/** @param {Facts} facts */
function pickedNote({ picked, pickedDefault }) {
  if (!picked) return "пока не отмечали";
  const n = picked.length;
  if (pickedDefault) return `по умолчанию отмечены все: ${n}`;
  return plural(n, `отмечено ${n} монета`, `отмечено ${n} монеты`, `отмечено ${n} монет`);
}

function testedNote(n, path) {
  const [one, many] =
    path === "idea"
      ? [`проверено на ${n} монете из 3 нужных`, `проверено на ${n} монетах из 3 нужных`]
      : [`проверено на ${n} монете`, `проверено на ${n} монетах`];
  return plural(n, one, many, many);
}

/** Which steps are done and the note of each, by step number. @type {(facts: Facts, path: string) => {done: Record<number, boolean>, note: Record<number, string>}} */
function progress(facts, path) {
  const { picked, stateSeen, idea, journal, sessions } = facts;
  const counts = (symbol) => path === "idea" || !picked?.length || picked.includes(symbol);
  const tested = new Set(journal.filter((e) => e.strategy === idea && counts(e.symbol)).map((e) => e.symbol)).size;
  return {
    done: {
      // Coins ticked by default are the starting point, not a choice: the step asks the user to make one.
      1: Boolean(picked?.length) && !facts.pickedDefault,
      2: stateSeen,
      3: Boolean(idea),
      4: tested >= (path === "idea" ? IDEA_COINS : 1),
      5: sessions.length > 0,
    },
    note: {
      1: pickedNote(facts),
      2: stateSeen ? "просмотрено" : "ещё не смотрели",
      3: idea ? "идея выбрана" : "идея не выбрана",
      4: idea ? testedNote(tested, path) : "сначала выберите идею",
      5: sessions.length > 0 ? `сессий: ${sessions.length}` : "сессий нет",
    },
  };
}

/** @param {Facts} facts */
export function wizardState(facts) {
  const path = facts.path === "idea" ? "idea" : "coins";
  const order = PATHS[path];
  const { done, note } = progress(facts, path);
  const firstOpen = order.find((other) => !done[other]) ?? null;
  const step = stepOfStage(facts.stage) ?? STEPS[(firstOpen ?? STEPS.length) - 1];
  const { n } = step;
  const pos = order.indexOf(n) + 1;
  const warnings = [
    (n === 1 || n === 4) && shortHistoryWarning(facts.picked ?? [], facts.coinYears),
    n === 5 && facts.idea && !done[4] && "Идея ещё не проверена на истории. Бумажная сессия не заменяет проверку.",
  ];
  return {
    path,
    order,
    n,
    step,
    done,
    note,
    firstOpen,
    pos,
    total: order.length,
    inPath: pos > 0,
    next: order[pos] ?? null,
    what: (path === "idea" && step.whatIdea) || step.what,
    warnings: warnings.filter((text) => typeof text === "string"),
    tips: n === 4 && facts.passed ? ["Посмотрите полный разбор: проверку на будущем и случайные входы."] : [],
    allDone: firstOpen === null,
  };
}
