// The quick check: one screen with a coin, a candle and a ready-made idea, for phones and first visits.

import { api } from "../api.js";
import { lineChart } from "../charts/lines.js";
import { $, all, button, field, fill, h, labelled, options, runAction, saveFile } from "../dom.js";
import { tn } from "../markup.js";
import { language } from "../translate.js";
import { loading } from "../widgets.js";
import { reportPicture } from "./picture.js";
import { CURVES, conclusion, DISCLAIMER, EXCHANGE, figures, fullLink, ideaGroups, symbolOf, TFS } from "./report.js";

/** @typedef {import("../meta.js").Meta} Meta */

const DEFAULT_TF = "1D";

export const asksForQuick = () => new URLSearchParams(location.search).has("quick");

/** Hides the full page at once, so that it never flashes while the calculation layer starts. */
export function showQuickScreen() {
  document.body.classList.add("quick");
  fill($("quick"), loading("Запускаю расчёты…"));
  $("quick").hidden = false;
}

function backToForm() {
  $("qReport").hidden = true;
  $("qForm").scrollIntoView({ behavior: "smooth" });
  $("qIdea").focus({ preventScroll: true });
}

/**
 * @param {import("../../answers.js").CheckAnswer} answer
 * @param {{symbol: string, tf: string, strategy: string}} check
 * @param {string} title
 */
function showReport(answer, check, title) {
  const savePicture = async () => {
    const picture = await reportPicture(answer, title);
    if (picture) saveFile(`quarvel-quick-${answer.symbol}-${check.tf}-${check.strategy}.png`, picture, picture.type);
  };
  const figure = (/** @type {{label: string, value: string}} */ { label, value }) =>
    h("div", { class: "q-fig" }, h("span", { class: "tag" }, label), h("b", null, value));
  fill(
    $("qReport"),
    h("p", { class: "q-sum" }, conclusion(answer, title)),
    h("div", { class: "q-figs" }, figures(answer).map(figure)),
    Object.assign(lineChart(answer.series, CURVES), { id: "qChart" }),
    h("p", { class: "help" }, DISCLAIMER),
    h(
      "div",
      { class: "q-actions" },
      button("Проверить другую идею", backToForm),
      h("a", { class: "button sec", href: fullLink(check, language()) }, "Открыть в полной версии"),
      button("Сохранить отчёт картинкой", savePicture, "sec"),
    ),
  );
  $("qReport").hidden = false;
  $("qReport").scrollIntoView({ behavior: "smooth" });
}

/** @param {import("../meta.js").Idea} idea */
function run(idea) {
  const symbol = symbolOf(field("qFind").value, field("qSymbol").value);
  $("qReport").hidden = true;
  fill($("qError"));
  fill($("qFindHint"), !symbol && "Введите монету латиницей, например PEPE или PEPEUSDT");
  if (!symbol) return;
  const check = { symbol, tf: all($("qForm"), "[aria-pressed=true]")[0].value, strategy: idea.key };
  runAction($("qRun"), { busy: "Считаю…", errorLine: $("qError") }, async () =>
    showReport(await api("api/test", { exchange: EXCHANGE, ...check, params: {} }), check, idea.title),
  );
}

/** @param {string[]} symbols */
function coinFields(symbols) {
  const coins = () => options(symbols.map((symbol) => [symbol, symbol]));
  const clearHint = () => fill($("qFindHint"));
  const onchange = () => {
    field("qFind").value = "";
    clearHint();
  };
  const search = {
    placeholder: "Найти монету",
    autocomplete: "off",
    autocapitalize: "characters",
    spellcheck: "false",
  };
  return [
    labelled("Монета", h("select", { id: "qSymbol", onchange }, coins())),
    h("label", { class: "q-hidden", for: "qFind" }, "Найти монету"),
    h("input", { id: "qFind", type: "search", list: "qCoins", oninput: clearHint, ...search }),
    h("datalist", { id: "qCoins" }, coins()),
    h("p", { id: "qFindHint", class: "err", role: "alert" }),
  ];
}

function candleButtons() {
  const buttons = [...TFS].map(([tf, label]) =>
    h("button", { type: "button", value: tf, onclick: () => press(tf) }, label),
  );
  /** @param {string} tf */
  function press(tf) {
    for (const control of buttons) {
      control.setAttribute("aria-pressed", String(control.value === tf));
      control.classList.toggle("sec", control.value !== tf);
    }
  }
  press(DEFAULT_TF);
  return [
    h("label", { id: "qTfLabel" }, "Свеча"),
    h("div", { class: "q-tfs", role: "group", "aria-labelledby": "qTfLabel" }, buttons),
  ];
}

/** @param {Meta} meta */
function form({ symbols, strategies, kinds }) {
  const groups = ideaGroups(strategies, kinds);
  const group = (/** @type {ReturnType<typeof ideaGroups>[number]} */ { label, ideas }) =>
    h("optgroup", { label }, options(ideas.map(({ key, title }) => [key, title])));
  const select = h("select", { id: "qIdea", onchange: describe }, groups.map(group));
  const description = h("p", { class: "help" });
  const chosenIdea = () => groups.flatMap(({ ideas }) => ideas)[select.selectedIndex];
  function describe() {
    fill(description, tn(chosenIdea().short));
  }
  const onsubmit = (/** @type {SubmitEvent} */ event) => {
    event.preventDefault();
    run(chosenIdea());
  };
  describe();
  return h(
    "form",
    { id: "qForm", class: "card", onsubmit },
    coinFields(symbols),
    candleButtons(),
    labelled("Идея", select),
    description,
    h("button", { id: "qRun" }, "Проверить"),
    h("p", { id: "qError", class: "err", role: "alert" }),
  );
}

/** @param {Meta | null} meta null when the calculation layer did not start */
export function mountQuick(meta) {
  if (!meta) return fill($("quick"), h("p", { class: "card err" }, "Не удалось запустить расчёт в этом браузере"));
  fill(
    $("quick"),
    h("p", { class: "q-brand" }, h("img", { src: "icon-mon.svg", width: 20, height: 20, alt: "" }), "Мирел Васк"),
    h("h2", null, "Быстрая проверка идеи"),
    form(meta),
    h("div", { id: "qReport", class: "card", hidden: true }),
  );
}
