// Lesson texts arrive translated and are marked "notr"; the reader's own words are left to the page's dictionary.

import { button, h } from "../../ui/dom.js";
import { richText, termNode } from "../../ui/markup.js";
import { hypotheses } from "../../ui/optional.js";
import { T } from "../../ui/translate.js";
import { shownDate } from "../draw.js";
import { FIGURES } from "../figures.js";
import { picture } from "../picture.js";
import { SIMS } from "../sims.js";
import { isStale } from "../stale.js";
import { animationBlock } from "./animation.js";
import { quizBlock } from "./quiz.js";
import { videoBlock } from "./video.js";

/** @param {import("../index.js").FigureBlock} block */
function figureBlock({ fig, args, caption }) {
  const legend = caption && h("figcaption", { class: "help notr" }, termNode(caption, null));
  return h("figure", { class: "fig" }, picture(FIGURES[fig](args)), legend);
}

/** @param {import("../index.js").MeasuredBlock} block */
function measuredBlock({ text, source, refs = [] }) {
  const links = hypotheses.now()?.hypoLinks(refs, window.quarvelMeta?.hypotheses) ?? [];
  const notes = [source && [T("Источник:"), " ", source], links.length > 0 && [T("Гипотезы:"), " ", links]];
  return h(
    "div",
    { class: "box measured" },
    h("b", null, "Что показало исследование проекта"),
    richText(text),
    notes.map((note) => note && h("div", { class: "small-note notr" }, note)).filter(Boolean),
  );
}

/** @param {import("../index.js").TryBlock} block */
function tryBlock({ label, stage, sub, strategy, symbol }) {
  const go = () => (window.goTry ?? window.goWork)(stage, sub, { strategy, symbol });
  return h("p", null, button(`${label} →`, go, "sec notr"));
}

/** @param {import("../index.js").CheckedBlock} block */
function checkedBlock({ date, sources }) {
  return h(
    "p",
    { class: "small-note checked" },
    `Факты проверены ${shownDate(date)}.`,
    isStale(date) && [" ", h("b", null, "Сведения могут устареть.")],
    sources.map(([title, href]) => [
      " ",
      h("a", { class: "notr", href, target: "_blank", rel: "noopener noreferrer" }, title),
    ]),
  );
}

/** @type {Record<string, (block: any, lesson: {id: string}, index: number) => import("../../ui/dom.js").Child>} */
export const BLOCKS = {
  text: ({ text }) => richText(text),
  figure: figureBlock,
  anim: animationBlock,
  quiz: quizBlock,
  measured: measuredBlock,
  try: tryBlock,
  checked: checkedBlock,
  video: videoBlock,
  sim: ({ sim, args = {} }) => SIMS[sim](args),
};
