// The line chart of capital curves.

import { h } from "../dom.js";
import { significant } from "../format.js";
import { T } from "../translate.js";
import { cleared, paletteAt } from "./canvas.js";

/** @typedef {{key: string, color: string, label: string}} Curve `color` is a colour or a palette variable such as "--acc" */
/** @typedef {{logarithmic?: boolean}} Axis `logarithmic`: the series holds base-10 logarithms of what the axis names */

const LEGEND_LINE = 14;
const AXIS_WIDTH = 48;
const tickText = significant(6);
const roughText = significant(2);

/**
 * Where the points of a series fall in a box. A single point, or a flat series, divides nothing by zero.
 * @param {Record<string, number>[]} series
 * @param {Pick<Curve, "key">[]} keys
 * @param {{width: number, height: number, top?: number}} box
 */
export function lineScales(series, keys, { width, height, top = 15 }) {
  const values = series.flatMap((point) => keys.map(({ key }) => point[key])).filter(Number.isFinite);
  const [lo, hi] = [Math.min(...values), Math.max(...values)];
  return {
    lo,
    hi,
    x: (/** @type {number} */ i) => 10 + (i / (series.length - 1 || 1)) * (width - 20),
    y: (/** @type {number} */ value) => height - 15 - ((value - lo) / (hi - lo || 1)) * (height - 15 - top),
  };
}

/** Two to six round values between lo and hi. @type {(lo: number, hi: number) => number[]} */
export function roundValues(lo, hi) {
  if (!(hi - lo > Math.abs(hi) * 1e-9)) return [];
  const unit = 10 ** Math.floor(Math.log10((hi - lo) / 5));
  const step = unit * ([1, 2, 5].find((times) => (hi - lo) / (times * unit) < 6) ?? 10);
  const first = Math.ceil(lo / step);
  return Array.from({ length: Math.floor(hi / step) - first + 1 }, (_, i) => (first + i) * step + 0);
}

/** Writes the curves' names in their colours, on as many lines as the width needs; gives the last line's height. */
/** @param {CanvasRenderingContext2D} context @param {Curve[]} keys @param {number} width @param {(name: string) => string} colorOf */
function drawLegend(context, keys, width, colorOf) {
  let [x, y] = [14, LEGEND_LINE];
  for (const { label, color } of keys) {
    const textWidth = context.measureText(T(label)).width;
    if (x > 14 && x + textWidth > width) [x, y] = [14, y + LEGEND_LINE];
    context.fillStyle = colorOf(color);
    context.fillText(T(label), x, y);
    x += Math.max(136, textWidth + 16);
  }
  return y;
}

/** @type {(context: CanvasRenderingContext2D, series: Record<string, number>[], keys: Curve[], box: {width: number, height: number} & Axis) => void} */
export function paintLines(context, series, keys, { width, height, logarithmic }) {
  if (series.length === 0) return;
  const colorOf = paletteAt(document.documentElement);
  context.font = `11px ${colorOf("--mono")}`;
  const top = drawLegend(context, keys, width, colorOf) + 18;
  const plotWidth = width - AXIS_WIDTH;
  const { lo, hi, x, y } = lineScales(series, keys, { width: plotWidth, height, top });

  for (const level of roundValues(lo, hi)) {
    context.fillStyle = colorOf("--line");
    context.fillRect(10, Math.round(y(level)), plotWidth - 20, 1);
    context.fillStyle = colorOf("--mut");
    context.fillText(logarithmic ? roughText(10 ** level) : tickText(level), plotWidth - 4, y(level) + 4, AXIS_WIDTH);
  }
  Object.assign(context, { lineWidth: 2, lineJoin: "bevel" });
  for (const { key, color } of keys) {
    context.strokeStyle = colorOf(color);
    context.beginPath();
    for (const [i, point] of series.entries()) if (Number.isFinite(point[key])) context.lineTo(x(i), y(point[key]));
    context.stroke();
  }
}

/** @type {WeakMap<HTMLCanvasElement, ResizeObserver>} */
const observers = new WeakMap();

/**
 * Draws the curves, and again whenever the canvas changes its size.
 * @type {(canvas: HTMLCanvasElement, series: Record<string, number>[], keys: Curve[], axis?: Axis) => void}
 */
export function draw(canvas, series, keys, axis) {
  canvas.classList.add("lines");
  observers.get(canvas)?.disconnect();
  // An observer reports the first size too, before the frame is shown.
  const observer = new ResizeObserver(() => {
    const [width, height] = [canvas.clientWidth || 900, canvas.clientHeight || 240];
    paintLines(cleared(canvas, width, height), series, keys, { width, height, ...axis });
  });
  observer.observe(canvas);
  observers.set(canvas, observer);
}

/** A new canvas with these curves. @type {(series: Record<string, number>[], keys: Curve[], axis?: Axis) => HTMLCanvasElement} */
export function lineChart(series, keys, axis) {
  const canvas = h("canvas", { role: "img", "aria-label": "Кривые капитала" });
  draw(canvas, series, keys, axis);
  return canvas;
}
