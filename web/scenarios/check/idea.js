// Scenario A: a ready-made idea against holding.

import { badge, h } from "../../ui/dom.js";
import { sourceLine } from "../../ui/idea-text.js";
import { folded, prose } from "../../ui/widgets.js";
import { findIdea, ideaAllowed } from "../logic/catalog.js";
import { openB } from "../open.js";
import { borrow } from "../shared/borrow.js";
import { applyFields, selectIdea } from "../shared/form.js";
import { help, ideaTiles, more, plain, richTile, tile } from "../shared/parts.js";
import { memoryOf, strategies, work } from "../shared/state.js";
import { nextButton } from "../shared/step.js";
import { change } from "../shared/view.js";
import { decisionStep, resultStep } from "./outcome.js";
import { NO_RESULTS } from "./run.js";
import { checkFlow, conditionsStep, whyBox } from "./steps.js";

/** @type {(a: import("../logic/catalog.js").ActiveScenario, idea: import("../logic/catalog.js").Idea) => HTMLElement} */
function ideaCard(a, idea) {
  const on = idea.key === a.idea;
  const act = () => on || change({ ...NO_RESULTS, idea: idea.key, ideaTitle: idea.title, condVals: undefined });
  const approach = work.APPROACHES.find(({ key }) => key === work.approachOf(idea.key));
  const direction = approach?.dir ? "нужно угадать направление" : "направление угадывать не нужно";
  return richTile(
    { title: idea.title, on, act },
    plain(idea.short),
    h(
      "div",
      { class: "tags" },
      badge(idea.verdict.status),
      h("span", null, approach?.title),
      h("span", null, direction),
    ),
    more("Подробнее", {}, prose(idea.plain, ""), sourceLine(idea)),
  );
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function ideaStep(a) {
  const own = tile({
    title: "Своя стратегия →",
    text: "Правила своими словами или от ИИ-ассистента.",
    cls: "dashed",
    act: openB,
  });
  return {
    ask: "Какую идею проверить?",
    body: [whyBox("idea"), ideaTiles(strategies().filter(ideaAllowed), memoryOf(a), (idea) => ideaCard(a, idea), own)],
    foot: () => ({ note: a.idea && `Выбрано: ${a.ideaTitle}`, main: nextButton(a, a.idea) }),
  };
}

/** @param {import("../logic/catalog.js").ActiveScenario} a */
const parameters = (a) =>
  Boolean(findIdea(strategies(), a.idea)?.params.length) &&
  folded(
    "Параметры идеи (по умолчанию из исследования)",
    borrow("params"),
    help("Подбор параметров — тоже попытки: каждая новая настройка поднимает [[Планка значимости|планку]]."),
  );

/** @param {import("../logic/catalog.js").ActiveScenario} a */
function putIntoForm(a) {
  if (a.idea && selectIdea(a.idea)) applyFields({ params: a.condVals?.params });
}

export const ideaFlow = checkFlow(putIntoForm, {
  idea: ideaStep,
  conditions: (a) => conditionsStep(a, parameters(a)),
  result: resultStep,
  decision: decisionStep,
});
