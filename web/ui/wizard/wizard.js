// The step wizard's card above the stages. It forbids nothing; it only explains.

import { $, all, button, field, fill, h, keepingFocus } from "../dom.js";
import { on } from "../events.js";
import { journal } from "../journal/records.js";
import { coinStore, picked } from "../market/coin-list.js";
import { coinData } from "../market/coins.js";
import { tn } from "../markup.js";
import { curStage, openLesson, openStage } from "../navigation.js";
import { sessions } from "../paper/sessions.js";
import { lastCheck } from "../result/result.js";
import { readRecord, updateRecord } from "../storage.js";
import { prose } from "../widgets.js";
import { STEPS, wizardIdea, wizardState } from "./steps.js";

/** @typedef {ReturnType<typeof wizardState>} WizardState */

const KEY = "quarvel.wizard";

function remember(changes) {
  updateRecord(KEY, changes);
  renderWizard();
}

/** @type {(stored: Record<string, any>) => import("./steps.js").Facts} */
function gatherFacts({ path, idea, stateSeen }) {
  const stage = curStage();
  return {
    path,
    picked: picked(),
    pickedDefault: coinStore().picked === null,
    coinYears: coinData && new Map(coinData.map((coin) => [coin.symbol, coin.years])),
    stateSeen: stateSeen === true,
    idea: wizardIdea({ stage, selected: field("strategy").value, idea }),
    journal,
    sessions,
    stage,
    passed: lastCheck?.beat === true && !lastCheck.noTrades && lastCheck.tExcess > lastCheck.plank,
  };
}

/** @param {WizardState} state */
function title({ step, pos, total, inPath, path }) {
  if (inPath) return `Шаг ${pos} из ${total} — ${step.title}`;
  return `${step.title} — не входит в ${path === "idea" ? "путь «с идеи»" : "путь «с монет»"}`;
}

/** @type {(state: WizardState, collapsed: boolean) => HTMLElement} */
function head(state, collapsed) {
  const switchOff = button("Выключить", () => remember({ on: false }), "sec small");
  switchOff.title = "Включить снова можно на экране «Начало»";
  return h(
    "div",
    { class: "inline" },
    h("b", null, title(state)),
    h("span", { class: "tag" }, state.done[state.n] && "✓ ", state.note[state.n]),
    button(collapsed ? "Развернуть" : "Свернуть", () => remember({ collapsed: !collapsed }), "sec small push"),
    switchOff,
  );
}

/** @param {WizardState} state */
function dots({ order, done, note, n: current }) {
  const dot = (n, i) => {
    const { stage, title } = STEPS[n - 1];
    const cls = `${done[n] ? "ok" : ""} ${n === current ? "on" : ""}`;
    const attrs = { type: "button", class: cls, title: `${title}: ${note[n]}`, onclick: () => openStage(stage) };
    return h("button", attrs, `${done[n] ? "✓" : i + 1} `, title);
  };
  return h("div", { class: "wizdots" }, order.map(dot));
}

/** @param {WizardState} state */
function advice({ what, step, warnings, tips, allDone }) {
  const line = (label, text) => h("p", { class: "plain" }, h("b", null, label), tn(text));
  return [
    line("Что сделать: ", what),
    line("Зачем: ", step.why),
    line("Частая ошибка: ", step.mistake),
    warnings.map((text) => h("p", { class: "plain warn" }, "⚠ ", text)),
    tips.map((text) => prose(text, "plain good")),
    prose(
      allDone &&
        "Все шаги пройдены. Помните: бумажная сессия — не проверка. Месяц наблюдения почти ничего не доказывает, смысл — увидеть, как правило ведёт себя вживую.",
      "plain good",
    ),
  ];
}

/** @param {WizardState} state */
function ways({ step: { stage, lesson }, n, done, next }) {
  const following = next && STEPS[next - 1];
  return h(
    "div",
    { class: "inline" },
    stage !== curStage() && button("Открыть этот шаг", () => openStage(stage), "small"),
    following &&
      button(`Дальше: ${following.title} →`, () => openStage(following.stage), done[n] ? "small" : "sec small"),
    lesson && button("Подробнее в уроке", () => openLesson(lesson), "sec small"),
  );
}

function renderWizard() {
  const stored = readRecord(KEY);
  const inTools = document.body.dataset.scn === "tools";
  const facts = gatherFacts(stored);
  if (facts.idea && facts.idea !== stored.idea) updateRecord(KEY, { idea: facts.idea });
  $("wizOn").hidden = !inTools || stored.on === true;
  $("wizard").hidden = !inTools || stored.on !== true;
  if ($("wizard").hidden) return;

  const state = wizardState(facts);
  const collapsed = Boolean(stored.collapsed);
  const content = [head(state, collapsed), !collapsed && [dots(state), advice(state), ways(state)]];
  keepingFocus($("wizard"), () => fill($("wizard"), content));
}

export function initWizard() {
  $("wizOnBtn").addEventListener("click", () => remember({ on: true }));
  for (const door of all(document, "[data-go]"))
    door.addEventListener("click", () => remember({ path: door.dataset.go }));
  for (const topic of /** @type {const} */ (["stage", "coins", "journal", "sessions"])) on(topic, renderWizard);
  on("stateSeen", () => remember({ stateSeen: true }));
  on("form", (id) => id === "strategy" && remember({ idea: field("strategy").value }));
}
