// Building and finding elements. A text given to any function here reaches the document as text, never as markup.

import { failureText } from "../desktop.js";
import { unbroken } from "./format.js";
import { known } from "./translate.js";

/** @typedef {Node | string | number | null | undefined | false | any[]} Child Lists may nest; null and false are skipped. */

/** @param {string} id */
export const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/** The input, select or button with this id. @param {string} id */
export const field = (id) => /** @type {HTMLInputElement} */ ($(id));

/** A field's value as a number; an empty field gives 0. @param {string} id */
export const numberIn = (id) => Number(field(id).value);

/** @type {(root: ParentNode, selector: string) => HTMLInputElement[]} */
export const all = (root, selector) => /** @type {HTMLInputElement[]} */ ([...root.querySelectorAll(selector)]);

/** Where nothing is translated; the same as in i18n.js. */
const UNTRANSLATED = ".notr, script, style";
/** The attributes that are translated. */
const TRANSLATED = new Set(["title", "placeholder", "aria-label", "label"]);

/**
 * Texts are translated as they are made, which spares the translation of the document a walk through every node of
 * a large table; what has no translation is left to that walk.
 * @type {(kids: any[], translated: boolean) => (Node | string)[]}
 */
const nodes = (kids, translated) =>
  kids
    .flat(Infinity)
    .filter((kid) => kid != null && kid !== false)
    .map((kid) => (kid instanceof Node ? kid : unbroken(translated ? known(String(kid)) : String(kid))));

/**
 * Creates an element. Null and false attributes are skipped, true gives an empty attribute,
 * "on…" sets a handler and "value" the live value (after the children, so that a select has its options).
 * @template {keyof HTMLElementTagNameMap} Tag
 * @param {Tag} tag
 * @param {Record<string, any> | null} [attrs]
 * @param {...Child} kids
 * @returns {HTMLElementTagNameMap[Tag]}
 */
export function h(tag, attrs, ...kids) {
  const element = document.createElement(tag);
  const translated = !(tag === "script" || tag === "style" || String(attrs?.class).includes("notr"));
  element.append(...nodes(kids, translated));
  for (const [name, value] of Object.entries(attrs ?? {})) {
    if (value == null || value === false) continue;
    if (name === "value" || name.startsWith("on")) element[name] = value;
    else if (value === true) element.setAttribute(name, "");
    else element.setAttribute(name, translated && TRANSLATED.has(name) ? known(String(value)) : value);
  }
  return element;
}

/** Replaces an element's content, with the children rules of `h`. @type {(element: Element, ...kids: Child[]) => void} */
export const fill = (element, ...kids) => element.replaceChildren(...nodes(kids, !element.closest(UNTRANSLATED)));

/** Draws an element's content anew, and gives the focus to the control that stands where the focused one stood. @type {(element: Element, draw: () => void) => void} */
export function keepingFocus(element, draw) {
  const controls = () => all(element, "button, input, select, summary");
  const focused = controls().findIndex((control) => control.matches(":focus"));
  draw();
  controls()[focused]?.focus({ preventScroll: true });
}

/** A date, or a number with its sign and unit: a line break inside it would make it read as two. */
const isFigure = (cell) => typeof cell === "string" && /^[-+$₿]*\d[\d.:-]*( %| \d\d:\d\d)?$/.test(cell);

/** A table row. A cell that is already a `td` keeps its attributes. @param {Child[]} cells */
export function row(cells, attrs = {}) {
  return h(
    "tr",
    attrs,
    cells.map((cell) =>
      cell instanceof HTMLTableCellElement ? cell : h("td", { class: isFigure(cell) && "nowrap" }, cell),
    ),
  );
}

/**
 * @param {Child[]} head
 * @param {(Child[] | HTMLTableRowElement)[]} rows each a list of cells or a ready row
 */
export function table(head, rows) {
  const heads = head.map((title) => h("th", { scope: "col" }, title));
  return h(
    "table",
    null,
    row(heads),
    rows.map((cells) => (Array.isArray(cells) ? row(cells) : cells)),
  );
}

/** @type {(items: Child[], cls?: string) => HTMLUListElement} */
export const list = (items, cls) =>
  h(
    "ul",
    null,
    items.map((item) => h("li", { class: cls }, item)),
  );

const VERDICT_BADGES = new Map([
  ["❌", { class: "badge b-no", title: "отвергнута" }],
  ["✅", { class: "badge b-ok", title: "принята" }],
  ["🟡", { class: "badge b-mid", title: "подтвердилась частично" }],
  ["⏸", { class: "badge b-mid", title: "заморожена" }],
  ["учебная", { class: "badge b-learn" }],
]);

/** The mark of a research verdict; any other text gives a neutral badge. @param {string} status */
export const badge = (status) => h("span", VERDICT_BADGES.get(status) ?? { class: "badge" }, status);

/** @type {(label: Child, onclick: (event: MouseEvent) => unknown, cls?: string) => HTMLButtonElement} */
export const button = (label, onclick, cls) => h("button", { type: "button", class: cls, onclick }, label);

/** @type {(pairs: Iterable<readonly (string | number)[]>) => HTMLOptionElement[]} Each pair is a value and its text. */
export const options = (pairs) => [...pairs].map(([value, text]) => h("option", { value }, text));

/** A control under its caption. @type {(caption: Child, control: Node) => HTMLLabelElement} */
export const labelled = (caption, control) => h("label", null, caption, control);

/** A name that the user typed: it is neither translated nor read for glossary markup. @param {string} text */
export const verbatim = (text) => h("span", { class: "notr" }, text);

/**
 * Runs a button's action: the button is disabled and reads `busy` meanwhile, and a failure goes to `errorLine`.
 * @param {HTMLElement} control
 * @param {{busy?: string, errorLine: HTMLElement}} how
 * @param {(relabel: (text: string) => void) => Promise<unknown>} action may relabel the button to show its progress
 */
export async function runAction(control, { busy, errorLine }, action) {
  const idle = control.textContent ?? "";
  const hadFocus = document.activeElement === control;
  errorLine.textContent = "";
  setBusy(control, true, busy ?? idle);
  try {
    await action((text) => fill(control, text));
  } catch (failure) {
    errorLine.textContent = failureText(failure);
  } finally {
    setBusy(control, false, idle);
    // A disabled button drops the focus, which would send a keyboard user back to the top of the page.
    if (hadFocus && document.activeElement === document.body) control.focus({ preventScroll: true });
  }
}

/** @type {(control: HTMLElement, busy: boolean, label: string) => void} */
export function setBusy(control, busy, label) {
  control.toggleAttribute("disabled", busy);
  control.setAttribute("aria-busy", String(busy));
  control.textContent = label;
}

/** Offers a download. @type {(name: string, content: string | Blob, type: string) => void} */
export function saveFile(name, content, type) {
  const link = h("a", { href: URL.createObjectURL(new Blob([content], { type })), download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10_000);
}
