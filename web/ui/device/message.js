import { failureText } from "../../desktop.js";
import { fill, h } from "../dom.js";

/** A box's line for what has just happened. */
export function messageLine() {
  const element = h("div", { class: "message", role: "status" });
  /** @type {(style: "help" | "good" | "err", ...content: import("../dom.js").Child[]) => void} */
  const show = (style, ...content) => {
    element.className = `message ${style}`;
    fill(element, content);
  };
  return {
    element,
    show,
    fail: (/** @type {unknown} */ failure) => show("err", failureText(failure)),
    clear: () => show("help"),
  };
}

/** @param {string} text */
export const copyText = (text) => navigator.clipboard.writeText(text);
