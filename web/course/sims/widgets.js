// What all simulators are made of: controls, and a box that shows a result anew whenever one of them changes.

import { button, fill, h, options } from "../../ui/dom.js";
import { fmt, pct } from "../draw.js";
import { COINS } from "../figures/prices.js";
import { picture, repaint } from "../picture.js";

/**
 * @template Value
 * @typedef {{node: HTMLElement, read: () => Value}} Control
 */

/** @param {string} kind @param {import("../../ui/dom.js").Child} caption @param {HTMLElement} input */
const captioned = (kind, caption, input) => h("label", { class: kind }, h("span", { class: "help" }, caption), input);

/** The hints only guide the browser's arrows: whatever is typed is used. @param {string} caption @param {number} value */
export function numberField(caption, value, hints = {}) {
  const input = h("input", { type: "number", step: "any", ...hints, value });
  return {
    node: captioned("simfield", caption, input),
    read: () => Number.parseFloat(input.value.replace(",", ".")),
    /** @param {number} next */
    write(next) {
      input.value = String(next);
    },
  };
}

/** @type {(caption: string, value: string) => Control<string>} */
export function textField(caption, value) {
  const input = h("input", { type: "text", value });
  return { node: captioned("simfield wide", caption, input), read: () => input.value };
}

/** @type {(caption: string, range: {min: number, max: number, step?: number, value: number}, show?: (value: number) => string) => Control<number>} */
export function slider(caption, { value, ...range }, show = fmt) {
  const shown = h("b", null, show(value));
  const input = h("input", { type: "range", ...range, value, oninput: () => fill(shown, show(input.valueAsNumber)) });
  return { node: captioned("simfield wide", [caption, " ", shown], input), read: () => input.valueAsNumber };
}

/**
 * @template Value
 * @param {string} caption
 * @param {[value: Value, text: string][]} choices
 * @param {Value} [preset] the first choice when absent or not among them
 * @returns {Control<Value>}
 */
export function choice(caption, choices, preset) {
  const select = h("select", null, options(choices.map(([value, text]) => [String(value), text])));
  select.selectedIndex = Math.max(
    0,
    choices.findIndex(([value]) => value === preset),
  );
  return { node: captioned("simfield", caption, select), read: () => choices[select.selectedIndex][0] };
}

/** @type {(values: number[], text?: (value: number) => string) => [number, string][]} */
export const numbered = (values, text = String) => values.map((value) => [value, text(value)]);

/** @type {(caption: string, checked?: boolean) => Control<boolean>} */
export function checkBox(caption, checked = false) {
  const input = h("input", { type: "checkbox", checked });
  return { node: h("label", { class: "check" }, input, caption), read: () => input.checked };
}

/** A button whose value is a seed, from 1, that every click advances. @type {(label: string) => Control<number>} */
export function reseed(label) {
  let seed = 1;
  const advance = () => {
    seed++;
    node.dispatchEvent(new Event("input", { bubbles: true }));
  };
  const node = button(label, advance, "sec");
  return { node, read: () => seed };
}

export const coinChoice = () =>
  choice(
    "монета",
    COINS.map((coin) => [coin, coin.toUpperCase()]),
  );

export const feeChoice = () =>
  choice(
    "комиссия за сделку",
    [
      [0, pct(0)],
      [0.001, pct(0.001, 1)],
      [0.003, pct(0.003, 1)],
    ],
    0.001,
  );

/** Each sentence is a text of its own, so that the dictionary knows it. @param {string} kind */
const sentences =
  (kind) =>
  /** @param {...(string | false | null | undefined)} texts */
  (...texts) =>
    h(
      "p",
      { class: kind },
      texts.filter(Boolean).flatMap((text, i) => (i ? [" ", text] : text)),
    );

/** @type {(...texts: (string | false)[]) => HTMLElement} */
export const result = sentences("plain");

/** @type {(...texts: (string | false)[]) => HTMLElement} */
export const remark = sentences("help");

/** @param {string} markup */
export const drawing = (markup) => h("div", { class: "fig" }, picture(markup));

/** Whether typed amounts are ones that a chart can be scaled to. @param {...number} amounts */
export const plottable = (...amounts) => amounts.every((amount) => amount >= 1e-6 && amount <= 1e12);

/** @param {number | null} price */
export const priceText = (price) => fmt(price, Number(price) >= 100 ? 2 : Number(price) >= 1 ? 4 : 6);

/** @param {number} quantity */
export const quantityText = (quantity) => fmt(quantity, quantity >= 100 ? 0 : 4);

/** A fraction as a number of percent, for a sentence that has the sign. @param {number} share */
export const percent = (share, decimals = 1) => fmt(share * 100, decimals);

/**
 * @template {Record<string, Control<any>>} Controls
 * @param {string} title
 * @param {Controls} controls
 * @param {(values: {[Name in keyof Controls]: ReturnType<Controls[Name]["read"]>}) => import("../../ui/dom.js").Child} show
 * @param {HTMLElement} [action] a button that stands after the controls
 */
export function simulator(title, controls, show, action) {
  const output = h("div", { class: "simout" });
  const redraw = () => {
    const values = Object.entries(controls).map(([name, control]) => [name, control.read()]);
    repaint(output, show(Object.fromEntries(values)));
  };
  const inputs = h(
    "div",
    { class: "simrow", oninput: redraw },
    Object.values(controls).map(({ node }) => node),
    action,
  );
  redraw();
  return { box: h("div", { class: "box sim" }, h("b", null, title), inputs, output), redraw };
}
