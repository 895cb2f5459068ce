// Where the candle chart goes. Its module is loaded on its own; a box whose chart cannot be drawn stays hidden.

import { h } from "../dom.js";
import { candles } from "../optional.js";

/** @typedef {import("./candle-view.js").ChartData} ChartData */

/** Shows the chart with its help line in the box, or hides the box. @param {HTMLElement} box @param {ChartData} [chart] */
export function showCandles(box, chart) {
  const module = candles.now();
  if (module) return module.showCandles(box, chart);
  box.hidden = true;
  if (module === undefined) candles.load().then((arrived) => arrived?.showCandles(box, chart));
  return box;
}

/** A new box with this chart. @param {ChartData} [chart] */
export const candleChart = (chart) => showCandles(h("div", { class: "candlebox" }), chart);
