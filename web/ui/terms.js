// The glossary behind the term buttons: the definitions, in the interface language where there is a translation,
// and the popup that a term's button opens. The markup itself is read by markup.js.

import { COURSE_TERMS } from "../course/glossary.js";
import { h } from "./dom.js";
import { stripTerms } from "./markup.js";
import { T as translate } from "./translate.js";

/** @typedef {(text: string) => string} Translate */

/** Russian definitions by term. Where both glossaries have a term, the course's definition wins. */
let definitions = new Map(COURSE_TERMS.map(([term, definition]) => [term, definition]));

/** @type {Map<string, [string, string]>} */
let translatedTerms = new Map();

/**
 * @param {object} sources
 * @param {any[]} [sources.glossary] the program's pairs of a term and its definition
 * @param {Record<string, any>} [sources.own] the course's terms in the interface language, as [name, definition]
 */
export function setTermSources({ glossary, own }) {
  if (glossary) definitions = new Map([...glossary, ...COURSE_TERMS]);
  if (own) translatedTerms = new Map(Object.entries(own));
}

/** Loads the course glossary's translation; without it the definitions stay Russian. @param {string} lang */
export async function loadCourseTerms(lang) {
  if (lang === "ru") return;
  const translated = await import(`../course/${lang}/glossary.js`).catch(() => null);
  setTermSources({ own: translated?.default });
}

/** @type {(key: string, T?: Translate) => [name: string, definition: string]} */
export function lookupTerm(key, T = translate) {
  const definition = definitions.get(key) ?? "Определение пока не добавлено в словарь.";
  return translatedTerms.get(key) ?? [T(key), T(definition)];
}

let lookupInUse = lookupTerm;

function closePopups() {
  for (const popup of document.querySelectorAll(".termpop")) popup.remove();
}

/** @param {MouseEvent} event */
function onPageClick(event) {
  closePopups();
  const term = /** @type {HTMLElement | null | undefined} */ (
    /** @type {HTMLElement} */ (event.target).closest?.(".term")
  );
  if (!term?.dataset.term) return;
  const [name, definition] = lookupInUse(term.dataset.term);
  const word = term.closest(".termword") ?? term;
  word.after(h("div", { class: "termpop notr", role: "note" }, h("b", null, name), stripTerms(definition)));
}

/** @param {KeyboardEvent} event */
function onPageKey({ key }) {
  if (key === "Escape") closePopups();
}

/** Lets every term button of the page open its definition; a second call only replaces the lookup. */
export function initTermPopups({ lookup = lookupTerm } = {}) {
  lookupInUse = lookup;
  document.addEventListener("click", onPageClick);
  document.addEventListener("keydown", onPageKey);
}
