// A hypothesis of the project's research: its link and its modal card.

import { button, h, list } from "./dom.js";
import { termNode } from "./markup.js";
import { T as translate } from "./translate.js";

/**
 * @typedef {{name: string, status: string, ownStatus?: string, question: string, rules: string[], data: string,
 *   check: string, pass: string, result: string}} Hypothesis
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

/** The research's verdict, and this program's own where it ran the idea: a card never lets one pass for the other. */
const RESEARCH_VERDICTS = {
  "✅": "Вывод исследования: ✅ гипотеза принята.",
  "🟡": "Вывод исследования: 🟡 гипотеза подтвердилась частично.",
  "❌": "Вывод исследования: ❌ гипотеза отвергнута.",
  "⏸": "Вывода исследования в программе нет (⏸).",
};
const OWN_VERDICTS = {
  "✅": "Собственная проверка программы: ✅ все прогоны выше планки.",
  "🟡": "Собственная проверка программы: 🟡 выше планки только часть прогонов.",
  "❌": "Собственная проверка программы: ❌ ни один прогон не выше планки.",
};

/** @param {Hypothesis} hypothesis @returns {string[]} */
export const verdictsOf = ({ status, ownStatus }) =>
  [RESEARCH_VERDICTS[status], ownStatus && OWN_VERDICTS[ownStatus]].filter((line) => typeof line === "string");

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
  const verdicts = verdictsOf(hypothesis).map((line) => h("p", { class: "verdict" }, T(line)));
  const sections = SECTIONS.map(([member, heading]) => [h("h3", null, T(heading)), body(hypothesis[member])]);
  const close = button(T("Закрыть"), () => dialog.close(), "sec");
  const content = h("div", null, title, verdicts, sections, close);
  const dialog = h("dialog", { class: "hypo", "aria-labelledby": title.id }, content);
  dialog.addEventListener("close", () => dialog.remove());
  // The inner box covers the whole dialog, so a click on the dialog itself is a click on its backdrop.
  dialog.addEventListener("click", (event) => event.target === dialog && dialog.close());

  document.body.append(dialog);
  dialog.showModal();
  title.focus({ preventScroll: true });
  dialog.scrollTop = 0;
  return dialog;
}
