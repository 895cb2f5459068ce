// A hypothesis of the project's research: its link and its modal card.

import { button, h, list } from "./dom.js";
import { termNode } from "./markup.js";
import { T as translate } from "./translate.js";

/**
 * @typedef {{name: string, question: string, rules: string[], data: string, check: string, pass: string, result: string}} Hypothesis
 * @typedef {Record<string, Hypothesis> | null | undefined} Hypotheses by code
 */

const SECTIONS = [
  ["question", "Что хотели узнать"],
  ["rules", "Правила, записанные до проверки"],
  ["data", "Данные и период"],
  ["check", "Как проверяли"],
  ["pass", "Условие успеха"],
  ["result", "Итог"],
];

/** @type {(code: string, hyps: Hypotheses) => Hypothesis | null} */
export const findHypothesis = (code, hyps) => (hyps && Object.hasOwn(hyps, code) ? hyps[code] : null);

/** A button that opens the card, or the bare code when it is unknown. @param {string} code @param {Hypotheses} hyps */
export function hypoLink(code, hyps, T = translate) {
  const hypothesis = findHypothesis(code, hyps);
  if (!hypothesis) return document.createTextNode(code);
  const link = button(T(hypothesis.name), () => openHypothesis(code, hyps, T), "hypo-link");
  link.dataset.hypo = code;
  return link;
}

/** The links of the known codes, with commas between them. @param {string[]} codes @param {Hypotheses} hyps */
export function hypoLinks(codes, hyps, T = translate) {
  const known = codes.filter((code) => findHypothesis(code, hyps));
  return known.flatMap((code, i) => [...(i ? [", "] : []), hypoLink(code, hyps, T)]);
}

/** Opens the card in place of any other. @param {string} code @param {Hypotheses} hyps */
export function openHypothesis(code, hyps, T = translate) {
  const hypothesis = findHypothesis(code, hyps);
  if (!hypothesis) return null;
  document.querySelector("dialog.hypo")?.remove();

  const text = (source) => termNode(source, T);
  const body = (part) => (Array.isArray(part) ? list(part.map(text)) : h("p", null, text(part)));
  const title = h("h2", { id: "hypo-title", tabindex: -1 }, T(hypothesis.name));
  const sections = SECTIONS.map(([member, heading]) => [h("h3", null, T(heading)), body(hypothesis[member])]);
  const close = button(T("Закрыть"), () => dialog.close(), "sec");
  const dialog = h("dialog", { class: "hypo", "aria-labelledby": title.id }, h("div", null, title, sections, close));
  dialog.addEventListener("close", () => dialog.remove());
  // The inner box covers the whole dialog, so a click on the dialog itself is a click on its backdrop.
  dialog.addEventListener("click", (event) => event.target === dialog && dialog.close());

  document.body.append(dialog);
  dialog.showModal();
  title.focus({ preventScroll: true });
  dialog.scrollTop = 0;
  return dialog;
}
