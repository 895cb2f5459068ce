import { all, fill, h } from "../ui/dom.js";

/**
 * Puts a figure into the page. Its markup is safe to parse: the drawing kit escapes every text.
 * @param {string} markup
 */
export function picture(markup) {
  const frame = h("div", { class: "picture" });
  frame.innerHTML = markup;
  return frame;
}

/**
 * Replaces a content that has pictures in it. On a phone they scroll sideways, and stay where they were scrolled to.
 * @type {(element: HTMLElement, content: import("../ui/dom.js").Child) => void}
 */
export function repaint(element, content) {
  const offsets = all(element, ".picture").map((frame) => frame.scrollLeft);
  fill(element, content);
  for (const [i, frame] of all(element, ".picture").entries()) if (offsets[i]) frame.scrollLeft = offsets[i];
}
