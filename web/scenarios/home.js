// The two screens outside a scenario: the choice of a task, and the way back into earlier work.

import { button, h, list, row, table, verbatim } from "../ui/dom.js";
import { fixed, plural } from "../ui/format.js";
import { canReplay } from "../ui/journal/entries.js";
import { strategyTitle } from "../ui/meta.js";
import { openStage, setMode as setPageMode } from "../ui/navigation.js";
import { SCENARIOS, scenario, short, stepsFor } from "./logic/catalog.js";
import { coinNames } from "./logic/chips.js";
import { D_TITLES } from "./logic/holding.js";
import { OPENERS } from "./open.js";
import { actions, card, help, link, statusCell, tile, tiles } from "./shared/parts.js";
import { save, state, work } from "./shared/state.js";
import { live, show } from "./shared/view.js";

const MOST_LISTED = 5;

const heading = (/** @type {string} */ text) => h("h2", { tabindex: -1 }, text);

/** Switches between the guided mode and the stages. @type {(mode: "task" | "tools", screen?: import("./shared/view.js").Screen) => void} */
export function setMode(mode, screen) {
  state.mode = mode;
  save();
  document.body.dataset.scn = mode;
  if (mode === "tools") work.showTab("start");
  else show(screen);
}

export function chooseScreen() {
  /** @param {(typeof SCENARIOS)[number]} scenario */
  const taskTile = ({ id, title, line, steps }) =>
    tile({
      title,
      text: line,
      cls: "task",
      act: OPENERS[id],
      extra: h(
        "span",
        { class: "tags" },
        steps.map((step, i) => [i > 0 && "\u00a0› ", step.title]),
      ),
    });
  return [
    heading("Что хотите сделать?"),
    h(
      "p",
      { class: "lead" },
      "Выберите задачу — программа проведёт по шагам. Выбор можно поменять в любой момент кнопкой «Новая задача».",
    ),
    tiles(SCENARIOS.map(taskTile)),
    h(
      "p",
      { class: "help inline spaced" },
      link("Впервые здесь? Начните с курса →", () => setPageMode("learn")),
      link("Прошлые проверки — в журнале →", () => openStage("journal")),
    ),
  ];
}

/** @param {import("./logic/catalog.js").ActiveScenario} a */
function openSummary(a) {
  if (a.id === "F") return `Идей: ${a.ideas.length} · монет: ${a.coins.length} · свечей: ${a.tfs.length}`;
  const coin = a.entry?.symbol ?? a.symbol;
  const coins = a.id === "A" || a.id === "B" ? (a.coins ?? []) : [coin].filter(Boolean);
  return [a.ideaTitle, coinNames(coins)].filter(Boolean).map((part, i) => [i > 0 && " · ", part]);
}

/** @param {import("./logic/catalog.js").ActiveScenario} a */
function openCard(a) {
  const steps = stepsFor(a);
  const title = `Продолжить: ${scenario(a.id)?.title} — шаг ${a.step} из ${steps.length}, ${steps[a.step - 1].title}`;
  return h(
    "div",
    { class: "card measured scn-prompt" },
    h("div", null, h("b", null, title), h("div", { class: "help" }, openSummary(a))),
    button("Продолжить", () => show("step")),
  );
}

/** @param {import("../answers.js").PaperListed[]} sessions */
function sessionsCard(sessions) {
  const names = sessions.slice(0, MOST_LISTED).map(({ name, strategy }) => verbatim(name || strategy));
  return card(
    h("h3", null, `Бумажные сессии (${sessions.length})`),
    list(names, "plain"),
    button("Открыть наблюдение", () => openStage("paper"), "sec small"),
  );
}

/** @param {import("../ui/journal/records.js").Attempt} entry @param {number} index */
function attemptRow(entry, index) {
  const { strategy, symbol = "", tf = "", tExcess, params, time, key } = entry;
  const title = [
    strategy === "dca" ? D_TITLES.dca : strategyTitle(strategy),
    params?.regimes && [" · ", "по отрезкам 90 дн."],
  ];
  const opens = canReplay(entry);
  const open = () => {
    openStage("journal");
    work.openAttempt(index, time, key);
  };
  return row(
    [
      opens ? h("button", { type: "button", class: "rowlink" }, title) : title,
      `${short(symbol)} ${tf}`,
      fixed(tExcess, 2),
      tExcess > work.plank() ? statusCell("passed", "выше планки") : statusCell("", "ниже планки"),
    ],
    opens ? { class: "opens", onclick: open } : {},
  );
}

/** @param {import("../ui/journal/records.js").Recent} recent */
function attemptsCard({ from, entries }) {
  const first = Math.max(0, entries.length - MOST_LISTED);
  const rows = entries.slice(first).map((entry, i) => attemptRow(entry, from + first + i));
  return card(h("h3", null, "Последние проверки"), table(["Идея", "Монета и свеча", "t", ""], rows.reverse()));
}

/** @param {number} unique @param {string} plank as shown */
function journalNote(unique, plank) {
  if (unique === 1) {
    return `Журнал: 1 попытка, планка ${plank}. Каждая новая проверка немного поднимает [[Планка значимости|планку]] — так случайная удача не выдаётся за закономерность.`;
  }
  return plural(
    unique,
    `Журнал: ${unique} попытка, планка ${plank}. Каждая новая проверка немного поднимает [[Планка значимости|планку]] — так случайная удача не выдаётся за закономерность.`,
    `Журнал: ${unique} попытки, планка ${plank}. Каждая новая проверка немного поднимает [[Планка значимости|планку]] — так случайная удача не выдаётся за закономерность.`,
    `Журнал: ${unique} попыток, планка ${plank}. Каждая новая проверка немного поднимает [[Планка значимости|планку]] — так случайная удача не выдаётся за закономерность.`,
  );
}

export function continueScreen() {
  const { active } = state;
  return [
    heading("С возвращением"),
    actions(
      button("+ Новая задача", () => show("choose")),
      button("Все инструменты", () => setMode("tools"), "sec"),
    ),
    active && !active.created && openCard(active),
    live(() => [
      work.sessions().length > 0 && sessionsCard(work.sessions()),
      work.recent().records > 0 && attemptsCard(work.recent()),
      help(journalNote(work.recent().attempts, fixed(work.plank(), 2))),
    ]),
  ];
}
