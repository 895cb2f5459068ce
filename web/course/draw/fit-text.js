// The last word on whether a label fits belongs to the page, which knows the real font and the translated text.

const EDGE = 4;
const SHORT_LABEL = 0.4;

/** @param {SVGTextElement} text @param {number} left @param {number} right */
function fitLabel(text, left, right) {
  text.dataset.x0 ??= text.getAttribute("x") ?? "0";
  const x = Number(text.dataset.x0);
  text.setAttribute("x", text.dataset.x0);
  text.removeAttribute("textLength");
  text.removeAttribute("lengthAdjust");

  const box = text.getBBox();
  const [overLeft, overRight] = [left - box.x, box.x + box.width - right];
  if (box.width === 0 || (overLeft <= 0 && overRight <= 0)) return;
  if (box.width <= SHORT_LABEL * (right - left)) {
    text.setAttribute("x", (overRight > 0 ? x - overRight : x + overLeft).toFixed(1));
    return;
  }
  /** @type {Record<string, number>} */
  const rooms = { end: x - left, middle: 2 * Math.min(x - left, right - x) };
  const room = rooms[text.getAttribute("text-anchor") ?? ""] ?? right - x;
  if (room > 20 && room < box.width) {
    text.setAttribute("textLength", room.toFixed(1));
    text.setAttribute("lengthAdjust", "spacingAndGlyphs");
  }
}

/**
 * Moves the short labels that stick out of a picture back inside and compresses the long ones. Safe to repeat.
 * @param {ParentNode} root
 */
export function fitText(root) {
  for (const picture of /** @type {NodeListOf<SVGSVGElement>} */ (root.querySelectorAll('svg[role="img"]'))) {
    const view = picture.viewBox.baseVal;
    if (!view?.width) continue;
    for (const text of picture.querySelectorAll("text")) fitLabel(text, view.x + EDGE, view.x + view.width - EDGE);
  }
}
