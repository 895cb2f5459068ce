// Schemes: rows of cards and the arrows between them.

import { sum, times } from "../../sim/maths.js";
import { ICON_SIZE, icon } from "./icons.js";
import { INNER, LEFT, panel, stack } from "./panels.js";
import { arrow, C, path, rect, tag, txt } from "./shapes.js";
import { textBlock } from "./text.js";

/**
 * @typedef {object} Card
 * @property {string} title
 * @property {string[]} [lines]
 * @property {string} [color]
 * @property {import("./icons.js").IconName} [icon]
 * @property {{text: string, color?: string}} [verdict] a last line in colour, level across the row
 * @property {boolean} [faded] not reached yet in an animation
 */

/** @typedef {string | {to?: string, back?: string}} Link "→", a sign such as "+", or arrows each way with their labels. */

const PADDING = 9;
const SPACING = 4;
const GAP = 10;
const THIN = { width: 1.3 };

/** @type {(icon: Card["icon"], color: string, title: string, ...lines: string[]) => Card} */
export const card = (icon, color, title, ...lines) => ({ icon, color, title, lines });

/** @type {(item: Card, text: string, color?: string) => Card} */
export const withVerdict = (item, text, color) => ({ ...item, verdict: { text, color } });

/** A card that ends with what can go wrong. @type {(item: Card, text: string) => Card} */
export const withRisk = (item, text) => withVerdict(item, text, C.red);

/** A card's frame. @type {(x: number, y: number, w: number, h: number, color?: string) => string} */
export function box(x, y, w, h, color = C.line) {
  return (
    rect(x, y, w, h, { fill: C.card, radius: 8 }) +
    rect(x, y, w, h, { fill: color, opacity: 0.06, stroke: color, radius: 8 })
  );
}

/** @param {Card} card @param {number} width */
function layOut({ title, lines = [], color = C.dim, icon: iconName, verdict, faded }, width) {
  /** @param {string} text @param {import("./shapes.js").TextStyle} style */
  const block = (text, style) => textBlock(text, width - 2 * PADDING, { anchor: "middle", size: 11.5, ...style });
  const blocks = [block(title, { size: 13, weight: 500 }), ...lines.map((text) => block(text, { color: C.dim }))];
  const footer = verdict && block(verdict.text, { color: verdict.color ?? color, weight: 500 });
  const tops = times(blocks.length + 1, (i) => {
    return PADDING + (iconName ? ICON_SIZE + 6 : 0) + sum(blocks.slice(0, i).map((above) => above.height + SPACING));
  });
  /** @param {number} x @param {number} height */
  const at = (x, height) => {
    const parts = [
      box(x, 0, width, height, color),
      iconName ? icon(iconName, x + (width - ICON_SIZE) / 2, PADDING + 1, color) : "",
      ...blocks.map((text, i) => text.at(x + PADDING, tops[i])),
      footer ? footer.at(x + PADDING, height - PADDING - footer.height) : "",
    ];
    return tag("g", { opacity: faded ? 0.3 : 1 }, parts);
  };
  return { height: tops[blocks.length] + (footer ? footer.height + SPACING : -SPACING) + PADDING, at };
}

/** @param {Link} link @param {number} width */
function layOutLink(link, width) {
  if (typeof link === "string") {
    /** @type {(x: number, y: number) => string} */
    const sign = (x, y) => txt(x + width / 2, y + 7, link, { size: 20, anchor: "middle", color: C.dim });
    return {
      height: 0,
      at:
        link === "→"
          ? (/** @type {number} */ x, /** @type {number} */ y) => arrow(x + 3, y, x + width - 3, y, THIN)
          : sign,
    };
  }
  const [to, back] = [link.to, link.back].map((text) =>
    text ? textBlock(text, width - 8, { size: 11, anchor: "middle" }) : null,
  );
  const offset = to && back ? 7 : 0;
  /** @param {number} x @param {number} y */
  const at = (x, y) =>
    [
      to ? to.at(x + 4, y - offset - 6 - to.height) + arrow(x + 5, y - offset, x + width - 5, y - offset, THIN) : "",
      back ? back.at(x + 4, y + offset + 6) + arrow(x + width - 5, y + offset, x + 5, y + offset, THIN) : "",
    ].join("");
  return { height: 2 * (Math.max(to?.height ?? 0, back?.height ?? 0) + offset + 6), at };
}

/**
 * Cards of one size in a row. `centres` in the answer are their middles, for arrows from other rows.
 * @param {Card[]} items
 * @param {Link | Link[]} [between] one link for every gap, or a link per gap
 */
export function cards(items, between = []) {
  const links = Array.isArray(between) ? between : items.slice(1).map(() => between);
  const labelled = links.some((link) => typeof link !== "string");
  const gap = labelled ? 92 : links.length ? 24 : GAP;
  const width = (INNER - gap * (items.length - 1)) / items.length;
  const left = (/** @type {number} */ i) => LEFT + i * (width + gap);
  const [laidCards, laidLinks] = [items.map((item) => layOut(item, width)), links.map((link) => layOutLink(link, gap))];
  const height = Math.max(...[...laidCards, ...laidLinks].map((laid) => laid.height));
  const drawnCards = laidCards.map((laid, i) => laid.at(left(i), height));
  const drawnLinks = laidLinks.map((laid, i) => laid.at(left(i) + width, height / 2));
  return { ...panel(height, drawnCards, drawnLinks), centres: items.map((_, i) => left(i) + width / 2) };
}

/** @param {Card[]} items @param {number} columns */
export function grid(items, columns) {
  const rows = times(Math.ceil(items.length / columns), (row) =>
    cards(items.slice(row * columns, (row + 1) * columns)),
  );
  return stack(rows, GAP);
}

/** Rows of cards, with arrows that fan out from each row, or gather, into the next. @param {...ReturnType<typeof cards>} rows */
export function tree(...rows) {
  const height = 28;
  /** @param {number} from @param {number} to */
  const branch = (from, to) => {
    const corners = [
      [from, 0],
      [from, 11],
      [to, 11],
      [to, height - 2],
    ];
    return path(corners, { color: C.text, head: true, ...THIN });
  };
  /** @param {number[]} above @param {number[]} below */
  const branches = (above, below) => {
    const parallel = above.length === below.length;
    return above.flatMap((from, i) => (parallel ? [below[i]] : below).map((to) => branch(from, to)));
  };
  return stack(
    rows.flatMap((row, i) => (i ? [panel(height, branches(rows[i - 1].centres, row.centres)), row] : row)),
    0,
  );
}

/** A row with a labelled arrow from its last card back to its first. @param {ReturnType<typeof cards>} row @param {string} text */
export function loopBack(row, text, color = C.dim) {
  const [from, to] = [row.centres[row.centres.length - 1], row.centres[0]];
  const label = textBlock(text, from - to, { size: 11.5, anchor: "middle", color });
  const corners = [
    [from, 0],
    [from, 20],
    [to, 20],
    [to, 2],
  ];
  return stack(
    [row, panel(25 + label.height, path(corners, { color, dash: true, head: true, ...THIN }), label.at(to, 25))],
    0,
  );
}
