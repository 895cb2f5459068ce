import { button, fill, h } from "../../ui/dom.js";
import { markTerms, stripTerms } from "../../ui/markup.js";
import { T } from "../../ui/translate.js";
import { lessonState, recordAnswer } from "./progress.js";

/** @template T @param {T[]} items */
function shuffled(items) {
  const copy = [...items];
  for (let i = copy.length - 1; i > 0; i--) {
    const j = Math.floor(Math.random() * (i + 1));
    [copy[i], copy[j]] = [copy[j], copy[i]];
  }
  return copy;
}

/**
 * The options stand in a new order on every visit, so that their place teaches nothing.
 * @param {import("../index.js").QuizBlock} block
 * @param {{id: string}} lesson
 * @param {number} index
 */
export function quizBlock({ q, options, answer, explain }, lesson, index) {
  const verdict = h("div", { class: "plain", "aria-live": "polite" });
  const buttons = options.map((option, pick) => button(stripTerms(option), () => choose(pick), "opt"));

  /** @param {number} pick */
  function show(pick) {
    const right = pick === answer;
    for (const [i, control] of buttons.entries()) {
      control.classList.toggle("ok", i === answer);
      control.classList.toggle("no", i === pick && !right);
      control.setAttribute("aria-pressed", String(i === pick));
    }
    fill(
      verdict,
      h("b", { class: right ? "good" : "bad" }, T(right ? "Верно." : "Не совсем.")),
      " ",
      markTerms(explain),
    );
  }

  /** @param {number} pick */
  function choose(pick) {
    show(pick);
    recordAnswer(lesson.id, index, pick, pick === answer);
  }

  const earlier = lessonState(lesson.id).quiz[index];
  if (earlier) show(earlier.pick);
  const question = h("div", { class: "plain" }, h("b", null, T("Проверьте себя:")), " ", markTerms(q));
  return h("div", { class: "box quiz notr" }, question, shuffled(buttons), verdict);
}
