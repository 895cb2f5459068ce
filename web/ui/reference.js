// The reference stage: the catalogue of ideas, the glossary and the indicators.

import { $, badge, button, field, fill, h, table } from "./dom.js";
import { checkIdea } from "./form/form.js";
import { ideaHeading, sourceLine } from "./idea-text.js";
import { stripTerms, tn } from "./markup.js";
import { meta } from "./meta.js";
import { onStage } from "./navigation.js";
import { hypotheses } from "./optional.js";
import { T } from "./translate.js";
import { nothing, prose } from "./widgets.js";

/** @typedef {import("./dom.js").Child} Child */

const card = (/** @type {Child[]} */ ...kids) => h("div", { class: "card" }, kids);
/** @type {(text: string, ...more: Child[]) => HTMLElement} */
const outcome = (text, ...more) => h("div", { class: "box plain" }, h("b", null, "Итог: "), tn(text), more);
const orNothing = (/** @type {HTMLElement[]} */ cards) => (cards.length > 0 ? cards : nothing("Ничего не найдено."));

/** @param {import("./meta.js").Idea} idea */
const ideaCard = (idea) =>
  card(
    ideaHeading(idea),
    prose(idea.plain),
    outcome(idea.verdict.text, sourceLine(idea)),
    button("Проверить в Мирел Васк", () => checkIdea(idea.key), "sec"),
  );

/** @param {import("./meta.js").Meta["catalog"][number]} entry */
function catalogCard({ id, title, status, area, plain, result, why }) {
  const cards = hypotheses.now();
  const name = cards?.findHypothesis(id, meta.hypotheses) ? cards.hypoLink(id, meta.hypotheses) : title;
  return card(
    h("div", { class: "titled" }, h("b", null, name), badge(status), h("span", { class: "tag" }, area)),
    prose(plain),
    outcome(result),
    h("p", { class: "help" }, "Почему не запускается здесь: ", tn(why)),
  );
}

function renderCatalog() {
  const wanted = field("catFilter").value;
  const matches = (/** @type {string} */ status) => !wanted || status === wanted;
  const ideas = meta.strategies.filter((idea) => matches(idea.verdict.status));
  fill($("catPresets"), h("h3", null, "Можно проверить в программе"), orNothing(ideas.map(ideaCard)));
  fill($("catOnly"), orNothing(meta.catalog.filter((entry) => matches(entry.status)).map(catalogCard)));
}

function renderGlossary() {
  const entries = meta.glossary.map(([term, definition]) => [h("dt", null, term), h("dd", null, tn(definition))]);
  fill($("glossary"), h("dl", null, entries));
}

/** @param {import("./meta.js").Indicator} indicator */
function indicatorCard({ title, group, plain, use, params, outputs }) {
  const ranges = params.map(({ label, def, min, max }) => [label, def, `${min} … ${max}`]);
  const names = outputs.map(({ key, label }) => [label, outputs.length === 1 ? "по имени индикатора" : `имя.${key}`]);
  return card(
    h("div", { class: "titled" }, h("b", null, title), badge(group)),
    prose(plain),
    prose(use, "help"),
    h(
      "div",
      { class: "entry dense" },
      h(
        "div",
        null,
        ranges.length > 0 ? table(["Параметр", "По умолчанию", "Допустимо"], ranges) : prose("Параметров нет.", "help"),
      ),
      h("div", null, table(["Выход индикатора (его можно использовать в условиях)", "Как обращаться"], names)),
    ),
  );
}

function renderIndicators() {
  const wanted = field("indFilter").value.trim().toLowerCase();
  // The user searches for what is on screen, which is the translation.
  const matches = (/** @type {import("./meta.js").Indicator} */ { title, plain, group }) =>
    stripTerms([title, plain, group].map(T).join(" ")).toLowerCase().includes(wanted);
  fill($("indList"), orNothing(meta.indicators.filter(matches).map(indicatorCard)));
}

export function initReference() {
  $("catFilter").addEventListener("change", renderCatalog);
  $("indFilter").addEventListener("input", renderIndicators);
  $("toGlossary").addEventListener("click", () => $("glossary").parentElement?.scrollIntoView());
  onStage("ref", () => {
    if ($("glossary").hasChildNodes()) return;
    renderCatalog();
    renderGlossary();
    renderIndicators();
  });
}
