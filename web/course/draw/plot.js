// Line charts.

import { times } from "../../sim/maths.js";
import { roundTicks, short } from "./numbers.js";
import { LEFT, panel, RIGHT, stack } from "./panels.js";
import { area, C, circle, joined, line, path, rect, txt } from "./shapes.js";
import { textWidth } from "./text.js";

/**
 * @typedef {import("./shapes.js").Stroke & {pts: number[][], label?: string, fillTo?: number}} Series
 * @typedef {{x: number, y: number, r?: number, color?: string, label?: string, legend?: string, dx?: number, dy?: number, anchor?: string}} Mark
 *   `label` is written beside the mark; a mark that can be anywhere is named by `legend` instead.
 * @typedef {{X: (x: number) => number, Y: (y: number) => number}} Scales
 * @typedef {{label: string, color?: string, shape?: "line" | "dash" | "dot" | "band"}} LegendEntry
 */

/**
 * @typedef {object} PlotOptions
 * @property {number} [x0] The frame is `w` by `h` with its top left corner at `x0`, `y0`.
 * @property {number} [y0]
 * @property {number} [w]
 * @property {number} [h]
 * @property {number} [xmin]
 * @property {number} [xmax]
 * @property {number} [ymin]
 * @property {number} [ymax]
 * @property {boolean} [log]
 * @property {string} [xlab]
 * @property {import("./numbers.js").Tick[]} [xticks]
 * @property {number[]} [yticks]
 * @property {(y: number) => string} [yfmt]
 * @property {Mark[]} [marks]
 * @property {{y: number, color?: string, label?: string}[]} [hlines]
 * @property {{x1: number, x2: number, color?: string, opacity?: number}[]} [bands]
 * @property {(scales: Scales) => string[]} [layer] more shapes, under the series
 */

const TICK_LABEL = { size: 11, color: C.dim };
const MOST_LOG_TICKS = 8;

/** Values by their place, as points. @param {number[]} values */
export const byIndex = (values) => values.map((value, i) => [i, value]);

/** `count` points of a function. @type {(from: number, to: number, count: number, f: (x: number) => number) => number[][]} */
export const sampled = (from, to, count, f) =>
  times(count, (i) => from + ((to - from) * i) / (count - 1)).map((x) => [x, f(x)]);

/** @param {number} value @param {boolean} [log] */
const drawable = (value, log) => Number.isFinite(value) && (!log || value > 0);

/** The least and the greatest drawable coordinate. @param {Series[]} series @param {0 | 1} axis */
function extremes(series, axis, log = false) {
  let [low, high] = [Infinity, -Infinity];
  for (const { pts } of series) {
    for (const point of pts) {
      if (!drawable(point[axis], log)) continue;
      low = Math.min(low, point[axis]);
      high = Math.max(high, point[axis]);
    }
  }
  return [low, high];
}

/** @param {Series[]} series @param {PlotOptions} options */
function yRange(series, { ymin, ymax, hlines = [], log }) {
  if (ymin !== undefined && ymax !== undefined) return [ymin, ymax];
  const [low, high] = extremes([...series, { pts: hlines.map(({ y }) => [0, y]) }], 1, log);
  return [ymin ?? low, ymax ?? high];
}

/** The roundest values inside a logarithmic range that leave room for their labels. @param {number} low @param {number} high */
export function logTicks(low, high) {
  const first = Math.floor(Math.log10(low));
  const decades = times(Math.ceil(Math.log10(high)) - first + 1, (i) => 10 ** (first + i));
  const inside = (/** @type {number[]} */ factors) =>
    decades
      .flatMap((decade) => factors.map((factor) => factor * decade))
      .filter((y) => y >= low * (1 - 1e-9) && y <= high * (1 + 1e-9));
  const choices = [
    [1, 1.5, 2, 3, 4, 6, 8],
    [1, 2, 5],
    [1, 3],
  ].map(inside);
  const ticks = choices.find((choice) => choice.length <= MOST_LOG_TICKS) ?? inside([1]);
  return ticks.length < 2 ? [low, high] : ticks.filter((_, i) => i % Math.ceil(ticks.length / MOST_LOG_TICKS) === 0);
}

/**
 * @param {Series[]} series @param {PlotOptions} options
 * @param {{x0: number, y0: number, w: number, h: number}} frame
 * @returns {Scales}
 */
function scalesOf(series, options, { x0, y0, w, h }) {
  const mapped = options.log ? Math.log10 : (/** @type {number} */ y) => y;
  const [firstX, lastX] = extremes(series, 0);
  const { xmin = firstX, xmax = lastX } = options;
  const [low, high] = yRange(series, options).map(mapped);
  const [bottom, top] = low === high ? [low - 1, high + 1] : [low, high];
  return {
    X: (x) => x0 + ((x - xmin) / (xmax - xmin || 1)) * w,
    Y: (y) => y0 + h - ((mapped(y) - bottom) / (top - bottom)) * h,
  };
}

/** @param {Series} series @param {Scales} scales @param {boolean} [log] */
function drawSeries({ pts, fillTo, ...stroke }, { X, Y }, log) {
  const points = pts.map((point) => (drawable(point[1], log) ? [X(point[0]), Y(point[1])] : null));
  if (fillTo === undefined) return path(points, stroke);
  const outline = points.filter((point) => point !== null);
  const corners = [outline[outline.length - 1], outline[0]].map(([x]) => [x, Y(fillTo)]);
  return area([...outline, ...corners], stroke.color ?? C.blue, 0.14) + path(points, stroke);
}

