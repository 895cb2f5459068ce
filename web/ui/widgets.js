// Small pieces that several views draw alike.

import { h, verbatim } from "./dom.js";
import { tn } from "./markup.js";
import { T } from "./translate.js";

/** @typedef {import("./dom.js").Child} Child */

/** A paragraph with glossary markup; nothing for a missing text. @type {(text?: string | false | null, cls?: string) => Child} */
export const prose = (text, cls = "plain") => (text ? h("p", { class: cls }, tn(text)) : null);

/** Stands in for content that is on its way. @param {string} text */
export const loading = (text) => h("p", { class: "loading", role: "status" }, tn(text));

/** Stands in for a list without entries. @param {string} text */
export const nothing = (text) => h("p", { class: "empty" }, tn(text));

/** The colour class of good or bad news; none when it is unknown. @param {boolean | null | undefined} isGood */
export function tone(isGood) {
  if (isGood == null) return null;
  return isGood ? "good" : "bad";
}

/** @param {boolean | null | undefined} answer */
export function yesNo(answer) {
  if (answer == null) return "—";
  return h("b", { class: tone(answer) }, answer ? "да" : "нет|answer");
}

/** A table cell with attributes. @type {(attrs: Record<string, any>, ...kids: Child[]) => HTMLTableCellElement} */
export const cell = (attrs, ...kids) => h("td", attrs, kids);

/** A table cell with a figure that is good or bad news. @type {(text: string, isGood: boolean | null) => HTMLTableCellElement} */
export const toned = (text, isGood) => cell({ class: `nowrap ${tone(isGood) ?? ""}` }, text);

/** A folded box. @type {(summary: Child, ...kids: Child[]) => HTMLDetailsElement} */
export const folded = (summary, ...kids) => h("details", { class: "box" }, h("summary", null, summary), kids);

/** @type {(caption: Child, attrs: Record<string, any>) => HTMLLabelElement} */
export const checkbox = (caption, attrs) =>
  h("label", { class: "check" }, h("input", { type: "checkbox", ...attrs }), h("span", null, caption));

/** @type {(def: import("./meta.js").ParamDef, attrs: Record<string, any>) => HTMLInputElement} */
export const paramInput = ({ min, max, float }, attrs) =>
  h("input", { type: "number", min, max, step: float ? "any" : 1, ...attrs });

/**
 * A sentence around a name that the user typed. The dictionary cannot know the name, so the sentence is translated
 * with a stand-in for it.
 * @type {(sentence: (name: string) => string, name: string) => HTMLElement}
 */
export function sentenceWithName(sentence, name) {
  const standIn = "\uFFFC";
  return verbatim(T(sentence(standIn)).replace(standIn, () => name));
}
