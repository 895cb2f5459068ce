// A figure is a stack of panels. Each panel is as tall as its translated texts need, so none can run into the next.

import { sum } from "../../sim/maths.js";
import { arrow, C, circle, joined, line, rect, svg, tag, txt } from "./shapes.js";
import { textBlock } from "./text.js";

/** @typedef {{height: number, body: string}} Panel Drawn across the figure with its top at y = 0. */

export const WIDTH = 600;
export const LEFT = 14;
export const RIGHT = WIDTH - LEFT;
export const INNER = RIGHT - LEFT;

/** @type {(height: number, ...parts: (string | false | null | undefined | string[])[]) => Panel} */
export const panel = (height, ...parts) => ({ height, body: joined(parts.flat()) });

/** Panels one below another. @param {(Panel | false | null)[]} panels @param {number} gap */
export function stack(panels, gap) {
  let top = 0;
  const groups = panels.flatMap((part) => {
    if (!part) return [];
    const group = tag("g", { transform: `translate(0 ${Math.round(top)})` }, part.body);
    top += part.height + gap;
    return group;
  });
  return panel(top - gap, groups);
}

/** @type {(text: string, style: import("./shapes.js").TextStyle) => Panel} */
export function paragraph(text, style) {
  const block = textBlock(text, INNER, style);
  return panel(block.height, block.at(LEFT, 0));
}

/** A secondary remark. @param {string} text */
export const note = (text) => paragraph(text, { size: 11.5, color: C.dim });

/**
 * @param {string} label names the picture for a screen reader
 * @param {string} headline states its point
 * @param {...(Panel | false | null)} panels
 */
export function figure(label, headline, ...panels) {
  const content = stack([panel(0), paragraph(headline, { size: 13, weight: 500 }), ...panels, panel(0)], 12);
  return svg(WIDTH, Math.ceil(content.height), content.body, label);
}

/** A conclusion on a tinted strip. @param {string} text */
export function callout(text, color = C.gold) {
  const block = textBlock(text, INNER - 24);
  const height = block.height + 14;
  const strip = [
    rect(LEFT, 0, INNER, height, { fill: color, opacity: 0.1 }),
    rect(LEFT, 0, 3, height, { fill: color }),
  ];
  return panel(height, strip, block.at(LEFT + 14, 7));
}

/** @typedef {string | {text: string, color: string}} Cell A cell with a colour gets a stripe of it. */

/** @param {Cell[]} cells @param {number[]} widths @param {(column: number) => import("./shapes.js").TextStyle} styleOf */
function tableRow(cells, widths, styleOf) {
  const blocks = cells.map((cell, i) =>
    textBlock(typeof cell === "string" ? cell : cell.text, widths[i] - 18, styleOf(i)),
  );
  const height = Math.max(...blocks.map((block) => block.height)) + 12;
  const drawn = cells.flatMap((cell, i) => {
    const x = LEFT + sum(widths.slice(0, i));
    const stripe = typeof cell === "string" ? "" : rect(x, 4, 3, height - 8, { fill: cell.color, radius: 1.5 });
    return [stripe, blocks[i].at(x + 10, (height - blocks[i].height) / 2)];
  });
  return panel(height, drawn);
}

/**
 * @param {number[]} shares each column's part of the width
 * @param {string[] | null} head
 * @param {Cell[][]} rows the first cell names the row
 */
export function table(shares, head, rows) {
  const widths = shares.map((share) => (INNER * share) / sum(shares));
  const body = rows.map((cells, i) => {
    const row = tableRow(cells, widths, (column) => ({ weight: column === 0 ? 500 : 400 }));
    return panel(row.height, i % 2 === 0 && rect(LEFT, 0, INNER, row.height, { fill: C.card, radius: 4 }), row.body);
  });
  return stack([head && tableRow(head, widths, () => ({ color: C.blue, weight: 500 })), ...body], 0);
}

/** A number in a disc. @type {(x: number, y: number, number: number, color: string) => string} */
export function badge(x, y, number, color) {
  return (
    circle(x, y, 10, { fill: color }) +
    txt(x, y + 4, String(number), { size: 11.5, color: C.card, anchor: "middle", weight: 500 })
  );
}

/**
 * Messages between parties that stand in columns, in the order sent: those before `current` are plain, later ones faint.
 * @param {number[]} columns the x of each party
 * @param {{from: number, to: number, text: string}[]} messages
 * @param {number} current
 */
export function sequence(columns, messages, current) {
  const rows = messages.map(({ from, to, text }, i) => {
    const [x1, x2] = [columns[from], columns[to]];
    const color = i === current ? C.gold : C.text;
    const width = Math.abs(x2 - x1) - 28;
    const block = textBlock(text, width, { size: 11.5, anchor: "middle", color, weight: i === current ? 500 : 400 });
    const y = block.height + 9;
    const drawn = [
      block.at(Math.min(x1, x2) + 14, 4),
      arrow(x1, y, x2 + Math.sign(x1 - x2) * 2, y, { color, width: 1.3 }),
      badge(x1, y, i + 1, i === current ? C.gold : C.dim),
    ];
    const lifelines = columns.map((x) => line(x, 0, x, y + 12, { dash: true }));
    return panel(y + 12, lifelines, tag("g", { opacity: i > current ? 0.3 : 1 }, drawn));
  });
  return stack(rows, 0);
}
