// The idea's stage: the ways to earn, and the ideas of the chosen one.

import { $, all, button, fill, h } from "./dom.js";
import { checkIdea } from "./form/form.js";
import { ideaHeading } from "./idea-text.js";
import { meta } from "./meta.js";
import { onStage, openStage } from "./navigation.js";
import { scanBoxOf, tickOnlyIdeas } from "./scan/scan.js";
import { checkbox, prose } from "./widgets.js";

/** `dir` says whether the approach has to guess the price's direction. */
export const APPROACHES = [
  {
    key: "trend",
    title: "Следование тренду",
    text: "Войти, когда цена пошла, выйти, когда развернулась.",
    dir: true,
    tag: "нужно угадать направление",
  },
  {
    key: "revert",
    title: "Возврат к среднему",
    text: "Купить после резкого падения (или продать после роста) в расчёте на откат.",
    dir: true,
    tag: "нужно угадать короткое движение",
  },
  {
    key: "flat",
    title: "Без направления",
    text: "[[Сетка (грид-бот)|Сетка]] зарабатывает на колебаниях, [[Carry|carry]] — на [[Фандинг|фандинге]].",
    dir: false,
    tag: "направление не нужно, нужен размах или ставка",
  },
  {
    key: "accum",
    title: "Накопление и доля",
    text: "[[DCA (покупка частями)|Покупать частями]] по расписанию ([[DCA (покупка частями)|DCA]]) или держать постоянную долю монеты.",
    dir: false,
    tag: "направление не нужно",
  },
];

const APPROACH_OF = new Map([
  ["rsi_revert", "revert"],
  ["mrbb", "revert"],
  ["range_fader", "revert"],
  ["down_streak", "revert"],
  ["candle_patterns", "revert"],
  ["rsi_short", "revert"],
  ["const_share", "accum"],
]);

/** @param {string} key */
export const approachOf = (key) => APPROACH_OF.get(key) ?? "trend";

/** What an approach offers besides its ready-made ideas. */
const TOOLS = [
  {
    key: "custom",
    approaches: ["trend", "revert"],
    title: "Своя стратегия",
    text: "Конструктор: правила входа и выхода из нескольких индикаторов сразу.",
  },
  {
    key: "grid",
    approaches: ["flat"],
    title: "Сетка (грид-бот): спот или фьючерс с плечом",
    text: "Покупает на каждом шаге цены вниз и продаёт на каждом шаге вверх. Зарабатывает, пока цена ходит в диапазоне, и теряет, когда она из него уходит.",
  },
  {
    key: "carry",
    approaches: ["flat"],
    title: "Carry: спот + шорт бессрочного фьючерса",
    text: "Держит монету и равный ей [[Шорт|шорт]]: цена почти не важна, доход приносит [[Фандинг|фандинг]]. Работает, только пока ставка высокая.",
  },
  {
    key: "dca",
    approaches: ["accum"],
    title: "DCA: покупка частями",
    text: "Одна и та же сумма через равные промежутки времени. Избавляет от выбора дня покупки, но не от падения цены.",
  },
];

let selected = "trend";

/** @param {string} key */
function select(key) {
  selected = key;
  renderApproach();
  all($("apprList"), "[aria-pressed=true]")[0].focus({ preventScroll: true });
}

/** @param {{key: string, title: string, text: string, dir: boolean, tag: string}} approach */
function approachCard({ key, title, text, dir, tag }) {
  const onclick = (/** @type {{target: HTMLElement}} */ { target }) => {
    if (!target.closest(".term, .termpop")) select(key);
  };
  return h(
    "div",
    { class: key === selected ? "appr on" : "appr", onclick },
    h("button", { type: "button", class: "linkbtn", "aria-pressed": String(key === selected) }, title),
    prose(text, "help"),
    h("span", { class: dir ? "tagdir yes" : "tagdir no" }, tag),
  );
}

/** @type {(heading: import("./dom.js").Child, text: string, ...actions: import("./dom.js").Child[]) => HTMLElement} */
const line = (heading, text, ...actions) =>
  h("div", { class: "idea" }, h("div", null, heading, prose(text)), h("div", { class: "idea-actions" }, actions));

const checkButton = (/** @type {string} */ key) => button("Проверить", () => checkIdea(key), "sec");

/** @param {import("./meta.js").Idea} idea */
function ideaRow(idea) {
  const box = scanBoxOf(idea.key);
  const inScan =
    box &&
    checkbox("в скан", {
      checked: box.checked,
      onchange: (/** @type {{target: HTMLInputElement}} */ { target }) =>
        Object.assign(box, { checked: target.checked }),
    });
  return line(
    ideaHeading(idea, idea.needsBtcPair && "только для пар к BTC"),
    idea.plain,
    checkButton(idea.key),
    inScan,
  );
}

function openDca() {
  openStage("paper");
  $("dAmount").focus();
}

const toolRow = (/** @type {{key: string, title: string, text: string}} */ { key, title, text }) =>
  line(
    h("div", { class: "titled" }, h("b", null, title)),
    text,
    key === "dca" ? button("К DCA на этапе 5", openDca, "sec") : checkButton(key),
  );

function renderApproach() {
  const ideas = meta.strategies.filter((idea) => approachOf(idea.key) === selected);
  const scannable = ideas.map((idea) => idea.key).filter(scanBoxOf);
  const scanAll = () => {
    tickOnlyIdeas(scannable);
    openStage("test", "scan");
  };
  fill($("apprList"), APPROACHES.map(approachCard));
  fill(
    $("apprIdeas"),
    h("h3", null, "Идеи этого подхода"),
    prose(
      "Вердикт — из исследований проекта на других данных и периодах; программа может дать другие цифры. «Проверить» откроет идею на этапе 4.",
      "help",
    ),
    ideas.map(ideaRow),
    TOOLS.filter((tool) => tool.approaches.includes(selected)).map(toolRow),
    scannable.length > 1 &&
      h("div", { class: "inline actions" }, button(`Скан всех идей этого подхода (${scannable.length})`, scanAll)),
  );
}

export const initApproaches = () => onStage("idea", renderApproach);
