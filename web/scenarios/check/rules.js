// Scenario B: the user's own rules, built from nothing, from an idea's rules or from a saved set.

import { emptySpec, ruleSentences } from "../../ui/builder/spec.js";
import { button, field, h } from "../../ui/dom.js";
import { sentences, tn } from "../../ui/markup.js";
import { openStage } from "../../ui/navigation.js";
import { T } from "../../ui/translate.js";
import { sentenceWithName } from "../../ui/widgets.js";
import { ideaAllowed } from "../logic/catalog.js";
import { normalForm, OWN_TITLE, ruleVariants, specOk, specReady } from "../logic/rules.js";
import { borrow } from "../shared/borrow.js";
import { card, ideaTiles, lessonLink, link, prompt, tile, warning } from "../shared/parts.js";
import { memoryOf, strategies, work } from "../shared/state.js";
import { nextButton } from "../shared/step.js";
import { change, go, live, redraw, refresh } from "../shared/view.js";
import { changed, forgetDeletedSet, libraryList, saveControl, unsaved } from "./library.js";
import { decisionStep, resultStep } from "./outcome.js";
import { NO_RESULTS } from "./run.js";
import { checkFlow, conditionsStep } from "./steps.js";

/**
 * @param {import("../logic/catalog.js").ActiveScenario} a
 * @param {object} spec
 * @param {object} origin
 */
function loadRules(a, spec, origin) {
  if (changed(a) && !confirm(T("Заменить текущие правила? Несохранённые изменения пропадут."))) return;
  // "Changed" counts from the rules as the builder completes them.
  work.onBuilder(null);
  work.setCustom(spec);
  const completed = work.getCustom() ?? spec;
  memoryOf(a).saving = false;
  change({
    ...NO_RESULTS,
    condVals: undefined,
    savedAs: null,
    ...origin,
    spec: completed,
    base: normalForm(completed),
  });
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const emptyTab = (a) =>
  prompt(
    "Пустые правила: добавьте индикаторы и условия входа в конструкторе ниже.",
    "Начать с пустых правил",
    () => loadRules(a, emptySpec(), { source: "empty", ideaTitle: OWN_TITLE }),
    "help",
  );

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function ideaTab(a) {
  /** @param {import("../logic/catalog.js").Idea} idea */
  const ideaTile = ({ key, title, short, spec }) => {
    const source = `idea:${key}`;
    return tile({
      title,
      text: short,
      on: a.source === source,
      act: () =>
        loadRules(a, /** @type {object} only ideas with rules are listed */ (spec), { source, ideaTitle: title }),
    });
  };
  const ideas = strategies().filter((idea) => idea.spec && ideaAllowed(idea));
  return h("div", { class: "scn-scroll" }, ideaTiles(ideas, memoryOf(a), ideaTile));
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const mineTab = (a) =>
  libraryList(a, ({ id, name, spec }) =>
    loadRules(a, /** @type {object} */ (spec), { source: `mine:${id}`, savedAs: id, ideaTitle: name }),
  );

/** @type {Record<string, {title: string, draw: (a: import("../logic/catalog.js").ActiveScenario) => import("../../ui/dom.js").Child}>} */
const TABS = {
  empty: { title: "Собрать с нуля", draw: emptyTab },
  idea: { title: "Взять правила идеи", draw: ideaTab },
  mine: { title: "Мои правила", draw: mineTab },
};

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const sourceKind = (a) => /** @type {"empty" | "idea" | "mine"} */ (a.source.split(":")[0]);

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function tabs(a) {
  const memory = memoryOf(a);
  memory.tab ??= sourceKind(a);
  const open = (/** @type {string} */ tab) => {
    memory.tab = tab;
    redraw();
  };
  const buttons = Object.entries(TABS).map(([tab, { title }]) =>
    button(title, () => open(tab), tab === memory.tab ? "on" : ""),
  );
  return [h("div", { class: "seg" }, buttons), TABS[memory.tab].draw(a)];
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function sourceLine(a) {
  const text = {
    empty: "Свои правила.",
    idea: `Правила идеи «${a.ideaTitle}» — можно менять.`,
    mine: sentenceWithName((name) => `Ваши правила «${name}».`, a.ideaTitle),
  }[sourceKind(a)];
  const mark = specReady(a.spec) && unsaved(a) && h("span", { class: "badge b-mid" }, "не сохранены");
  return h("p", { class: "titled" }, h("b", null, text), mark);
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function rulesStep(a) {
  forgetDeletedSet(a);
  work.onBuilder((/** @type {object} */ spec) => {
    if (specOk(spec) && normalForm(spec) !== normalForm(a.spec)) change({ ...NO_RESULTS, spec }, refresh);
  });
  return {
    ask: "Какие правила проверить?",
    body: [
      tabs(a),
      card(
        live(() => sourceLine(a)),
        borrow("builder"),
        saveControl(a, "Сохранить как…"),
      ),
      h(
        "p",
        { class: "help" },
        "Правила придумал ИИ-ассистент? Подключённый ассистент проверит их сам и запишет попытку в журнал.",
        " ",
        link("Настройки → Подключить к ассистенту", () => openStage("settings")),
      ),
    ],
    foot: () => ({
      note: !specReady(a.spec) && "Добавьте хотя бы одно условие входа.",
      main: nextButton(a, specReady(a.spec)),
    }),
  };
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const rulesInWords = (a) =>
  prompt([h("b", null, "Правила: "), sentences(...ruleSentences(a.spec))], "Изменить", () => go(1), "plain");

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function extras(a) {
  // Until the journal is read, no warning: it follows once it is.
  const n = ruleVariants(work.journal() ?? [], a);
  const why =
    "Почему ИИ легко находит красивые результаты: он перебирает много вариантов правил, и какой-то из них случайно выглядит хорошо на истории. Поэтому каждая новая проверка поднимает [[Планка значимости|планку]].";
  return {
    underTable: [
      warning(
        n >= 2 && `Это ${n}-й вариант ваших правил на этих монетах: каждый поднимает [[Планка значимости|планку]].`,
      ),
      h("p", { class: "help" }, tn(why), " ", lessonLink("m11-3")),
    ],
    inCard: unsaved(a) && saveControl(a, "Сохранить эти правила"),
  };
}

/** A request must never leave with older rules than the scenario's. @param {import("../logic/catalog.js").ActiveScenario} a */
function putIntoForm(a) {
  const inBuilder = field("strategy").value === "custom" && work.getCustom();
  if (!inBuilder || normalForm(inBuilder) !== normalForm(a.spec)) work.setCustom(a.spec);
}

export const rulesFlow = checkFlow(putIntoForm, {
  rules: rulesStep,
  conditions: (a) => conditionsStep(a, rulesInWords(a)),
  result: (a) => resultStep(a, extras(a)),
  decision: (a) => decisionStep(a, extras(a)),
});
