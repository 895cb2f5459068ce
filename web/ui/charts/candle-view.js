// The candle chart's arithmetic: which candles are in view, where they fall, and what a marker says.

import { dt, joined, pct, significant } from "../format.js";
import { language, T } from "../translate.js";

/**
 * @typedef {ArrayLike<number>} Column plain numbers, or the `Float64Array` in which a check's answer carries them
 * @typedef {{t: Column, o: Column, h: Column, l: Column, c: Column}} Candles oldest first
 * @typedef {{t: number, px: number, kind: string, dir: string, ret?: number, liquidated?: boolean, open?: boolean, why?: string}} Marker
 * @typedef {{candles: Candles, markers?: Marker[]}} ChartData
 * @typedef {Marker & {index: number}} PlacedMarker
 * @typedef {{start: number, count: number}} View
 * @typedef {ReturnType<typeof geometry>} Geometry
 */

export const HEIGHT = 320;
const AXIS_WIDTH = 64;
const DATES_HEIGHT = 20;
const FEWEST_CANDLES = 20;
const HIT_RADIUS = 10;

export const fmtPrice = significant(5);
const tipPrice = significant(8);

/** @type {(n: number, start: number, count: number) => View} */
export function clampView(n, start, count) {
  const fitting = Math.max(Math.min(FEWEST_CANDLES, n), Math.min(n, Math.round(count)));
  return { start: Math.max(0, Math.min(n - fitting, Math.round(start))), count: fitting };
}

/**
 * A factor below 1 zooms in; the candle at `anchor`, a share of the plot's width, stays in place.
 * @type {(n: number, view: View, factor: number, anchor: number) => View}
 */
export function zoomView(n, { start, count }, factor, anchor) {
  // Held to the limits first, so that zooming against a limit does not slide the view sideways.
  const zoomed = Math.max(Math.min(FEWEST_CANDLES, n), Math.min(n, count * factor));
  return clampView(n, start + (count - zoomed) * anchor, zoomed);
}

/** The first index whose time is not less than t. @type {(times: Column, t: number) => number} */
export function indexAt(times, t) {
  let [lo, hi] = [0, times.length];
  while (lo < hi) {
    const middle = (lo + hi) >> 1;
    if (times[middle] < t) lo = middle + 1;
    else hi = middle;
  }
  return lo;
}

/** @type {(chart: ChartData) => PlacedMarker[]} */
export const placeMarkers = ({ candles, markers = [] }) =>
  markers.map((marker) => ({ ...marker, index: Math.min(candles.t.length - 1, indexAt(candles.t, marker.t)) }));

/** @param {Candles} candles @param {PlacedMarker[]} allMarkers @param {View} view @param {number} width */
export function geometry(candles, allMarkers, { start, count }, width) {
  const end = start + count;
  const markers = allMarkers.filter(({ index }) => index >= start && index < end);
  let [lo, hi] = [Infinity, -Infinity];
  for (let i = start; i < end; i++) {
    lo = Math.min(lo, candles.l[i]);
    hi = Math.max(hi, candles.h[i]);
  }
  for (const { px } of markers) {
    lo = Math.min(lo, px);
    hi = Math.max(hi, px);
  }
  const padding = (hi - lo) * 0.06 || 1;
  lo -= padding;
  hi += padding;
  const plotWidth = width - AXIS_WIDTH;
  const step = plotWidth / count;
  const x = (/** @type {number} */ i) => (i - start + 0.5) * step;
  const y = (/** @type {number} */ price) => 8 + (1 - (price - lo) / (hi - lo)) * (HEIGHT - DATES_HEIGHT - 16);
  return { start, end, lo, hi, width, plotWidth, step, markers, x, y };
}

/** The marker nearest to a point, if any is within reach. @type {(plot: Geometry, x: number, y: number) => Marker | null} */
export function markerAt(plot, x, y) {
  let nearest = null;
  let least = HIT_RADIUS;
  for (const marker of plot.markers) {
    const distance = Math.hypot(plot.x(marker.index) - x, plot.y(marker.px) - y);
    if (distance < least) [nearest, least] = [marker, distance];
  }
  return nearest;
}

/** The candle under a point of the plot, if the point is over one. @type {(plot: Geometry, x: number) => number | null} */
export function candleAt(plot, x) {
  if (x < 0 || x >= plot.plotWidth) return null;
  const index = plot.start + Math.floor(x / plot.step);
  return index < plot.end ? index : null;
}

const DAY = 86400;

/** A candle's open time in the reader's own form, in UTC like the dates under the chart; a day's candle needs no hour. */
/** @type {(candles: Candles, index: number) => string} */
function openTime(candles, index) {
  const daily = candles.t.length > 1 && candles.t[1] - candles.t[0] >= DAY;
  /** @type {Intl.DateTimeFormatOptions} */
  const form = { dateStyle: "medium", timeStyle: daily ? undefined : "short", timeZone: "UTC" };
  const shown = new Intl.DateTimeFormat(language(), form).format(candles.t[index] * 1000);
  return daily ? shown : `${shown} UTC`;
}

/** @type {(candles: Candles, index: number) => string} */
export const candleText = (candles, index) =>
  joined(
    " · ",
    openTime(candles, index),
    ...Object.entries({ открытие: candles.o, максимум: candles.h, минимум: candles.l, закрытие: candles.c }).map(
      ([name, prices]) => `${T(name)}\u00a0${tipPrice(prices[index])}`,
    ),
  );

/**
 * The first view: the latest trades, up to the candle after the last of them, or the latest candles when there was
 * no trade. @type {(n: number, markers: PlacedMarker[], count: number) => View}
 */
export function firstView(n, markers, count) {
  const last = markers.reduce((latest, { index }) => Math.max(latest, index), -1);
  const end = last < 0 ? n : Math.min(n, last + 2);
  return clampView(n, end - count, count);
}

/** @param {Marker} marker */
export function tipText({ t, px, kind, dir, ret, liquidated, open, why }) {
  const order = dir === "buy" ? "покупка" : "продажа";
  const what = { entry: "вход", exit: "выход" }[kind] ?? order;
  const details = [ret != null && pct(ret), liquidated && T("ликвидация"), open && T("открыта"), why && T(why)];
  return joined(" · ", dt(t), T(what), tipPrice(px), ...details);
}
