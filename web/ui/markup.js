// Glossary markup: "[[Term|shown text]]" becomes a button that opens the term's definition, "**text**" bold.
// The definitions and their popups come with the terms module, which is loaded on its own; until it is there, and
// for good when it cannot be loaded, a term reads as its plain text.

import { BOLD_RE, stripTerms, TERM_RE } from "../lib/forms.js";
import { fill, h } from "./dom.js";
import { T as translate } from "./translate.js";

/** @typedef {(text: string) => string} Translate */

export { stripTerms, TERM_RE };

const PUNCTUATED_TERM_RE = new RegExp(`([(«]*)${TERM_RE.source}([.,;:!?)»]*)`, "g");
/** Where a line must not break: inside "12 500" and "5 %", unless that is part of a term's key. */
const BLANK_IN_NUMBER = /(?<=\d) (?=\d{3}\b|%)(?<!\[\[[^\]|]*)/g;
const TERMS_SKIP_IN = ".notr, script, style, textarea, select, option";
const TERMS_PLAIN_IN = "button, label, a, summary";

/** @param {string} text */
export const termKeys = (text) => [...text.matchAll(TERM_RE)].map((match) => match[1]);

/** Whether term buttons open anything: only once the glossary and its popups are there. */
let buttonsWork = false;

/** A line may break on either side of a button, so the punctuation around it is tied to it. */
function termButtons(text) {
  if (!buttonsWork) return [stripTerms(text)];
  const nodes = [];
  let from = 0;
  for (const { 0: whole, 1: before, 2: key, 3: shown, 4: after, index } of text.matchAll(PUNCTUATED_TERM_RE)) {
    const term = h("button", { type: "button", class: "term", "data-term": key }, shown ?? key);
    nodes.push(text.slice(from, index), before || after ? h("span", { class: "termword" }, before, term, after) : term);
    from = index + whole.length;
  }
  return [...nodes, text.slice(from)].filter(Boolean);
}

/** The nodes of a text with markup. The text needs no escaping. @type {(text: string) => (Node | string)[]} */
export const markTerms = (text) =>
  text.split(BOLD_RE).flatMap((piece, i) => (i % 2 ? h("b", null, termButtons(piece)) : termButtons(piece)));

/** A lesson text as paragraphs (split at blank lines) and lists (lines that begin with "- "). @param {string} text */
export function richText(text) {
  return text
    .replace(BLANK_IN_NUMBER, "\u00a0")
    .split(/\n\s*\n/)
    .flatMap((paragraph) => {
      const lines = paragraph.split("\n");
      const head = lines
        .filter((line) => !line.startsWith("- "))
        .join(" ")
        .trim();
      const items = lines
        .filter((line) => line.startsWith("- "))
        .map((line) => h("li", null, markTerms(line.slice(2))));
      return [
        ...(head ? [h("p", { class: "plain notr" }, markTerms(head))] : []),
        ...(items.length ? [h("ul", { class: "plain notr" }, items)] : []),
      ];
    });
}

/** @type {WeakMap<Element, () => void>} How to fill each term span again once the dictionary is there. */
const refills = new WeakMap();

/**
 * A text with markup as a span. It is translated whole first, because the pieces between its buttons are no
 * dictionary keys; the page's own translation then leaves the span alone.
 * @param {string} text
 * @param {Translate | null} [T] null for a text that is already translated
 * @param {{plain?: boolean}} [how] `plain` shows the terms without buttons
 */
export function termNode(text, T = translate, { plain = false } = {}) {
  const span = h("span", { class: "notr", "data-terms": true });
  const refill = () => {
    const shown = T ? T(text) : text;
    fill(span, plain ? stripTerms(shown) : markTerms(shown));
  };
  refill();
  if (T) refills.set(span, refill);
  return span;
}

/** The first of the private characters that stand in for pieces while a sentence around them is translated. */
const FIRST_PLACE = 0xe000;
const PLACE = /[\uE000-\uE0FF]/g;

/**
 * A sentence with markup around pieces that are translated on their own, such as parameters in words: the
 * dictionary knows the sentence with a stand-in in each piece's place, so a piece cannot be mistaken for the
 * sentence around it, whatever its punctuation.
 * @type {(sentence: (...places: string[]) => string, ...pieces: string[]) => HTMLElement}
 */
export function termNodeAround(sentence, ...pieces) {
  const places = pieces.map((_, i) => String.fromCharCode(FIRST_PLACE + i));
  const T = (/** @type {string} */ text) =>
    translate(text).replace(PLACE, (place) => translate(pieces[place.charCodeAt(0) - FIRST_PLACE] ?? ""));
  return termNode(sentence(...places), T);
}

/** `termNode` in the interface language; safe to hand to `map`. @param {string} text */
export const tn = (text) => termNode(text ?? "");

/** Sentences joined by blanks, each translated by its own key; empty ones are skipped. @param {...unknown} texts */
export const sentences = (...texts) =>
  texts.filter(Boolean).flatMap((text, i) => (i ? [" ", tn(`${text}`)] : tn(`${text}`)));

/** @type {(textNode: Node) => "skip" | "plain" | "mark"} */
export function termMode({ parentElement }) {
  if (!parentElement || parentElement.closest(TERMS_SKIP_IN)) return "skip";
  return parentElement.closest(TERMS_PLAIN_IN) ? "plain" : "mark";
}

/** Marks up the texts under `root`, and translates again the spans made earlier. @param {Element} root */
export function applyTermsIn(root, T = translate) {
  for (const span of root.querySelectorAll("[data-terms]")) refills.get(span)?.();
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  const marked = [];
  while (walker.nextNode()) {
    const node = /** @type {Text} */ (walker.currentNode);
    if (node.data.includes("[[") && termMode(node) !== "skip") marked.push(node);
  }
  for (const node of marked) node.replaceWith(termNode(node.data, T, { plain: termMode(node) === "plain" }));
}

/** Makes terms buttons from now on, and redraws those of the texts under `root` that were drawn plain. @param {Element} root */
export function enableTermButtons(root, T = translate) {
  buttonsWork = true;
  applyTermsIn(root, T);
}
