// Scenario D: holding a coin against four calmer variants. Nothing here is written to the journal.

import { button, h, labelled, options } from "../../ui/dom.js";
import { stripTerms, tn } from "../../ui/markup.js";
import { checkbox, prose } from "../../ui/widgets.js";
import { findIdea, short } from "../logic/catalog.js";
import { chipsD } from "../logic/chips.js";
import { costSettings } from "../logic/fields.js";
import { D_TITLES, D_VARIANTS, dDefaultChoice, dToReq, presetLabel } from "../logic/holding.js";
import { openA, openE } from "../open.js";
import { coinTiles } from "../shared/coins.js";
import { conditionValues, settingsCard } from "../shared/form.js";
import { actions, card, help, plain, toggles } from "../shared/parts.js";
import { keyedRequest, shownOutcome } from "../shared/request.js";
import { strategies, work } from "../shared/state.js";
import { mainButton, nextButton } from "../shared/step.js";
import { change, go, redraw } from "../shared/view.js";
import { comparisonView } from "./comparison.js";

const NOT_RUN = { ran: false, decided: false };

const comparison = keyedRequest((body) => work.api("api/compare", body), redraw);

const presetsOf = (/** @type {string} */ v) => work.meta().comparePresets.presets[v];

/** The variants to show, holding first. @param {import("../logic/catalog.js").ActiveScenario} a @returns {import("./comparison.js").Variant[]} */
function shownVariants({ choice }) {
  const calmer = D_VARIANTS.filter((v) => choice.on[v]).map((v) => {
    const preset = presetsOf(v)[choice.pick[v]];
    return { v, index: choice.pick[v], preset, label: presetLabel(v, preset) };
  });
  return [{ v: "hold" }, ...calmer];
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const whatStep = (a) => ({
  ask: "Что держите?",
  body: [
    help(
      "Одна монета. Варианты сравниваются на её истории по дневным [[Японская свеча|свечам]] — с той же [[Комиссия|комиссией]] и [[Проскальзывание|проскальзыванием]], что в настройках.",
    ),
    coinTiles(a.symbol, (symbol) => change({ ...NOT_RUN, symbol })),
  ],
  foot: () => ({ note: a.symbol && `Выбрано: ${short(a.symbol)}`, main: nextButton(a, a.symbol) }),
});

/** @param {import("../logic/catalog.js").ActiveScenario} a @param {string} v */
function variantCard({ choice }, v) {
  /** @param {"on" | "pick"} member @param {boolean | number} value */
  const set = (member, value) => change({ choice: { ...choice, [member]: { ...choice[member], [v]: value } } });
  const presets = presetsOf(v).map((preset, index) => [index, presetLabel(v, preset)]);
  return h(
    "div",
    { class: "card scn-prompt scn-variant" },
    checkbox(h("b", null, plain(D_TITLES[v])), {
      checked: choice.on[v],
      onchange: (/** @type {{target: HTMLInputElement}} */ { target }) => set("on", target.checked),
    }),
    toggles(presets, choice.pick[v], (index) => set("pick", index)),
  );
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const compareStep = (a) => ({
  body: [
    help(
      "[[Удержание (buy&hold)|Удержание]] — база сравнения, оно всегда в таблице. Значения — готовые: под каждым вариантом на «Результате» будет диапазон по всем трём, чтобы было видно, не случаен ли результат.",
    ),
    h(
      "div",
      { class: "card plain scn-variant" },
      h("b", null, tn(D_TITLES.hold)),
      " ",
      "— купить на всю сумму в начале и держать",
    ),
    D_VARIANTS.map((v) => variantCard(a, v)),
    settingsCard(a),
  ],
  foot: () => ({ main: mainButton("Сравнить", () => go(3, { ran: true, decided: false })) }),
});

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function resultStep(a) {
  const outcome = comparison({ symbol: a.symbol, ...costSettings(work.currentReq()) });
  return {
    wide: true,
    body: shownOutcome(outcome, "Считаю все варианты на всей истории…", (answer) =>
      comparisonView(answer, shownVariants(a)),
    ),
    foot: () => ({ main: nextButton(a, outcome.answer) }),
  };
}

/** @param {{symbol: string, tf: string, strategy: string}} req the request of a variant */
function checkAsIdea({ symbol, tf, ...req }) {
  const ideaTitle = findIdea(strategies(), req.strategy)?.title;
  openA({ step: 3, idea: req.strategy, ideaTitle, coins: [symbol], tf, from: "D", condVals: conditionValues(req) });
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function decisionStep(a) {
  const variants = shownVariants(a);
  const { v, preset } = variants.find((variant) => variant.v === a.paperV) ?? variants[1] ?? variants[0];
  const req = dToReq({
    v,
    preset,
    symbol: a.symbol,
    exchange: work.currentReq().exchange,
    dcaBuys: work.meta().comparePresets.dcaBuys,
  });
  const choices = options(variants.map((variant) => [variant.v, stripTerms(D_TITLES[variant.v])]));
  return {
    body: card(
      h(
        "div",
        { class: "row wide" },
        labelled(
          "Вариант",
          h(
            "select",
            {
              value: v,
              onchange: (/** @type {{target: HTMLSelectElement}} */ { target }) => change({ paperV: target.value }),
            },
            choices,
          ),
        ),
      ),
      preset && h("p", { class: "tag" }, presetLabel(v, preset)),
      prose(
        "Наблюдение на бумаге покажет, как вариант ведёт себя на новых [[Японская свеча|свечах]], без денег. Проверка как идеи — это сценарий A: там каждая проверка записывается в журнал и поднимает [[Планка значимости|планку]].",
      ),
      actions(
        button("Наблюдать на бумаге", () =>
          openE({ req, from: "D", ideaTitle: v === "hold" ? D_TITLES.hold : undefined }),
        ),
        (v === "share" || v === "sma") && button("Проверить свои числа как идею", () => checkAsIdea(req), "sec"),
        button("Сравнить другую монету", () => go(1, { ...NOT_RUN, symbol: undefined }), "sec"),
      ),
    ),
  };
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function prepare(a) {
  const { def } = work.meta().comparePresets;
  a.choice ??= dDefaultChoice(def);
  for (const v of D_VARIANTS) if (!presetsOf(v)[a.choice.pick[v]]) a.choice.pick[v] = def;
}

/** @type {import("../shared/step.js").Flow} */
export const holdingFlow = {
  prepare,
  chips: chipsD,
  steps: { what: whatStep, compare: compareStep, result: resultStep, decision: decisionStep },
};
