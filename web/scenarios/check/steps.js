// What scenarios A and B share after their first step: the coins, the conditions, and the frame of the two flows.

import { failureText } from "../../desktop.js";
import { field, fill, h } from "../../ui/dom.js";
import { DASH, fixed, plural } from "../../ui/format.js";
import { tn } from "../../ui/markup.js";
import { prose } from "../../ui/widgets.js";
import { MIN_YEARS, stepOfStage } from "../../ui/wizard/steps.js";
import { A_TFS, short } from "../logic/catalog.js";
import { coinsAdvice, defaultCoins, preview, previewText } from "../logic/check.js";
import { chips } from "../logic/chips.js";
import { withSide } from "../logic/fields.js";
import { borrow } from "../shared/borrow.js";
import { coinFacts } from "../shared/coins.js";
import { restoreConditions, settingsCard } from "../shared/form.js";
import { candleToggles, card, errorLine, help, lessonLink, more } from "../shared/parts.js";
import { strategies, work } from "../shared/state.js";
import { mainButton, nextButton } from "../shared/step.js";
import { change, go, live, refresh } from "../shared/view.js";
import { isRunning, NO_RESULTS } from "./run.js";

/**
 * @typedef {import("../logic/catalog.js").ActiveScenario} ActiveScenario
 * @typedef {import("../shared/step.js").Step} Step
 */

/** The wizard's advice on the stage that a step stands for. @param {string} stage */
export function whyBox(stage) {
  const { why, mistake, lesson } = /** @type {import("../../ui/wizard/steps.js").WizardStep} */ (stepOfStage(stage));
  const line = (label, text) => h("p", null, h("b", null, label), tn(text));
  return more(
    "Зачем и частая ошибка",
    {},
    line("Зачем: ", why),
    line("Частая ошибка: ", mistake),
    lesson && h("p", { class: "help" }, lessonLink(lesson)),
  );
}

function historyNote(symbol) {
  const { answer, error } = coinFacts();
  const coin = answer?.find((row) => row.symbol === symbol);
  if (!coin) return h("span", { class: "grow" }, answer || error ? DASH : "…");
  if (coin.error) return h("span", { class: "grow" }, coin.error);
  const since = new Date(coin.from * 1000).getUTCFullYear();
  return h(
    "span",
    { class: "grow" },
    `история с ${since} (${fixed(coin.years, 1)} г.) · оборот ${fixed(coin.turnover30 / 1e6, 0)} млн в день`,
    coin.years < MIN_YEARS && [" ", h("span", { class: "badge b-mid" }, "история меньше 3 лет")],
  );
}

function coinRow(a, symbol) {
  const onchange = ({ target }) => {
    const others = a.coins.filter((coin) => coin !== symbol);
    change({ ...NO_RESULTS, coins: target.checked ? [...others, symbol] : others }, refresh);
  };
  return h(
    "label",
    { class: "check scn-coin" },
    h("input", { type: "checkbox", value: symbol, checked: a.coins.includes(symbol), onchange }),
    h("b", null, short(symbol)),
    live(() => historyNote(symbol)),
  );
}

function addCoinForm(a) {
  const input = h("input", {
    placeholder: "например SUIUSDT",
    "aria-label": "Тикер монеты",
    autocapitalize: "characters",
  });
  const message = h("p", { class: "err", role: "alert" });
  const onsubmit = async (event) => {
    event.preventDefault();
    fill(message);
    const { symbol, error } = await work.addCoin(input.value);
    if (symbol) change({ ...NO_RESULTS, coins: [...new Set([...a.coins, symbol])] });
    else fill(message, error);
  };
  return [
    h("form", { class: "inline spaced-top", onsubmit }, input, h("button", { class: "sec" }, "Добавить свою монету")),
    message,
  ];
}

/** @type {(a: ActiveScenario) => Step} */
function coinsStep(a) {
  const years = () => new Map(coinFacts().answer?.map((coin) => [coin.symbol, coin.years]));
  const advice = () => coinsAdvice({ coins: a.coins, years: years() });
  const failure = ({ error, retry } = coinFacts()) =>
    error && errorLine(`Не удалось загрузить историю монет: ${error}`, retry);
  const symbols = [...new Set([...work.meta().symbols, ...a.coins])];
  return {
    ask: "На каких монетах проверить?",
    body: [
      help(advice().hint),
      live(failure),
      card(
        symbols.map((symbol) => coinRow(a, symbol)),
        addCoinForm(a),
      ),
      candleToggles(A_TFS, a.tf, (tf) => change({ ...NO_RESULTS, tf })),
      whyBox("coins"),
    ],
    foot: () => ({
      warnings: advice().warnings,
      note: `Отмечено: ${a.coins.length}`,
      main: nextButton(a, a.coins.length),
    }),
  };
}

/** What the run would add to the journal, or why the rules cannot be run. @type {(a: ActiveScenario) => {text?: string, error?: string}} */
function attemptsAhead({ coins }) {
  const { attemptKey, plankOf } = work;
  if (!attemptKey || !plankOf) return { text: `Монет к проверке: ${coins.length}.` };
  const keyFor = (req) => attemptKey(withSide(req, strategies()));
  try {
    const ahead = preview({ coins, baseReq: work.currentReq(), journal: work.journal(), keyFor, plankOf });
    return { text: previewText(ahead, coins.length) };
  } catch (failure) {
    return { error: failureText(failure) };
  }
}

export const askForRun = () => go(4, { ...NO_RESULTS, run: true });

/** @param {ActiveScenario} a */
export function runButton(a, enabled = true) {
  const n = a.coins.length;
  const many = `Проверить на ${n} монетах`;
  return mainButton(n === 1 ? "Проверить" : plural(n, `Проверить на ${n} монете`, many, many), askForRun, enabled);
}

/** The step "conditions", around what is being checked. @type {(a: ActiveScenario, subject: import("../../ui/dom.js").Child) => Step} */
export function conditionsStep(a, subject) {
  const attempts = ({ text, error } = attemptsAhead(a)) =>
    error ? h("p", { class: "box err", role: "alert" }, error) : prose(text, "box measured plain");
  return {
    ask: "Условия проверки",
    body: [settingsCard(a), subject, borrow("advBox"), live(attempts), whyBox("test")],
    foot: () => ({ main: runButton(a, !attemptsAhead(a).error) }),
  };
}

/**
 * @param {(a: ActiveScenario) => void} putIntoForm selects the scenario's idea or rules
 * @param {import("../shared/step.js").Flow["steps"]} steps all but "coins"
 * @returns {import("../shared/step.js").Flow}
 */
export const checkFlow = (putIntoForm, steps) => ({
  steps: { coins: coinsStep, ...steps },
  chips,
  prepare(a) {
    a.coins ??= defaultCoins(work.meta().symbols);
    a.tf ??= field("tf").value;
    putIntoForm(a);
    work.setTf(a.tf);
    restoreConditions(a);
  },
  underWay: (a) => a.run || isRunning(a),
  busy: isRunning,
});
