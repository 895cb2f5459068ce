// Paints one frame of the candle chart. The work is bounded by the plot's width, not by the candles in view.

import { date } from "../format.js";
import { fmtPrice, HEIGHT } from "./candle-view.js";
import { cleared, paletteAt } from "./canvas.js";

/**
 * @typedef {import("./candle-view.js").Geometry} Geometry
 * @typedef {import("./candle-view.js").Candles} Candles
 * @typedef {{context: CanvasRenderingContext2D, colorOf: (name: string) => string, plot: Geometry, candles: Candles}} Frame
 */

const MARKER_SIZE = 6;
const DATE_WIDTH = 80;

/** @param {Frame} frame */
function paintAxes({ context, colorOf, plot, candles }) {
  context.font = `11px ${colorOf("--mono")}`;
  for (let q = 0; q <= 4; q++) {
    const price = plot.lo + ((plot.hi - plot.lo) * q) / 4;
    const y = Math.round(plot.y(price));
    context.fillStyle = colorOf("--line");
    context.fillRect(0, y, plot.plotWidth, 1);
    context.fillStyle = colorOf("--mut");
    // The padding under a cheap coin's lowest price can reach below zero, where there is no price to name.
    if (price >= 0) context.fillText(fmtPrice(price), plot.plotWidth + 6, y + 4, plot.width - plot.plotWidth - 8);
  }
  const dates = Math.min(4, Math.floor(plot.plotWidth / DATE_WIDTH));
  for (let q = 0; q < dates; q++) {
    const i = plot.start + Math.floor(((plot.end - plot.start) * (q + 0.5)) / dates);
    context.fillText(date(candles.t[i]), plot.x(i) - 30, HEIGHT - 4);
  }
}

/** Candles narrower than a pixel are merged into one per pixel column. @param {Frame} frame */
function paintCandles({ context, colorOf, plot, candles }) {
  const [rising, falling] = [colorOf("--good"), colorOf("--bad")];
  const merged = Math.max(1, Math.floor(1 / plot.step));
  const bodyWidth = Math.max(1, 0.7 * plot.step);
  for (let first = plot.start; first < plot.end; first += merged) {
    const last = Math.min(first + merged, plot.end) - 1;
    let [low, high] = [Infinity, -Infinity];
    for (let i = first; i <= last; i++) {
      low = Math.min(low, candles.l[i]);
      high = Math.max(high, candles.h[i]);
    }
    const [open, close] = [candles.o[first], candles.c[last]];
    const x = Math.floor(plot.x((first + last) / 2));
    const bodyTop = plot.y(Math.max(open, close));
    context.fillStyle = close >= open ? rising : falling;
    context.fillRect(x, plot.y(high), 1, Math.max(1, plot.y(low) - plot.y(high)));
    if (bodyWidth > 1)
      context.fillRect(
        x + 0.5 - bodyWidth / 2,
        bodyTop,
        bodyWidth,
        Math.max(1, plot.y(Math.min(open, close)) - bodyTop),
      );
  }
}

/** @param {CanvasRenderingContext2D} context @param {number} x @param {number} y */
function traceCross(context, x, y) {
  for (const slope of [1, -1]) {
    context.moveTo(x - MARKER_SIZE, y - MARKER_SIZE * slope);
    context.lineTo(x + MARKER_SIZE, y + MARKER_SIZE * slope);
  }
}

/** @param {CanvasRenderingContext2D} context @param {number} x @param {number} y @param {boolean} pointsUp */
function traceTriangle(context, x, y, pointsUp) {
  const rise = pointsUp ? MARKER_SIZE : -MARKER_SIZE;
  context.moveTo(x, y - rise);
  context.lineTo(x + MARKER_SIZE, y + rise);
  context.lineTo(x - MARKER_SIZE, y + rise);
  context.closePath();
}

/** Of markers that would cover one another only the first is painted; a liquidation always is. @param {Frame} frame */
function paintMarkers({ context, colorOf, plot }) {
  const [gain, loss] = [colorOf("--acc"), colorOf("--bad")];
  const taken = new Set();
  Object.assign(context, { fillStyle: colorOf("--tx"), lineWidth: 2 });
  for (const { index, px, kind, dir, ret = 0, liquidated } of plot.markers) {
    const [x, y] = [plot.x(index), plot.y(px)];
    const spot = (Math.round(x / MARKER_SIZE) * HEIGHT + Math.round(y / MARKER_SIZE)) * (dir === "buy" ? 1 : -1);
    if (taken.has(spot) && !liquidated) continue;
    taken.add(spot);
    context.beginPath();
    if (liquidated) traceCross(context, x, y);
    else {
      traceTriangle(context, x, y, dir === "buy");
      context.fill();
    }
    if (!liquidated && kind !== "exit") continue;
    context.strokeStyle = ret > 0 && !liquidated ? gain : loss;
    context.stroke();
  }
}

/** @type {(canvas: HTMLCanvasElement, candles: Candles, plot: Geometry) => void} */
export function paintChart(canvas, candles, plot) {
  const frame = { context: cleared(canvas, plot.width, HEIGHT), colorOf: paletteAt(canvas), plot, candles };
  paintAxes(frame);
  paintCandles(frame);
  paintMarkers(frame);
}