/** @param {Mark} mark @param {Scales} scales */
function drawMark({ x, y, r = 5, color = C.gold, label, dx = 8, dy = -8, anchor }, { X, Y }) {
  const caption = label ? txt(X(x) + dx, Y(y) + dy, label, { size: 12, color, anchor, weight: 500, halo: true }) : "";
  return circle(X(x), Y(y), r, { fill: color, stroke: C.bg }) + caption;
}

/** The body of a framed line chart. @param {Series[]} series @param {PlotOptions} [options] */
export function plot(series, options = {}) {
  const { x0 = 50, y0 = 30, w = 520, h = 170, log, xlab, yfmt = (y) => short(y), layer } = options;
  const { marks = [], hlines = [], bands = [], xticks = [], yticks = [] } = options;
  const scales = scalesOf(series, options, { x0, y0, w, h });
  const { X, Y } = scales;
  const [right, axis] = [x0 + w, y0 + h];
  const ticksInFrame = xticks.filter(([x]) => X(x) >= x0 - 0.5 && X(x) <= right + 0.5);
  const body = [
    bands.map(({ x1, x2, color = C.green, opacity = 0.13 }) =>
      rect(X(x1), y0, Math.max(0.5, X(x2) - X(x1)), h, { fill: color, opacity }),
    ),
    yticks.map((y) => line(x0 - 3, Y(y), right, Y(y), { dash: true, opacity: 0.7 })),
    yticks.map((y) => txt(x0 - 6, Y(y) + 4, yfmt(y), { ...TICK_LABEL, anchor: "end" })),
    [line(x0, axis, right, axis), line(x0, y0, x0, axis)],
    ticksInFrame.map(
      ([x, label]) =>
        line(X(x), axis, X(x), axis + 4) + txt(X(x), axis + 18, label, { ...TICK_LABEL, anchor: "middle" }),
    ),
    layer?.(scales) ?? [],
    hlines.map(({ y, color = C.dim }) => line(x0, Y(y), right, Y(y), { color, dash: true, width: 1.2 })),
    series.map((one) => drawSeries(one, scales, log)),
    marks.map((mark) => drawMark(mark, scales)),
    xlab ? txt(x0 + w / 2, axis + 34, xlab, { ...TICK_LABEL, anchor: "middle" }) : "",
  ];
  return joined(body.flat());
}

/** @type {Record<string, (x: number, y: number, color: string) => string>} */
const SWATCHES = {
  line: (x, y, color) => rect(x, y - 1.5, 14, 3, { fill: color }),
  dash: (x, y, color) => line(x, y, x + 14, y, { color, dash: true, width: 2 }),
  dot: (x, y, color) => circle(x + 7, y, 4.5, { fill: color }),
  band: (x, y, color) => rect(x, y - 5, 14, 10, { fill: color, opacity: 0.35, radius: 2 }),
};

/** Entries flow into as many rows as they need; one without a colour is a plain caption. @param {LegendEntry[]} entries */
export function legend(entries) {
  const rowHeight = 17;
  let [x, y] = [LEFT, 8];
  const drawn = entries.map(({ label, color, shape = "line" }) => {
    const indent = color ? 19 : 0;
    const width = indent + textWidth(label, 11.5);
    if (x > LEFT && x + width > RIGHT) [x, y] = [LEFT, y + rowHeight];
    const entry =
      (color ? SWATCHES[shape](x, y, color) : "") +
      txt(x + indent, y + 4, label, { size: 11.5, color: color ? C.text : C.dim });
    x += width + 14;
    return entry;
  });
  return panel(y + 8, drawn);
}

/** @param {Series[]} series @param {PlotOptions} options @returns {LegendEntry[]} */
function legendEntries(series, { hlines = [], marks = [] }) {
  /** @param {string | undefined} label @param {string} color @param {LegendEntry["shape"]} shape @returns {LegendEntry | never[]} */
  const entry = (label, color, shape) => (label ? { label, color, shape } : []);
  return [
    ...series.flatMap(({ label, color = C.blue, dash }) => entry(label, color, dash ? "dash" : "line")),
    ...hlines.flatMap(({ label, color = C.dim }) => entry(label, color, "dash")),
    ...marks.flatMap(({ legend, color = C.gold }) => entry(legend, color, "dot")),
  ];
}

/**
 * A plot across the figure, with round ticks and its legend above. `ylab` says what the values are, and `keys`
 * adds entries for bands and layers.
 * @param {Series[]} series
 * @param {PlotOptions & {ylab?: string, keys?: LegendEntry[]}} options
 */
export function chart(series, { ylab, keys = [], h = 180, yfmt = (y) => short(y), ...options }) {
  const [low, high] = yRange(series, options);
  const yticks = options.yticks ?? (options.log ? logTicks(low, high) : roundTicks(low, high, h < 120 ? 3 : 5));
  const range = options.log
    ? { ymin: options.ymin ?? low / 1.08, ymax: options.ymax ?? high * 1.08 }
    : { ymin: Math.min(low, ...yticks), ymax: Math.max(high, ...yticks) };
  const x0 = options.x0 ?? LEFT + 8 + Math.min(160, Math.max(...yticks.map((y) => textWidth(yfmt(y), 11.5))));
  const body = plot(series, { ...options, ...range, x0, y0: 6, w: RIGHT - 10 - x0, h, yticks, yfmt });
  const entries = [...(ylab ? [{ label: ylab }] : []), ...legendEntries(series, options), ...keys];
  const footer = (options.xticks ? 20 : 2) + (options.xlab ? 16 : 0);
  return stack([entries.length > 0 && legend(entries), panel(6 + h + footer, body)], 8);
}
