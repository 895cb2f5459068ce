// The candle chart with its trades: zoom by wheel, pinch or keys, move by dragging, a tip over each marker.

import { fill, h } from "../dom.js";
import { tn } from "../markup.js";
import { paintChart } from "./candle-paint.js";
import {
  candleAt,
  candleText,
  clampView,
  firstView,
  geometry,
  HEIGHT,
  markerAt,
  placeMarkers,
  tipText,
  zoomView,
} from "./candle-view.js";

/** @typedef {import("./candle-view.js").ChartData} ChartData */

const FIRST_VIEW = 200;
const WHEEL_FACTOR = 1.15;
const TIP_WIDTH = 220;

class CandleChart {
  /** @type {Map<number, PointerEvent>} The pressed pointers, each with its latest event. */
  #pressed = new Map();
  /** @type {{x: number, start: number} | null} Where the drag began: measuring from there loses no slow movement to rounding. */
  #grip = null;
  /** @type {{distance: number, view: import("./candle-view.js").View} | null} */
  #pinch = null;
  #frame = 0;

  /** @param {HTMLElement} element @param {ChartData} chart */
  constructor(element, chart) {
    this.element = element;
    this.candles = chart.candles;
    this.markers = placeMarkers(chart);
    this.n = chart.candles.t.length;
    this.view = firstView(this.n, this.markers, FIRST_VIEW);
    this.tip = h("div", { class: "candletip notr", hidden: true });
    this.canvas = h("canvas", {
      class: "candles",
      tabindex: 0,
      role: "img",
      "aria-label": "Свечи и сделки. Стрелки — сдвиг, плюс и минус — масштаб.",
      onpointerdown: (event) => this.#press(event),
      onpointermove: (event) => this.#move(event),
      onpointerup: (event) => this.#release(event),
      onpointercancel: (event) => this.#release(event),
      // A finger leaves as soon as it is lifted, and its tip has to stay.
      onpointerleave: (event) => event.pointerType !== "touch" && this.#hideTip(),
      onkeydown: (event) => this.#key(event),
    });
    this.canvas.addEventListener("wheel", (event) => this.#wheel(event), { passive: false });
    fill(element, this.canvas, this.tip);
    this.observer = new ResizeObserver(() => this.#paint());
    this.observer.observe(element);
  }

  destroy() {
    this.observer.disconnect();
    cancelAnimationFrame(this.#frame);
  }

  /** @type {import("./candle-view.js").Geometry | null} */
  #plot = null;

  get plot() {
    this.#plot ??= geometry(this.candles, this.markers, this.view, this.element.clientWidth || 600);
    return this.#plot;
  }

  #paint() {
    this.#plot = null;
    paintChart(this.canvas, this.candles, this.plot);
  }

  /** However many events arrive, one frame is painted. */
  #show(view) {
    this.view = view;
    this.#hideTip();
    cancelAnimationFrame(this.#frame);
    this.#frame = requestAnimationFrame(() => this.#paint());
  }

  #wheel(event) {
    if (event.deltaY === 0) return;
    event.preventDefault();
    const factor = event.deltaY > 0 ? WHEEL_FACTOR : 1 / WHEEL_FACTOR;
    this.#show(zoomView(this.n, this.view, factor, Math.min(1, event.offsetX / this.plot.plotWidth)));
  }

  #key(event) {
    const { start, count } = this.view;
    const shift = { ArrowLeft: -count / 10, ArrowRight: count / 10, Home: -this.n, End: this.n }[event.key];
    const factor = { "+": 1 / WHEEL_FACTOR, "=": 1 / WHEEL_FACTOR, "-": WHEEL_FACTOR }[event.key];
    if (event.ctrlKey || event.altKey || event.metaKey || !(shift || factor)) return;
    event.preventDefault();
    this.#show(shift ? clampView(this.n, start + shift, count) : zoomView(this.n, this.view, factor, 0.5));
  }

  #press(event) {
    this.canvas.setPointerCapture(event.pointerId);
    this.#pressed.set(event.pointerId, event);
    this.#grip = { x: event.clientX, start: this.view.start };
  }

  #move(event) {
    if (!this.#pressed.has(event.pointerId)) return this.#showTip(event);
    this.#pressed.set(event.pointerId, event);
    if (this.#pressed.size > 1) return this.#spread();
    this.#grip ??= { x: event.clientX, start: this.view.start };
    this.#show(clampView(this.n, this.#grip.start - (event.clientX - this.#grip.x) / this.plot.step, this.view.count));
  }

  #spread() {
    const [a, b] = this.#pressed.values();
    const distance = Math.max(1, Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY));
    this.#pinch ??= { distance, view: this.view };
    this.#show(zoomView(this.n, this.#pinch.view, this.#pinch.distance / distance, 0.5));
  }

  #release(event) {
    if (event.type === "pointerup" && this.#pressed.size === 1) this.#showTip(event);
    this.#pressed.delete(event.pointerId);
    this.#grip = null;
    this.#pinch = null;
  }

  #hideTip() {
    this.tip.hidden = true;
  }

  /** A marker's details when the point is on one, else the prices of the candle under it. */
  #showTip({ offsetX, offsetY }) {
    const marker = markerAt(this.plot, offsetX, offsetY);
    const candle = marker ? null : candleAt(this.plot, offsetX);
    this.tip.hidden = !marker && candle === null;
    if (this.tip.hidden) return;
    this.tip.textContent = marker ? tipText(marker) : candleText(this.candles, /** @type {number} */ (candle));
    this.tip.style.left = `${Math.max(0, Math.min(offsetX + 12, this.plot.width - TIP_WIDTH))}px`;
    this.tip.style.top = `${Math.min(offsetY + 12, HEIGHT - this.tip.offsetHeight)}px`;
  }
}

/** @type {WeakMap<HTMLElement, CandleChart>} */
const mounted = new WeakMap();

/** Puts a chart into the element in place of any that was there. @type {(element: HTMLElement, chart: ChartData) => {destroy(): void}} */
export function mountCandles(element, chart) {
  mounted.get(element)?.destroy();
  if (chart.candles.t.length === 0) {
    fill(element, h("p", { class: "help" }, "нет данных"));
    return { destroy() {} };
  }
  const handle = new CandleChart(element, chart);
  mounted.set(element, handle);
  return handle;
}

/** Shows the chart with its help line in a box, or hides the box when there are no candles. @param {HTMLElement} box @param {ChartData} [chart] */
export function showCandles(box, chart) {
  box.hidden = !chart?.candles?.t?.length;
  if (!chart || box.hidden) return box;
  if (!box.firstElementChild) {
    // A finger has no wheel and no hover: the chart follows two fingers, a sideways stroke and a touch.
    const help = matchMedia("(pointer: coarse)").matches
      ? "[[Японская свеча|Свечи]] и сделки: два пальца врозь или вместе — масштаб, палец вбок — сдвиг, касание свечи или сделки — подробности."
      : "[[Японская свеча|Свечи]] и сделки: колесо — масштаб, перетаскивание — сдвиг, наведение — подробности.";
    fill(box, h("div", { class: "candlearea" }), h("div", { class: "candlehelp" }, tn(help)));
  }
  mountCandles(/** @type {HTMLElement} */ (box.firstElementChild), chart);
  return box;
}

/** A new box with this chart. @param {ChartData} [chart] */
export const candleChart = (chart) => showCandles(h("div", { class: "candlebox" }), chart);
