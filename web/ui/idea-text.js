// How a ready-made idea presents itself in the form, the lists and the attempt card.

import { badge, h } from "./dom.js";
import { tn } from "./markup.js";
import { meta } from "./meta.js";
import { hypotheses } from "./optional.js";

/** @typedef {import("./meta.js").Idea} Idea */

/** The title with its verdict, its side and a tag. @type {(idea: Idea, tag?: string | false) => HTMLElement} */
export function ideaHeading(idea, tag = idea.group === "project" ? "из исследований проекта" : "классический пример") {
  return h(
    "div",
    { class: "titled" },
    h("b", null, idea.title),
    badge(idea.verdict.status),
    idea.side === "short" && badge("шорт"),
    tag && h("span", { class: "tag" }, tag),
  );
}

/** Where the idea comes from, with links to the hypotheses behind it. @param {Pick<Idea, "source" | "refs">} idea */
export function sourceLine({ source, refs }) {
  const links = hypotheses.now()?.hypoLinks(refs ?? [], meta.hypotheses) ?? [];
  return h("p", { class: "small-note" }, "Источник: ", tn(source), links.length > 0 && [h("br"), "Гипотезы: ", links]);
}
